#pragma once
// A headless engine running one scene with one layer, 10 ms frames, the
// game's globals at their start values, and helpers for images on disk.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameGlobals.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace widget_test {

struct WidgetFixture : ::testing::Test {
    std::unique_ptr<engine::HeadlessDriver> driver;
    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;

    void SetUp() override {
        driver = std::make_unique<engine::HeadlessDriver>();
        resetGameGlobals();
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        driver->runScene(scene);
    }
    void TearDown() override {
        resetGameGlobals();
        driver.reset();
    }

    engine::RecordingAudioBackend& audio() { return driver->audio(); }
    engine::LogSink& log() { return driver->engine().service<engine::LogSink>(); }
    void advance(double seconds) { driver->advance(seconds); }
    void step(int frames = 1) { driver->steps(frames); }
    double now() const { return driver->seconds(); }
    // A w x h PNG asset; returns its name.
    std::string png(const std::string& name, int w, int h) {
        driver->writePng(name, w, h, engine::Color4B(200, 100, 50, 255));
        return name;
    }
};

}  // namespace widget_test
