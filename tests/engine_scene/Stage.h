#pragma once
// A small stage for engine tests: a fresh engine, a director stepped in
// 10 ms frames, and fingers given in GL design units (sent to the
// dispatcher as view locations, so the view-to-GL conversion is exercised).

#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderContext.h"

namespace stage {

using namespace engine;

constexpr Micros kFrame = 10'000;

struct Stage {
    Engine engine;

    Stage() { engine.service<LogSink>().setEcho(false); }

    Director* director() { return Director::getInstance(); }
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    Micros now() { return Clock::get().now(); }

    // Runs scene and boots it with a frame at time 0.
    void boot(Scene* scene) {
        director()->runWithScene(scene);
        director()->mainLoop(0);
    }
    void step() { director()->mainLoop(kFrame); }
    void advance(double seconds) {
        const Micros end = now() + secondsToMicros(seconds);
        while (now() < end) step();
    }

    Vec2 view(Vec2 gl) { return director()->convertToUI(gl); }
    void press(Vec2 gl, int id = 0) { dispatcher()->touchBegan(id, view(gl)); }
    void move(Vec2 gl, int id = 0) { dispatcher()->touchMoved(id, view(gl)); }
    void release(Vec2 gl, int id = 0) { dispatcher()->touchEnded(id, view(gl)); }
    void cancel(Vec2 gl, int id = 0) { dispatcher()->touchCancelled(id, view(gl)); }
    void tap(Vec2 gl, int id = 0) {
        press(gl, id);
        release(gl, id);
    }
    void back() { dispatcher()->keyReleased(KeyCode::Back); }
};

// Counts the destruction of the nodes that carry it.
struct Tally {
    int destroyed = 0;
};

// A window-sized layer that reports its destruction.
struct CountedLayer : Layer {
    Tally* tally = nullptr;
    ~CountedLayer() override {
        if (tally) ++tally->destroyed;
    }
    static CountedLayer* make(Tally& t) {
        auto* l = createAutoreleased<CountedLayer>();
        l->tally = &t;
        return l;
    }
};

// A scene that reports its destruction and how often it entered and left.
struct CountedScene : Scene {
    Tally* tally = nullptr;
    int entered = 0;
    int exited = 0;
    ~CountedScene() override {
        if (tally) ++tally->destroyed;
    }
    void onEnter() override {
        ++entered;
        Scene::onEnter();
    }
    void onExit() override {
        ++exited;
        Scene::onExit();
    }
    static CountedScene* make(Tally& t) {
        auto* s = createAutoreleased<CountedScene>();
        s->tally = &t;
        return s;
    }
};

// Writes down what is drawn.
struct Recorder : RenderContext {
    struct Fill {
        Rect rect;
        Color4F color;
        AffineTransform transform;
        float alpha;
        int group;  // nesting depth of groups when drawn
    };
    std::vector<Fill> fills;
    std::vector<float> groupAlphas;
    int depth = 0;

    void drawTexture(const Texture2D&, const Rect&, Size, bool, bool, const DrawState&) override {}
    void fillRect(const Rect& r, Color4F c, const DrawState& s) override {
        fills.push_back({r, c, s.transform, s.alpha, depth});
    }
    void beginGroup() override { ++depth; }
    void endGroup(float alpha) override {
        --depth;
        groupAlphas.push_back(alpha);
    }
    Size targetSize() const override { return {1024, 768}; }
    void clear() {
        fills.clear();
        groupAlphas.clear();
    }
};

// A node that draws its content rectangle in a colour of its own.
struct Swatch : Node {
    Color4F colour;
    void draw(RenderContext& ctx, const DrawState& s) override {
        ctx.fillRect(Rect(0, 0, getContentSize().width, getContentSize().height), colour, s);
    }
    static Swatch* make(Color4F c, Size size) {
        auto* n = createAutoreleased<Swatch>();
        n->colour = c;
        n->setContentSize(size);
        return n;
    }
};

}  // namespace stage
