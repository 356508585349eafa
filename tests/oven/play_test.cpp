// The oven's play, as the README's command runs it (placeholder art): from
// launch through the selection and the hub into the oven, to the closed
// door, and back to the selection.
#include <string>
#include <vector>

#include "tests/oven/OvenFixture.h"

namespace {

using oven_test::OvenFixture;

// Unlike the other oven tests, this one does not call startOven(): the game is booted and the play
// reaches the oven by itself.
class OvenPlay : public OvenFixture {};

TEST_F(OvenPlay, FromLaunchThroughTheHubToTheRepairedOvenAndBack) {
    // startOven() would write these; here it has to be done by hand before the game boots.
    writeParticles();
    bootGame();
    std::vector<std::string> shots;
    // What each picture shows, instead of the picture.
    ASSERT_NO_FATAL_FAILURE(runPlay(KITCHEN_PLAYS_DIR "/oven.play", [&](const std::string& stage) {
        // Noted before any check, so the list of stages is complete even when a check fails.
        shots.push_back(stage);
        SCOPED_TRACE(stage);
        if (stage == "oven-selection.png") {
            EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
            return;
        }
        // Looked up at each stage, since n() and s() read through view. The selection returned
        // above because it has no oven layer. A failed ASSERT leaves only this lambda; the macro
        // around runPlay then ends the test.
        view = driver->layer<OvenRepairingView>();
        ASSERT_NE(view, nullptr);
        if (stage == "oven-dirty.png") {
            EXPECT_EQ(dustOpacities(), (std::vector<int>{255, 255, 255}));
        } else if (stage == "oven-wiped.png") {
            EXPECT_EQ(dustOpacities(), (std::vector<int>{0, 0, 0}));
            // Clear dust is not yet a clean oven: cleanState goes to 2 on the release.
            EXPECT_EQ(s().cleanState, 1) << "still held";
            EXPECT_EQ(rubState(), engine::SoundState::Playing);
        } else if (stage == "oven-panel.png") {
            EXPECT_TRUE(n().panelLayer->isVisible());
        } else if (stage == "oven-wires.png") {
            EXPECT_EQ(s().repairStep, 2);
        } else if (stage == "oven-toolbox.png") {
            EXPECT_EQ(n().toolBox->getPosition(), engine::Vec2(268, 288));
        } else if (stage == "oven-gear.png") {
            EXPECT_EQ(s().repairStep, 7);
        } else if (stage == "oven-door.png") {
            EXPECT_EQ(s().repairStep, 8);
            // Step 8 comes a second before the panel is gone, so this picture must be taken at
            // least 3.0 s after the gear is fitted.
            EXPECT_EQ(n().panelLayer->getScale(), 0);
        } else if (stage == "oven-done.png") {
            EXPECT_EQ(s().repairStep, 9);
            EXPECT_EQ(isCompleteStage[5], 1);
        }
    }));
    // A stage name that matches no branch above is checked for nothing, so this list is what
    // catches a missing or renamed picture.
    EXPECT_EQ(shots, (std::vector<std::string>{"oven-dirty.png", "oven-wiped.png", "oven-panel.png", "oven-wires.png",
                                               "oven-toolbox.png", "oven-gear.png", "oven-door.png", "oven-done.png",
                                               "oven-selection.png"}));
    // The times are part of the check: a changed wait in the play or in a scene shifts the lines
    // after it.
    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> SplashScreen",
                                "0.510 scene SplashScreen -> HelloWorld",
                                "11.010 scene HelloWorld -> LevelSelectionView",
                                "13.510 scene LevelSelectionView -> MainRepairingView",
                                "15.010 scene MainRepairingView -> OvenRepairingView",
                                "33.570 scene OvenRepairingView -> LevelSelectionView via TransitionFade 0.100",
                            }));
    // Every stage spoke, in order.
    const std::vector<std::string> prompts = {
        "hey my oven is not working.mp3",
        "need to clean the oven first.mp3",
        "cloth rub.mp3",
        "oh whats wrong in it let me check it.ogg",
        "screw.mp3",
        "need to fix the wire.mp3",
        "wire join.mp3",
        "hey i am happy about it.ogg",
        "driver.mp3",
        "now the oven is working.mp3",
        "microwave open & close.mp3",
    };
    ASSERT_TRUE(playedInOrder(prompts));
    // One for each wire; the four bursts are for the dust, the wires, the gear and the door.
    EXPECT_EQ(timesPlayed("wire join.mp3"), 3);
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), 4);
    EXPECT_EQ(isCompleteStage[5], 0) << "the family selection clears the flags";
}

}  // namespace
