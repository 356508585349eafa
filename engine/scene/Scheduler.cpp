/*
 * Runs timed callbacks, each identified by a target address and a key. schedule and unschedule
 * edit the live list, while tick walks a copy of it, so callbacks may add, remove or pause timers
 * in the middle of a frame. Frame numbers keep a new or resumed timer from counting time that
 * passed before it.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

struct Scheduler::Timer {
    const void* target = nullptr;
    SelectorKey key = SelectorKey::named("");
    std::function<void(float)> fn;
    Micros interval = 0;
    unsigned repeat = 0;
    Micros elapsed = 0;
    // Measured on the same clock as elapsed, which is never reset, so lateness in one run does not
    // shift later ones.
    Micros nextRun = 0;
    unsigned runs = 0;
    std::uint64_t createdFrame = 0;
    std::uint64_t countsFromFrame = 0;
    bool paused = false;
    bool alive = true;
};

Scheduler::~Scheduler() = default;

void Scheduler::schedule(const void* target, const SelectorKey& key, std::function<void(float)> fn,
                         Micros interval, unsigned repeat, Micros delay, bool once, bool paused) {
    unschedule(target, key);
    // The earlier timer under this key is already gone here, so an empty callback just cancels it.
    if (!fn) return;
    auto t = std::make_shared<Timer>();
    t->target = target;
    t->key = key;
    t->fn = std::move(fn);
    t->interval = std::max<Micros>(0, interval);
    t->repeat = once ? 0 : repeat;
    // With delay 0, a one-time timer is due on the next tick, while a repeating one first waits a
    // full interval.
    t->nextRun = (once || delay > 0) ? std::max<Micros>(0, delay) : t->interval;
    t->createdFrame = frame_;
    t->countsFromFrame = frame_;
    t->paused = paused || isTargetPaused(target);
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(const void* target, const SelectorKey& key) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if ((*it)->alive && (*it)->target == target && (*it)->key == key) {
            (*it)->alive = false;
            timers_.erase(it);
            return;
        }
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& t : timers_)
        if (t->target == target) t->alive = false;
    std::erase_if(timers_, [](const auto& t) { return !t->alive; });
    // Drops the pause mark too, so an object later created at the same address does not start
    // paused.
    pausedTargets_.erase(target);
}

bool Scheduler::isScheduled(const void* target, const SelectorKey& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return t->alive && t->target == target && t->key == key; });
}

void Scheduler::pauseTarget(const void* target) {
    pausedTargets_.insert(target);
    for (auto& t : timers_)
        if (t->target == target) t->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    pausedTargets_.erase(target);
    for (auto& t : timers_) {
        if (t->target == target && t->paused) {
            t->paused = false;
            t->countsFromFrame = frame_;
        }
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    return pausedTargets_.count(target) != 0;
}

void Scheduler::tick(std::uint64_t frame, Micros dt) {
    frame_ = frame;
    // Shared ownership keeps a timer valid after a callback unschedules it; its alive flag then
    // stops it from running.
    const std::vector<std::shared_ptr<Timer>> snapshot = timers_;
    for (const auto& t : snapshot) {
        if (!t->alive || t->paused || t->createdFrame >= frame) continue;
        if (t->countsFromFrame < frame) t->elapsed += dt;
        // Several runs fit in one long frame only for positive intervals.
        while (t->alive && !t->paused && t->elapsed >= t->nextRun) {
            ++t->runs;
            const bool last = t->repeat != 0xffffffffu && t->runs > t->repeat;
            const float arg = static_cast<float>(microsToSeconds(t->interval > 0 ? t->interval : dt));
            auto fn = t->fn;  // the callback may unschedule and destroy its timer
            // List and due time are updated before the call, so a callback can schedule the same
            // key anew.
            if (last) {
                t->alive = false;
                std::erase(timers_, t);
            } else {
                t->nextRun += t->interval;
            }
            fn(arg);
            // With interval 0 the due time never advances, so without this break the loop would
            // not end.
            if (last || t->interval == 0) break;
        }
    }
}

std::size_t Scheduler::timerCount() const { return timers_.size(); }

}  // namespace engine
