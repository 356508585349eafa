// The salad's dressing: the olive oil, the salt and pepper shakers, and the
// finish (VegetableSaladView, salad steps 4 to 7).
#include "app/GameGlobals.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "kit/ZelActions.h"
#include "kit/ZelHintHand.h"
#include "kit/ZelMoves.h"
#include "kit/ZelSound.h"
#include "kit/ZelWindow.h"
#include "pasta_salad/VegetableSaladView.h"

using engine::Vec2;

namespace {

// Where the bottle pours: its box meeting this rectangle, edges included.
constexpr engine::Rect kPourArea{397, 282, 200, 300};
// The bottle's resting place: it arrives here, returns here after the pour, and goes back here
// when it is let go short of the salad.
constexpr Vec2 kBottleOnTray{909, 400};
constexpr float kElasticPeriod = 0.5f;

// A shaker's own numbers.
struct ShakerNumbers {
    Vec2 place;       // on the tray
    // The shaker is put here when it starts to pour. The shake goes 25 left and 25 down and comes
    // back, so the salt at (505, 411) swings to (480, 386).
    Vec2 sprinkleAt;  // P
    float firstShake;
    Vec2 grainsStart;  // G
    float grainsFall;
    Vec2 grainsEnd;
};
constexpr ShakerNumbers kSalt{{900, 450}, {505, 411}, 0.3f, {408, 353}, 0.5f, {363, 298}};
constexpr ShakerNumbers kPepper{{900, 270}, {505, 451}, 0.1f, {408, 393}, 0.3f, {353, 338}};

// The finger shakes inside this zone.
constexpr ZelWindow kShakerZone{400, 700, 400, 700};

engine::ActionInterval* elasticMove(Vec2 to) {
    return ZelEaseElasticOut::applyEaseElasticOut(ZelMoveTo::applyMove(0.5, to.x, to.y), kElasticPeriod);
}

}  // namespace

// One shaker as a bundle, so that picking and sprinkling are written once for both. state refers
// to the view's own saltState or pepperState, so writing it changes the scene; a ShakerRef must
// not outlive the view.
struct VegetableSaladView::ShakerRef {
    engine::Sprite* shaker;
    engine::Sprite* grains;
    engine::Sprite* other;
    int& state;
    const ShakerNumbers& numbers;
    bool playsAtOnce;  // the pepper's sound also plays as it starts
};

VegetableSaladView::ShakerRef VegetableSaladView::salt() {
    return {saltShaker, saltGrains, pepperShaker, saltState, kSalt, false};
}

VegetableSaladView::ShakerRef VegetableSaladView::pepper() {
    return {pepperShaker, pepperGrains, saltShaker, pepperState, kPepper, true};
}

// sfxStep is read when this runs, not when it is scheduled, so a step set in between changes what
// a pending call plays.
void VegetableSaladView::PlaySFX() {
    switch (sfxStep) {
        case 1:
            ZelSound::playEffect("olive oil drop.ogg");
            break;
        case 2:
            sprinkleSoundId = ZelSound::playEffect("salt and pepper sprinkle.mp3");
            break;
        default:
            break;
    }
}

void VegetableSaladView::StopallEffects() { ZelSound::stopEffect(sprinkleSoundId); }

// --- The olive oil ----------------------------------------------------------------------------

void VegetableSaladView::ActionArriveOilTray() {
    oilBottle->runAction(elasticMove(kBottleOnTray));
    dressingTray->runAction(elasticMove({1024, 246}));
    oilBottle->setLocalZOrder(200);
}

// Step 5 means the bottle is held, and dragDressing moves it only then. Its actions are stopped
// because the arrival, or the return after a release, may still be running and would pull it away
// from the finger.
void VegetableSaladView::takeBottle() {
    if (!oilBottle->getBoundingBox().containsPoint(touchPoint_)) return;
    oilBottle->stopAllActions();
    saladStep = 5;
    HintHandAnimation(377, 386, false, -90, 376, 0);
}

void VegetableSaladView::pourOil() {
    // Leaving step 5 ends the drag: later moves of the same touch no longer carry the bottle, and
    // its release does not set step 4 again.
    saladStep = 6;
    oilBottle->setPosition(497, 382);
    // From tilt to tray this takes 0.3 + 2.0 + 0.3 + 0.3 = 2.9 s, when the burst below is due. The
    // stream starts at 0.3 s and its two runs of 1 s end at 2.3 s, just as the bottle begins to
    // turn upright.
    oilBottle->runAction(ZelSequence::applySequence(
        engine::RotateTo::create(0.3, -110), ZelDelayTime::applyDelayTime(2.0), engine::RotateTo::create(0.3, 0),
        ZelMoveTo::applyMove(0.3, kBottleOnTray.x, kBottleOnTray.y), nullptr));
    // The oil runs down twice.
    oilStream->runAction(ZelSequence::applySequence(
        ZelDelayTime::applyDelayTime(0.3), ZelScaleTo::applyScale(1.0, 1, 1), ZelHide::create(),
        ZelScaleTo::applyScale(0, 1, 0), ZelShow::create(), ZelScaleTo::applyScale(1.0, 1, 1), ZelHide::create(),
        nullptr));
    sfxStep = 1;
    schedule(&VegetableSaladView::PlaySFX, 1.0f, 1, 0.3f);
    // Bottle and tray leave in 0.5 s from 4.0 s on, so the tray is out at 4.5 s, when its next
    // move, back in with the shakers, begins.
    scheduleOnce(&VegetableSaladView::ActionHideOilTray, 4.0f);
    // The tray comes back with the shakers.
    dressingTray->runAction(ZelMoves::after(4.5, ZelMoveTo::applyMove(0.5, 1006, 299)));
    saltShaker->runAction(ZelMoves::after(4.5, ZelMoveTo::applyMove(0.5, kSalt.place.x, kSalt.place.y)));
    pepperShaker->runAction(ZelMoves::after(4.5, ZelMoveTo::applyMove(0.5, kPepper.place.x, kPepper.place.y)));
    stopHintHand();
    HintHandAnimation(773, 365, true, 180, 783, 5);
    taskParticle->setPosition(343, 280);
    scheduleOnce(&VegetableSaladView::CompleteTaskParticle, 2.9f);
    voiceStep = 2;
    scheduleOnce(&VegetableSaladView::PlayVocal, 4.5f);
}

void VegetableSaladView::ActionHideOilTray() {
    oilBottle->runAction(elasticMove({1300, 400}));
    dressingTray->runAction(elasticMove({1500, 246}));
    oilStream->setPosition(10000, 10000);
}

// --- Salt and pepper ---------------------------------------------------------------------------------

void VegetableSaladView::pickShaker() {
    // State 0 is required, so a shaker that has poured (2) cannot be taken again. Salt is tested
    // first and wins where the two boxes overlap.
    if (saltShaker->getBoundingBox().containsPoint(touchPoint_) && saltState == 0)
        pick(salt());
    else if (pepperShaker->getBoundingBox().containsPoint(touchPoint_) && pepperState == 0)
        pick(pepper());
}

void VegetableSaladView::pick(const ShakerRef& s) {
    ZelSound::playEffect("Button.ogg");
    // While this is 1, onTouchesBegan does not call pickShaker, so at most one shaker is in state
    // 1.
    holdingShaker = 1;
    s.state = 1;
    s.shaker->stopAllActions();
    // The hand points at the salad; it shows only if it had popped in.
    ZelHintHand::applyStopAt(hintHand, {438, 343});
    hintHand->setRotation(30);
    s.grains->setLocalZOrder(5);
    s.shaker->setLocalZOrder(560);
    s.other->setLocalZOrder(559);
}

void VegetableSaladView::sprinkle(const ShakerRef& s) {
    const ShakerNumbers& n = s.numbers;
    s.shaker->setLocalZOrder(500);
    s.grains->setLocalZOrder(499);
    s.state = 2;
    s.shaker->setPosition(n.sprinkleAt);
    s.shaker->runAction(ZelSequence::applySequence(
        engine::RotateTo::create(0.3, -120), ZelDelayTime::applyDelayTime(0.5), engine::RotateTo::create(0.3, 0),
        ZelMoveTo::applyMove(0.3, n.place.x, n.place.y), nullptr));
    const Vec2 shaken = n.sprinkleAt - Vec2(25, 25);
    // Runs beside the sequence above. The shake ends at 0.3 + 0.3 + 0.2 = 0.8 s for the salt and
    // 0.6 s for the pepper, before the move home starts at 1.1 s, so the two do not fight over the
    // position.
    s.shaker->runAction(ZelSequence::applySequence(
        ZelDelayTime::applyDelayTime(0.3), ZelMoveTo::applyMove(n.firstShake, shaken.x, shaken.y),
        ZelMoveTo::applyMove(0.2, n.sprinkleAt.x, n.sprinkleAt.y), nullptr));
    // The grains appear as it shakes and stay on the salad.
    s.grains->setPosition(n.grainsStart);
    // The fall starts at once, but the grains have no size for the first 0.3 s. The salt's 0.5 s
    // fall is seen from part way; the pepper's 0.3 s fall is over by the time it shows.
    s.grains->setScale(0);
    s.grains->runAction(ZelMoves::after(0.3, ZelScaleTo::applyScale(0, 1)));
    s.grains->runAction(ZelSequence::applySequence(
        ZelShow::create(), ZelMoveTo::applyMove(n.grainsFall, n.grainsEnd.x, n.grainsEnd.y), nullptr));

    holdingShaker = 0;
    stopHintHand();
    HintHandAnimation(773, 365, true, 180, 783, 2);
    sfxStep = 2;
    scheduleOnce(&VegetableSaladView::PlaySFX, 0.3f);
    scheduleOnce(&VegetableSaladView::StopallEffects, 0.6f);
    // The pepper's sound plays twice; only the later one is stopped.
    if (s.playsAtOnce) PlaySFX();
    if (saltState == 2 && pepperState == 2) finishSalad();
}

void VegetableSaladView::dragDressing() {
    if (saladStep == 5) {
        parkMenuButton();
        oilBottle->setPosition(touchPoint_);
        if (oilBottle->getBoundingBox().intersectsRect(kPourArea)) pourOil();
        return;
    }
    const bool saltHeld = saltState == 1;
    if (!saltHeld && pepperState != 1) return;
    const ShakerRef s = saltHeld ? salt() : pepper();
    parkMenuButton();
    s.shaker->setPosition(touchPoint_);
    // Here the finger's place counts, unlike the oil, which pours when the bottle's box meets its
    // area.
    if (kShakerZone.checkInside(touchPoint_)) sprinkle(s);
}

// Runs at the end of each touch, also when nothing is held. A shaker goes back to state 0 and the
// bottle to step 4, so either can be taken again.
void VegetableSaladView::releaseDressing() {
    restoreMenuButton();
    if (holdingShaker == 1) {
        if (saltState == 1) {
            saltShaker->runAction(ZelMoveTo::applyMove(0.3, kSalt.place.x, kSalt.place.y));
            saltState = 0;
        } else if (pepperState == 1) {
            pepperShaker->runAction(ZelMoveTo::applyMove(0.3, kPepper.place.x, kPepper.place.y));
            pepperState = 0;
        }
        holdingShaker = 0;
        HintHandAnimation(773, 365, true, 180, 783, 0);
    }
    if (saladStep == 5) {
        oilBottle->runAction(ZelMoveTo::applyMove(0.3, kBottleOnTray.x, kBottleOnTray.y));
        saladStep = 4;
        HintHandAnimation(909, 370, false, 45, 370, 0);
    }
}

// --- The finish -------------------------------------------------------------------------------------------

void VegetableSaladView::finishSalad() {
    // The last shaker needs 0.3 + 0.5 + 0.3 + 0.3 = 1.4 s to pour and get home, so the 3 s wait
    // lets it finish before everything leaves.
    dressingTray->runAction(ZelMoves::after(3.0, ZelMoveTo::applyMove(0.5, 1500, dressingTray->getPositionY())));
    for (engine::Sprite* shaker : {saltShaker, pepperShaker})
        shaker->runAction(ZelMoves::after(3.0, ZelMoveTo::applyMove(0.5, 1300, shaker->getPositionY())));
    saladStep = 7;
    ZelHintHand::applyStopAt(hintHand, {100000, 10000});
    scheduleOnce(&VegetableSaladView::ButtonAnimation, 4.0f);
    voiceStep = 4;
    scheduleOnce(&VegetableSaladView::PlayVocal, 4.0f);
}

void VegetableSaladView::ButtonAnimation() {
    CompleteStageParticle();
    ZelSound::playEffect("Sound Particle.ogg");
    animateSettingsColumn();  // its "selection .mp3"
}
