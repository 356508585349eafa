#pragma once
// The few action shapes the pizza scene builds again and again.

#include "engine/action/Actions.h"

namespace pizza {

// The action after a wait.
inline engine::FiniteTimeAction* after(double delay, engine::FiniteTimeAction* action) {
    return engine::Sequence::create(engine::DelayTime::create(delay), action);
}

inline engine::FiniteTimeAction* moveTo(double seconds, float x, float y) {
    return engine::MoveTo::create(seconds, {x, y});
}

// To a in aSeconds, then to b in bSeconds, for ever.
inline engine::Action* swing(engine::Vec2 a, double aSeconds, engine::Vec2 b, double bSeconds) {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(aSeconds, a), engine::MoveTo::create(bSeconds, b)));
}

}  // namespace pizza
