/*
 * Interpolates a ProgressTimer's percentage between two ends as update() receives the progress t.
 * ProgressTo reads its first end from the timer in startWithTarget(), while ProgressFromTo is
 * given both at creation.
 */
#include "engine/progress/ActionProgress.h"

#include "engine/progress/ProgressTimer.h"

namespace engine {

namespace {
ProgressTimer* timerOf(const Action& a) { return dynamic_cast<ProgressTimer*>(a.getTarget()); }
}  // namespace

ProgressTo* ProgressTo::create(float duration, float percent) {
    return createAutoreleased<ProgressTo>(duration, percent);
}

bool ProgressTo::init(float duration, float percent) {
    to_ = percent;
    return initWithDuration(duration);
}

ProgressTo* ProgressTo::clone() const {
    ProgressTo* copy = create(0, to_);
    // The duration is copied in microseconds, since passing it through create()'s float seconds
    // could round it.
    if (copy) copy->setDurationMicros(getDurationMicros());
    return copy;
}

void ProgressTo::startWithTarget(Node* target) {
    // timerOf() asks getTarget(), not the parameter, so the base call has to come first.
    ActionInterval::startWithTarget(target);
    if (ProgressTimer* t = timerOf(*this)) from_ = t->getPercentage();
}

void ProgressTo::update(float t) {
    // From 20 to 80, t = 0.5 gives 50. A t outside 0..1 may overshoot, but setPercentage() clamps
    // the result.
    if (ProgressTimer* timer = timerOf(*this)) timer->setPercentage(from_ + (to_ - from_) * t);
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent) {
    return createAutoreleased<ProgressFromTo>(duration, fromPercent, toPercent);
}

bool ProgressFromTo::init(float duration, float fromPercent, float toPercent) {
    from_ = fromPercent;
    to_ = toPercent;
    return initWithDuration(duration);
}

ProgressFromTo* ProgressFromTo::clone() const {
    ProgressFromTo* copy = create(0, from_, to_);
    if (copy) copy->setDurationMicros(getDurationMicros());
    return copy;
}

void ProgressFromTo::update(float t) {
    if (ProgressTimer* timer = timerOf(*this)) timer->setPercentage(from_ + (to_ - from_) * t);
}

}  // namespace engine
