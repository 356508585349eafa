/*
 * Turns a node by interpolating from the angle read at the start. RotateTo works out its turn at
 * that moment and takes the short way round, while RotateBy uses its turn as given, even beyond a
 * full circle.
 */
#include "engine/action/Rotate.h"

#include <cmath>

#include "engine/action/ActionTime.h"
#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(double duration, float degrees) { return createAutoreleased<RotateTo>(duration, degrees); }

bool RotateTo::init(double duration, float degrees) {
    setDurationMicros(actionMicros(duration));
    end_ = degrees;
    return true;
}

float RotateTo::shortestTurn(float from, float to) {
    // fmod leaves a value strictly between -360 and 360, so one correction is enough. From 350 to
    // 10 the difference is -340, which becomes 20; from 0 to 270 it becomes -90.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    else if (d < -180.0f)
        d += 360.0f;
    return d;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    turn_ = shortestTurn(start_, end_);
}

// start_ + turn_ may differ from end_ by whole circles: going from 350 to 10 it reaches 370, and
// the last step writes 10.
void RotateTo::update(float t) { getTarget()->setRotation(t == 1.0f ? end_ : start_ + turn_ * t); }

RotateTo* RotateTo::clone() const { return withDurationOf(RotateTo::create(0, end_), *this); }

RotateBy* RotateBy::create(double duration, float degrees) { return createAutoreleased<RotateBy>(duration, degrees); }

bool RotateBy::init(double duration, float degrees) {
    setDurationMicros(actionMicros(duration));
    turn_ = degrees;
    return true;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) { getTarget()->setRotation(start_ + turn_ * t); }

RotateBy* RotateBy::clone() const { return withDurationOf(RotateBy::create(0, turn_), *this); }

RotateBy* RotateBy::reverse() const { return withDurationOf(RotateBy::create(0, -turn_), *this); }

}  // namespace engine
