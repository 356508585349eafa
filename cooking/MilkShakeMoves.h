#pragma once
// The few moves the milkshake's steps are made of, each one autoreleased
// action: a jump in, a drop out below the screen, a 0.3 s return, and an
// action that starts after a delay.

#include "engine/action/Actions.h"

namespace milkshake {

// An action that starts `delay` seconds from now (at once for 0).
inline engine::FiniteTimeAction* after(double delay, engine::FiniteTimeAction* action) {
    if (delay <= 0) return action;
    return engine::Sequence::create(engine::DelayTime::create(delay), action);
}

// One 200-high hop to `to`.
inline engine::FiniteTimeAction* jumpTo(engine::Vec2 to, double duration = 0.5) {
    return engine::JumpTo::create(duration, to, 200, 1);
}

// Falls with an elastic ease-in to below the screen.
inline engine::FiniteTimeAction* dropOut(engine::Vec2 to = {787, -400}) {
    return engine::EaseElasticIn::create(engine::MoveTo::create(0.8, to), 0.8f);
}

// Back home after a drag that did not reach its window.
inline engine::FiniteTimeAction* moveBack(engine::Vec2 home) { return engine::MoveTo::create(0.3, home); }

}  // namespace milkshake
