#include "engine/action/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

template <class E, class... A>
E* makeEase(ActionInterval* inner, A... args) {
    return inner ? createAutoreleased<E>(inner, args...) : nullptr;
}

template <class E, class... A>
ActionInterval* reverseAs(const ActionInterval* inner, A... args) {
    ActionInterval* r = inner->reverse();
    return r ? makeEase<E>(r, args...) : nullptr;
}

bool atEnd(float t) { return t == 0.0f || t == 1.0f; }

}  // namespace

float bounceOut(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

bool ActionEase::init(ActionInterval* inner) {
    if (inner == nullptr) return false;
    inner_ = inner;
    setDurationMicros(inner->getDurationMicros());
    return true;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
    innerStarted_ = true;
}

void ActionEase::update(float t) { inner_->update(ease(t)); }

void ActionEase::stop() {
    if (innerStarted_) {
        innerStarted_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

bool EaseRateAction::init(ActionInterval* inner, float rate) {
    rate_ = rate;
    return ActionEase::init(inner);
}

bool EaseElastic::init(ActionInterval* inner, float period) {
    period_ = period > 0 ? period : 0.3f;
    return ActionEase::init(inner);
}

// Rate curves.
EaseIn* EaseIn::create(ActionInterval* inner, float rate) { return makeEase<EaseIn>(inner, rate); }
float EaseIn::ease(float t) const { return atEnd(t) ? t : std::pow(t, rate_); }
EaseIn* EaseIn::clone() const { return create(inner_->clone(), rate_); }
ActionInterval* EaseIn::reverse() const { return nullptr; }

EaseOut* EaseOut::create(ActionInterval* inner, float rate) { return makeEase<EaseOut>(inner, rate); }
float EaseOut::ease(float t) const { return atEnd(t) ? t : std::pow(t, 1.0f / rate_); }
EaseOut* EaseOut::clone() const { return create(inner_->clone(), rate_); }
ActionInterval* EaseOut::reverse() const { return nullptr; }

EaseInOut* EaseInOut::create(ActionInterval* inner, float rate) { return makeEase<EaseInOut>(inner, rate); }
float EaseInOut::ease(float t) const {
    if (atEnd(t)) return t;
    const float u = 2.0f * t;
    return u < 1.0f ? 0.5f * std::pow(u, rate_) : 1.0f - 0.5f * std::pow(2.0f - u, rate_);
}
EaseInOut* EaseInOut::clone() const { return create(inner_->clone(), rate_); }
ActionInterval* EaseInOut::reverse() const { return reverseAs<EaseInOut>(inner_.get(), rate_); }

// Sine.
EaseSineIn* EaseSineIn::create(ActionInterval* inner) { return makeEase<EaseSineIn>(inner); }
float EaseSineIn::ease(float t) const { return atEnd(t) ? t : 1.0f - std::cos(t * kPi / 2.0f); }
EaseSineIn* EaseSineIn::clone() const { return create(inner_->clone()); }
ActionInterval* EaseSineIn::reverse() const { return reverseAs<EaseSineOut>(inner_.get()); }

EaseSineOut* EaseSineOut::create(ActionInterval* inner) { return makeEase<EaseSineOut>(inner); }
float EaseSineOut::ease(float t) const { return atEnd(t) ? t : std::sin(t * kPi / 2.0f); }
EaseSineOut* EaseSineOut::clone() const { return create(inner_->clone()); }
ActionInterval* EaseSineOut::reverse() const { return reverseAs<EaseSineIn>(inner_.get()); }

EaseSineInOut* EaseSineInOut::create(ActionInterval* inner) { return makeEase<EaseSineInOut>(inner); }
float EaseSineInOut::ease(float t) const { return atEnd(t) ? t : 0.5f * (1.0f - std::cos(t * kPi)); }
EaseSineInOut* EaseSineInOut::clone() const { return create(inner_->clone()); }
ActionInterval* EaseSineInOut::reverse() const { return reverseAs<EaseSineInOut>(inner_.get()); }

// Exponential.
EaseExponentialIn* EaseExponentialIn::create(ActionInterval* inner) { return makeEase<EaseExponentialIn>(inner); }
float EaseExponentialIn::ease(float t) const { return atEnd(t) ? t : std::pow(2.0f, 10.0f * (t - 1.0f)); }
EaseExponentialIn* EaseExponentialIn::clone() const { return create(inner_->clone()); }
ActionInterval* EaseExponentialIn::reverse() const { return reverseAs<EaseExponentialOut>(inner_.get()); }

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* inner) { return makeEase<EaseExponentialOut>(inner); }
float EaseExponentialOut::ease(float t) const { return atEnd(t) ? t : 1.0f - std::pow(2.0f, -10.0f * t); }
EaseExponentialOut* EaseExponentialOut::clone() const { return create(inner_->clone()); }
ActionInterval* EaseExponentialOut::reverse() const { return reverseAs<EaseExponentialIn>(inner_.get()); }

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* inner) {
    return makeEase<EaseExponentialInOut>(inner);
}
float EaseExponentialInOut::ease(float t) const {
    if (atEnd(t)) return t;
    const float u = 2.0f * t;
    return u < 1.0f ? 0.5f * std::pow(2.0f, 10.0f * (u - 1.0f)) : 0.5f * (2.0f - std::pow(2.0f, -10.0f * (u - 1.0f)));
}
EaseExponentialInOut* EaseExponentialInOut::clone() const { return create(inner_->clone()); }
ActionInterval* EaseExponentialInOut::reverse() const { return reverseAs<EaseExponentialInOut>(inner_.get()); }

// Back.
EaseBackIn* EaseBackIn::create(ActionInterval* inner) { return makeEase<EaseBackIn>(inner); }
float EaseBackIn::ease(float t) const {
    if (atEnd(t)) return t;
    const float s = kBackOvershoot;
    return t * t * ((s + 1.0f) * t - s);
}
EaseBackIn* EaseBackIn::clone() const { return create(inner_->clone()); }
ActionInterval* EaseBackIn::reverse() const { return reverseAs<EaseBackOut>(inner_.get()); }

EaseBackOut* EaseBackOut::create(ActionInterval* inner) { return makeEase<EaseBackOut>(inner); }
float EaseBackOut::ease(float t) const {
    if (atEnd(t)) return t;
    const float s = kBackOvershoot;
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
EaseBackOut* EaseBackOut::clone() const { return create(inner_->clone()); }
ActionInterval* EaseBackOut::reverse() const { return reverseAs<EaseBackIn>(inner_.get()); }

EaseBackInOut* EaseBackInOut::create(ActionInterval* inner) { return makeEase<EaseBackInOut>(inner); }
float EaseBackInOut::ease(float t) const {
    if (atEnd(t)) return t;
    const float s = kBackOvershoot * 1.525f;
    const float u = 2.0f * t;
    if (u < 1.0f) return u * u * ((s + 1.0f) * u - s) / 2.0f;
    const float v = u - 2.0f;
    return (v * v * ((s + 1.0f) * v + s) + 2.0f) / 2.0f;
}
EaseBackInOut* EaseBackInOut::clone() const { return create(inner_->clone()); }
ActionInterval* EaseBackInOut::reverse() const { return reverseAs<EaseBackInOut>(inner_.get()); }

// Elastic.
EaseElasticIn* EaseElasticIn::create(ActionInterval* inner, float period) {
    return makeEase<EaseElasticIn>(inner, period);
}
float EaseElasticIn::ease(float t) const {
    if (atEnd(t)) return t;
    const float p = period_;
    const float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - p / 4.0f) * 2.0f * kPi / p);
}
EaseElasticIn* EaseElasticIn::clone() const { return create(inner_->clone(), period_); }
ActionInterval* EaseElasticIn::reverse() const { return reverseAs<EaseElasticOut>(inner_.get(), period_); }

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, float period) {
    return makeEase<EaseElasticOut>(inner, period);
}
float EaseElasticOut::ease(float t) const {
    if (atEnd(t)) return t;
    const float p = period_;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - p / 4.0f) * 2.0f * kPi / p) + 1.0f;
}
EaseElasticOut* EaseElasticOut::clone() const { return create(inner_->clone(), period_); }
ActionInterval* EaseElasticOut::reverse() const { return reverseAs<EaseElasticIn>(inner_.get(), period_); }

EaseElasticInOut* EaseElasticInOut::create(ActionInterval* inner, float period) {
    return makeEase<EaseElasticInOut>(inner, period);
}
float EaseElasticInOut::ease(float t) const {
    if (atEnd(t)) return t;
    const float p = period_;
    const float u = 2.0f * t - 1.0f;
    const float wave = std::sin((u - p / 4.0f) * 2.0f * kPi / p);
    return u < 0.0f ? -0.5f * std::pow(2.0f, 10.0f * u) * wave : 0.5f * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
}
EaseElasticInOut* EaseElasticInOut::clone() const { return create(inner_->clone(), period_); }
ActionInterval* EaseElasticInOut::reverse() const { return reverseAs<EaseElasticInOut>(inner_.get(), period_); }

// Bounce.
EaseBounceIn* EaseBounceIn::create(ActionInterval* inner) { return makeEase<EaseBounceIn>(inner); }
float EaseBounceIn::ease(float t) const { return atEnd(t) ? t : 1.0f - bounceOut(1.0f - t); }
EaseBounceIn* EaseBounceIn::clone() const { return create(inner_->clone()); }
ActionInterval* EaseBounceIn::reverse() const { return reverseAs<EaseBounceOut>(inner_.get()); }

EaseBounceOut* EaseBounceOut::create(ActionInterval* inner) { return makeEase<EaseBounceOut>(inner); }
float EaseBounceOut::ease(float t) const { return atEnd(t) ? t : bounceOut(t); }
EaseBounceOut* EaseBounceOut::clone() const { return create(inner_->clone()); }
ActionInterval* EaseBounceOut::reverse() const { return reverseAs<EaseBounceIn>(inner_.get()); }

EaseBounceInOut* EaseBounceInOut::create(ActionInterval* inner) { return makeEase<EaseBounceInOut>(inner); }
float EaseBounceInOut::ease(float t) const {
    if (atEnd(t)) return t;
    return t < 0.5f ? 0.5f * (1.0f - bounceOut(1.0f - 2.0f * t)) : 0.5f * bounceOut(2.0f * t - 1.0f) + 0.5f;
}
EaseBounceInOut* EaseBounceInOut::clone() const { return create(inner_->clone()); }
ActionInterval* EaseBounceInOut::reverse() const { return reverseAs<EaseBounceInOut>(inner_.get()); }

}  // namespace engine
