// The repair hub's play, as a person runs it: from launch through the
// selection into the hub, a sparkle, and the stove spot into its activity.
#include <string>
#include <vector>

#include "tests/repair_hub/HubFixture.h"

namespace {

using hub_test::HubFixture;

class HubPlay : public HubFixture {};

TEST_F(HubPlay, FromLaunchIntoTheStoveActivity) {
    writeParticles();
    bootGame();
    std::vector<std::string> shots;
    // What each picture shows, instead of the picture.
    ASSERT_NO_FATAL_FAILURE(runPlay(KITCHEN_PLAYS_DIR "/repair-hub.play", [&](const std::string& shot) {
        shots.push_back(shot);
        if (shot.find("repair-hub-sparkle") == std::string::npos) return;
        auto* hub = driver->layer<MainRepairingView>();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->fetchSparkle()->getPosition(), engine::Vec2(332, 465));
        EXPECT_GT(hub->fetchSparkle()->getParticleCount(), 0u);
    }));
    EXPECT_EQ(shots.size(), 4u);
    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> SplashScreen",
                                "0.510 scene SplashScreen -> HelloWorld",
                                "11.010 scene HelloWorld -> LevelSelectionView",
                                "13.510 scene LevelSelectionView -> MainRepairingView",
                                "16.010 scene MainRepairingView -> StoveRepairingView",
                                "18.010 scene StoveRepairingView -> LevelSelectionView via TransitionFade 0.100",
                            }));
    const std::vector<std::string> changing = linesWith("Level Changing.mp3");
    ASSERT_EQ(changing.size(), 1u);
    EXPECT_EQ(changing[0].rfind("15.000 sound play", 0), 0u) << changing[0];
}

}  // namespace
