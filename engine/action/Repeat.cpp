#include "engine/action/Repeat.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

enum class CycleStep { Running, Ended, Stopped };

// Plays the inner action's current cycle up to `local` (>= 0) into it,
// starting the cycle first if `started` is false. Ended: the cycle is over
// and the inner action stopped. `stopped` is the owner's flag; it is read
// after every call into the inner action, which may stop the owner.
CycleStep playCycle(FiniteTimeAction& inner, Node* target, Micros local, bool& started, const bool& stopped) {
    if (!started) {
        started = true;
        inner.startWithTarget(target);
    }
    inner.advance(std::min(local, inner.getDurationMicros()));
    if (stopped) return CycleStep::Stopped;
    if (!inner.isDone()) return CycleStep::Running;
    started = false;
    inner.stop();
    return stopped ? CycleStep::Stopped : CycleStep::Ended;
}

// Stops a cycle in progress, once: the owner counts as stopped before the
// inner action's stop runs, so a stop from within it does not come back.
void stopCycle(FiniteTimeAction& inner, bool& started, bool& stopped) {
    if (!stopped && started) {
        stopped = true;
        started = false;
        inner.stop();
    }
    stopped = true;
}

}  // namespace

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return action ? createAutoreleased<Repeat>(action, times) : nullptr;
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (action == nullptr) return false;
    inner_ = action;
    times_ = times == 0 ? 1 : times;
    setDurationMicros(action->getDurationMicros() * static_cast<Micros>(times_));
    return true;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    cycle_ = 0;
    stopped_ = false;
    reached_ = 0;
    // The first cycle starts with the repeat (see Sequence::startWithTarget).
    innerStarted_ = true;
    inner_->startWithTarget(target);
}

void Repeat::advance(Micros elapsed) {
    if (isDone() || stopped_) return;
    reached_ = std::max(reached_, elapsed);
    const Micros d = inner_->getDurationMicros();
    while (cycle_ < times_) {
        const Micros local = elapsed - d * static_cast<Micros>(cycle_);
        if (local < 0) return;
        if (playCycle(*inner_, getTarget(), local, innerStarted_, stopped_) != CycleStep::Ended) return;
        ++cycle_;
    }
    markDone();
}

void Repeat::update(float t) {
    const Micros d = getDurationMicros();
    const Micros at = std::clamp<Micros>(std::llround(static_cast<double>(t) * static_cast<double>(d)), 0, d);
    advance(std::max(at, reached_));
}

void Repeat::stop() {
    stopCycle(*inner_, innerStarted_, stopped_);
    ActionInterval::stop();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return action ? createAutoreleased<RepeatForever>(action) : nullptr;
}

bool RepeatForever::init(FiniteTimeAction* action) {
    if (action == nullptr) return false;
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    cycleStart_ = 0;
    stopped_ = false;
    innerStarted_ = true;
    inner_->startWithTarget(target);
}

void RepeatForever::advance(Micros elapsed) {
    if (stopped_) return;
    const Micros d = inner_->getDurationMicros();
    for (;;) {
        const Micros local = elapsed - cycleStart_;
        if (local < 0) return;
        if (playCycle(*inner_, getTarget(), local, innerStarted_, stopped_) != CycleStep::Ended) return;
        if (d <= 0) {
            // Next cycle in the next frame.
            cycleStart_ = elapsed + 1;
            return;
        }
        cycleStart_ += d;
    }
}

void RepeatForever::stop() {
    stopCycle(*inner_, innerStarted_, stopped_);
    Action::stop();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

}  // namespace engine
