#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/platform/UrlOpener.h"

namespace {

class TestApp : public engine::Application {
public:
    std::vector<std::string> calls;
    bool launchResult = true;

    void initGLContextAttrs() override {
        calls.push_back("attrs");
        engine::GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8, 0});
    }
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        return launchResult;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
};

class ApplicationTest : public ::testing::Test {
protected:
    engine::Engine engine_;
};

TEST_F(ApplicationTest, LaunchAsksForTheAttributesFirst) {
    TestApp app;
    EXPECT_TRUE(app.launch());
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attrs", "launch"}));
    EXPECT_EQ(engine::GLView::getGLContextAttrs().depthBits, 24);
    app.launchResult = false;
    EXPECT_FALSE(app.launch());
}

TEST_F(ApplicationTest, TheLatestApplicationIsTheInstance) {
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    auto first = std::make_unique<TestApp>();
    EXPECT_EQ(engine::Application::getInstance(), first.get());
    // The entry routine running again: the new object replaces the old one.
    auto second = std::make_unique<TestApp>();
    first.reset();
    EXPECT_EQ(engine::Application::getInstance(), second.get());
    second.reset();
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

TEST_F(ApplicationTest, AnApplicationMayOutliveItsEngine) {
    std::unique_ptr<TestApp> app;
    {
        engine::Engine inner;
        app = std::make_unique<TestApp>();
        EXPECT_EQ(engine::Application::getInstance(), app.get());
    }
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    app.reset();  // must not touch the destroyed engine
}

TEST_F(ApplicationTest, OpenUrlGoesToTheOpener) {
    TestApp app;
    EXPECT_TRUE(app.openURL("https://www.example.com/privacy-policy"));
    EXPECT_EQ(engine::UrlOpener::get().requests(), std::vector<std::string>{"https://www.example.com/privacy-policy"});
}

}  // namespace
