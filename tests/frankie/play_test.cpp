// The frankie play, as the README's command runs it (placeholder art): from
// launch through the hub, the frankie and its photo, to two bites eaten.
#include <map>

#include "app/GameGlobals.h"
#include "cooking/FrankieView.h"
#include "tests/support/CookingRoad.h"
#include "tests/support/SceneFixture.h"

namespace {

class FrankiePlay : public test::SceneFixture {};

TEST_F(FrankiePlay, FromLaunchThroughTheFrankieToTwoBitesEaten) {
    bootGame();
    // The step each picture of the frankie scene shows: the eighth topping
    // ends the strip, the seasoning the sauces, the fold brings the oven.
    const std::map<std::string, int> stepAt = {
        {"frankie-start.png", FrankieView::kDough},     {"frankie-strip.png", FrankieView::kToppings},
        {"frankie-toppings.png", FrankieView::kSauces}, {"frankie-sauces.png", FrankieView::kSauces},
        {"frankie-seasoned.png", FrankieView::kFold},   {"frankie-oven.png", FrankieView::kCloseDoor},
        {"frankie-baking.png", FrankieView::kStopOven}, {"frankie-baked.png", FrankieView::kOpenDoor},
        {"frankie-ready.png", FrankieView::kFinished},
    };
    std::vector<std::string> shots;
    // What each picture shows, instead of the picture.
    runPlay(KITCHEN_PLAYS_DIR "/frankie.play", [&](const std::string& shot) {
        shots.push_back(shot);
        SCOPED_TRACE(shot);
        if (test::checkRoadShot(*driver, "frankie", shot, 2, 1) ||
            test::checkEatingShot(*driver, "frankie", shot, "Frankie.png"))
            return;
        const FrankieView* view = driver->layer<FrankieView>();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(stepAt.count(shot), 1u);
        EXPECT_EQ(view->fetchState().step, stepAt.at(shot));
    });
    EXPECT_EQ(shots.size(), 16u);

    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> SplashScreen",
                                "0.510 scene SplashScreen -> HelloWorld",
                                "11.010 scene HelloWorld -> LevelSelectionView",
                                "13.510 scene LevelSelectionView -> MainKitchen",
                                "16.260 scene MainKitchen -> FrankieView",
                                "48.960 scene FrankieView -> EatingView",
                            }));
    EXPECT_EQ(linesWith("file write"), std::vector<std::string>{"48.950 file write Frankie.png"});
    EXPECT_EQ(IsMaking, 3);

    // Every stage was reached, in order.
    const std::vector<std::string> prompts = {
        "Level Changing.mp3",
        "lets make a frankie.ogg",
        "take some dough and make round .mp3",
        "and capsicum.ogg",
        "add tomato and carrot.ogg",
        "add the chilli sause and tomato sause.ogg",
        "add some salt and pepper.mp3",
        "now carefully fold the frankie.mp3",
        "put it in to oven.mp3",
        "turn on the oven.ogg",
        "microwave oven start stop.mp3",
        "hey it is ready to have.ogg",
        "Eat.mp3",
    };
    ASSERT_TRUE(playedInOrder(prompts));
    EXPECT_EQ(timesPlayed("Level Changing.mp3"), 1);
    EXPECT_EQ(timesPlayed("ketchup bottle press.mp3"), 2);
    EXPECT_EQ(timesPlayed("salt and pepper sprinkle.mp3"), 2);
    EXPECT_EQ(timesPlayed("Eat.mp3"), 2);
}

}  // namespace
