// Step 1 of the frankie: the strip of eight bowls that the child scrolls
// sideways; a touch that ends without a drag puts the stored bowl's
// topping on the dough, and the eighth ends the stage.
#include <cstdint>

#include "cooking/FrankieTables.h"
#include "cooking/FrankieView.h"
#include "engine/action/Actions.h"
#include "engine/platform/Random.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelHintHand.h"
#include "kit/ZelMoves.h"
#include "kit/ZelSound.h"

using namespace frankie;

namespace {

// The value 0, stored when no bowl is picked, fails this test too, so callers need no separate
// check for it.
bool isBowlTag(int tag) { return tag >= kFirstBowlTag && tag <= kLastBowlTag; }

// Uniform in [0, 1) s from the 32-bit source.
double randomDelay() { return static_cast<double>(engine::random32()) * 0x1p-32; }

}  // namespace

// Only the tag is stored here. EffectScrollIndegrient applies it when the touch ends, so a drag
// can hold the topping back.
void FrankieView::SelectedBowl(ZelButtonImage* sender) {
    if (sender != nullptr && isBowlTag(sender->getTag())) state_.selectedBowl = sender->getTag();
}

void FrankieView::dragStrip() {
    engine::Layer* strip = nodes_.strip;
    const float candidate = strip->getPositionX() + (touchPoint_.x - state_.lastPoint.x);
    // Out of bounds: nothing moves, and the next move still measures from
    // the last accepted point.
    if (!(kStripMinX < candidate && candidate < kStripMaxX)) return;
    // Must run before lastPoint is overwritten below, or the distance would be zero. It judges one
    // move, not the whole path: a jump of 20 units marks a drag, while three moves of 6 shift the
    // strip by 18 and do not.
    if (state_.lastPoint.distance(touchPoint_) > kDragStep) state_.stripDragged = true;
    strip->setPositionX(candidate);
    state_.lastPoint = touchPoint_;
}

void FrankieView::EffectScrollIndegrient() {
    const int tag = state_.selectedBowl;
    if (isBowlTag(tag)) {
        const std::size_t index = static_cast<std::size_t>(tag - kFirstBowlTag);
        const Topping& topping = kBowls[index];
        // The stop comes before the click and the voice, because it would silence them as well.
        if (topping.prompt == ToppingPrompt::Voice) ZelSound::stopAllEffects();
        parkHand(nodes_.ovenHand);

        ZelSound::playEffect("selection .mp3");
        if (topping.prompt == ToppingPrompt::Voice) {
            say(topping.voiceStep);
        } else if (topping.prompt == ToppingPrompt::Direct) {
            ZelSound::playEffect(topping.file);
        }

        // The first topping gets 2 and the eighth 9, so later pieces are drawn over earlier ones.
        const int counter = ++state_.toppingCounter;
        scheduleOnce(&FrankieView::CompleteTaskParticle, 1.0f);
        for (int k = 0; k < topping.piecesPlaced; ++k) {
            engine::Sprite* piece = nodes_.pieces[index][static_cast<std::size_t>(k)];
            piece->setLocalZOrder(counter);
            // Each piece waits its own random time below one second, then grows for 0.3 s, so the
            // topping is complete within 1.3 s.
            piece->runAction(
                engine::Sequence::create(engine::DelayTime::create(randomDelay()), engine::ScaleTo::create(0.3, 1)));
        }

        ZelButtonImage* bowl = nodes_.bowls[index];
        // The counter does not check for repeats; it relies on a used bowl being disabled.
        bowl->setEnabled(false);
        bowl->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3, 0.9f), engine::ScaleTo::create(0.3, 1),
                                                 engine::ScaleTo::create(0.3, 0.9f), engine::ScaleTo::create(0.3, 1)));
        parkHand(nodes_.hintHand);
    }
    if (state_.toppingCounter == kToppingsDone) endToppingStage();
    // Cleared so that the next plain touch end does not apply the same topping again.
    state_.selectedBowl = 0;
}

void FrankieView::endToppingStage() {
    // The state switches at once while the visuals run on: the strip leaves between 1 s and 4 s,
    // the panels vanish at 3 s and the tray rises from 3.7 s. With toppingDone set, onTouchesEnded
    // no longer leads here.
    state_.stripPhase = false;
    state_.toppingDone = true;
    scheduleOnce(&FrankieView::CompleteStageParticle, 3.0f);
    scheduleOnce(&FrankieView::EnabledTray, 3.7f);
    nodes_.strip->runAction(
        engine::Sequence::create(engine::DelayTime::create(1.0), engine::MoveTo::create(3.0, {2000, 0})));
    for (engine::Sprite* panel : nodes_.panels)
        panel->runAction(engine::Sequence::create(engine::DelayTime::create(3.0), engine::ScaleTo::create(0, 0)));
    state_.step = kSauces;

    // Swings over the tray, appearing once the bottles are up.
    engine::Sprite* hand = nodes_.hintHand;
    ZelHintHand::applyPopIn(hand, {818, 178}, 4.0);
    hand->setRotation(150);
    hand->runAction(ZelMoves::rock(0.5, 30));

    sayAfter(3, 3.0f);
}

void FrankieView::HintAnimation() {
    engine::Sprite* hand = nodes_.hintHand;
    // tapDough left the hand at scale 0, so it is brought back to full size before it swings.
    hand->stopAllActions();
    hand->setScale(1);
    hand->runAction(ZelMoves::swing({956, 450}, 2.0, {202, 450}, 2.0));
}
