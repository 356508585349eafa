#pragma once
// A plain interval action for engine tests: slides its node right by a
// distance over its duration, starting where the node stands when it starts.

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace stage {

struct Slide : engine::ActionInterval {
    float distance = 0;
    engine::Vec2 from;

    static Slide* make(float seconds, float distance) {
        return engine::createAutoreleased<Slide>(seconds, distance);
    }
    bool init(float seconds, float d) {
        distance = d;
        return initWithDuration(seconds);
    }
    void startWithTarget(engine::Node* t) override {
        ActionInterval::startWithTarget(t);
        from = t->getPosition();
    }
    void update(float t) override { getTarget()->setPosition(from + engine::Vec2(distance * t, 0)); }
    Slide* clone() const override { return make(getDuration(), distance); }
};

}  // namespace stage
