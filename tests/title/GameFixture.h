#pragma once
// A fresh game per test: the globals of a new process and a headless
// driver with 10 ms frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/GameGlobals.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/platform/HostCalls.h"
#include "engine/scene/Director.h"

namespace title_test {

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // A new process's state, for each case of a table.
    void fresh() {
        driver.reset();
        resetGameGlobals();
        driver = std::make_unique<engine::HeadlessDriver>();
    }
    void TearDown() override { driver.reset(); }

    // Launch, splash, and the title's first frame (0.51 s).
    void bootToTitle() {
        ASSERT_TRUE(driver->boot(std::make_unique<AppDelegate>()));
        driver->advanceTo(0.51);
        ASSERT_EQ(driver->sceneName(), "HelloWorld");
    }

    // Taps a node where the screen shows it.
    void tapNode(const engine::Node* node) {
        const engine::Vec2 p = engine::HeadlessDriver::worldPosition(node);
        driver->tap(p.x, p.y);
    }

    std::vector<std::string> played() { return driver->audio().playedFiles(); }
    long timesPlayed(const std::string& file) {
        const auto files = played();
        return std::count(files.begin(), files.end(), file);
    }
    std::vector<std::string> hostCalls() { return driver->host().callNames(); }
    long timesCalled(const std::string& call) {
        const auto calls = hostCalls();
        return std::count(calls.begin(), calls.end(), call);
    }
    std::vector<std::string> sceneLines() { return driver->events().lines("scene"); }
    static bool dispatcherOn() { return engine::Director::getInstance()->getEventDispatcher()->isEnabled(); }

    std::unique_ptr<engine::HeadlessDriver> driver;
};

}  // namespace title_test
