/*
 * Plays a timed change from one scene to another. start() blocks input, stops the outgoing scene,
 * enters the incoming one and sets a one-shot timer that ends in finishStep(), which hands over to
 * the director. Meanwhile visit() turns clock time into a progress value and passes it to the
 * virtual drawTransition(). Finishing and abandoning share finished_, so whichever comes first
 * shuts out the other.
 */
#include "engine/scene/Transition.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderContext.h"

namespace engine {

bool TransitionScene::initWithDuration(float seconds, Scene* incoming) {
    if (incoming == nullptr || !Scene::init()) return false;
    in_ = incoming;
    duration_ = std::max<Micros>(0, secondsToMicros(seconds));
    return true;
}

float TransitionScene::progress() const {
    if (!started_) return 0.0f;
    if (duration_ <= 0) return 1.0f;
    // The cast comes before the division, since whole microseconds would divide to 0 until the
    // end: 125000 of 500000 gives 0.25. The clamp holds 1 on frames drawn after the time is up but
    // before the finish timer fires.
    const Micros e = Clock::get().now() - startedAt_;
    return std::clamp(static_cast<float>(static_cast<double>(e) / static_cast<double>(duration_)), 0.0f, 1.0f);
}

void TransitionScene::start(Scene* outgoing) {
    out_ = outgoing;
    startedAt_ = Clock::get().now();
    started_ = true;
    Director* d = Director::getInstance();
    d->getEventDispatcher()->setBlockedByTransition(true);
    // out_ may be null. It exits before in_ enters, so the two do not run side by side.
    if (out_ && out_->isRunning()) out_->onExit();
    if (!in_->isRunning()) in_->onEnter();
    scheduleOnce([this](float) { finishStep(0); }, "\x01transition-finish",
                 static_cast<float>(microsToSeconds(duration_)));
}

void TransitionScene::finishStep(float) {
    if (finished_) return;
    finished_ = true;
    Director::getInstance()->finishTransition(this);
}

// This path does not go through finishTransition(), so it unblocks input itself. in_ will not take
// over, so it is exited, cleaned up and dropped; out_ stays held until cleanup().
void TransitionScene::abandon() {
    if (finished_) return;
    finished_ = true;
    Director::getInstance()->getEventDispatcher()->setBlockedByTransition(false);
    if (in_) {
        if (in_->isRunning()) in_->onExit();
        in_->cleanup();
        in_.reset();
    }
}

void TransitionScene::onExit() { Scene::onExit(); }

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (out_) {
        if (out_->isRunning()) out_->onExit();
        // A kept outgoing scene loses only this reference and skips its own cleanup, because it is
        // still wanted underneath.
        if (!keepsOutgoing_) out_->cleanup();
        out_.reset();
    }
}

void TransitionScene::visit(RenderContext& ctx, const DrawState& parent) { drawTransition(ctx, parent, progress()); }

void TransitionScene::drawTransition(RenderContext& ctx, const DrawState& parent, float) {
    drawScene(in_.get(), ctx, parent);
}

void TransitionScene::drawScene(Scene* s, RenderContext& ctx, const DrawState& parent) const {
    if (s != nullptr) s->visit(ctx, parent);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    return createAutoreleased<TransitionFade>(duration, scene, Color3B::black());
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return createAutoreleased<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, Color3B color) {
    color_ = color;
    return initWithDuration(duration, scene);
}

void TransitionFade::drawTransition(RenderContext& ctx, const DrawState& parent, float p) {
    // First half: the old scene darkens to the colour; second half: the new one emerges.
    const bool firstHalf = p < 0.5f;
    drawScene(firstHalf ? getOutScene() : getInScene(), ctx, parent);
    const float cover = firstHalf ? p * 2.0f : (1.0f - p) * 2.0f;
    const Size s = ctx.targetSize();
    DrawState plain;
    ctx.fillRect(Rect(0, 0, s.width, s.height),
                 Color4F(color_.r / 255.0f, color_.g / 255.0f, color_.b / 255.0f, std::clamp(cover, 0.0f, 1.0f)),
                 plain);
}

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* scene) {
    return createAutoreleased<TransitionCrossFade>(duration, scene);
}

void TransitionCrossFade::drawTransition(RenderContext& ctx, const DrawState& parent, float p) {
    drawScene(getOutScene(), ctx, parent);
    ctx.beginGroup();
    drawScene(getInScene(), ctx, parent);
    ctx.endGroup(p);
}

}  // namespace engine
