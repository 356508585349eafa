#pragma once
// Work handed to the game thread from other threads (the host's callbacks).
// The director runs what is pending at the start of each frame, in order.

#include <functional>
#include <mutex>
#include <vector>

#include "engine/base/Engine.h"

namespace engine {

class GameThreadQueue : public Service {
public:
    static GameThreadQueue& get() { return Engine::current().service<GameThreadQueue>(); }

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
    bool empty() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return pending_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
