#pragma once
// Timers keyed by (target, operation), stepped once per frame by the director.
//
// Timing is in whole microseconds. A timer made during frame F is first
// looked at in frame F + 1, so nothing ever runs inside the call that
// scheduled it. Each frame adds the frame's length to every timer of a
// running target; a target that is paused (its scene covered or not yet
// running, or the node paused) adds nothing, and one that resumes in frame
// F counts from F on.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/base/Time.h"
#include "engine/scene/SelectorKey.h"

namespace engine {

class Scheduler {
public:
    struct Timer;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // once: a one-shot after delay (delay 0: the next frame). Otherwise repeat
    // + 1 runs (kRepeatForever: endless), the first after delay if delay > 0,
    // else after one interval. A pending timer with the same key restarts.
    void schedule(const void* target, const SelectorKey& key, std::function<void(float)> fn, Micros interval,
                  unsigned repeat, Micros delay, bool once, bool paused);
    void unschedule(const void* target, const SelectorKey& key);
    void unscheduleAllForTarget(const void* target);
    bool isScheduled(const void* target, const SelectorKey& key) const;

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Steps frame number `frame`, `dt` long. Callbacks may schedule and
    // unschedule anything, including themselves.
    void tick(std::uint64_t frame, Micros dt);
    // The frame being stepped, or the last one stepped between frames.
    void setCurrentFrame(std::uint64_t frame) { frame_ = frame; }
    std::uint64_t currentFrame() const { return frame_; }

    std::size_t timerCount() const;

private:
    std::vector<std::shared_ptr<Timer>> timers_;
    std::unordered_set<const void*> pausedTargets_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
