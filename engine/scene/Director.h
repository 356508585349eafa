#pragma once
// The director: the scene stack, the frame loop, and the scheduler, action
// manager and event dispatcher of the current engine.
//
// Frame order (mainLoop): work posted for the game thread; the pending
// scene change (the latest request of the frame wins; the new scene starts);
// actions; timers; autorelease pool drained; drawing. Pause stops actions
// and timers only; drawing and input go on. Pause is a flag, not a counter.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Engine.h"
#include "engine/base/Ref.h"
#include "engine/base/Time.h"
#include "engine/math/Geometry.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/ViewBase.h"

namespace engine {

class Scene;
class TransitionScene;
class RenderContext;

// How the running scene changed, for observers.
enum class SceneChange { Replace, Push, Pop };

class Director : public Service {
public:
    static Director* getInstance();

    Director();
    ~Director() override;
    void shutdown() override;
    int shutdownOrder() const override { return -100; }

    // Scenes. Every change takes effect at the start of the next frame.
    void runWithScene(Scene* scene);
    // A transition scene plays first; its incoming scene then stays.
    void replaceScene(Scene* scene);
    // Covers the running scene, which stands still until the pop.
    void pushScene(Scene* scene);
    // Popping the only scene does nothing.
    void popScene();
    void popToRootScene();
    // Replaces the whole stack: the covered scenes are released with the
    // running one, and the new scene runs alone (as a replace shows it).
    void replaceSceneStack(Scene* scene);
    Scene* getRunningScene() const;
    std::size_t getSceneCount() const { return stack_.size(); }
    bool hasPendingSceneChange() const { return pending_.kind != Pending::None; }
    // Ends the game: every scene is released.
    void end();

    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // View and sizes.
    void setOpenGLView(ViewBase* view);
    ViewBase* getOpenGLView() const { return view_.get(); }
    // The design resolution once set, the frame size before.
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }
    // View (y down) to GL (y up) and back, in design units.
    Vec2 convertToGL(Vec2 viewPoint) const;
    Vec2 convertToUI(Vec2 glPoint) const;
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return microsToSeconds(frameLength_); }
    Micros getFrameLength() const { return frameLength_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }

    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actionManager_; }
    EventDispatcher* getEventDispatcher() { return &dispatcher_; }

    // Drops cached data (registered by caches such as the texture cache).
    void purgeCachedData();
    void addPurgeHook(std::function<void()> hook) { purgeHooks_.push_back(std::move(hook)); }

    // Frame loop: one frame of dt (the animation interval if dt < 0).
    void mainLoop(Micros dt = -1);
    std::uint64_t getTotalFrames() const { return frame_; }
    // Seconds of simulated time since the engine started.
    double getTime() const;

    // Drawing: the renderer registers how a frame is drawn.
    void setFrameDrawer(std::function<void(Scene*)> drawer) { drawer_ = std::move(drawer); }
    // Draws the running scene now, through the registered drawer.
    void drawScene();
    // Observers of scene changes (the driver's event log).
    using SceneChangeObserver = std::function<void(Scene* from, Scene* to, SceneChange how)>;
    void setSceneChangeObserver(SceneChangeObserver fn) { observer_ = std::move(fn); }

    // Called by a transition when it has played.
    void finishTransition(TransitionScene* transition);

private:
    struct Pending {
        enum Kind { None, Run, Replace, ReplaceStack, Push, Pop, PopToRoot } kind = None;
        RefPtr<Scene> scene;
    };
    void applyPendingChange();
    void releaseScene(Scene* scene);
    void notify(Scene* from, Scene* to, SceneChange how);

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher dispatcher_;
    std::vector<RefPtr<Scene>> stack_;
    Pending pending_;
    RefPtr<ViewBase> view_;
    Micros frameLength_ = kMicrosPerSecond / 60;
    std::uint64_t frame_ = 0;
    bool paused_ = false;
    bool displayStats_ = false;
    std::function<void(Scene*)> drawer_;
    SceneChangeObserver observer_;
    std::vector<std::function<void()>> purgeHooks_;
};

}  // namespace engine
