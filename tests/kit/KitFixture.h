#pragma once
// A running scene with one layer, frames of 10 ms, and touches given in
// design units (y up) that reach the dispatcher as view locations.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"

namespace kit_test {

constexpr engine::Micros kFrame = 10'000;

struct KitFixture : ::testing::Test {
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;

    void SetUp() override {
        engine.service<engine::LogSink>().setEcho(false);
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        director()->runWithScene(scene);
        director()->mainLoop(0);
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    static double now() { return engine::Clock::get().seconds(); }

    // Whole frames until the clock has moved on by seconds.
    void advance(double seconds) {
        const engine::Micros end = engine::Clock::get().now() + engine::secondsToMicros(seconds);
        while (engine::Clock::get().now() < end) director()->mainLoop(kFrame);
    }
    static engine::Vec2 view(float x, float y) { return {x, director()->getWinSize().height - y}; }
    void press(float x, float y, int id = 0) { dispatcher()->touchBegan(id, view(x, y)); }
    void move(float x, float y, int id = 0) { dispatcher()->touchMoved(id, view(x, y)); }
    void release(float x, float y, int id = 0) { dispatcher()->touchEnded(id, view(x, y)); }
    void tap(float x, float y, int id = 0) {
        press(x, y, id);
        release(x, y, id);
    }

    // An opaque w x h image registered in the texture cache under name.
    static std::string image(const std::string& name, int w, int h, std::uint8_t shade = 200) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, shade);
        for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
        engine::Image img;
        img.initWithRawData(rgba.data(), w, h, true);
        engine::TextureCache::getInstance()->addImage(img, name);
        return name;
    }
};

// One bare node on the layer, for the tests of moves run on it.
struct NodeFixture : KitFixture {
    engine::Node* node = nullptr;
    void SetUp() override {
        KitFixture::SetUp();
        node = engine::Node::create();
        layer->addChild(node);
    }
    int running() const { return static_cast<int>(node->getNumberOfRunningActions()); }
};

// Records the touches the scene layer's own listener hears.
struct LayerEar {
    std::vector<std::string> heard;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener;

    void attach(engine::Node* node) {
        listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            heard.push_back("began");
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch*, engine::Event*) { heard.push_back("moved"); };
        listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { heard.push_back("ended"); };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener.get(),
                                                                                                     node);
    }
};

}  // namespace kit_test
