// The burger as it is built: prompts, the knife's entry, where the dish and
// its bowls stand, and the skeleton's parts that differ for this scene.
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/scene/Director.h"
#include "tests/burger/BurgerFixture.h"

namespace {

using burger_test::BurgerFixture;
using engine::Vec2;

class BurgerBuild : public BurgerFixture {};

TEST_F(BurgerBuild, PromptsAt0And1And3_5ThenSilence) {
    ASSERT_EQ(IsMaking, 4);
    startBurger();
    EXPECT_EQ(IsMaking, 1);
    EXPECT_EQ(timesOf("its kitchen time.ogg"), std::vector<std::string>{"0.000"});

    driver->advanceTo(0.99);
    EXPECT_TRUE(timesOf("let me try a burger.ogg").empty());
    driver->advanceTo(1.0);
    EXPECT_EQ(timesOf("let me try a burger.ogg"), std::vector<std::string>{"1.000"});
    driver->advanceTo(3.49);
    EXPECT_TRUE(timesOf("cut it into half.ogg").empty());
    driver->advanceTo(3.5);
    EXPECT_EQ(timesOf("cut it into half.ogg"), std::vector<std::string>{"3.500"});

    driver->advanceTo(12);
    EXPECT_EQ(played(), (std::vector<std::string>{"its kitchen time.ogg", "let me try a burger.ogg",
                                                  "cut it into half.ogg"}));
}

TEST_F(BurgerBuild, TouchSwitchComesOnAt4s) {
    startBurger();
    driver->advanceTo(3.99);
    EXPECT_FALSE(burger->isTouchEnabled());
    driver->advanceTo(4.0);
    EXPECT_TRUE(burger->isTouchEnabled());
}

TEST_F(BurgerBuild, KnifeSlidesInFrom2sTo2_3s) {
    startBurger();
    driver->advanceTo(2.0);
    EXPECT_EQ(at(burger->fetchKnife()), Vec2(1500, 424));
    driver->advanceTo(2.15);
    EXPECT_LT(at(burger->fetchKnife()).x, 1500);
    EXPECT_GT(at(burger->fetchKnife()).x, 938);
    driver->advanceTo(2.3);
    EXPECT_EQ(at(burger->fetchKnife()), Vec2(938, 424));
}

// Only the upper part of the dish is on the screen until it is turned, and
// it stays hidden (its bowls dead) until the bun is cut.
TEST_F(BurgerBuild, DishWaitsHiddenBelowTheScreen) {
    startBurger();
    engine::Layer* dish = burger->fetchDish();
    EXPECT_FALSE(dish->isVisible());
    EXPECT_EQ(dish->getPosition(), Vec2(0, -450));

    struct Bowl {
        Filling filling;
        int tag;
        Vec2 shown;  // the bowl's centre on the screen, dish at rest
    };
    const Bowl bowls[] = {
        {Filling::Cabbage, 1000, {516, 209}}, {Filling::Cheese, 1001, {299, 78}}, {Filling::Kiwi, 1002, {285, -180}},
        {Filling::Onion, 1003, {512, -319}},  {Filling::Tikki, 1004, {765, -180}}, {Filling::Tomato, 1005, {749, 70}},
    };
    for (const Bowl& b : bowls) {
        SCOPED_TRACE(b.tag);
        EXPECT_EQ(burger->fetchBowl(b.filling)->getTag(), b.tag);
        EXPECT_EQ(centreOf(burger->fetchBowl(b.filling)), b.shown);
    }

    // A tap on a bowl before the cut does nothing.
    driver->advanceTo(4.5);
    tapAt({516, 209});
    EXPECT_EQ(timesPlayed("Button.ogg"), 0);
    EXPECT_EQ(burger->fetchPickCounter(), 0);
}

// The Next button waits invisible and off, 930 units in plus the edge inset
// the scene was built with.
TEST_F(BurgerBuild, NextWaitsInvisibleAtTheRightEdge) {
    for (int inset : {44, 0}) {
        SCOPED_TRACE(inset);
        fresh();
        I5_Height = inset;
        startBurger();
        EXPECT_EQ(at(burger->fetchNextItem()), Vec2(930.0f + static_cast<float>(inset), 570));
        EXPECT_FALSE(burger->fetchNextMenu()->isEnabled());
        EXPECT_EQ(burger->fetchNextItem()->getDisplayedOpacity(), 0);
    }
}

TEST_F(BurgerBuild, MenuButtonLeavesWithoutSwitchingTouchOrKeysOff) {
    startBurger();
    driver->advanceTo(4.5);
    burger->setKeypadEnabled(true);
    tapAt({70, 650});
    EXPECT_TRUE(burger->isTouchEnabled());
    EXPECT_TRUE(burger->isKeypadEnabled());
    EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), 1);
    EXPECT_EQ(timesPlayed("other button.mp3"), 1);
    driver->advance(0.2);
    EXPECT_EQ(sceneLines().back(), "4.510 scene BurgerView -> LevelSelectionView via TransitionFade 0.100");
}

// Nothing in the game calls it; its sounds differ by the column's state.
TEST_F(BurgerBuild, ButtonAnimationOpensWithSelectionAndShakesWithSettingSound) {
    startBurger();
    burger->ButtonAnimation();
    EXPECT_EQ(burger->fetchSettingsOpen(), 1);
    EXPECT_EQ(played().back(), "selection .mp3");
    burger->ButtonAnimation();
    EXPECT_EQ(played().back(), "setting button.mp3");
}

}  // namespace
