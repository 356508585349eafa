// The glass half of the milkshake (steps 14 to 23): pouring, the scoop of
// ice cream, the topping, the straw and the hand-over to the eating scene.
#include <cstddef>
#include <string>

#include "app/GameGlobals.h"
#include "cooking/MilkShakeMoves.h"
#include "cooking/MilkShakeView.h"
#include "engine/progress/ActionProgress.h"
#include "engine/progress/ProgressTimer.h"
#include "kit/ZelImage.h"
#include "kit/ZelImageNames.h"
#include "kit/ZelMoves.h"
#include "kit/ZelSound.h"

using milkshake::jumpTo;
using milkshake::moveBack;

namespace {

constexpr engine::Vec2 kParked{100000, 100000};
// The glass's top, where the later task particles go off.
constexpr engine::Vec2 kGlassTop{532, 468};
// Where the hand points while the jar is carried to the glass, and the
// hint at the jar from the glass's side.
constexpr engine::Vec2 kOverGlass{527, 558};
constexpr engine::Vec2 kAtJar{399, 473};
constexpr engine::Vec2 kJarHome{248, 422};
constexpr engine::Vec2 kRimHome{230, 561};
constexpr engine::Vec2 kJuicerMilkHome{229, 287};
constexpr engine::Vec2 kScooperRest{866, 456};
constexpr engine::Vec2 kScoopRest{767, 386};

}  // namespace

// 14: the lid comes off again and the glass slides in.
void MilkShakeView::bringGlass(int) {
    effect(4);
    ZelSound::playEffect("Button.ogg");
    n_.lid->setLocalZOrder(1);
    n_.lid->setPosition(800, 162);
    n_.glass1->runAction(engine::MoveTo::create(0.5, {525, 294}));
    n_.glass2->runAction(engine::MoveTo::create(0.5, {526, 284}));
    n_.glass4->runAction(engine::MoveTo::create(0.5, {523, 461}));
    n_.glassShadow->runAction(engine::MoveTo::create(0.5, {580, 183}));
    pointHand(kAtJar, 0, {-10, -10});
    taskParticleAfter({230, 557}, 0.5f);
}

// 15, 16: the jar is lifted and poured into the glass.
void MilkShakeView::liftJar(int) {
    ZelSound::playEffect("Button.ogg");
    for (ZelImage* node : {n_.jar, n_.rim, n_.blender, n_.juicerMilk}) node->stopAllActions();
    n_.jar->setLocalZOrder(5);
    n_.rim->setLocalZOrder(4);
    n_.blender->setLocalZOrder(4);
    n_.jarRing->setPosition(kParked);
    n_.jarCollar->setPosition(kParked);
    pointHand(kOverGlass);
}

void MilkShakeView::followJar() {
    n_.jar->setPosition(touchPoint_);
    n_.rim->setPosition(touchPoint_ + engine::Vec2(-18, 139));
    n_.juicerMilk->setPosition(touchPoint_ + engine::Vec2(-22, -135));
}

void MilkShakeView::pourShake() {
    n_.jar->setPosition(719, 597);
    n_.jar->setRotation(-90);
    n_.jar->setLocalZOrder(6);
    n_.rim->setPosition(584, 584);
    n_.rim->setRotation(-90);
    n_.rim->setLocalZOrder(4);
    n_.juicerMilk->setVisible(false);

    // The jar empties as the glass fills, both in the shake's colour.
    n_.jarBar->setPosition(762, 577);
    n_.jarBar->setRotation(-90);
    n_.jarBar->setVisible(true);
    n_.jarBar->runAction(engine::ProgressFromTo::create(3.1f, 100, 0));
    n_.glassFill->runAction(engine::ProgressFromTo::create(3.1f, 0, 100));

    n_.pourStream->setLocalZOrder(6);
    n_.pourStream->runAction(engine::Sequence::create(engine::DelayTime::create(0.3),
                                                      engine::MoveTo::create(0, {577, 436}),
                                                      engine::DelayTime::create(3), engine::MoveTo::create(0, kParked)));
    n_.glass2->setLocalZOrder(7);

    setTouchEnabled(false);
    scheduleOnce(&MilkShakeView::SetMixerPosition, 3.5);
    scheduleOnce(&MilkShakeView::EnabledTouch, 4.9);
    effect(7);
    scheduleOnce(&MilkShakeView::StopAllEffect, 3.1);
    parkHand();
    scheduleOnce(&MilkShakeView::HideMixer, 6);

    n_.tub->runAction(ZelMoves::after(6, jumpTo({770, 280})));
    n_.tubLid->runAction(ZelMoves::after(6, jumpTo({775, 382})));
    showHandLater({943, 386}, 6.5f);
    taskParticleAfter(kGlassTop, 3.3f);
}

void MilkShakeView::returnJar() {
    n_.jar->runAction(moveBack(kJarHome));
    n_.rim->runAction(moveBack(kRimHome));
    n_.juicerMilk->runAction(moveBack(kJuicerMilkHome));
    pointHand(kAtJar, 0, {-10, -10});
}

// 17: the tub opens and the scooper comes out.
void MilkShakeView::openTub(int) {
    n_.tubLid->runAction(
        engine::Spawn::create(engine::RotateBy::create(0.5, 30), engine::MoveBy::create(0.5, {500, -50})));
    n_.scooper->setRotation(-90);
    n_.scooper->runAction(engine::MoveTo::create(0.5, kScooperRest));
    n_.scoop->setPosition(kScoopRest);
    parkHand();
    effect(6);
}

// 18, 19: a scoop is carried to the glass.
void MilkShakeView::takeScooper(int) {
    n_.scooper->stopAllActions();
    n_.scoop->stopAllActions();
    n_.scooper->setLocalZOrder(100);
    n_.scoop->setLocalZOrder(101);
    ZelSound::playEffect("Button.ogg");
    pointHand(kOverGlass);
}

void MilkShakeView::followScooper() {
    n_.scooper->setPosition(touchPoint_);
    n_.scoop->setPosition(touchPoint_ + engine::Vec2(-99, -70));
}

void MilkShakeView::iceCreamIn() {
    n_.scoop->setPosition(520, 468);
    n_.glassScoop->setPosition(n_.glass4->getPositionX(), n_.glass4->getPositionY() - 10);
    n_.glassScoop->setVisible(true);
    n_.scooper->runAction(engine::MoveTo::create(0.5, {3000, n_.scooper->getPositionY()}));
    n_.glass4->setLocalZOrder(10);
    n_.scooper->setLocalZOrder(5);
    n_.glassScoop->setLocalZOrder(7);
    n_.scoop->setLocalZOrder(6);
    n_.tub->runAction(engine::EaseElasticInOut::create(
        engine::MoveTo::create(1, {n_.tub->getPositionX(), -400}), 0.3f));

    n_.board->runAction(ZelMoves::after(1, engine::ScaleTo::create(0.3, 1)));
    for (ZelImage* thumb : n_.toppingThumbs) thumb->runAction(ZelMoves::after(1.3, engine::ScaleTo::create(0.3, 1)));

    ZelSound::playEffect("pop up cream.ogg");
    parkHand();
    taskParticleNow(kGlassTop);
    effect(6);
}

void MilkShakeView::returnScooper() {
    n_.scooper->runAction(moveBack(kScooperRest));
    n_.scoop->runAction(moveBack(kScoopRest));
    parkHand();
}

// 20: a topping, shown twice on the glass.
void MilkShakeView::chooseTopping(int hit) {
    chosenIndex_ = hit;
    HideThumbBoard();
    MilkFlag[3] = hit + 1;
    const std::string image = numbered("milkshake_Thumb_inglass_", hit + 1);
    for (ZelImage* topping : n_.glassToppings) {
        topping->setLocalZOrder(10);
        topping->imageChange(image);
        topping->runAction(engine::ScaleTo::create(0.3, 1));
    }

    // The hand appears at the scoop a second later.
    n_.hand->stopAllActions();
    n_.hand->setRotation(-50);
    n_.hand->setScale(0);
    n_.hand->setPosition(534, 619);
    n_.hand->runAction(engine::Sequence::create(engine::DelayTime::create(1), engine::ScaleTo::create(0, 1)));
    n_.hand->runAction(ZelMoves::swing({534, 619}, 0.3, {534, 609}, 0.3));

    taskParticleNow(kGlassTop);
    ZelSound::playEffect("pop up cream.ogg");
    ZelSound::playEffect("Button.ogg");
}

// 21: the board comes back with the straws.
void MilkShakeView::showStraws(int) {
    // The board may still be on its way out from the topping; stop that
    // first, or it would end at scale 0 with the straws floating on nothing.
    n_.board->stopAllActions();
    n_.board->runAction(engine::ScaleTo::create(0.3, 1));
    for (ZelImage* thumb : n_.strawThumbs) thumb->runAction(ZelMoves::after(0.3, engine::ScaleTo::create(0.3, 1)));
    parkHand();
    ZelSound::playEffect("Button.ogg");
    promptNow(6);
}

// 22: the straw, and the shake goes to the eating scene 2 s later.
void MilkShakeView::chooseStraw(int hit) {
    ZelSound::playEffect("Button.ogg");
    chosenIndex_ = hit;
    taskParticleNow(kGlassTop);
    MilkFlag[4] = hit + 1;
    n_.board->runAction(ZelMoves::after(0.3, engine::ScaleTo::create(0.3, 0)));
    for (ZelImage* thumb : n_.strawThumbs) thumb->runAction(engine::ScaleTo::create(0.3, 0));
    n_.glassStraw->imageChange(numbered("stro_juicer_inglass_", hit + 1));
    n_.glassStraw->runAction(engine::ScaleTo::create(0.3, 1));
    ZelSound::playEffect("i will have a yamee shake.ogg");
    scheduleOnce(&MilkShakeView::ButtonAnimation, 2);
}

// --- Operations of the glass half ------------------------------------------------------

void MilkShakeView::SetMixerPosition() {
    n_.jar->setRotation(0);
    n_.rim->setRotation(0);
    n_.jar->setPosition(247, 423);
    n_.rim->setPosition(kRimHome);
}

void MilkShakeView::HideMixer() {
    for (ZelImage* part : n_.juicer) {
        part->stopAllActions();
        part->setPosition(kParked);
    }
}

void MilkShakeView::HideThumbBoard() {
    n_.board->runAction(ZelMoves::after(0.3, engine::ScaleTo::create(0.3, 0)));
    for (ZelImage* thumb : n_.toppingThumbs) thumb->runAction(engine::ScaleTo::create(0.3, 0));
}
