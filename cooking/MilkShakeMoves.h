#pragma once
// The few moves the milkshake's steps are made of, each one autoreleased
// action: a jump in, a drop out below the screen and a 0.3 s return (the
// waits before them are the kit's after()).

#include "engine/action/Actions.h"

namespace milkshake {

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
