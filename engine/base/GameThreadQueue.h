#pragma once
// Work handed to the game thread from other threads (the host's callbacks).
// The director runs what is pending at the start of each frame, in order.
//
// The queue is the process's one queue, at a fixed address with its own
// lock, and deliberately no engine service: a host thread reaches it without
// reading any engine state (the engine's service list is the game thread's
// alone), and work posted while the game starts up, before any engine
// exists, waits for the first frame. When an engine's director shuts down
// the work still pending is dropped, since the game it was meant for is gone.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class GameThreadQueue {
public:
    // Never destroyed, so a host thread may still post during process exit.
    static GameThreadQueue& get() {
        static GameThreadQueue* const queue = new GameThreadQueue();
        return *queue;
    }

    void post(std::function<void()> work) {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back(std::move(work));
    }
    // Runs what was posted before the call; work posted while running waits
    // for the next frame.
    void runPending() {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            batch.swap(pending_);
        }
        for (auto& w : batch) w();
    }
    // Drops what is pending (destroyed outside the lock: a capture's
    // destructor may post again).
    void clear() {
        std::vector<std::function<void()>> dropped;
        std::lock_guard<std::mutex> lock(mutex_);
        dropped.swap(pending_);
    }
    bool empty() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return pending_.empty();
    }

private:
    GameThreadQueue() = default;

    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
