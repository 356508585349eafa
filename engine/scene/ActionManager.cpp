/*
 * Steps each action on a copy of the entry list, so that callbacks may add or remove actions in
 * the middle of a frame. Entries are shared, and their alive flag tells a running tick that an
 * entry in its copy has since been removed. Frame numbers stored in an entry decide when it starts
 * and from which frame time counts.
 */
#include "engine/scene/ActionManager.h"

#include <algorithm>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() { clear(); }

void ActionManager::clear() {
    // Moving the entries out first means that destructors run by dropping them meet an already
    // empty list.
    auto old = std::move(entries_);
    entries_.clear();
    for (auto& e : old) e->alive = false;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) return;
    auto e = std::make_shared<Entry>();
    e->action = action;
    e->target = target;
    e->createdFrame = frame_;
    e->countsFromFrame = frame_;
    e->paused = paused;
    entries_.push_back(std::move(e));
}

void ActionManager::finish(const std::shared_ptr<Entry>& e, bool callStop) {
    if (!e->alive) return;
    // Cleared before stop() runs, so a nested finish() on the same entry returns early and stop()
    // is not called twice.
    e->alive = false;
    // Keep the action and node alive until stop() returns.
    auto keepAction = e->action;
    auto keepTarget = e->target;
    std::erase(entries_, e);
    if (callStop && e->started) keepAction->stop();
}

void ActionManager::removeAction(Action* action) {
    for (const auto& e : entries_) {
        if (e->action.get() == action) {
            const std::shared_ptr<Entry> entry = e;  // finish() erases the element e refers to
            finish(entry, true);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    std::vector<std::shared_ptr<Entry>> mine;
    for (const auto& e : entries_)
        if (e->target.get() == target) mine.push_back(e);
    RefPtr<Node> keep(target);
    for (const auto& e : mine) finish(e, true);
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [&](const auto& e) { return e->alive && e->target.get() == target; }));
}

void ActionManager::pauseTarget(Node* target) {
    for (auto& e : entries_)
        if (e->target.get() == target) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    for (auto& e : entries_) {
        if (e->target.get() == target && e->paused) {
            e->paused = false;
            // The frame of the resume adds no time: resumed in frame 7, the entry gets its next dt
            // in frame 8, on top of the elapsed time it had.
            e->countsFromFrame = frame_;
        }
    }
}

void ActionManager::tick(std::uint64_t frame, Micros dt) {
    frame_ = frame;
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    // Everything that starts this frame reads the node as the frame found it,
    // before any action of the frame has written to it.
    for (const auto& e : snapshot) {
        if (!e->alive || e->paused || e->createdFrame >= frame || e->started) continue;
        auto keepAction = e->action;
        e->started = true;
        e->action->startWithTarget(e->target.get());
    }
    for (const auto& e : snapshot) {
        // An entry resumed by another action during this pass may have missed the start pass
        // above; it waits for the next frame.
        if (!e->alive || e->paused || e->createdFrame >= frame || !e->started) continue;
        auto keepAction = e->action;
        if (e->countsFromFrame < frame) e->elapsed += dt;
        e->action->advance(e->elapsed);
        // advance() may have removed its own action, in which case finish() has already run.
        if (e->alive && e->action->isDone()) finish(e, true);
    }
}

}  // namespace engine
