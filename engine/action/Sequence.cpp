/*
 * Plays a list of actions back to back on one microsecond clock. advance() walks through the
 * steps, handing each its time since its own start, and update() turns a fraction of the whole
 * into that clock. A step may stop the sequence from within a call, so stopped_ is checked again
 * after advancing or stopping one.
 */
#include "engine/action/Sequence.h"

#include <algorithm>
#include <cmath>

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    Micros total = 0;
    for (FiniteTimeAction* a : actions) {
        if (a == nullptr) continue;
        steps_.emplace_back(a);
        // Durations of 2, 0 and 3 give starts of 0, 2 and 2 and a total of 5.
        starts_.push_back(total);
        total += a->getDurationMicros();
    }
    setDurationMicros(total);
    return true;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    stopped_ = false;
    reached_ = 0;
    // The first step starts with the sequence, so it reads the node before
    // any action of this frame steps (as a plain action would).
    if (!steps_.empty()) {
        currentStarted_ = true;
        steps_[0]->startWithTarget(target);
    }
}

void Sequence::advance(Micros elapsed) {
    if (isDone() || stopped_) return;
    reached_ = std::max(reached_, elapsed);
    while (current_ < steps_.size()) {
        FiniteTimeAction* step = steps_[current_].get();
        const Micros local = elapsed - starts_[current_];
        if (local < 0) return;
        if (!currentStarted_) {
            currentStarted_ = true;
            step->startWithTarget(getTarget());
        }
        // The cap ends a step exactly at its duration, and the rest of the frame goes to the next:
        // with durations of 100 and 200, an elapsed 250 gives the first 100 and the second 150.
        step->advance(std::min(local, step->getDurationMicros()));
        if (stopped_) return;
        if (!step->isDone()) return;
        // The step is marked as over before its stop() runs, so a sequence stop() made from inside
        // that call does not stop it a second time.
        currentStarted_ = false;
        ++current_;
        step->stop();
        if (stopped_) return;
    }
    // An empty sequence gets here on its first advance.
    markDone();
}

void Sequence::update(float t) {
    const Micros d = getDurationMicros();
    const Micros at = std::clamp<Micros>(std::llround(static_cast<double>(t) * static_cast<double>(d)), 0, d);
    // A t lower than an earlier one is held at the furthest time reached, since finished steps are
    // not replayed.
    advance(std::max(at, reached_));
}

void Sequence::stop() {
    if (!stopped_ && currentStarted_ && current_ < steps_.size()) {
        // Both flags change before the call, so a nested stop() finds nothing left to stop.
        stopped_ = true;
        currentStarted_ = false;
        steps_[current_]->stop();
    }
    stopped_ = true;
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& s : steps_) copies.push_back(s->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        // One step without a reverse, such as a MoveTo, makes the whole sequence irreversible.
        if (r == nullptr) return nullptr;
        reversed.push_back(r);
    }
    return create(reversed);
}

}  // namespace engine
