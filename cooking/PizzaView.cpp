// The pizza scene's build, its touches and the steps before and after the
// strip and the oven: dough, sauce, cheese block, grater, salt and pepper,
// the prompts, the hint hand and the photos. The strip, the cheese strips
// and the oven are in PizzaStripOven.cpp.
#include "cooking/PizzaView.h"

#include "app/GameGlobals.h"
#include "app/ScenePhoto.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelHintHand.h"
#include "kit/ZelImage.h"
#include "kit/ZelMoves.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"

using namespace pizza;

namespace {

// A lambda called on the spot fills the table, so one field can be changed after the factory call
// and the result can still be const.
const SkeletonTable kPizzaTable = [] {
    SkeletonTable t = SkeletonTable::cooking(60, 470, 380, 2000000, "selection .mp3", "setting button.mp3");
    t.keyOffBeforeLeaving = true;
    return t;
}();

// The hint hand swings out in 0.5 s, back along x in 0.5 s and along y in 1 s.
constexpr ZelHintSwing kHandSwing{0.5, 0.5, 1.0};

// Window-size factors; 1 at the exact-fit design resolution.
float widthFactor() { return engine::Director::getInstance()->getWinSize().width / 1024.0f; }
// Example: a window 1536 high gives 2, and one 384 high gives 0.5.
float heightFactor() { return engine::Director::getInstance()->getWinSize().height / 768.0f; }

}  // namespace

PizzaView::PizzaView() : SceneFactory(kPizzaTable) {}

PizzaView::~PizzaView() = default;

// --- Build -----------------------------------------------------------------------

ZelImage* PizzaView::addImage(engine::Node* parent, const std::string& image, engine::Vec2 place, int z) {
    // Create_Sprite makes its sprites with ZelImage::imageAdd.
    return static_cast<ZelImage*>(Create_Sprite(parent, image, place, z));
}

bool PizzaView::buildScene() {
    IsMaking = 8;
    // PlayVocal takes no argument and reads voiceStep_ when it runs. The first prompt therefore
    // plays at once under step 1, and the field becomes 2 before the second call is queued. A
    // change of the field within those 1.5 s would change which prompt is heard.
    voiceStep_ = 1;
    PlayVocal();
    voiceStep_ = 2;
    scheduleOnce(&PizzaView::PlayVocal, 1.5f);
    I5_Height = 0;

    Nodes& n = nodes_;
    n.background = addImage(this, "frankie_background-i-pad.png", {512, 384});
    Create_SettingButton();
    EnabledSettingButton();
    buildStrip();
    n.board = addImage(this, "wood-board.png", {333, 248});
    n.dough = addImage(this, "roti_after_1.png", {333, 244});
    // At x 1500 and 1300 the tray and the tools wait beyond the right edge of a scene 1024 wide.
    // Later steps slide them in, for example the bottle to x 905.
    n.sauceTray = addImage(this, "Burger_tray.png", {1500, 219});
    for (int i = 0; i < kBlobs; ++i) {
        n.blobs[i] = addImage(this, "Burger_tomato_Sauce.png", kBlobPlaces[i]);
        // Opacity 0 does more than hide the spot: pourSauce reads it as "no sauce here yet".
        n.blobs[i]->setOpacity(0);
    }
    n.bottle = addImage(this, "Burger_tomato_Tamoto-Sauce-bottal.png", {1300, 320});
    n.cheeseBlock = addImage(this, "pasta_cheez.png", {1300, 337});
    n.grater = addImage(this, "chini.png", {1300, 194});
    // The grater rests at -90 degrees. A press turns it to 0 for the drag, and a release turns it
    // back.
    n.grater->setRotation(-90);
    buildCheeseStrips();
    buildPieces();

    n.taskParticle = ZelParticle::particleAddStopped(this, "ButterflyCatch.plist", {246, 292}, 500000);
    n.stageParticle = ZelParticle::particleAddStopped(this, "ParticalCompletion.plist", {10000, 10000}, 50000);

    n.hand = addImage(this, "Burger_hand.png", {415, 252}, 100000);
    HintHandAnimation(415, 252, true, 0, 405, 0);

    buildOven();
    buildShakers();
    return true;
}

// Each shaker starts at z 30 with its grains one layer lower at 29, so the bottle covers them.
// sprinkle keeps the same order with 500 and 499.
void PizzaView::buildShakers() {
    Nodes& n = nodes_;
    n.shakerTray = addImage(this, "Burger_tray.png", {1500, 246});
    n.salt = addImage(this, "Burger_salt-bottle.png", {1300, 395}, 30);
    n.pepper = addImage(this, "Burger_Black-pepper.png", {1300, 228}, 30);
    n.saltSprinkle = addImage(this, "Burger_salt.png", {360, 397}, 29);
    n.saltSprinkle->setVisible(false);
    n.pepperSprinkle = addImage(this, "Burger_black_salt.png", {358, 236}, 29);
    n.pepperSprinkle->setVisible(false);
}

// --- Touches -----------------------------------------------------------------------

bool PizzaView::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    lastDragPoint_ = touchPoint_;
    Nodes& n = nodes_;

    // Picking up a tool moves the step from its waiting number to the next one, which means held:
    // 1 to 2 for the bottle, 3 to 4 for the block, 5 to 6 for the grater. onTouchesMoved drags
    // only in the held steps, and onTouchesEnded goes back by one if the tool has not done its
    // job.
    if (step_ == 3 && checkTouched(n.cheeseBlock)) {
        ZelSound::playEffect("Button.ogg");
        // Ends a slide still under way, which would otherwise go on moving the block while the
        // finger drags it.
        n.cheeseBlock->stopAllActions();
        n.cheeseBlock->setLocalZOrder(2);
        step_ = 4;
        HintHandAnimation(347, 499, false, -90, 489, 0);
    } else if (step_ == 1 && checkTouched(n.bottle)) {
        ZelSound::playEffect("Button.ogg");
        n.bottle->stopAllActions();
        step_ = 2;
        // blobCount_ is the index of the next empty spot. It is in range here because the last
        // pour sets step 3, so step 1 is not reached again with all spots filled.
        const engine::Vec2 blob = n.blobs[static_cast<std::size_t>(blobCount_)]->getPosition();
        HintHandAnimations(static_cast<int>(blob.x), static_cast<int>(blob.y), false, -90,
                           static_cast<int>(blob.y) - 10, 0);
    } else if (step_ == 0 && checkTouched(n.dough)) {
        tapDough();
    } else if (step_ == 5 && checkTouched(n.grater)) {
        ZelSound::playEffect("Button.ogg");
        n.grater->stopAllActions();
        n.grater->setRotation(0);
        step_ = 6;
        n.grater->setLocalZOrder(2);
        HintHandAnimation(347, 499, false, -90, 489, 0);
    }

    // Tested apart from the chain above. The steps that chain can set (1, 2, 4 and 6) match
    // neither branch here, so one press does not trigger both.
    if (step_ >= 9 && step_ <= 12) {
        tapOven();
    } else if (step_ == 7) {
        // Each press on the strip starts as a tap. Only if the flag is still 0 at the release does
        // the kept bowl tag get applied.
        stripDragged_ = 0;
        step_ = 8;
    }

    // The step stays 13 while the shakers are used; shakerHeld_ and the two shaker states tell a
    // held shaker from a resting one.
    if (shakerHeld_ == 0 && step_ == 13) takeShaker();
    return true;
}

void PizzaView::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    Nodes& n = nodes_;
    if (step_ == 8) dragStrip();

    switch (step_) {
        case 6:
            parkMenuButton();
            n.grater->setPosition(touchPoint_);
            // The grater's box is tested, not the finger, so its edge is enough. grate is called
            // again for every move event that finds the box in the window while the step is 6.
            if (n.grater->getBoundingBox().intersectsRect(kGraterWindow)) grate();
            break;
        case 4:
            parkMenuButton();
            n.cheeseBlock->setPosition(touchPoint_);
            // placeCheeseBlock sets step 5, so later moves of the same touch no longer drag the
            // block and the release leaves it on the base.
            if (n.cheeseBlock->getBoundingBox().intersectsRect(kCheeseBlockWindow)) placeCheeseBlock();
            break;
        case 2:
            parkMenuButton();
            n.bottle->setPosition(touchPoint_);
            // Called after the bottle has been moved, since the pour tests the bottle's new box.
            // The step stays 2 after each pour but the last, so one long drag can fill several
            // spots.
            pourSauce();
            break;
        default:
            if (saltState_ == 1) {
                parkMenuButton();
                n.salt->setPosition(touchPoint_);
                // Here the finger itself must be inside the zone. sprinkle sets the state to 2, so
                // further moves of this touch neither drag the shaker nor sprinkle again.
                if (kSalt.zone.checkInside(touchPoint_)) sprinkle(true);
            } else if (pepperState_ == 1) {
                parkMenuButton();
                n.pepper->setPosition(touchPoint_);
                if (kPepper.zone.checkInside(touchPoint_)) sprinkle(false);
            }
            break;
    }
}

void PizzaView::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    Nodes& n = nodes_;
    restoreMenuButton();
    // Must come before the switch, which turns step 8 back into 7: the call still sees the step
    // the touch was in.
    if (stripDragged_ == 0) EffectScrollIndegrient();

    // Puts a tool that was let go too early back in its place and returns to the waiting step. A
    // finished tool has already moved the step on, so its release falls through to default and
    // leaves its running moves alone.
    switch (step_) {
        case 2:
            step_ = 1;
            n.bottle->runAction(ZelMoves::moveTo(0.3, 905, 320));
            HintHandAnimation(791, 271, true, 180, 800, 0);
            break;
        case 4:
            n.cheeseBlock->runAction(ZelMoves::moveTo(0.3, 876, 337));
            step_ = 3;
            break;
        case 6:
            step_ = 5;
            n.grater->stopAllActions();
            n.grater->runAction(engine::Spawn::create(ZelMoves::moveTo(0.3, 875, 194), engine::RotateTo::create(0.3, -90)));
            break;
        case 8:
            step_ = 7;
            break;
        default:
            break;
    }

    // Still 1 only when the shaker was let go before reaching its zone, because sprinkle clears
    // it.
    if (shakerHeld_ == 1) returnShaker();
}

// --- Dough ---------------------------------------------------------------------------

void PizzaView::tapDough() {
    Nodes& n = nodes_;
    // doughTaps_ counts the taps already taken, so the picture number runs ahead of it: with 0
    // taps counted, this tap shows picture 2. The third tap sets step 1, which closes this branch
    // of the touch handler.
    switch (doughTaps_) {
        case 0:
            n.dough->imageChange("roti_after_2.png");
            HintHandAnimation(435, 252, true, 0, 425, 0);
            doughTaps_ = 1;
            soundEffectStep_ = 1;  // chosen, never played
            ZelSound::playEffect("selection .mp3");
            break;
        case 1:
            n.dough->imageChange("roti_after_3.png");
            doughTaps_ = 2;
            HintHandAnimation(445, 252, true, 0, 435, 0);
            soundEffectStep_ = 1;
            ZelSound::playEffect("selection .mp3");
            break;
        case 2:
            n.dough->imageChange("roti_after_4.png");
            ZelSound::playEffect("selection .mp3");
            step_ = 1;
            doughTaps_ = 3;
            // The hand is sent out of view at once. The tray, the bottle, the new hint and the
            // prompt then all start together 3 s later.
            parkHand({10000, 10000});
            n.sauceTray->runAction(ZelMoves::after(3, ZelMoves::moveTo(0.5, 1020, 219)));
            n.bottle->runAction(ZelMoves::after(3, ZelMoves::moveTo(0.5, 905, 320)));
            HintHandAnimation(791, 271, true, 180, 800, 3);
            voiceStep_ = 3;
            scheduleOnce(&PizzaView::PlayVocal, 3.0f);
            break;
        default:
            break;
    }
}

// --- Sauce ---------------------------------------------------------------------------

void PizzaView::pourSauce() {
    Nodes& n = nodes_;
    const int k = blobCount_;
    if (k < 0 || k >= kBlobs) return;
    ZelImage* blob = n.blobs[static_cast<std::size_t>(k)];
    // Only spot k is tested, so the spots fill in the order of kBlobPlaces, whichever one the
    // bottle crosses first.
    if (!n.bottle->getBoundingBox().intersectsRect(blob->getBoundingBox()) || blob->getOpacity() != 0) return;

    parkHand({100000, 100000});
    // Points at the next spot after 1 s, from above it: for a spot at y 200 the hand swings
    // between 280 and 270. The last spot has no next one to point at.
    if (k < kBlobs - 1) {
        const engine::Vec2 next = n.blobs[static_cast<std::size_t>(k + 1)]->getPosition();
        const int nx = static_cast<int>(next.x);
        const int ny = static_cast<int>(next.y);
        HintHandAnimations(nx, ny + 80, false, -90, ny + 70, 1);
    }
    blobCount_ = k + 1;
    const engine::Vec2 at = blob->getPosition();
    // Holds the bottle up and to the right of the spot while it tips: a spot at (300, 250) puts it
    // at (415, 310).
    n.bottle->setPosition(at.x + 115, at.y + 60);
    // Full opacity marks the spot as filled right away, while scale 0 keeps it unseen. It starts
    // growing at 0.3 s, just when the bottle has finished tipping.
    blob->setScale(0);
    blob->setOpacity(255);
    blob->runAction(ZelMoves::after(0.3, engine::ScaleTo::create(1.0, 1)));
    n.bottle->runAction(engine::Sequence::create(engine::RotateTo::create(0.3, -120), engine::DelayTime::create(1.2),
                                                 engine::RotateTo::create(0.2, 0)));
    touchPause(1.5f);
    n.taskParticle->setPosition(at);
    scheduleOnce(&PizzaView::CompleteTaskParticle, 1.2f);

    if (blobCount_ == kBlobs) {
        n.sauceTray->runAction(ZelMoves::after(2, ZelMoves::moveTo(0.5, 1500, 219)));
        // The wait of 1.7 s is the length of the tipping above (0.3 + 1.2 + 0.2), so the bottle
        // leaves only when it stands straight again. It is out at 2.5 s.
        n.bottle->runAction(
            engine::Sequence::create(engine::DelayTime::create(1.7), ZelMoves::moveTo(0.3, 905, 320), ZelMoves::moveTo(0.5, 1300, 320)));
        step_ = 3;
        // The tray's two moves run together: out at 2 s, back at 3 s.
        n.sauceTray->runAction(ZelMoves::after(3, ZelMoves::moveTo(0.5, 1020, 219)));
        n.cheeseBlock->runAction(ZelMoves::after(3, ZelMoves::moveTo(0.5, 876, 337)));
        n.grater->runAction(ZelMoves::after(3, ZelMoves::moveTo(0.5, 875, 194)));
        touchPause(3.0f);
        parkHand({10000, 10000});
        HintHandAnimation(744, 345, true, 180, 754, 3);
        scheduleOnce(&PizzaView::CompleteStageParticle, 3.0f);
        // Set now for the call 3 s later, when the block and the grater begin to slide in.
        voiceStep_ = 9;
        scheduleOnce(&PizzaView::PlayVocal, 3.0f);
    }
    playEffectStep(5);
}

// --- Cheese block and grater ---------------------------------------------------------------

void PizzaView::placeCheeseBlock() {
    ZelImage* block = nodes_.cheeseBlock;
    // Dragged at z 2, the block drops to 1 once it lies on the base. It snaps to a fixed place
    // wherever it was held, then pulses twice in 0.8 s and ends at full size.
    block->setLocalZOrder(1);
    block->setPosition(353, 412);
    block->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2, 0.8f), engine::ScaleTo::create(0.2, 1),
                                              engine::ScaleTo::create(0.2, 0.8f), engine::ScaleTo::create(0.2, 1)));
    step_ = 5;
    HintHandAnimation(909, 339, false, -90, 329, 0);
}

// --- Salt and pepper -------------------------------------------------------------------------

void PizzaView::takeShaker() {
    Nodes& n = nodes_;
    // The state comes in by reference, so one body serves both shakers. The held shaker gets the
    // highest z and is drawn over the other.
    auto take = [&](ZelImage* shaker, ZelImage* sprinkleNode, ZelImage* other, int& state) {
        ZelSound::playEffect("Button.ogg");
        shakerHeld_ = 1;
        state = 1;
        shaker->stopAllActions();
        // Full size: the last sprinkle's hint may not have grown yet.
        ZelHintHand::applyShow(n.hand, {438, 343});
        n.hand->setRotation(30);
        sprinkleNode->setLocalZOrder(5);
        shaker->setLocalZOrder(10000);
        other->setLocalZOrder(9999);
    };
    // A state of 0 is required, so a shaker that has sprinkled (2) cannot be taken again. Where
    // both boxes cover the touch, salt wins while it is unused.
    if (checkTouched(n.salt) && saltState_ == 0) {
        take(n.salt, n.saltSprinkle, n.pepper, saltState_);
    } else if (checkTouched(n.pepper) && pepperState_ == 0) {
        take(n.pepper, n.pepperSprinkle, n.salt, pepperState_);
    }
}

void PizzaView::sprinkle(bool isSalt) {
    Nodes& n = nodes_;
    const Shaker& s = isSalt ? kSalt : kPepper;
    ZelImage* shaker = isSalt ? n.salt : n.pepper;
    ZelImage* fall = isSalt ? n.saltSprinkle : n.pepperSprinkle;

    soundEffectStep_ = 2;
    // The sound runs from 0.3 s to 0.8 s, the time the shaker stays tipped. PlaySFX reads
    // soundEffectStep_ when it fires, so the field is set beforehand.
    scheduleOnce(&PizzaView::PlaySFX, 0.3f);
    scheduleOnce(&PizzaView::StopSound, 0.8f);
    shaker->setLocalZOrder(500);
    fall->setLocalZOrder(499);
    (isSalt ? saltState_ : pepperState_) = 2;

    shaker->setPosition(s.pourAt);
    // Tips for 0.3 s, holds for 0.5 s, straightens for 0.3 s and goes home in 0.3 s: 1.4 s in all.
    shaker->runAction(engine::Sequence::create(engine::RotateTo::create(0.3, -120), engine::DelayTime::create(0.5),
                                               engine::RotateTo::create(0.3, 0), engine::MoveTo::create(0.3, s.home)));
    // The shake runs beside the sequence above. It starts at 0.3 s and takes shakeDown + 0.2 s, so
    // it is over before the move home at 1.1 s as long as shakeDown is at most 0.6 s.
    shaker->runAction(
        ZelMoves::after(0.3, engine::Repeat::create(engine::Sequence::create(engine::MoveTo::create(s.shakeDown, s.shakeTo),
                                                                   engine::MoveTo::create(0.2, s.pourAt)),
                                          1)));
    fall->setPosition(s.sprinkleAt);
    fall->setScale(0);
    // The fall below starts at once, but scale 0 hides it until the shaker is tipped. The grains
    // are seen from 0.3 s to 0.5 s.
    fall->runAction(ZelMoves::after(0.3, engine::ScaleTo::create(0, 1)));
    fall->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::Show::create(), engine::MoveTo::create(0.5, s.sprinkleTo),
                                 engine::Hide::create()),
        1));
    n.taskParticle->setPosition(s.sprinkleAt);
    scheduleOnce(&PizzaView::CompleteTaskParticle, 0.6f);
    // Cleared while the finger may still be down, so the release does not call returnShaker and
    // the next press can take the other shaker.
    shakerHeld_ = 0;
    touchPause(2.5f);
    n.hand->stopAllActions();
    n.hand->setScale(0);
    HintHandAnimation(773, 365, true, 180, 783, 2);

    // Must follow the hint queued above: after the second shaker, finishSeasoning parks the hand
    // again.
    if (saltState_ == 2 && pepperState_ == 2) finishSeasoning();
}

void PizzaView::finishSeasoning() {
    Nodes& n = nodes_;
    for (ZelImage* node : {n.shakerTray, n.salt, n.pepper}) {
        const float x = node == n.shakerTray ? 1500.0f : 1300.0f;
        // The height is read now, not when the move starts 3 s later. The wait leaves time for the
        // last shaker's 1.4 s of movement.
        node->runAction(ZelMoves::after(3, ZelMoves::moveTo(0.5, x, node->getPositionY())));
    }
    parkHand({100000, 10000});
    touchPause(4.0f);
    // The tray and shakers are out of the scene at 3.5 s, half a second before the photo. The
    // parked hand is out of it too.
    scheduleOnce(&PizzaView::TakePizzaPhotos, 4.0f);
    voiceStep_ = 15;
    scheduleOnce(&PizzaView::PlayVocal, 2.5f);
}

void PizzaView::returnShaker() {
    Nodes& n = nodes_;
    // At most one state is 1, as a shaker is taken only when none is held. Going back to 0 lets
    // the child take the same shaker again.
    if (saltState_ == 1) {
        n.salt->runAction(engine::MoveTo::create(0.3, kSalt.home));
        shakerHeld_ = 0;
        saltState_ = 0;
    } else if (pepperState_ == 1) {
        n.pepper->runAction(engine::MoveTo::create(0.3, kPepper.home));
        pepperState_ = 0;
        shakerHeld_ = 0;
    }
    HintHandAnimation(773, 365, true, 180, 783, 0);
}

// --- Prompts ---------------------------------------------------------------------------------

void PizzaView::PlayVocal() {
    switch (voiceStep_) {
        case 1:
            ZelSound::playEffect("lets make some pizza.mp3");
            break;
        case 2:
            ZelSound::playEffect("take some dough and make the base.mp3");
            break;
        case 3:
            // Cuts off sounds still playing, so that this prompt is heard alone.
            ZelSound::stopAllEffects();
            ZelSound::playEffect("add tomato puree.ogg");
            break;
        case 4:
            ZelSound::playEffect("and capsicum.ogg");
            break;
        case 5:
            ZelSound::playEffect("and olive.ogg");
            break;
        case 6:
            ZelSound::playEffect("and onion rings.ogg");
            break;
        case 7:
            ZelSound::playEffect("cilantro.ogg");
            break;
        case 8:
            ZelSound::playEffect("Mushroom.mp3");
            break;
        case 9:
            ZelSound::playEffect("take some cheese.mp3");
            break;
        case 10:
            ZelSound::playEffect("you can add cucumber.mp3");
            break;
        case 11:
            ZelSound::playEffect("add the tomato and carrot.ogg");
            break;
        case 12:
            ZelSound::playEffect("wow.ogg");
            break;
        case 13:
            ZelSound::playEffect("ohhh your pizza its looking nice.ogg");
            // Moves on by itself, so the next plain PlayVocal call gives the salt and pepper
            // prompt.
            voiceStep_ = 14;
            break;
        case 14:
            ZelSound::playEffect("add some salt add some pepper.mp3");
            break;
        case 15:
            ZelSound::playEffect("wow your pizza ready to have.ogg");
            break;
        default:
            break;
    }
}

void PizzaView::PlaySFX() {
    switch (soundEffectStep_) {
        case 1:
            ZelSound::playEffect("making flour.mp3");
            break;
        case 2:
            // A sprinkle sound still playing would outlive the one stop left pending.
            ZelSound::stopEffect(shakerEffectId_);
            // The id is kept so that StopSound can end this one sound and leave a voice prompt
            // playing.
            shakerEffectId_ = ZelSound::playEffect("salt and pepper sprinkle.mp3");
            break;
        case 3:
            ZelSound::playEffect("microwave open & close.mp3");
            break;
        case 4:
            ZelSound::playEffect("microwave oven start stop.mp3");
            break;
        case 5:
            ZelSound::playEffect("ketchup bottle press.mp3");
            break;
        default:
            break;
    }
}

void PizzaView::playVoice(int voiceStep) {
    voiceStep_ = voiceStep;
    PlayVocal();
}

void PizzaView::playEffectStep(int soundEffectStep) {
    soundEffectStep_ = soundEffectStep;
    PlaySFX();
}

void PizzaView::StopSound() { ZelSound::stopEffect(shakerEffectId_); }

void PizzaView::StopAllEffect() { ZelSound::stopAllEffects(); }

// The pause ends by itself, so callers need no matching call to EnabledTouch.
void PizzaView::touchPause(float seconds) {
    setTouchEnabled(false);
    scheduleOnce(&PizzaView::EnabledTouch, seconds);
}

void PizzaView::EnabledTouch() { setTouchEnabled(true); }

// One particle system serves every task. Callers put it at the finished spot first, and this
// replays it there.
void PizzaView::CompleteTaskParticle() { nodes_.taskParticle->resetSystem(); }

void PizzaView::CompleteStageParticle() { ZelParticle::particleComplete(nodes_.stageParticle); }

// --- Hint hand -------------------------------------------------------------------------------

void PizzaView::HintHandAnimation(int x, int y, bool horizontal, int rotation, int other, int delay) {
    // The end of the swing is scaled along its own axis. Example: in a window of 2048 by 768, a
    // horizontal swing from 415 to 405 becomes 830 to 810, while y stays as given.
    const float wf = widthFactor();
    const float hf = heightFactor();
    ZelHintHand::applyHintHand(nodes_.hand, {static_cast<float>(x) * wf, static_cast<float>(y) * hf}, horizontal,
                               static_cast<float>(rotation), static_cast<float>(other) * (horizontal ? wf : hf), delay,
                               kHandSwing);
}

void PizzaView::HintHandAnimations(int x, int y, bool horizontal, int rotation, int other, int delay) {
    // For places read from nodes, such as the sauce spots, which must not be scaled again.
    ZelHintHand::applyHintHand(nodes_.hand, {static_cast<float>(x), static_cast<float>(y)}, horizontal,
                               static_cast<float>(rotation), static_cast<float>(other), delay, kHandSwing);
}

// Far-off points such as (10000, 10000) take the hand out of view without hiding it; the next hint
// brings it back.
void PizzaView::parkHand(engine::Vec2 place) { ZelHintHand::applyStopAt(nodes_.hand, place); }

// --- Photos ------------------------------------------------------------------------------------

void PizzaView::TakePizzaPhotos() {
    const Nodes& n = nodes_;
    // begin and end come from two calls, so fetchSettingItems must return a reference to the same
    // container both times.
    std::vector<engine::Node*> hidden(fetchSettingItems().begin(), fetchSettingItems().end());
    // The photo is made by hiding what is not the dish. Scenery added to the scene must join this
    // list, or it shows up in the picture.
    hidden.push_back(n.background);
    hidden.insert(hidden.end(), n.panels.begin(), n.panels.end());
    hidden.insert(hidden.end(), n.sheens.begin(), n.sheens.end());
    hidden.push_back(n.board);
    takeDishPhoto(hidden, PhotoPurge::A, "Pizza.png");
}

void PizzaView::TakePizzaPhoto() {
    const Nodes& n = nodes_;
    // Lists the base, then for each spot its sauce followed by one piece of each listed topping.
    // The same i indexes spots and pieces, so kPiecesPerTopping must not be smaller than kBlobs.
    std::vector<engine::Node*> drawn{n.dough};
    for (std::size_t i = 0; i < kBlobs; ++i) {
        drawn.push_back(n.blobs[i]);
        for (int topping : kPhotoToppingOrder) drawn.push_back(n.pieces[static_cast<std::size_t>(topping)][i]);
    }
    saveNodesPhoto(drawn, "pizza.png");
    GetPizzaPhoto();
}

std::string PizzaView::GetPizzaPhoto() { return writablePathOf("pizza.png"); }

void PizzaView::ButtonAnimation() { scheduleOnce(&PizzaView::TakePizzaPhotos, 3.0f); }
