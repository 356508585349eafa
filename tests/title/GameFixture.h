#pragma once
// A fresh game per test: the globals of a new process and a headless
// driver with 10 ms frames (the scene fixture), booted to the title.

#include <gtest/gtest.h>

#include <memory>

#include "app/AppDelegate.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/scene/Director.h"
#include "tests/support/SceneFixture.h"

namespace title_test {

class GameFixture : public test::SceneFixture {
protected:
    // Launch, splash, and the title's first frame (0.51 s).
    void bootToTitle() {
        ASSERT_TRUE(driver->boot(std::make_unique<AppDelegate>()));
        driver->advanceTo(0.51);
        ASSERT_EQ(driver->sceneName(), "HelloWorld");
    }

    // Taps a node's anchor point where the screen shows it.
    void tapNode(const engine::Node* node) {
        const engine::Vec2 p = engine::HeadlessDriver::worldPosition(node);
        driver->tap(p.x, p.y);
    }

    static bool dispatcherOn() { return engine::Director::getInstance()->getEventDispatcher()->isEnabled(); }
};

}  // namespace title_test
