// The kitchen play, from launch to the dish scene a cloud opens, as the
// README's command runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/kitchen_hub/HubFixture.h"

namespace {

class KitchenPlay : public hub_test::HubFixture {};

TEST_F(KitchenPlay, FromLaunchThroughTheHubToTheMilkshake) {
    bootGame();
    runPlay(KITCHEN_PLAYS_DIR "/kitchen.play");
    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> SplashScreen",
                                "0.510 scene SplashScreen -> HelloWorld",
                                "11.010 scene HelloWorld -> LevelSelectionView",
                                "13.510 scene LevelSelectionView -> MainKitchen",
                                "16.860 scene MainKitchen -> MilkShakeView",
                            }));
    // Both prompts, the one cloud tap, and no sound of a second tap.
    EXPECT_EQ(linesWith("\"aaa what shell we it.ogg\"").size(), 1u);
    EXPECT_EQ(linesWith("\"ahhaa lets try somthing.mp3\"").size(), 1u);
    EXPECT_EQ(firstTimeOf("\"Level Changing.mp3\""), 15.35);
    EXPECT_EQ(timesPlayed("Level Changing.mp3"), 1);
}

}  // namespace
