// Step 2 of the frankie: the two sauce bottles, then the salt and pepper
// shakers, each picked up, dragged into its drop window and used there, or
// sent back when the finger lifts outside it.
#include "app/GameGlobals.h"
#include "cooking/FrankieTables.h"
#include "cooking/FrankieView.h"
#include "engine/action/Actions.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelMoves.h"
#include "kit/ZelSound.h"

using namespace frankie;

FrankieView::Bottle FrankieView::tomato() {
    // Bundles what the shared sauce routines need. `state` points into state_, so a write through
    // it lasts although the Bottle itself is a temporary, and `other` lets one routine restack
    // both bottles.
    return {nodes_.tomatoBottle, nodes_.chilliBottle, nodes_.tomatoSauce, &state_.tomatoState, &kTomato};
}

FrankieView::Bottle FrankieView::chilli() {
    return {nodes_.chilliBottle, nodes_.tomatoBottle, nodes_.chilliSauce, &state_.chilliState, &kChilli};
}

// --- Picking up (touch began) ---------------------------------------------------------

void FrankieView::pickUp() {
    // Only a state of 0 can be picked up, so a used bottle or shaker stays put. Where the two
    // bottles overlap, the tomato wins.
    if (state_.tomatoState == 0 && checkTouched(nodes_.tomatoBottle))
        pickUpSauce(tomato(), kTomato.pickHand);
    else if (state_.chilliState == 0 && checkTouched(nodes_.chilliBottle))
        pickUpSauce(chilli(), kChilli.pickHand);

    if (state_.saltState == 0 && checkTouched(nodes_.saltShaker))
        pickUpShaker(nodes_.saltShaker, nodes_.pepperShaker, state_.saltState);
    else if (state_.pepperState == 0 && checkTouched(nodes_.pepperShaker))
        pickUpShaker(nodes_.pepperShaker, nodes_.saltShaker, state_.pepperState);
}

void FrankieView::pickUpSauce(const Bottle& b, engine::Vec2 handAt) {
    ZelSound::playEffect("Button.ogg");
    // A released bottle is back in state 0 while it still glides home, so it can be caught on the
    // way. Without this stop the glide would go on pulling it from the finger.
    b.bottle->stopAllActions();
    b.bottle->setLocalZOrder(100);
    b.other->setLocalZOrder(99);
    *b.state = 1;
    nodes_.hintHand->setRotation(180);
    pointHand(nodes_.hintHand, handAt);
}

void FrankieView::pickUpShaker(engine::Sprite* shaker, engine::Sprite* other, int& state) {
    ZelSound::playEffect("Button.ogg");
    state = 1;
    shaker->stopAllActions();
    nodes_.hintHand->setRotation(180);
    pointHand(nodes_.hintHand, kSeasoningHand);
    shaker->setLocalZOrder(10000);
    other->setLocalZOrder(9999);
}

// --- Dragging and using (touch moved) -------------------------------------------------

void FrankieView::moveHeld() {
    // A state of 1 means held. Once holdSauce has poured, the state is 2 and later moves no longer
    // drag the bottle, which leaves its pouring animation undisturbed.
    if (state_.chilliState == 1)
        holdSauce(chilli());
    else if (state_.tomatoState == 1)
        holdSauce(tomato());

    // Tested after the drag, so the very move that pours the second sauce also books the tray
    // change. Raising the tomato to 3 makes this happen once. The tray leaves at 1.5 s, just after
    // the bottle is home at 1.4 s (0.3 + 0.5 + 0.3 + 0.3).
    if (state_.tomatoState == 2 && state_.chilliState == 2) {
        state_.tomatoState = 3;
        scheduleOnce(&FrankieView::HideTray, 1.5f);
        scheduleOnce(&FrankieView::EnabledSaltTray, 2.3f);
        sayAfter(2, 2.0f);
        return;
    }
    if (state_.pepperState == 1)
        holdPepper();
    else if (state_.saltState == 1)
        holdSalt();
}

void FrankieView::holdSauce(const Bottle& b) {
    const SauceBottle& rule = *b.rule;
    b.bottle->setPosition(touchPoint_);
    if (!rule.window.checkInside(touchPoint_)) return;

    // The counter goes up once per pour and is the base of all three z-orders, so the second sauce
    // starts one higher than the first before the table's offsets are added.
    const int counter = ++state_.toppingCounter;
    b.sauce->setLocalZOrder(counter + rule.sauceZ);
    b.bottle->setLocalZOrder(counter + rule.ownZ);
    b.other->setLocalZOrder(counter + rule.otherZ);
    // Snaps to a fixed spot, so the pour looks the same wherever in the window the finger was.
    b.bottle->setPosition(rule.pourSpot);
    b.bottle->runAction(engine::Sequence::create(engine::RotateTo::create(0.3, -130), engine::DelayTime::create(0.5),
                                                 engine::RotateTo::create(0.3, 0),
                                                 engine::MoveTo::create(0.3, rule.trayHome)));
    *b.state = 2;
    // The sauce starts to grow when the bottle has finished tilting at 0.3 s and is full at 0.8 s,
    // just as the bottle begins to turn upright.
    b.sauce->runAction(engine::Sequence::create(engine::DelayTime::create(0.3), engine::ScaleTo::create(0.5, 1)));
    setTouchEnabled(false);
    scheduleOnce(&FrankieView::EnabledTouch, 2.0f);
    scheduleOnce(&FrankieView::CompleteTaskParticle, 1.0f);
    parkHand(nodes_.hintHand);
    playEffectAfter(1, 0.3f);
    // A nonzero value replaces the order given to the other bottle above; zero keeps that one.
    if (rule.otherZLast != 0) b.other->setLocalZOrder(rule.otherZLast);
}

void FrankieView::holdPepper() {
    engine::Sprite* shaker = nodes_.pepperShaker;
    shaker->setPosition(touchPoint_);
    shaker->setLocalZOrder(10000);
    if (!kSeasoningWindow.checkInside(touchPoint_)) return;

    state_.pepperState = 2;
    sprinkle(shaker, nodes_.pepperGrains, kPepperHome);
    // Whichever shaker is used second sends the tray away. Salt first, for example, leaves salt at
    // 2 and pepper at 0; the pepper then makes it 2 and 2, and salt goes to 3. In either order a
    // salt state of 3 means both are used, while pepper stops at 2.
    if (state_.saltState == 2) {
        scheduleOnce(&FrankieView::HideSaltTray, 2.5f);
        state_.saltState = 3;
        sayAfter(10, 2.5f);
    }
    scheduleOnce(&FrankieView::CompleteTaskParticle, 1.0f);
}

void FrankieView::holdSalt() {
    engine::Sprite* shaker = nodes_.saltShaker;
    shaker->setPosition(touchPoint_);
    if (!kSeasoningWindow.checkInside(touchPoint_)) return;

    state_.saltState = 2;
    sprinkle(shaker, nodes_.saltGrains, kSaltHome);
    if (state_.pepperState == 2) {
        state_.saltState = 3;
        scheduleOnce(&FrankieView::HideSaltTray, 2.5f);
        // Has to follow sprinkle, which parks this same hand.
        nodes_.hintHand->setRotation(30);
        pointHand(nodes_.hintHand, {481, 254});
        sayAfter(10, 2.5f);
    }
    scheduleOnce(&FrankieView::CompleteTaskParticle, 1.0f);
}

void FrankieView::sprinkle(engine::Sprite* shaker, engine::Sprite* grains, engine::Vec2 home) {
    ZelSound::playEffect("salt and pepper sprinkle.mp3");
    grains->setLocalZOrder(9999);
    shaker->setLocalZOrder(10000);
    grains->setPosition(kGrainsSpot);
    grains->setScale(0);
    shaker->setPosition(kShakeSpot);
    // The shaker needs 0.3 s to tilt, 1.2 s for three dips and 0.6 s to straighten and go home,
    // 2.1 s in all. That ends before the tray leaves at 2.5 s.
    shaker->runAction(engine::Sequence::create(
        engine::RotateTo::create(0.3, -130),
        engine::Repeat::create(
            engine::Sequence::create(engine::MoveTo::create(0.2, kShakeDip), engine::MoveTo::create(0.2, kShakeSpot)),
            3),
        engine::RotateTo::create(0.3, 0), engine::MoveTo::create(0.3, home)));
    // Kept in step with the shaker: the grains appear at full size when the tilt ends at 0.3 s,
    // and six dips of 0.2 s cover its three of 0.4 s. They hide at 1.5 s, when EnabledTouch is
    // due.
    grains->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3), engine::ScaleTo::create(0, 1),
        engine::Repeat::create(
            engine::Sequence::create(engine::MoveTo::create(0.1, kGrainsDip), engine::MoveTo::create(0.1, kGrainsSpot)),
            6),
        engine::Hide::create()));
    setTouchEnabled(false);
    scheduleOnce(&FrankieView::EnabledTouch, 1.5f);
    parkHand(nodes_.hintHand);
}

// --- Sending back (touch ended) -----------------------------------------------------------

void FrankieView::dropHeld() {
    // Sends back at most one item per lift, and only one still in state 1. An item already used is
    // in state 2 or 3 and is brought home by its own animation.
    if (state_.pepperState == 1) {
        state_.pepperState = 0;
        nodes_.pepperShaker->runAction(engine::MoveTo::create(0.3, kPepperHome));
    } else if (state_.saltState == 1) {
        state_.saltState = 0;
        nodes_.saltShaker->runAction(engine::MoveTo::create(0.3, kSaltHome));
    } else if (state_.tomatoState == 1) {
        dropSauce(tomato());
    } else if (state_.chilliState == 1) {
        dropSauce(chilli());
    }
}

void FrankieView::dropSauce(const Bottle& b) {
    b.bottle->runAction(engine::MoveTo::create(0.3, b.rule->releaseSpot));
    *b.state = 0;
    engine::Sprite* hand = nodes_.hintHand;
    parkHand(hand);
    // Back to the bottles on the tray after the glide, at full size.
    hand->runAction(engine::Sequence::create(engine::DelayTime::create(0.3), engine::Place::create({818, 178}),
                                             engine::ScaleTo::create(0, 1), engine::Show::create(),
                                             engine::CallFunc::create([hand] { hand->runAction(ZelMoves::rock(0.5, 30)); })));
}
