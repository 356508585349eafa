#pragma once
// The short action shapes every scene builds again and again: an action
// after a wait, a move to a point, and the two loops a hint hand or a
// bobbing piece runs for ever. Each returns one new autoreleased action;
// durations are seconds.
//
//   hand->runAction(ZelMoves::after(2, engine::ScaleTo::create(0, 1)));          // shows in 2 s
//   hand->runAction(ZelMoves::swing({405, 252}, 0.5, {415, 252}, 0.5));          // to the left and back

#include "engine/action/Actions.h"

class ZelMoves {
public:
    ZelMoves() = delete;

    // The action once `seconds` have passed.
    static engine::Sequence* after(double seconds, engine::FiniteTimeAction* action) {
        return engine::Sequence::create(engine::DelayTime::create(seconds), action);
    }

    // To the absolute position.
    static engine::MoveTo* moveTo(double seconds, engine::Vec2 to) { return engine::MoveTo::create(seconds, to); }
    static engine::MoveTo* moveTo(double seconds, float x, float y) { return engine::MoveTo::create(seconds, {x, y}); }

    // For ever: to `to` in toSeconds, then to `back` in backSeconds. A node
    // that starts at `back` swings between the two places.
    static engine::RepeatForever* swing(engine::Vec2 to, double toSeconds, engine::Vec2 back, double backSeconds) {
        return engine::RepeatForever::create(engine::Sequence::create(moveTo(toSeconds, to), moveTo(backSeconds, back)));
    }

    // For ever: turned by `degrees` in `seconds`, then back by as much.
    static engine::RepeatForever* rock(double seconds, float degrees) {
        return engine::RepeatForever::create(engine::Sequence::create(engine::RotateBy::create(seconds, degrees),
                                                                      engine::RotateBy::create(seconds, -degrees)));
    }
};
