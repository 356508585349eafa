// The bulb's play, as a person runs it: from launch through the selection
// and the hub into the activity, two lamps, back to the selection, and a
// second visit whose first tap on the old favourite shows it.
#include "tests/bulb/BulbFixture.h"

namespace {

using bulb_test::BulbFixture;

class BulbPlay : public BulbFixture {
protected:
    void SetUp() override { fresh(); }  // the play's own placeholder art
};

TEST_F(BulbPlay, FromLaunchToTheChosenLampTwice) {
    bootGame();
    std::vector<std::string> shots;
    // What each picture shows, instead of the picture.
    runPlay(KITCHEN_PLAYS_DIR "/bulb.play", [&](const std::string& stage) {
        shots.push_back(stage);
        SCOPED_TRACE(stage);
        BulbRepairingView* b = bulb();
        if (stage == "bulb-offered.png") {
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(at(b->fetchNewBulb()), engine::Vec2(875, 239));
        } else if (stage == "bulb-in-holder.png") {
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->fetchFittingStep(), 2);
        } else if (stage == "bulb-lit.png") {
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->fetchFittingStep(), 4);
            EXPECT_EQ(isCompleteStage[3], 0);
        } else if (stage == "bulb-lamp5.png") {
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->fetchShownLamp(), 5);
            EXPECT_FALSE(b->fetchNewBulb()->isVisible());
            EXPECT_EQ(isCompleteStage[3], 1);
        } else if (stage == "bulb-lamp2.png" || stage == "bulb-second-visit.png") {
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->fetchShownLamp(), 2);
            EXPECT_TRUE(b->fetchNewBulb()->isVisible());
            EXPECT_EQ(isCompleteStage[3], 1);
            EXPECT_EQ(EnabledParticle, 2);
        } else if (stage == "bulb-selection.png") {
            // The selection clears the flags and keeps the chosen lamp.
            EXPECT_EQ(isCompleteStage[3], 0);
            EXPECT_EQ(EnabledParticle, 2);
        }
    });
    EXPECT_EQ(shots.size(), 9u);
    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> SplashScreen",
                                "0.510 scene SplashScreen -> HelloWorld",
                                "11.010 scene HelloWorld -> LevelSelectionView",
                                "13.510 scene LevelSelectionView -> MainRepairingView",
                                "15.010 scene MainRepairingView -> BulbRepairingView",
                                "24.410 scene BulbRepairingView -> LevelSelectionView via TransitionFade 0.100",
                                "26.910 scene LevelSelectionView -> MainRepairingView",
                                "28.410 scene MainRepairingView -> BulbRepairingView",
                                "32.610 scene BulbRepairingView -> LevelSelectionView via TransitionFade 0.100",
                            }));
    EXPECT_EQ(timesPlayed("choose your favourite bulb.mp3"), 2);
    EXPECT_EQ(timesPlayed("selection .mp3"), 3 + 1);  // the title's play button, then three lamps
    // Five seconds after the first choice: one praise voice.
    EXPECT_EQ(linesWith("23.400 sound play").size(), 1u);
    EXPECT_EQ(EnabledParticle, 2);
}

}  // namespace
