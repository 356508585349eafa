#include "engine/action/Bezier.h"

#include "engine/action/ActionTime.h"
#include "engine/scene/Node.h"

namespace engine {

BezierBy* BezierBy::create(double duration, const BezierConfig& config) {
    return createAutoreleased<BezierBy>(duration, config);
}

bool BezierBy::init(double duration, const BezierConfig& config) {
    setDurationMicros(actionMicros(duration));
    config_ = config;
    return true;
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    relative_ = config_;
}

Vec2 BezierBy::point(const BezierConfig& c, float t) {
    const float u = 1.0f - t;
    const float b1 = 3.0f * u * u * t;
    const float b2 = 3.0f * u * t * t;
    const float b3 = t * t * t;
    return c.controlPoint1 * b1 + c.controlPoint2 * b2 + c.endPosition * b3;
}

void BezierBy::update(float t) { getTarget()->setPosition(start_ + point(relative_, t)); }

BezierBy* BezierBy::clone() const { return withDurationOf(BezierBy::create(0, config_), *this); }

BezierBy* BezierBy::reverse() const {
    const Vec2 e = config_.endPosition;
    BezierConfig r{config_.controlPoint2 - e, config_.controlPoint1 - e, Vec2(-e.x, -e.y)};
    return withDurationOf(BezierBy::create(0, r), *this);
}

BezierTo* BezierTo::create(double duration, const BezierConfig& config) {
    return createAutoreleased<BezierTo>(duration, config);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    relative_ = {config_.controlPoint1 - start_, config_.controlPoint2 - start_, config_.endPosition - start_};
}

void BezierTo::update(float t) {
    if (t == 1.0f)
        getTarget()->setPosition(config_.endPosition);
    else
        BezierBy::update(t);
}

BezierTo* BezierTo::clone() const { return withDurationOf(BezierTo::create(0, config_), *this); }

}  // namespace engine
