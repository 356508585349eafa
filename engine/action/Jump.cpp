/*
 * Moves a node along parabolic hops, working out each position afresh from the start position and
 * the time fraction, so errors do not build up between steps. startWithTarget() has to run before
 * update(), since it records the start and, for JumpTo, derives the delta that JumpBy's code uses.
 */
#include "engine/action/Jump.h"

#include <cmath>

#include "engine/action/ActionTime.h"
#include "engine/scene/Node.h"

namespace engine {

JumpBy* JumpBy::create(double duration, const Vec2& delta, float height, unsigned jumps) {
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(double duration, const Vec2& delta, float height, unsigned jumps) {
    setDurationMicros(actionMicros(duration));
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return true;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

Vec2 JumpBy::offsetAt(float t) const {
    // With 2 jumps and t at 0.75, hops is 1.5 and f is 0.5, the top of the second hop, where the
    // lift is 4 * height * 0.25 = height. At t = 1 the fraction is 0, so the last hop lands.
    const float hops = t * static_cast<float>(jumps_);
    float f = std::fmod(hops, 1.0f);
    // fmod keeps the sign of its first argument, so a negative t needs this to bring the fraction
    // back up.
    if (f < 0) f += 1.0f;
    const float lift = 4.0f * height_ * f * (1.0f - f);
    return {delta_.x * t, delta_.y * t + lift};
}

void JumpBy::update(float t) { getTarget()->setPosition(start_ + offsetAt(t)); }

JumpBy* JumpBy::clone() const { return withDurationOf(JumpBy::create(0, delta_, height_, jumps_), *this); }

JumpBy* JumpBy::reverse() const {
    // The height is not negated: the way back also hops upwards.
    return withDurationOf(JumpBy::create(0, Vec2(-delta_.x, -delta_.y), height_, jumps_), *this);
}

JumpTo* JumpTo::create(double duration, const Vec2& position, float height, unsigned jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(double duration, const Vec2& position, float height, unsigned jumps) {
    // The zero delta only holds the place until startWithTarget() knows the start.
    JumpBy::init(duration, Vec2(), height, jumps);
    end_ = position;
    return true;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    delta_ = end_ - start_;
}

void JumpTo::update(float t) {
    if (t == 1.0f)
        getTarget()->setPosition(end_);
    else
        JumpBy::update(t);
}

JumpTo* JumpTo::clone() const { return withDurationOf(JumpTo::create(0, end_, height_, jumps_), *this); }

}  // namespace engine
