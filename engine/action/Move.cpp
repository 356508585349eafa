/*
 * Moves a node in a straight line from the position recorded at the start, adding a share of the
 * delta at each update. MoveTo reuses MoveBy's path by turning its end position into a delta once
 * the start is known.
 */
#include "engine/action/Move.h"

#include "engine/action/ActionTime.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(double duration, const Vec2& delta) { return createAutoreleased<MoveBy>(duration, delta); }

bool MoveBy::init(double duration, const Vec2& delta) {
    setDurationMicros(actionMicros(duration));
    delta_ = delta;
    return true;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) { getTarget()->setPosition(start_ + delta_ * t); }

MoveBy* MoveBy::clone() const { return withDurationOf(MoveBy::create(0, delta_), *this); }

MoveBy* MoveBy::reverse() const { return withDurationOf(MoveBy::create(0, Vec2(-delta_.x, -delta_.y)), *this); }

MoveTo* MoveTo::create(double duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(double duration, const Vec2& position) {
    setDurationMicros(actionMicros(duration));
    end_ = position;
    return true;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // The base call above must come first, as it sets start_. From (10, 0) to (30, 0) the delta is
    // (20, 0), and t = 0.5 gives (20, 0).
    delta_ = end_ - start_;
}

void MoveTo::update(float t) {
    // Start plus delta can miss the end by a float rounding error, so the last step writes the end
    // itself.
    if (t == 1.0f)
        getTarget()->setPosition(end_);
    else
        MoveBy::update(t);
}

MoveTo* MoveTo::clone() const { return withDurationOf(MoveTo::create(0, end_), *this); }

}  // namespace engine
