// The oven as it is built: its prompts, the towel coming in, what waits
// unseen; and its ways out (the menu button, and the settings Next item
// that leads to the hub).
#include "engine/menu/Menu.h"
#include "kit/ZelButton.h"
#include "kit/ZelButtonImage.h"
#include "repairing/MainRepairingView.h"
#include "tests/oven/OvenFixture.h"

namespace {

using oven_test::OvenFixture;

class OvenBuild : public OvenFixture {};

TEST_F(OvenBuild, TwoPromptsGreetTheChildAndTheTowelSlidesIn) {
    startOven();
    EXPECT_EQ(playedAt("hey my oven is not working.mp3"), (std::vector<long>{0}));

    // The towel and its hint wait off screen for half a second, then come in
    // over half a second.
    at(500);
    EXPECT_EQ(n().towel->getPosition(), engine::Vec2(1300, 375));
    EXPECT_EQ(n().towelHintHand->getPosition(), engine::Vec2(1300, 367));
    at(1000);
    EXPECT_EQ(n().towel->getPosition(), engine::Vec2(890, 375));
    EXPECT_EQ(n().towelHintHand->getPosition(), engine::Vec2(905, 367));

    // Waiting unseen: the panel over everything, with its own swinging hint;
    // the scene's hint, swinging already; the wire ends, invisible targets.
    EXPECT_FALSE(n().panelLayer->isVisible());
    EXPECT_EQ(n().panelLayer->getLocalZOrder(), 10000);
    EXPECT_TRUE(swingsAbout(n().panelHintHand, {689, 457}));
    EXPECT_FALSE(n().sceneHintHand->isVisible());
    EXPECT_TRUE(swingsAbout(n().sceneHintHand, {672, 380}));
    for (const engine::Sprite* end : n().wireEnd) EXPECT_EQ(end->getOpacity(), 0);
    for (const engine::Sprite* joined : n().joinedWire) EXPECT_FALSE(joined->isVisible());
    EXPECT_EQ(dustOpacities(), (std::vector<int>{255, 255, 255}));
    EXPECT_FALSE(n().completionParticle->isActive());
    EXPECT_FALSE(n().idleParticle->isActive());

    at(1990);
    EXPECT_TRUE(playedAt("need to clean the oven first.mp3").empty());
    at(2000);
    EXPECT_EQ(playedAt("need to clean the oven first.mp3"), (std::vector<long>{2000}));
}

TEST_F(OvenBuild, TheDelayedPromptPlaysWhateverTheVoiceStepIsWhenItFires) {
    startOven();
    // The towel can be caught on its way in, and the dust rubbed off at once.
    at(700);
    pressOn(n().towel);
    rubAllDust();
    release(centreOf(n().towel));
    ASSERT_EQ(s().cleanState, 2);
    at(2000);
    EXPECT_EQ(playedAt("oh whats wrong in it let me check it.ogg"), (std::vector<long>{700, 2000}));
    EXPECT_TRUE(playedAt("need to clean the oven first.mp3").empty());
}

TEST_F(OvenBuild, TheSettingsColumnCountsDownFrom20000) {
    startOven();
    const auto& menus = view->fetchSettingMenus();
    ASSERT_EQ(menus.size(), 5u);
    for (std::size_t i = 0; i < menus.size(); ++i) EXPECT_EQ(menus[i]->getLocalZOrder(), 20000 - static_cast<int>(i));
    EXPECT_EQ(menus[0]->getPosition(), engine::Vec2(60, 151));
    EXPECT_EQ(view->fetchMenuButtonMenu()->getPosition(), engine::Vec2(70, 650));
}

// The Next item sits at scale 0 and is never touched in play; its action
// still leads to the hub, which draws the oven from the flag.
TEST_F(OvenBuild, NextLeadsToTheHubWhichDrawsTheOvenFromTheFlag) {
    struct Case {
        bool repaired;
        bool doorClosed;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.repaired);
        fresh();
        startOven();
        if (c.repaired) isCompleteStage[5] = 1;
        const long tapped = nowMs();
        view->ClickSettingButton(view->fetchSettingItems()[2]);
        EXPECT_EQ(playedAt("selection .mp3"), (std::vector<long>{tapped}));
        at(tapped + 490);
        EXPECT_EQ(driver->sceneName(), "OvenRepairingView");
        at(tapped + 510);
        ASSERT_EQ(driver->sceneName(), "MainRepairingView");
        EXPECT_EQ(sceneLines().back(), "0.510 scene OvenRepairingView -> MainRepairingView");
        EXPECT_EQ(driver->findByImage("Close-door.png")->isVisible(), c.doorClosed);
        EXPECT_EQ(driver->findByImage("open-door.png")->isVisible(), !c.doorClosed);
    }
}

TEST_F(OvenBuild, TheMenuButtonLeavesForTheFamilySelectionWhichClearsTheFlags) {
    startOven();
    toWires();
    isCompleteStage[5] = 1;
    tapNode(view->fetchMenuButton());
    driver->advance(0.2);
    EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
    const auto lines = sceneLines();
    EXPECT_NE(lines.back().find("OvenRepairingView -> LevelSelectionView via TransitionFade 0.100"), std::string::npos)
        << lines.back();
    EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), 1) << ::testing::PrintToString(hostCalls());
    EXPECT_EQ(isCompleteStage[5], 0);
}

}  // namespace
