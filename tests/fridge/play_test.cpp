// The fridge's play, as a person runs it: from launch through the
// selection and the hub into the activity, every stage to the done flag,
// and back to the selection.
#include <map>
#include <string>
#include <vector>

#include "tests/fridge/FridgeFixture.h"

namespace {

using fridge_test::FridgeFixture;

class FridgePlay : public FridgeFixture {
protected:
    // Placeholder art throughout, as the play is written for.
    void SetUp() override {
        art.clear();
        fresh();
    }
};

TEST_F(FridgePlay, FromLaunchToACleanFridgeAndBack) {
    test::writeParticleArt(*driver, {"ParticalCompletion.plist", "ButterflyCatch.plist"});
    bootGame();

    // The step each picture shows.
    const std::map<std::string, int> stepAt = {
        {"fridge-start", 0},      {"fridge-outside-clean", 2}, {"fridge-open", 3},
        {"fridge-vegetables", 5}, {"fridge-throwing", 5},      {"fridge-done", 6},
    };
    std::vector<std::string> shots;
    ASSERT_NO_FATAL_FAILURE(runPlay(KITCHEN_PLAYS_DIR "/fridge.play", [&](const std::string& name) {
        const std::string stage = name.substr(0, name.find('.'));
        shots.push_back(stage);
        auto* f = driver->layer<FreezerCleaningView>();
        if (const auto it = stepAt.find(stage); it != stepAt.end()) {
            SCOPED_TRACE(stage);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->fetchCleaningStep(), it->second);
        }
        if (stage == "fridge-throwing") {
            for (int i = 0; i < 4; ++i) EXPECT_EQ(f->fetchVegetableState(i), FreezerCleaningView::kThrown) << i;
            EXPECT_EQ(f->fetchVegetableState(4), FreezerCleaningView::kInPlace);
        }
        if (stage == "fridge-done") {
            EXPECT_EQ(isCompleteStage[1], 1);
            EXPECT_EQ(imageOf(f->fetchFridgeDoor()), "Off-Freeze.png");
        }
        if (stage == "fridge-selection") {
            EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
        }
    }));
    EXPECT_EQ(shots.size(), 7u);
    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> SplashScreen",
                                "0.510 scene SplashScreen -> HelloWorld",
                                "11.010 scene HelloWorld -> LevelSelectionView",
                                "13.510 scene LevelSelectionView -> MainRepairingView",
                                "15.010 scene MainRepairingView -> FreezerCleaningView",
                                "52.510 scene FreezerCleaningView -> LevelSelectionView via TransitionFade 0.100",
                            }));
    // Both surfaces, the end, and the final particle.
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), 3);
    EXPECT_EQ(timesPlayed("throw in dust bin.mp3"), 8);
    EXPECT_EQ(timesPlayed("aha now its bit better.ogg"), 1);
    EXPECT_EQ(timesPlayed("setting button.mp3"), 1);
}

}  // namespace
