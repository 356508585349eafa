/*
 * Swaps a progress timer's sprite as its percentage moves between ranges. addState fills the
 * numbered states, setPercentage searches them, and addProgressBar builds a timer with a single
 * state.
 */
#include "kit/ZelProgressBar.h"

#include <cstdint>
#include <new>

ZelProgressTimerMulti* ZelProgressTimerMulti::create() { return engine::createAutoreleased<ZelProgressTimerMulti>(); }

void ZelProgressTimerMulti::addState(float minimum, float maximum, const std::string& imageFile) {
    addState(minimum, maximum, imageFile, 255);
}

void ZelProgressTimerMulti::addState(float minimum, float maximum, const std::string& imageFile, int opacity) {
    engine::Sprite* sprite = engine::Sprite::create(imageFile);
    if (sprite == nullptr) return;
    sprite->setOpacity(static_cast<std::uint8_t>(opacity & 0xff));
    // Only the first state gets here. The timer is given a second sprite made from the same file,
    // not the one the state holds.
    if (current_ == -1) {
        current_ = 0;
        currentMin_ = minimum;
        currentMax_ = maximum;
        initWithSprite(engine::Sprite::create(imageFile));
    }
    const int number = static_cast<int>(states_.size());
    states_[number] = ProgressStates{engine::RefPtr<engine::Sprite>(sprite), minimum, maximum};
}

void ZelProgressTimerMulti::setPercentage(float p) {
    // Both bounds count as inside: with states 0..50 and 50..100 and the first current, p = 50
    // keeps the first and p = 51 switches. When no range holds p, the current state and its
    // picture stay.
    if (p < currentMin_ || p > currentMax_) {
        for (const auto& [number, state] : states_) {
            if (state.minimum <= p && p <= state.maximum) {
                current_ = number;
                currentMin_ = state.minimum;
                currentMax_ = state.maximum;
                setSprite(state.sprite.get());
            }
        }
    }
    ProgressTimer::setPercentage(p);
}

engine::RefPtr<ZelProgressTimerMulti> ZelProgressBar::addProgressBar(const std::string& imageFile, float minimum,
                                                                     float maximum, float percent,
                                                                     const engine::Vec2& position) {
    engine::RefPtr<ZelProgressTimerMulti> owned = engine::makeOwned<ZelProgressTimerMulti>();
    if (!owned) return nullptr;
    ZelProgressTimerMulti* bar = owned.get();
    bar->setPosition(position);
    // The state goes in before the percentage, so setPercentage already has a range to compare
    // with.
    bar->addState(minimum, maximum, imageFile, 255);
    bar->setType(engine::ProgressTimer::Type::Bar);
    bar->setRotation(90);
    bar->setBarChangeRate(engine::Vec2(1, 0));
    bar->setMidpoint(engine::Vec2(1, 1));
    bar->setPercentage(percent);
    return owned;
}
