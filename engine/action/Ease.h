#pragma once
// Eases: an interval action played with reshaped time. The wrapper lasts as
// long as its inner action and calls the inner update with ease(t). Every
// curve gives exactly 0 at t = 0 and exactly 1 at t = 1; back and elastic
// curves leave [0, 1] in between.
//
// Curves (t in [0, 1]):
//   EaseIn(rate)            t^rate
//   EaseOut(rate)           t^(1/rate)
//   EaseInOut(rate)         u = 2t: u < 1 ? u^rate / 2 : 1 - (2 - u)^rate / 2
//   EaseSineIn              1 - cos(t pi/2)
//   EaseSineOut             sin(t pi/2)
//   EaseSineInOut           (1 - cos(t pi)) / 2
//   EaseExponentialIn       2^(10 (t - 1))                  (0 at t = 0)
//   EaseExponentialOut      1 - 2^(-10 t)                   (1 at t = 1)
//   EaseExponentialInOut    u = 2t: u < 1 ? 2^(10 (u - 1)) / 2 : (2 - 2^(-10 (u - 1))) / 2
//   EaseBackIn              t^2 ((s + 1) t - s),  s = 1.70158
//   EaseBackOut             u = t - 1: u^2 ((s + 1) u + s) + 1
//   EaseBackInOut           s' = 1.525 s, u = 2t: u < 1 ? u^2 ((s' + 1) u - s') / 2
//                           : (v^2 ((s' + 1) v + s') + 2) / 2 with v = u - 2
//   EaseElasticIn(p)        -2^(10 (t - 1)) sin((t - 1 - p/4) 2pi / p)
//   EaseElasticOut(p)       2^(-10 t) sin((t - p/4) 2pi / p) + 1
//   EaseElasticInOut(p)     u = 2t - 1: u < 0 ? -2^(10 u) sin((u - p/4) 2pi / p) / 2
//                           : 2^(-10 u) sin((u - p/4) 2pi / p) / 2 + 1
//   EaseBounceOut           the four-arc bounce: 7.5625 t^2 below 1/2.75, then arcs
//                           peaking at 0.75, 0.9375 and 0.984375 (see bounceOut)
//   EaseBounceIn            1 - bounceOut(1 - t)
//   EaseBounceInOut         t < 1/2 ? (1 - bounceOut(1 - 2t)) / 2 : bounceOut(2t - 1) / 2 + 1/2
// The elastic period p defaults to 0.3.
//
// Reverses: in and out curves that mirror each other swap (sine,
// exponential, back, elastic, bounce); in-out curves keep their shape. The
// rate in and out curves have no exact mirror in the set and return null.

#include "engine/scene/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* inner);

    // The reshaped time.
    virtual float ease(float t) const = 0;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    RefPtr<ActionInterval> inner_;
    bool innerStarted_ = false;
};

// A rate curve.
class EaseRateAction : public ActionEase {
public:
    bool init(ActionInterval* inner, float rate);
    float getRate() const { return rate_; }

protected:
    float rate_ = 1;
};

// An elastic curve.
class EaseElastic : public ActionEase {
public:
    bool init(ActionInterval* inner, float period = 0.3f);
    float getPeriod() const { return period_; }

protected:
    float period_ = 0.3f;
};

#define KITCHEN_EASE_CLASS(Name, Base, CreateParams)   \
    class Name : public Base {                         \
    public:                                            \
        static Name* create CreateParams;              \
        float ease(float t) const override;            \
        Name* clone() const override;                  \
        ActionInterval* reverse() const override;      \
    };

KITCHEN_EASE_CLASS(EaseIn, EaseRateAction, (ActionInterval * inner, float rate))
KITCHEN_EASE_CLASS(EaseOut, EaseRateAction, (ActionInterval * inner, float rate))
KITCHEN_EASE_CLASS(EaseInOut, EaseRateAction, (ActionInterval * inner, float rate))
KITCHEN_EASE_CLASS(EaseSineIn, ActionEase, (ActionInterval * inner))
KITCHEN_EASE_CLASS(EaseSineOut, ActionEase, (ActionInterval * inner))
KITCHEN_EASE_CLASS(EaseSineInOut, ActionEase, (ActionInterval * inner))
KITCHEN_EASE_CLASS(EaseExponentialIn, ActionEase, (ActionInterval * inner))
KITCHEN_EASE_CLASS(EaseExponentialOut, ActionEase, (ActionInterval * inner))
KITCHEN_EASE_CLASS(EaseExponentialInOut, ActionEase, (ActionInterval * inner))
KITCHEN_EASE_CLASS(EaseBackIn, ActionEase, (ActionInterval * inner))
KITCHEN_EASE_CLASS(EaseBackOut, ActionEase, (ActionInterval * inner))
KITCHEN_EASE_CLASS(EaseBackInOut, ActionEase, (ActionInterval * inner))
KITCHEN_EASE_CLASS(EaseElasticIn, EaseElastic, (ActionInterval * inner, float period = 0.3f))
KITCHEN_EASE_CLASS(EaseElasticOut, EaseElastic, (ActionInterval * inner, float period = 0.3f))
KITCHEN_EASE_CLASS(EaseElasticInOut, EaseElastic, (ActionInterval * inner, float period = 0.3f))
KITCHEN_EASE_CLASS(EaseBounceIn, ActionEase, (ActionInterval * inner))
KITCHEN_EASE_CLASS(EaseBounceOut, ActionEase, (ActionInterval * inner))
KITCHEN_EASE_CLASS(EaseBounceInOut, ActionEase, (ActionInterval * inner))

#undef KITCHEN_EASE_CLASS

// The bounce-out curve itself, shared by the bounce eases.
float bounceOut(float t);

}  // namespace engine
