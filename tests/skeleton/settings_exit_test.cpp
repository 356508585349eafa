// The settings group's exits and task-finished animation as each scene's
// table sets them (the group is at scale 0, so the handler is called
// directly, as the scenes' own code would run it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneSkeleton.h"
#include "app/StandInScene.h"
#include "engine/scene/Director.h"
#include "kit/ZelButton.h"
#include "kit/ZelButtonImage.h"
#include "tests/title/GameFixture.h"

namespace {

using title_test::GameFixture;

// Where a test scene's own exits lead.
class Landing : public SceneFactory<Landing, SceneLayer> {};

// A scene of the test's own on a skeleton table: the settings group and
// the menu button, nothing else.
template <class X>
using TableScene = SceneFactory<X, StandInScene>;

// Leaves at once, with another sound, to scenes of its own (as the cutting
// scene's Home and Menu do).
class AtOnce : public TableScene<AtOnce> {
public:
    AtOnce() : SceneFactory([] {
        SkeletonTable t = SkeletonTable::cooking(60, 560, 465, 200, "selection .mp3", "setting button.mp3");
        t.homeExit = {"setting button.mp3", 0};
        t.menuExit = {"setting button.mp3", 0};
        return t;
    }()) {}
    void GoHome() override { engine::Director::getInstance()->replaceScene(Landing::scene()); }
};

// Today's exits: "selection .mp3", then the target 0.5 s later.
class HalfASecond : public TableScene<HalfASecond> {
public:
    HalfASecond() : SceneFactory(SkeletonTable::cooking(60, 560, 465, 200, "selection .mp3", "setting button.mp3")) {}
};

// A repair scene whose Next runs an operation of its own (as the oven's).
class OwnNext : public TableScene<OwnNext> {
public:
    OwnNext() : SceneFactory(SkeletonTable::repair(60, 151, {240, 330, 420, 510}, 20000)) {}
    void ActionNextButton() override { ActionNextButtonTest(); }
    void ActionNextButtonTest() { engine::Director::getInstance()->replaceScene(Landing::scene()); }
};

// The frankie form of the animation: from x 75 to x 60, its own heights,
// and the burger's sounds by state.
class OwnAnimation : public TableScene<OwnAnimation> {
public:
    OwnAnimation() : SceneFactory([] {
        SkeletonTable t = SkeletonTable::cooking(60, 470, 370, 2000000, "selection .mp3", "setting button.mp3");
        t.animationOpenSound = "selection .mp3";
        t.animationShakeSound = "setting button.mp3";
        t.animationFromX = 75;
        t.animationToX = 60;
        t.animationFromY = 470;
        t.animationOpenY = {400, 310, 220};
        return t;
    }()) {}
};

// Pushed over another scene, and leaving with the whole stack (as the
// cutting scene does); or, as every other scene, with the running one only.
template <bool WholeStack>
class Pushed : public TableScene<Pushed<WholeStack>> {
public:
    Pushed() : TableScene<Pushed<WholeStack>>([] {
        SkeletonTable t = SkeletonTable::cooking(60, 560, 465, 200, "selection .mp3", "setting button.mp3");
        t.homeExit = {"setting button.mp3", 0};
        t.menuExit = {"setting button.mp3", 0};
        t.leavesWholeStack = WholeStack;
        return t;
    }()) {}
};

class SettingsExit : public GameFixture {
protected:
    static ZelButtonImage* item(SceneSkeleton* scene, int tag) {
        for (ZelButtonImage* i : scene->fetchSettingItems())
            if (i->getTag() == tag) return i;
        return nullptr;
    }
};

TEST_F(SettingsExit, EachItemLeavesWithItsSoundAfterItsDelay) {
    struct Case {
        const char* name;
        SceneSkeleton* (*run)(engine::HeadlessDriver&);
        int tag;
        const char* sound;
        double after;  // seconds from the click to the new scene (a change shows the frame after it is asked for)
        const char* lands;
        bool touchSwitchOff;  // the delayed form guards the scene while it waits
    };
    const Case cases[] = {
        {"at once, Home", [](engine::HeadlessDriver& d) -> SceneSkeleton* { return d.runLayer<AtOnce>(); }, 1001,
         "setting button.mp3", 0.01, "Landing", false},
        {"at once, Menu", [](engine::HeadlessDriver& d) -> SceneSkeleton* { return d.runLayer<AtOnce>(); }, 1003,
         "setting button.mp3", 0.01, "LevelSelectionView", false},
        {"delayed, Home", [](engine::HeadlessDriver& d) -> SceneSkeleton* { return d.runLayer<HalfASecond>(); },
         1001, "selection .mp3", 0.51, "HelloWorld", true},
        {"delayed, Menu", [](engine::HeadlessDriver& d) -> SceneSkeleton* { return d.runLayer<HalfASecond>(); },
         1003, "selection .mp3", 0.51, "LevelSelectionView", true},
        {"own Next", [](engine::HeadlessDriver& d) -> SceneSkeleton* { return d.runLayer<OwnNext>(); }, 1002,
         "selection .mp3", 0.51, "Landing", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        SceneSkeleton* scene = c.run(*driver);
        const std::string name = driver->sceneName();
        scene->setTouchEnabled(true);
        scene->ClickSettingButton(item(scene, c.tag));
        EXPECT_EQ(played(), std::vector<std::string>{c.sound});
        EXPECT_EQ(scene->isTouchEnabled(), !c.touchSwitchOff);
        if (c.after > 0.01) {
            driver->advance(c.after - 0.01);
            EXPECT_EQ(driver->sceneName(), name) << "one frame early";
        }
        driver->advance(0.01);
        EXPECT_EQ(driver->sceneName(), c.lands);
        EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), std::string(c.lands) == "LevelSelectionView" ? 1 : 0);
    }
}

TEST_F(SettingsExit, TheAnimationTakesTheTablesColumnAndSounds) {
    SceneSkeleton* scene = driver->runLayer<OwnAnimation>();
    scene->ButtonAnimation();
    const auto& menus = scene->fetchSettingMenus();
    for (std::size_t k = 1; k < menus.size(); ++k) EXPECT_EQ(menus[k]->getPosition(), engine::Vec2(75, 470));
    driver->advance(0.5);
    const float heights[] = {400, 310, 220};
    for (std::size_t k = 1; k < menus.size(); ++k) EXPECT_EQ(menus[k]->getPosition(), engine::Vec2(60, heights[k - 1]));
    scene->ButtonAnimation();
    EXPECT_EQ(played(), (std::vector<std::string>{"selection .mp3", "setting button.mp3"}));
    EXPECT_EQ(scene->fetchSettingsOpen(), 1);
}

TEST_F(SettingsExit, APushedSceneLeavesWithTheWholeStackWhenItsTableSaysSo) {
    struct Case {
        const char* name;
        engine::Scene* (*make)();
        int tag;  // settings item, or 0 for the menu button
        std::size_t scenesAfter;
        const char* lands;
    };
    const Case cases[] = {
        {"menu button, whole stack", &Pushed<true>::scene, 0, 1, "LevelSelectionView"},
        {"Home, whole stack", &Pushed<true>::scene, 1001, 1, "HelloWorld"},
        {"Menu, whole stack", &Pushed<true>::scene, 1003, 1, "LevelSelectionView"},
        {"menu button, running scene only", &Pushed<false>::scene, 0, 2, "LevelSelectionView"},
        {"Home, running scene only", &Pushed<false>::scene, 1001, 2, "HelloWorld"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        driver->runScene(Landing::scene());
        engine::Director::getInstance()->pushScene(c.make());
        driver->step();
        auto* scene = dynamic_cast<SceneSkeleton*>(driver->scene()->getChildren().front());
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(engine::Director::getInstance()->getSceneCount(), 2u);
        if (c.tag == 0)
            scene->method_one(nullptr);
        else
            scene->ClickSettingButton(item(scene, c.tag));
        driver->advance(0.5);
        EXPECT_EQ(driver->sceneName(), c.lands);
        EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), c.scenesAfter);
    }
}

}  // namespace
