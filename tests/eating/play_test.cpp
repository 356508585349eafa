// The eating plays, started at the eating scene as the kitchen binary's
// --scene starts them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/eating/EatingFixture.h"

namespace {

class EatingPlay : public eating_test::EatingFixture {
protected:
    void bootAtTheEatingScene() {
        engine::DriverOptions options;
        options.firstScene = &EatingView::scene;
        fresh(options);
    }
};

TEST_F(EatingPlay, AMilkshakeIsDrunkAndTheMenuButtonLeadsOut) {
    bootAtTheEatingScene();
    bootGame();
    runPlay(KITCHEN_PLAYS_DIR "/eating.play");
    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> EatingView",
                                "4.710 scene EatingView -> LevelSelectionView via TransitionFade 0.100",
                            }));
    EXPECT_EQ(timesOf("\"Button.ogg\""), std::vector<double>{1.0});
    EXPECT_EQ(timesOf("\"SIP.mp3\""), std::vector<double>{1.2});
    EXPECT_EQ(timesOf("\"Sound Particle.ogg\""), std::vector<double>{3.7});
    EXPECT_EQ(timesOf("\"setting button.mp3\""), std::vector<double>{4.2});
    EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), 1);
}

TEST_F(EatingPlay, AWholeBurgerFromItsPhotoIsEaten) {
    bootAtTheEatingScene();
    std::filesystem::copy_file(KITCHEN_PLAYS_DIR "/data/Burger.png", driver->writableFolder() + "Burger.png");
    IsMaking = 1;  // as the burger scene leaves it
    bootGame();
    EatingView* eating = scene();
    ASSERT_NE(eating, nullptr);
    ASSERT_NE(eating->fetchBite(1), nullptr) << "the fixture photo is served";
    runPlay(KITCHEN_PLAYS_DIR "/eating-burger.play");

    EXPECT_EQ(timesPlayed("Button.ogg"), 6);
    const std::vector<double> eaten = timesOf("\"Eat.mp3\"");
    ASSERT_EQ(eaten.size(), 6u);
    EXPECT_EQ(eaten[0], 1.2);
    EXPECT_EQ(timesOf("\"Sound Particle.ogg\""), std::vector<double>{eaten[5] + 1.0});
    EXPECT_EQ(timesOf("\"setting button.mp3\""), std::vector<double>{eaten[5] + 1.5});
    ASSERT_EQ(sceneLines().size(), 2u);
    EXPECT_NE(sceneLines()[1].find("EatingView -> LevelSelectionView via TransitionFade 0.100"), std::string::npos);
}

}  // namespace
