// The juicer half of the milkshake (steps 0 to 13): milk, peanut butter,
// fruit, syrup, the lid and the blender.
#include <cstddef>

#include "app/GameGlobals.h"
#include "cooking/MilkShakeMoves.h"
#include "cooking/MilkShakeView.h"
#include "engine/progress/ProgressTimer.h"
#include "kit/ZelImage.h"
#include "kit/ZelMoves.h"
#include "kit/ZelSound.h"

using milkshake::dropOut;
using milkshake::jumpTo;
using milkshake::kFlavours;
using milkshake::kFruits;
using milkshake::moveBack;

namespace {

// Where the hand points while an ingredient is carried to the juicer.
constexpr engine::Vec2 kJuicerTop{243, 603};
// The juicer's mouth, where most of the task particles go off.
constexpr engine::Vec2 kJuicerMouth{230, 557};
// The lid's place beside the juicer while it is open.
constexpr engine::Vec2 kLidAside{528, 162};
constexpr engine::Vec2 kCartonHome{787, 262};
constexpr engine::Vec2 kSpoonHome{820, 362};
constexpr engine::Vec2 kLumpHome{785, 353};

}  // namespace

// 0: the lid comes off and the milk carton hops in.
void MilkShakeView::openJuicer(int) {
    // The lid's move takes 0.3 s, so the burst at 0.4 s comes once it is aside, and the prompt
    // starts as the carton ends its 0.5 s hop.
    n_.lid->runAction(engine::MoveTo::create(0.3, kLidAside));
    parkHand();
    n_.carton->runAction(jumpTo(kCartonHome));
    taskParticleAfter(kJuicerMouth, 0.4f);
    effect(4);
    promptAfter(7, 0.5f);
}

// 1, 2: the carton is carried to the juicer.
void MilkShakeView::takeCarton(int) {
    ZelSound::playEffect("Button.ogg");
    // The carton may still be hopping in or moving back from a missed drag; a running move would
    // pull it away from the finger while followCarton places it.
    n_.carton->stopAllActions();
    n_.hand->stopAllActions();
    pointHand(kJuicerTop);
}

void MilkShakeView::followCarton() { n_.carton->setPosition(touchPoint_); }

void MilkShakeView::pourMilk() {
    // The step is already 3 here, so further moves of the finger no longer place the carton and it
    // can tip from this fixed spot. Tilt, hold, upright and return take 0.3 + 3 + 0.3 + 0.3 = 3.9
    // s; then the jar's z-order is reset and the carton drops out.
    n_.carton->setPosition(390, 639);
    n_.carton->runAction(engine::Sequence::create(
        engine::RotateTo::create(0.3, -90), engine::DelayTime::create(3), engine::RotateTo::create(0.3, 0),
        engine::MoveTo::create(0.3, kCartonHome), engine::CallFunc::create(this, &MilkShakeView::ChangeBowlZOrder),
        dropOut()));

    // The stream hangs from its top edge, so scaling y from 0 to 1 lets it run down. It has its
    // full length from 0.6 s to 2.4 s and is gone at 2.7 s; the frames start at 0.6 s as a second
    // action beside this one.
    n_.milkStream->setScaleY(0);
    n_.milkStream->runAction(engine::Sequence::create(engine::DelayTime::create(0.3),
                                                      engine::ScaleTo::create(0.3, 1, 1), engine::DelayTime::create(1.8),
                                                      engine::ScaleTo::create(0.3, 1, 0)));
    n_.milkStream->runAction(ZelMoves::after(0.6, engine::Animate::create(engine::Animation::create(
                                             {"sMilk_Anim_3.png", "sMilk_Anim_2.png", "sMilk_Anim_1.png"}, 0.3, 2))));
    // In front of the stream until the carton is back.
    n_.jar->setLocalZOrder(7);
    // Anchored at its bottom edge, the milk rises from 0.3 s to 3 s, when the pouring sound is
    // stopped as well.
    n_.juicerMilk->runAction(ZelMoves::after(0.3, engine::ScaleTo::create(2.7, 1, 1)));

    // Jar and lid stay off screen until 4.5 s, so step 3 cannot be tapped while the carton is
    // still busy. The hand follows at 5 s, as both hops end.
    n_.butterJar->runAction(ZelMoves::after(4.5, jumpTo({787, 262})));
    n_.butterLid->runAction(ZelMoves::after(4.5, jumpTo({789, 348})));

    showHandLater({875, 416}, 5);
    taskParticleAfter(kJuicerMouth, 4);
    // This effect loops and needs the stop at 3 s. The stop would also cut a prompt, which is
    // played as an effect too, so the prompt waits until 3.2 s.
    effect(5);
    scheduleOnce(&MilkShakeView::StopAllEffect, 3);
    promptAfter(1, 3.2f);
}

void MilkShakeView::returnCarton() {
    n_.carton->runAction(moveBack(kCartonHome));
    parkHand();
}

// 3: the peanut-butter jar opens and the spoon hops in.
void MilkShakeView::openButter(int) {
    ZelSound::playEffect("Button.ogg");
    n_.butterLid->stopAllActions();
    n_.butterLid->runAction(engine::MoveTo::create(0.3, {575, 277}));
    // The lump has stood at its home since the scene was built, at scale 0, so it only needs its
    // size. The spoon lands beside it 0.8 s from now.
    n_.butterLump->setScale(1);
    n_.spoon->runAction(ZelMoves::after(0.5, jumpTo(kSpoonHome, 0.3)));
    parkHand();
    taskParticleAfter({791, 361}, 0.5f);
}

// 4, 5: a spoonful is carried to the juicer.
void MilkShakeView::takeSpoon(int) {
    ZelSound::playEffect("Button.ogg");
    // returnSpoon moves spoon and lump with separate actions, so both are stopped; one left
    // running would part them during the drag.
    n_.spoon->stopAllActions();
    n_.butterLump->stopAllActions();
    n_.hand->stopAllActions();
    pointHand(kJuicerTop);
}

void MilkShakeView::followSpoon() {
    n_.spoon->setPosition(touchPoint_);
    // Keeps the lump on the spoon: a touch at (300, 600) puts it at (265, 589).
    n_.butterLump->setPosition(touchPoint_ + engine::Vec2(-35, -11));
}

void MilkShakeView::dropButter() {
    effect(2);
    n_.spoon->setPosition(302, 582);
    // The same offset as in the drag, (302 - 35, 582 - 11), so the lump does not jump before it
    // sinks and shrinks.
    n_.butterLump->setPosition(267, 571);
    n_.butterLump->runAction(
        engine::Spawn::create(engine::MoveBy::create(0.3, {0, -30}), engine::ScaleTo::create(0.3, 0)));
    // The spoon is off screen at 1.4 s, just as the lid below starts back to the jar. The lid
    // lands at 1.7 s, and then lid and jar fall together.
    n_.spoon->runAction(engine::Sequence::create(engine::DelayTime::create(0.5), engine::MoveTo::create(0.3, kSpoonHome),
                                                 engine::DelayTime::create(0.3),
                                                 engine::MoveTo::create(0.3, {1300, 362})));

    n_.butterLid->runAction(engine::Sequence::create(engine::DelayTime::create(1.4),
                                                     engine::MoveTo::create(0.3, {789, 348}), dropOut({789, -400})));
    n_.butterJar->runAction(ZelMoves::after(1.7, dropOut()));

    // Jar and lid are below the screen at 1.7 + 0.8 = 2.5 s, and the fruits hop in after that. The
    // times go by the index in kFruits.
    const double arrivals[] = {3, 3.2, 3.5};
    for (std::size_t f = 0; f < kFruits.size(); ++f)
        n_.fruitDemos[f]->runAction(ZelMoves::after(arrivals[f], jumpTo(kFruits[f].arrival)));

    parkHand();
    taskParticleAfter(kJuicerMouth, 2.5f);
    promptAfter(8, 3.2f);
}

void MilkShakeView::returnSpoon() {
    n_.spoon->runAction(moveBack(kSpoonHome));
    n_.butterLump->runAction(moveBack(kLumpHome));
    parkHand();
}

// 6, 7: one fruit's three pieces go in.
void MilkShakeView::pickFruit(int hit) {
    ZelSound::playEffect("Button.ogg");
    // Counted from 1, so that 0 can mean that nothing is held.
    pick_ = hit + 1;
    for (ZelImage* piece : n_.fruitPieces[static_cast<std::size_t>(hit)]) {
        // returnFruit's sequence ends in a Hide. If the fruit is taken again within those 0.3 s,
        // the old sequence would make the pieces vanish in mid-drag.
        piece->stopAllActions();
        piece->setVisible(true);
    }
    pointHand(kJuicerTop);
}

void MilkShakeView::followFruit() {
    // The index is in range because step 7's row needs a pick, which dragGoesOn checks before
    // calling this.
    const auto& pieces = n_.fruitPieces[static_cast<std::size_t>(pick_ - 1)];
    pieces[0]->setPosition(touchPoint_);
    pieces[1]->setPosition(touchPoint_ + engine::Vec2(-20, 10));
    pieces[2]->setPosition(touchPoint_ + engine::Vec2(20, 10));
}

void MilkShakeView::fruitIn() {
    // The start points keep the triangle of the drag, the outer two 20 to each side and 10 higher,
    // so the pieces fall from the shape they were carried in.
    const engine::Vec2 from[] = {{235, 576}, {215, 586}, {255, 586}};
    const engine::Vec2 to[] = {{235, 376}, {205, 430}, {275, 405}};
    const auto& pieces = n_.fruitPieces[static_cast<std::size_t>(pick_ - 1)];
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i]->setPosition(from[i]);
        pieces[i]->runAction(engine::MoveTo::create(0.3, to[i]));
        // Behind the jar, which is back at z-order 3 since the milk was poured.
        pieces[i]->setLocalZOrder(2);
    }
    // All the demos leave, the picked one too. They are below the screen at 1.3 s, when the first
    // bottle hops in.
    for (ZelImage* demo : n_.fruitDemos) demo->runAction(ZelMoves::after(0.5, dropOut()));

    // Orange, then strawberry, then chocolate.
    const double arrivals[] = {1.3, 2.2, 1.7};
    for (std::size_t f = 0; f < kFlavours.size(); ++f)
        n_.bottles[f]->runAction(ZelMoves::after(arrivals[f], jumpTo(kFlavours[f].bottleHome)));

    parkHand();
    taskParticleAfter(kJuicerMouth, 1.2f);
    effect(2);
    promptAfter(2, 1.3f);
}

void MilkShakeView::returnFruit() {
    const std::size_t f = static_cast<std::size_t>(pick_ - 1);
    for (ZelImage* piece : n_.fruitPieces[f])
        piece->runAction(engine::Sequence::create(moveBack(kFruits[f].pieceHome), engine::Hide::create()));
    // Cleared only now, as the index above came from it. Nothing counts as held until the next tap
    // on a demo.
    pick_ = 0;
    parkHand();
}

// 8, 9: one syrup is poured; it decides the shake's colour.
void MilkShakeView::pickSyrup(int hit) {
    ZelSound::playEffect("Button.ogg");
    // Overwrites the fruit's number, which fruitIn leaves in pick_.
    pick_ = hit + 1;
    ZelImage* bottle = n_.bottles[static_cast<std::size_t>(hit)];
    bottle->stopAllActions();
    bottle->setLocalZOrder(5);
    pointHand(kJuicerTop);
}

void MilkShakeView::followBottle() { n_.bottles[static_cast<std::size_t>(pick_ - 1)]->setPosition(touchPoint_); }

void MilkShakeView::pourSyrup() {
    const milkshake::Flavour& f = kFlavours[static_cast<std::size_t>(pick_ - 1)];
    // effect(5) would loop this file until the effects were stopped, and this step schedules no
    // stop.
    ZelSound::playEffect("milk pour.mp3");
    ZelImage* bottle = n_.bottles[static_cast<std::size_t>(pick_ - 1)];
    bottle->setPosition(407, 595);
    // The bottle is home again after 3.4 s, just before all the bottles drop out at 3.5 s.
    bottle->runAction(engine::Sequence::create(engine::RotateTo::create(0.3, -90), engine::DelayTime::create(2.5),
                                               engine::RotateTo::create(0.3, 0), engine::MoveTo::create(0.3, f.bottleHome)));

    // The picture is swapped while the stream is flat. Two actions then share the node: the first
    // grows it until 0.6 s, and the second starts the frames at that moment and flattens it
    // afterwards.
    n_.syrupStream->imageChange(f.streamFirst);
    n_.syrupStream->setScaleY(0);
    n_.syrupStream->setLocalZOrder(2);
    n_.syrupStream->runAction(ZelMoves::after(0.3, engine::ScaleTo::create(0.3, 1, 1)));
    n_.syrupStream->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.6),
        engine::Animate::create(
            engine::Animation::create({f.streamFrames[0], f.streamFrames[1], f.streamFrames[2]}, 0.2, 3)),
        engine::ScaleTo::create(0.3, 1, 0)));

    for (ZelImage* each : n_.bottles) each->runAction(ZelMoves::after(3.5, dropOut()));

    // Prepared for later: the blender picture is still at scale 0 until startBlender, and the pour
    // stream is parked until pourShake.
    n_.blender->imageChange(f.blenderStill);
    n_.pourStream->imageChange(f.pourStream);

    n_.glassFill->setColor(f.colour);
    n_.jarBar->setColor(f.colour);
    // The first three slots take the colour's channels; slots 3 and 4 get the topping and straw
    // numbers in the glass half.
    MilkFlag[0] = f.colour.r;
    MilkFlag[1] = f.colour.g;
    MilkFlag[2] = f.colour.b;
    // Kept apart from pick_, which only serves the drag; startBlender reads the syrup back through
    // flavour().
    flavour_ = pick_;

    showHandLater({640, 249}, 4);
    taskParticleAfter(kJuicerMouth, 4);
}

void MilkShakeView::returnBottle() {
    const std::size_t f = static_cast<std::size_t>(pick_ - 1);
    pick_ = 0;
    n_.bottles[f]->runAction(moveBack(kFlavours[f].bottleHome));
    parkHand();
}

// 10, 11: the lid goes back on.
void MilkShakeView::takeLid(int) {
    ZelSound::playEffect("Button.ogg");
    n_.lid->stopAllActions();
    n_.lid->setLocalZOrder(6);
    pointHand(kJuicerTop);
}

void MilkShakeView::followLid() { n_.lid->setPosition(touchPoint_); }

void MilkShakeView::closeLid() {
    effect(3);
    // The place the lid was built in. The hand then goes to the blender's button, the target of
    // step 12.
    n_.lid->setPosition(230, 581);
    pointHand({254, 110}, 90, {0, 10});
    taskParticleNow(kJuicerMouth);
}

void MilkShakeView::returnLid() {
    n_.lid->runAction(moveBack(kLidAside));
    // The hint waits the 0.3 s that the lid needs to get back beside the juicer.
    showHandLater({640, 249}, 0.3f);
}

// 12, 13: the blender runs until its button is tapped again.
void MilkShakeView::startBlender(int) {
    ZelSound::playEffect("Button.ogg");
    n_.button->imageChange("juicer_machine_9.png");

    // The blending frames are the orange ones whatever the syrup.
    n_.blender->setScale(1);
    n_.blender->runAction(engine::RepeatForever::create(engine::Animate::create(
        engine::Animation::create({"orange_juicer_2.png", "orange_juicer_3.png", "orange_juicer_1.png"}, 0.2))));

    for (auto& pieces : n_.fruitPieces)
        for (ZelImage* piece : pieces) piece->setPosition(100000, 100000);

    // The step is already 13, so without this lock a second tap on the button could stop the
    // blender at once. EnabledTouch lifts it after 5 s and brings the hand to the button.
    setTouchEnabled(false);
    scheduleOnce(&MilkShakeView::EnabledTouch, 5);
    parkHand();
    effect(1);
    n_.juicerMilk->setColor(flavour().colour);
    taskParticleNow({220, 164});
}

void MilkShakeView::stopBlender(int) {
    // Ends the looping blender sound. The click has to come afterwards, or it would be cut off
    // too.
    ZelSound::stopAllEffects();
    ZelSound::playEffect("Button.ogg");
    n_.button->imageChange("juicer_machine_8.png");
    // The animation repeats forever, so it ends only here. With the picture parked, the milk
    // tinted by startBlender is what remains in the jar.
    n_.blender->stopAllActions();
    n_.blender->setPosition(100000, 100000);
    pointHand({363, 650}, 0, {-10, -10});
    taskParticleNow({220, 164});
}
