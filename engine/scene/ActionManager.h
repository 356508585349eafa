#pragma once
// Runs actions on their nodes, stepped once per frame by the director.
// Same timing rules as the scheduler: an action added in frame F takes its
// first step in frame F + 1 (a zero-length one acts then); actions of a
// paused target stand still; an action whose target resumes in frame F
// counts from F. A node with running actions is kept alive by them.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Time.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    // Actions not yet finished, delays included.
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void tick(std::uint64_t frame, Micros dt);
    void setCurrentFrame(std::uint64_t frame) { frame_ = frame; }
    std::size_t actionCount() const { return entries_.size(); }
    // Drops everything without stopping (engine shutdown).
    void clear();

private:
    struct Entry {
        RefPtr<Action> action;
        RefPtr<Node> target;
        Micros elapsed = 0;
        std::uint64_t createdFrame = 0;
        std::uint64_t countsFromFrame = 0;
        bool paused = false;
        bool started = false;
        bool alive = true;
    };
    void finish(const std::shared_ptr<Entry>& e, bool callStop);

    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
