/*
 * Turns elapsed microseconds into a progress value for interval actions and into a single firing
 * for instant ones; starting an action again makes it ready to run once more.
 */
#include "engine/scene/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    done_ = false;
}

void Action::stop() {}

void ActionInterval::advance(Micros elapsed) {
    if (isDone()) return;
    const Micros d = getDurationMicros();
    if (d <= 0 || elapsed >= d) {
        update(1.0f);
        markDone();
        return;
    }
    update(static_cast<float>(static_cast<double>(std::max<Micros>(0, elapsed)) / static_cast<double>(d)));
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    fired_ = false;
}

void ActionInstant::advance(Micros) {
    if (fired_) return;
    fired_ = true;
    markDone();
    // Comes last, with both flags already set, so an advance() made from inside fire() returns at
    // once.
    fire();
}

}  // namespace engine
