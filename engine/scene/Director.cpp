/*
 * Keeps the scene stack and drives one frame at a time. Scene requests only fill a single pending
 * slot; mainLoop() applies it before actions and timers run, so scenes do not change underneath
 * the code that asked. The top of the stack is the running scene, and a transition sits there like
 * any scene until finishTransition() puts its incoming scene in its place. Leaving scenes go
 * through releaseScene(), except where a transition takes charge of the outgoing one.
 */
#include "engine/scene/Director.h"

#include "engine/base/Clock.h"
#include "engine/base/GameThreadQueue.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"

namespace engine {

Director* Director::getInstance() { return &Engine::current().service<Director>(); }

Director::Director() = default;

Director::~Director() { shutdown(); }

void Director::shutdown() {
    // Scenes leave first, while the action manager and the dispatcher still hold their entries;
    // both are emptied afterwards.
    end();
    // Host work posted for this game has no game left to run in.
    GameThreadQueue::get().clear();
    actionManager_.clear();
    dispatcher_.removeAllEventListeners();
    view_.reset();
}

void Director::runWithScene(Scene* scene) {
    if (scene == nullptr) return;
    pending_ = Pending{Pending::Run, RefPtr<Scene>(scene)};
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr) return;
    // The stack is looked at when the request is made, not when it is applied. Run and Replace
    // share one branch there, which also copes with an empty stack.
    pending_ = Pending{stack_.empty() ? Pending::Run : Pending::Replace, RefPtr<Scene>(scene)};
}

void Director::pushScene(Scene* scene) {
    if (scene == nullptr) return;
    pending_ = Pending{Pending::Push, RefPtr<Scene>(scene)};
}

// Both are requests like any other: the later request of a frame wins, and
// popping the only scene does nothing when the request is applied.
void Director::popScene() { pending_ = Pending{Pending::Pop, nullptr}; }

void Director::popToRootScene() { pending_ = Pending{Pending::PopToRoot, nullptr}; }

void Director::replaceSceneStack(Scene* scene) {
    if (scene == nullptr) return;
    pending_ = Pending{stack_.empty() ? Pending::Run : Pending::ReplaceStack, RefPtr<Scene>(scene)};
}

void Director::end() {
    pending_ = Pending{};
    while (!stack_.empty()) {
        // The local reference keeps the scene alive through its exit and cleanup, although the
        // stack has already let go of it and getRunningScene() no longer returns it.
        RefPtr<Scene> s = stack_.back();
        stack_.pop_back();
        releaseScene(s.get());
    }
}

Scene* Director::getRunningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }

void Director::setOpenGLView(ViewBase* view) { view_ = view; }

Size Director::getWinSize() const {
    if (view_) return view_->getDesignResolutionSize();
    return Size(1024, 768);
}

// Both conversions are the same mirroring: at a height of 768, y 100 becomes 668, and 668 becomes
// 100 again.
Vec2 Director::convertToGL(Vec2 p) const { return Vec2(p.x, getWinSize().height - p.y); }
Vec2 Director::convertToUI(Vec2 p) const { return Vec2(p.x, getWinSize().height - p.y); }

void Director::setAnimationInterval(double seconds) {
    const Micros us = secondsToMicros(seconds);
    // A length that comes to zero or fewer microseconds is ignored and the former one stays.
    if (us > 0) frameLength_ = us;
}

void Director::purgeCachedData() {
    for (auto& hook : purgeHooks_) hook();
}

double Director::getTime() const { return Clock::get().seconds(); }

void Director::notify(Scene* from, Scene* to, SceneChange how) {
    if (observer_) observer_(from, to, how);
}

void Director::releaseScene(Scene* scene) {
    // A covered scene has normally had its onExit() when it was covered, so it only needs the
    // cleanup.
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
}

void Director::applyPendingChange() {
    if (pending_.kind == Pending::None) return;
    // The slot is emptied before any scene callback runs, so a request made from onEnter() or
    // onExit() is kept for the next frame instead of being wiped here.
    Pending p = std::move(pending_);
    pending_ = Pending{};
    Scene* from = getRunningScene();
    // Holds the outgoing scene until notify() has passed it to the observer, even if the stack had
    // the last reference.
    RefPtr<Scene> keepFrom(from);
    SceneChange how = SceneChange::Replace;
    switch (p.kind) {
        case Pending::ReplaceStack:
            // The covered scenes stand still since they were covered; they
            // go first, then the running one is replaced as usual.
            while (stack_.size() > 1) {
                RefPtr<Scene> covered = stack_.front();
                stack_.erase(stack_.begin());
                releaseScene(covered.get());
            }
            [[fallthrough]];
        case Pending::Run:
        case Pending::Replace: {
            RefPtr<Scene> old;
            if (!stack_.empty()) {
                old = stack_.back();
                stack_.pop_back();
            }
            auto* transition = dynamic_cast<TransitionScene*>(p.scene.get());
            if (auto* running = dynamic_cast<TransitionScene*>(old.get()); running && !running->isFinished()) {
                // A replacement during a transition ends it; its outgoing scene is released too.
                running->abandon();
            }
            stack_.push_back(p.scene);
            if (transition != nullptr) {
                // The outgoing scene, which may be null, is handed to the transition and not
                // released here, since it is still needed while the transition plays.
                transition->start(old.get());
                transition->onEnter();
            } else {
                // Without a transition the old scene is fully released before the new one enters,
                // so the two never run side by side.
                if (old) releaseScene(old.get());
                p.scene->onEnter();
            }
            break;
        }
        case Pending::Push:
            how = SceneChange::Push;
            stack_.push_back(p.scene);
            if (auto* transition = dynamic_cast<TransitionScene*>(p.scene.get())) {
                // The covered scene stays on the stack after the transition.
                transition->setKeepsOutgoing(true);
                transition->start(from);
                transition->onEnter();
            } else {
                // Only onExit(), without cleanup(): the covered scene stays on the stack and is
                // entered again when the scenes above it are popped.
                if (from != nullptr) from->onExit();
                p.scene->onEnter();
            }
            break;
        case Pending::Pop:
        case Pending::PopToRoot: {
            // Returns before notify(), so observers hear nothing of a pop that changed nothing.
            if (stack_.size() <= 1) return;
            how = SceneChange::Pop;
            // With four scenes on the stack, a pop keeps three and a pop to the root keeps one.
            // Scenes are released from the top down, and those in between are not entered on the
            // way.
            const std::size_t keep = p.kind == Pending::Pop ? stack_.size() - 1 : 1;
            while (stack_.size() > keep) {
                RefPtr<Scene> top = stack_.back();
                stack_.pop_back();
                releaseScene(top.get());
            }
            // The scene may still be running, for example under a transition that had not yet
            // stopped it; entering it twice is avoided.
            if (!stack_.back()->isRunning()) stack_.back()->onEnter();
            break;
        }
        case Pending::None:
            break;
    }
    notify(from, getRunningScene(), how);
}

void Director::finishTransition(TransitionScene* transition) {
    // A transition that is no longer on top, because it was replaced or covered, must not change
    // the stack.
    if (stack_.empty() || stack_.back().get() != transition) return;
    RefPtr<TransitionScene> keep(transition);
    RefPtr<Scene> in(transition->getInScene());
    // The incoming scene takes the slot before the transition exits, so getRunningScene() already
    // returns it during those callbacks. It gets no onEnter() here.
    stack_.back() = in;
    dispatcher_.setBlockedByTransition(false);
    // The incoming scene has been running since the transition started.
    transition->onExit();
    transition->cleanup();
    notify(transition, in.get(), SceneChange::Replace);
}

void Director::mainLoop(Micros dt) {
    // The default of -1 selects the animation interval, which starts as a sixtieth of a second:
    // 16666 whole microseconds.
    if (dt < 0) dt = frameLength_;
    ++frame_;
    // Both managers learn the new frame number before queued work and the scene change run. What
    // those add is thus stamped with this frame and takes its first step in the next, and the
    // numbers stay right while paused, when tick() is skipped.
    scheduler_.setCurrentFrame(frame_);
    actionManager_.setCurrentFrame(frame_);
    Clock::get().advanceTo(Clock::get().now() + dt);
    GameThreadQueue::get().runPending();
    applyPendingChange();
    if (!paused_) {
        actionManager_.tick(frame_, dt);
        scheduler_.tick(frame_, dt);
    }
    // Drained after actions and timers, so objects they created and nobody retained are gone
    // before the scene is drawn.
    Engine::current().autoreleasePool().drain();
    drawScene();
}

void Director::drawScene() {
    if (drawer_) drawer_(getRunningScene());
}

}  // namespace engine
