#pragma once
// A running scene with one node, stepped in 10 ms frames.

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

namespace engine::testing {

constexpr Micros kFrame = 10'000;

struct ActionFixture : ::testing::Test {
    Engine engine;
    Scene* scene = nullptr;
    Node* node = nullptr;

    void SetUp() override {
        engine.service<LogSink>().setEcho(false);
        scene = Scene::create();
        node = Node::create();
        scene->addChild(node);
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(0);  // boot frame at time 0
    }
    static Micros now() { return Clock::get().now(); }
    static void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Director::getInstance()->mainLoop(kFrame);
    }
    // Steps until `seconds` after the current time.
    static void advance(double seconds) {
        const Micros end = now() + secondsToMicros(seconds);
        while (now() < end) Director::getInstance()->mainLoop(kFrame);
    }
    // Steps to an absolute time since the boot frame.
    static void advanceTo(double seconds) {
        const Micros end = secondsToMicros(seconds);
        while (now() < end) Director::getInstance()->mainLoop(kFrame);
    }
};

inline Micros ms(int v) { return static_cast<Micros>(v) * 1000; }

}  // namespace engine::testing
