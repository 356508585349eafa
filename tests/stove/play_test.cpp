// The stove's play, as the README's command runs it (placeholder art): from
// launch through the selection and the hub to the finished stove and back;
// then a second visit in the same run, which finishes the stove again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stove/StoveFixture.h"

namespace {

using stove_test::StoveFixture;

class StovePlay : public StoveFixture {
protected:
    void SetUp() override {
        art = {};
        fresh();
    }
};

TEST_F(StovePlay, FromLaunchToTheFinishedStoveAndBackThenAgain) {
    bootGame();
    std::vector<std::string> shots;
    // What each picture shows, instead of the picture.
    ASSERT_NO_FATAL_FAILURE(runPlay(KITCHEN_PLAYS_DIR "/stove.play", [&](const std::string& name) {
        shots.push_back(name);
        SCOPED_TRACE(name);
        auto* view = driver->layer<StoveRepairingView>();
        if (name.find("stove-selection") != std::string::npos) {
            EXPECT_EQ(view, nullptr);
            return;
        }
        ASSERT_NE(view, nullptr);
        const stove_test::Nodes& n = view->fetchNodes();
        if (name.find("stove-start") != std::string::npos) {
            EXPECT_EQ(n.towel->getPosition(), engine::Vec2(888, 190));
        } else if (name.find("stove-clean") != std::string::npos) {
            EXPECT_EQ(view->fetchRepairStep(), 2);
            EXPECT_TRUE(view->fetchWipeRewardShown());
        } else if (name.find("stove-knob") != std::string::npos) {
            EXPECT_EQ(view->fetchRepairStep(), 4);
        } else if (name.find("stove-pin") != std::string::npos) {
            EXPECT_TRUE(n.pinLayer->isVisible());
        } else if (name.find("stove-burner-clean") != std::string::npos) {
            EXPECT_EQ(view->fetchPinState(), 2);
            EXPECT_FALSE(n.pinLayer->isVisible());
        } else if (name.find("stove-pipe") != std::string::npos) {
            EXPECT_TRUE(n.pipeLayer->isVisible());
        } else if (name.find("stove-done") != std::string::npos) {
            EXPECT_EQ(isCompleteStage[4], 1);
            EXPECT_EQ(view->fetchPieceState(2), 3);
            EXPECT_FALSE(n.pipeLayer->isVisible());
        }
    }));
    EXPECT_EQ(shots.size(), 9u);
    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> SplashScreen",
                                "0.510 scene SplashScreen -> HelloWorld",
                                "11.010 scene HelloWorld -> LevelSelectionView",
                                "13.510 scene LevelSelectionView -> MainRepairingView",
                                "15.010 scene MainRepairingView -> StoveRepairingView",
                                "28.010 scene StoveRepairingView -> LevelSelectionView via TransitionFade 0.100",
                            }));
    // Every prompt of the way, each once, in order.
    const std::vector<std::string> prompts = {
        "oh there is something wrong with gas stove.mp3",
        "wipe off the gas stove properly.ogg",
        "stove button jont.mp3",
        "you need a pin to clean the burner hole.mp3",
        "check the gas pipeline.mp3",
        "yes correct.ogg",
        "now the gas stove is ready to use.mp3",
        "good work.ogg",
    };
    for (const std::string& prompt : prompts) EXPECT_EQ(timesPlayed(prompt), 1) << prompt;
    ASSERT_TRUE(playedInOrder(prompts));
    EXPECT_EQ(timesPlayed("nail punch.mp3"), 4);
    EXPECT_EQ(timesPlayed("pipe.mp3"), 3);
    // The selection has cleared the flag again.
    EXPECT_EQ(isCompleteStage[4], 0);

    // A second visit: the hub's stove spot answers again, and the stove
    // finishes again.
    wait(2.0);
    driver->tap(756, 300);
    wait(0.5);
    ASSERT_EQ(driver->sceneName(), "MainRepairingView");
    driver->tap(125, 460);
    wait(1.01);
    ASSERT_EQ(driver->sceneName(), "StoveRepairingView");
    adopt();
    ASSERT_NO_FATAL_FAILURE(finishStove());
    EXPECT_EQ(isCompleteStage[4], 1);
    wait(4.5);
    EXPECT_EQ(timesPlayed("now the gas stove is ready to use.mp3"), 2);
    EXPECT_EQ(timesPlayed("good work.ogg"), 2);
}

}  // namespace
