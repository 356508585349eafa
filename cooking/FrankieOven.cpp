// Steps 3 to 8 of the frankie: the fold (right half first), the oven with
// its door, key, fan, lamp and countdown, and the photo for the eating scene.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "app/ScenePhoto.h"
#include "cooking/FrankieTables.h"
#include "cooking/FrankieView.h"
#include "engine/action/Actions.h"
#include "engine/label/Label.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelHintHand.h"
#include "kit/ZelMoves.h"
#include "kit/ZelSound.h"

using namespace frankie;

namespace {

// The scene's own lamp tick, apart from the engine's opacity setter.
constexpr void (FrankieView::*kLampTick)() = &FrankieView::setOpacity;

}  // namespace

// --- Fold -----------------------------------------------------------------------------

void FrankieView::fold() {
    Nodes& n = nodes_;
    // The left half answers only after the right one is folded, and only once. Until then a tap on
    // it falls through to the right half's test, which matters where the two boxes overlap.
    if (checkTouched(n.leftHalf) && !state_.leftTapped && state_.rightFolded) {
        ZelSound::playEffect("Button.ogg");
        state_.leftTapped = true;
        if (state_.foldState != 1) return;
        n.dough->setTexture("roti_after_9.png");
        // Unfolds from its left edge.
        n.leftHalf->setScaleX(0);
        n.leftHalf->setOpacity(255);
        n.leftHalf->setPosition(306, 242);
        n.leftHalf->runAction(engine::ScaleTo::create(0.3, 1, 1));
        n.leftHalf->setLocalZOrder(10001);

        state_.step = kCloseDoor;
        // The oven waits 1.0 s and slides for 0.5 s, so it stands still at 1.5 s. DisabledAllItem
        // runs at 1.4 s, late in that slide and well after the 0.3 s fold has been seen.
        n.oven->runAction(engine::Sequence::create(engine::DelayTime::create(1.0), engine::MoveTo::create(0.5, {0, 0})));
        scheduleOnce(&FrankieView::DisabledAllItem, 1.4f);

        say(11);
        sayAfter(6, 1.0f);

        parkHand(n.hintHand);
        ZelHintHand::applyPopIn(n.ovenHand, {100, 346}, 1.5);
    } else if (checkTouched(n.rightHalf)) {
        ZelSound::playEffect("Button.ogg");
        state_.foldState = 1;
        state_.rightFolded = true;
        // Unfolds from its right edge.
        n.rightHalf->setPosition(492, 240);
        // Full opacity at zero width shows nothing yet; the scale action then opens the half to
        // full width in 0.3 s.
        n.rightHalf->setOpacity(255);
        n.rightHalf->setScaleX(0);
        n.rightHalf->runAction(engine::ScaleTo::create(0.3, 1, 1));
        n.dough->setTexture("roti_after_7.png");
        n.hintHand->setRotation(150);
        pointHand(n.hintHand, {253, 255});
    }
}

// --- Oven -----------------------------------------------------------------------------

// The oven layer stands at (0, 0) by now, so its nodes' boxes are in the
// scene layer's space.
void FrankieView::tapOven(int step) {
    // Each case handles one stage: a tap that misses the stage's own target returns with nothing
    // changed, and a hit moves state_.step on for the next touch.
    Nodes& n = nodes_;
    switch (step) {
        case kCloseDoor:
            if (!checkTouched(n.door)) return;
            n.door->runAction(engine::MoveTo::create(0.5, {398, 341}));
            pointHand(n.ovenHand, {930, 282});
            n.ovenHand->runAction(ZelMoves::swing({920, 282}, 0.3, {930, 282}, 0.3));
            playEffect(3);
            sayAfter(15, 0.5f);
            state_.step = kStartOven;
            break;

        case kStartOven:
            if (!checkTouched(n.key)) return;
            n.key->setRotation(90);
            // The ticks go on until the same kLampTick pointer is handed to unschedule in the
            // kStopOven stage.
            schedule(kLampTick, 0.1f);
            n.fan->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0, 360)));
            setTouchEnabled(false);
            // Both calls share the countdown's end: ten ticks of 0.5 s make 5.0 s, so the baked
            // texture arrives as the label reaches zero.
            scheduleOnce(&FrankieView::EnabledTouch, 5.0f);
            scheduleOnce(&FrankieView::ChangeFrankie, 5.0f);
            // Ten ticks, the first one interval after the start: 00:00 at 5.0 s.
            schedule(&FrankieView::ChangeTime, 0.5f, 9, 0);
            playEffect(4);
            // Out of sight while it bakes; it keeps nudging.
            n.ovenHand->setScale(0);
            n.ovenHand->runAction(engine::Sequence::create(engine::DelayTime::create(5.0), engine::ScaleTo::create(0, 1)));
            state_.step = kStopOven;
            break;

        case kStopOven:
            if (!checkTouched(n.key)) return;
            ZelSound::playEffect("Button.ogg");
            // The fan's rotation repeats forever, so it has to be stopped by hand; it rests at
            // whatever angle it has reached.
            n.fan->stopAllActions();
            n.key->runAction(engine::RotateTo::create(0.3, 0));
            // The tick must go before the lamp is put out, or the next one, at most 0.1 s later,
            // could light it again.
            unschedule(kLampTick);
            n.lamp->setOpacity(0);
            pointHand(n.ovenHand, {731, 331});
            n.ovenHand->runAction(ZelMoves::swing({721, 331}, 0.3, {731, 331}, 0.3));
            state_.step = kOpenDoor;
            break;

        case kOpenDoor:
            if (!checkTouched(n.door)) return;
            n.door->runAction(engine::MoveTo::create(0.5, {-200, 341}));
            // One timeline runs from this tap: the oven leaves from 1.0 to 1.5 s, the board and
            // the rolled frankie slide in from 1.5 to 2.0 s, and the photo is taken at 2.5 s, when
            // both are at rest. Lengthening a move means delaying the photo too.
            n.oven->runAction(
                engine::Sequence::create(engine::DelayTime::create(1.0), engine::MoveTo::create(0.5, {-2000, 0})));
            parkHand(n.ovenHand);
            n.board->runAction(
                engine::Sequence::create(engine::DelayTime::create(1.5), engine::MoveTo::create(0.5, {507, 326})));
            n.rolledFrankie->runAction(
                engine::Sequence::create(engine::DelayTime::create(1.5), engine::MoveTo::create(0.5, {524, 325})));
            scheduleOnce(&FrankieView::TakeFrankiePhoto, 2.5f);
            playEffect(3);
            sayAfter(5, 0.5f);
            state_.step = kFinished;
            break;

        default:
            break;
    }
}

void FrankieView::DisabledAllItem() {
    Nodes& n = nodes_;
    // All six of each topping; the first ten paneer pieces (only seven are ever placed).
    for (const std::vector<engine::Sprite*>& pieces : n.pieces)
        for (std::size_t k = 0; k < std::min<std::size_t>(pieces.size(), 10); ++k) pieces[k]->setVisible(false);
    for (engine::Sprite* node : {n.dough, n.leftHalf, n.rightHalf, n.chilliSauce, n.tomatoSauce})
        node->setVisible(false);
    // Both are set far to the left here because MoveTo starts from wherever the node stands; the
    // kOpenDoor stage later slides them in from this spot.
    n.board->setPosition(-2000, 326);
    n.rolledFrankie->setPosition(-2000, 325);
}

// Fades the lamp in a sawtooth. From 255 it drops by 10 a tick down to 105, which takes 16 ticks;
// the next tick finds 95, only resets the counter and leaves the lamp at 105. A full cycle is thus
// 17 ticks, about 1.7 s at the 0.1 s interval.
void FrankieView::setOpacity() {
    if (state_.lampOpacity > 100) {
        nodes_.lamp->setOpacity(static_cast<std::uint8_t>(state_.lampOpacity));
        state_.lampOpacity -= 10;
    } else {
        state_.lampOpacity = 255;
    }
}

// Counts down before printing, so a start at 10 first shows 00:09. The zero in front of the digit
// is fixed text, which suits values from 9 to 0 only.
void FrankieView::ChangeTime() {
    --state_.seconds;
    char text[16];
    std::snprintf(text, sizeof text, "00:0%d", state_.seconds);
    nodes_.timeLabel->setString(text);
}

void FrankieView::ChangeFrankie() { nodes_.ovenFrankie->setTexture("After Shaking 05.png"); }

void FrankieView::TakeFrankiePhoto() {
    // The board goes into this list but the rolled frankie lying on it does not.
    std::vector<engine::Node*> hidden{nodes_.background};
    for (ZelButtonImage* item : fetchSettingItems()) hidden.push_back(item);
    hidden.push_back(nodes_.board);
    takeDishPhoto(hidden, PhotoPurge::A, "Frankie.png");
}
