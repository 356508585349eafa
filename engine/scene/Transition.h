#pragma once
// Scene transitions. A transition scene holds the incoming scene and, once
// it starts, the outgoing one. When it starts the outgoing scene stands
// still and hears nothing, the incoming scene runs from that moment, and
// input to both waits until the end; then the incoming scene is the running
// scene and the outgoing one is released.

#include "engine/base/Time.h"
#include "engine/math/Color.h"
#include "engine/scene/Layer.h"

namespace engine {

class TransitionScene : public Scene {
public:
    // How far the transition has played, 0 to 1.
    float progress() const;
    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return static_cast<float>(microsToSeconds(duration_)); }

    bool initWithDuration(float seconds, Scene* incoming);
    // Started by the director with the scene it replaces (may be null).
    void start(Scene* outgoing);
    // Ends early (a replacement asked for during the transition).
    void abandon();
    bool isFinished() const { return finished_; }
    // Pushed transitions leave the outgoing scene covered instead of releasing it.
    void setKeepsOutgoing(bool on) { keepsOutgoing_ = on; }

    void visit(RenderContext& ctx, const DrawState& parent) override;
    void onExit() override;
    void cleanup() override;

    TransitionScene() = default;

protected:
    // Draws the frame at progress p. The default shows the incoming scene.
    virtual void drawTransition(RenderContext& ctx, const DrawState& parent, float p);
    void drawScene(Scene* s, RenderContext& ctx, const DrawState& parent) const;

private:
    void finishStep(float dt);

    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    Micros duration_ = 0;
    Micros startedAt_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool keepsOutgoing_ = false;
};

// Fades out to a colour (black by default), then in to the incoming scene.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    bool init(float duration, Scene* scene, Color3B color);

protected:
    void drawTransition(RenderContext& ctx, const DrawState& parent, float p) override;

private:
    Color3B color_ = Color3B::black();
};

// Cross-fades the outgoing scene into the incoming one.
class TransitionCrossFade : public TransitionScene {
public:
    static TransitionCrossFade* create(float duration, Scene* scene);
    bool init(float duration, Scene* scene) { return initWithDuration(duration, scene); }

protected:
    void drawTransition(RenderContext& ctx, const DrawState& parent, float p) override;
};

}  // namespace engine
