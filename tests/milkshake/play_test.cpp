// The milkshake play, as the README's command runs it: from launch through
// the hub and the shake to the eating scene, where the glass rebuilt from
// the shake is drunk.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "cooking/MilkShakeView.h"
#include "engine/progress/ProgressTimer.h"
#include "kitchen/EatingView.h"
#include "tests/milkshake/MilkShakeFixture.h"
#include "tests/support/CookingRoad.h"

namespace {

class MilkShakePlay : public milkshake_test::MilkShakeFixture {};

TEST_F(MilkShakePlay, FromLaunchThroughAChocolateKiwiShakeToTheGlassDrunk) {
    bootGame();
    // The step each picture of the milkshake scene shows: the next thing
    // to touch, once what went before has landed (the milk poured waits for
    // the butter's lid, the shake poured for the tub's).
    const std::map<std::string, int> stepAt = {
        {"milkshake-start.png", 0},     {"milkshake-milk.png", 3},      {"milkshake-fruit.png", 8},
        {"milkshake-blending.png", 13}, {"milkshake-pouring.png", 17},  {"milkshake-toppings.png", 20},
        {"milkshake-straws.png", 22},   {"milkshake-glass.png", 23},
    };
    std::vector<std::string> shots;
    // What each picture shows, instead of the picture.
    runPlay(KITCHEN_PLAYS_DIR "/milkshake.play", [&](const std::string& shot) {
        shots.push_back(shot);
        SCOPED_TRACE(shot);
        if (test::checkRoadShot(*driver, "milkshake", shot, 3, 2)) return;
        if (stepAt.count(shot) == 1) {
            const MilkShakeView* view = driver->layer<MilkShakeView>();
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->fetchStep(), stepAt.at(shot));
        } else {
            const EatingView* eating = driver->layer<EatingView>();
            ASSERT_NE(eating, nullptr);
            ASSERT_NE(eating->fetchMilkBar(), nullptr);
            EXPECT_EQ(eating->fetchMilkBar()->getColor(), engine::Color3B(79, 56, 39));
            EXPECT_EQ(imageOf(eating->fetchStraw()), "stro_juicer_inglass_5.png");
            // Full when served, emptying while drunk, empty once drunk.
            const float milk = eating->fetchMilkBar()->getPercentage();
            if (shot == "milkshake-served.png") {
                EXPECT_EQ(milk, 100);
                EXPECT_EQ(eating->fetchEatState(), 0);
            } else if (shot == "milkshake-drinking.png") {
                EXPECT_GT(milk, 0);
                EXPECT_LT(milk, 100);
            } else {
                EXPECT_EQ(milk, 0);
                EXPECT_TRUE(eating->touchLocked());
            }
        }
    });
    EXPECT_EQ(shots.size(), 15u);

    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> SplashScreen",
                                "0.510 scene SplashScreen -> HelloWorld",
                                "11.010 scene HelloWorld -> LevelSelectionView",
                                "13.510 scene LevelSelectionView -> MainKitchen",
                                "16.260 scene MainKitchen -> MilkShakeView",
                                "52.670 scene MilkShakeView -> EatingView",
                            }));
    EXPECT_EQ(MilkFlag, (std::array<int, 5>{79, 56, 39, 3, 5}));
    EXPECT_EQ(IsMaking, 4);
    // Every prompt on the way, each once, and the shake's own line at the end.
    for (const char* prompt : {"Level Changing.mp3", "oh i wana have a milk shake.mp3",
                               "take some milk in the juicer.mp3", "add some peanut butter.mp3",
                               "turn for the strawberry.mp3", "choose your favourite syrup.ogg", "take a straw.ogg",
                               "i will have a yamee shake.ogg", "SIP.mp3"})
        EXPECT_EQ(timesPlayed(prompt), 1) << prompt;
    EXPECT_EQ(linesWith("yamee").front().substr(0, 6), "50.650");
}

}  // namespace
