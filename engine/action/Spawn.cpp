/*
 * Runs several actions side by side on one target. A step comes in as elapsed time through
 * advance, or as a fraction that update turns into elapsed time, and goes to the members still
 * running; the spawn is done once none is left. A member may stop the spawn from inside its own
 * step, so finished_ and stopped_ are set before a member's stop is called.
 */
#include "engine/action/Spawn.h"

#include <algorithm>
#include <cmath>

#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return createAutoreleased<Spawn>(actions); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    Micros longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (a == nullptr) continue;
        members_.emplace_back(a);
        longest = std::max(longest, a->getDurationMicros());
    }
    finished_.assign(members_.size(), false);
    setDurationMicros(longest);
    return true;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    stopped_ = false;
    reached_ = 0;
    finished_.assign(members_.size(), false);
    for (const auto& m : members_) m->startWithTarget(target);
}

void Spawn::advance(Micros elapsed) {
    if (isDone() || stopped_) return;
    reached_ = std::max(reached_, elapsed);
    // Stays true when there are no members, so an empty spawn is done at its first step.
    bool all = true;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* m = members_[i].get();
        // Capped at the member's own length: 2 s into members of 1 s and 3 s, they get 1 s and 2
        // s.
        m->advance(std::min(elapsed, m->getDurationMicros()));
        if (stopped_) return;
        if (m->isDone()) {
            // Marked first, so a stop() of the spawn from within m->stop() does not stop this
            // member twice.
            finished_[i] = true;
            m->stop();
            if (stopped_) return;
        } else {
            all = false;
        }
    }
    if (all) markDone();
}

void Spawn::update(float t) {
    const Micros d = getDurationMicros();
    // An ease may overshoot: t = 1.1 is held at d, and a t that swings back repeats reached_
    // instead of rewinding.
    const Micros at = std::clamp<Micros>(std::llround(static_cast<double>(t) * static_cast<double>(d)), 0, d);
    advance(std::max(at, reached_));
}

void Spawn::stop() {
    const bool wasRunning = !stopped_;
    stopped_ = true;
    if (wasRunning) {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (finished_[i]) continue;
            finished_[i] = true;
            members_[i]->stop();
        }
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& m : members_) copies.push_back(m->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    const Micros d = getDurationMicros();
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& m : members_) {
        FiniteTimeAction* r = m->reverse();
        if (r == nullptr) return nullptr;
        // A short member idles at its end, so its reverse must idle first: 1 s in a 3 s spawn
        // waits 2 s. The wait is set in microseconds, which avoids a trip through seconds.
        const Micros pad = d - m->getDurationMicros();
        if (pad > 0) {
            DelayTime* wait = DelayTime::create(0);
            wait->setDurationMicros(pad);
            r = Sequence::create(wait, r);
        }
        reversed.push_back(r);
    }
    return create(reversed);
}

}  // namespace engine
