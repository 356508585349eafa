// The pasta play, as its command line runs it: from launch through the hub
// into the pasta scene, the cutting board pushed over it, the plate and its
// photo, to two bites eaten in the eating scene.
#include <map>
#include <utility>

#include "app/GameGlobals.h"
#include "app/ScenePhoto.h"
#include "engine/render/Image.h"
#include "tests/pasta/PastaFixture.h"
#include "tests/support/CookingRoad.h"

namespace {

using pasta_test::PastaFixture;

class PastaPlay : public PastaFixture {};

TEST_F(PastaPlay, FromLaunchThroughThePastaAndTheCuttingBoardToTwoBitesEaten) {
    bootGame();
    // The two step numbers (cooking, plating) each picture of the pasta
    // scene shows: the stove coming in, boiling, the pour draining, the
    // plate from its first bowl to the shakers, the dish before its photo.
    const std::map<std::string, std::pair<int, int>> stepsAt = {
        {"pasta-shop.png", {0, -1}},   {"pasta-stove.png", {1, -1}},  {"pasta-boiled.png", {2, -1}},
        {"pasta-pour.png", {5, -1}},   {"pasta-fridge.png", {5, -1}}, {"pasta-plate.png", {6, 0}},
        {"pasta-sauces.png", {6, 4}},  {"pasta-shakers.png", {6, 5}}, {"pasta-dish.png", {6, 5}},
    };
    std::vector<std::string> shots;
    // What each picture shows, instead of the picture.
    runPlay(KITCHEN_PLAYS_DIR "/pasta.play", [&](const std::string& shot) {
        shots.push_back(shot);
        SCOPED_TRACE(shot);
        if (test::checkRoadShot(*driver, "pasta", shot, 4, 2) ||
            test::checkEatingShot(*driver, "pasta", shot, "Pasta.png"))
            return;
        if (shot == "pasta-cutting.png") {
            EXPECT_EQ(driver->sceneName(), "CuttingVegetable");
            return;
        }
        const PastaView* view = driver->layer<PastaView>();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(stepsAt.count(shot), 1u);
        EXPECT_EQ(std::make_pair(view->cookingStep, view->platingStep), stepsAt.at(shot));
    });
    EXPECT_EQ(shots.size(), 17u);

    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> SplashScreen",
                                "0.510 scene SplashScreen -> HelloWorld",
                                "11.010 scene HelloWorld -> LevelSelectionView",
                                "13.510 scene LevelSelectionView -> MainKitchen",
                                "16.260 scene MainKitchen -> PastaView",
                                "37.260 scene PastaView -> CuttingVegetable push",
                                "58.260 scene CuttingVegetable -> PastaView pop",
                                "81.750 scene PastaView -> EatingView",
                            }));
    // The stages' own sounds, in order (clicks and prompts left out).
    std::vector<std::string> stages;
    for (const std::string& file : played())
        for (const char* sound : {"Level Changing.mp3", "stove on.mp3", "gas.mp3", "stove off.mp3",
                                  "pasta drop in sprinkler.mp3", "ketchup bottle press.mp3",
                                  "salt and pepper sprinkle.mp3", "Eat.mp3"})
            if (file == sound) stages.push_back(file);
    EXPECT_EQ(stages, (std::vector<std::string>{"Level Changing.mp3", "stove on.mp3", "gas.mp3", "stove off.mp3",
                                                "pasta drop in sprinkler.mp3", "ketchup bottle press.mp3",
                                                "ketchup bottle press.mp3", "salt and pepper sprinkle.mp3",
                                                "salt and pepper sprinkle.mp3", "Eat.mp3", "Eat.mp3"}));
    // The board cut both: the meat's seven slices, then the onion's five
    // strips and three rows of cubes.
    EXPECT_EQ(timesPlayed("tomato chop.mp3"), 7);
    EXPECT_EQ(timesPlayed("onion chop.mp3"), 8);
    EXPECT_EQ(selectedCuttingItem, (std::array<int, 2>{4, 5}));  // meat, then onion
    EXPECT_EQ(playTimes("and you can have yamee pasta.ogg"), std::vector<std::string>{"79.240"});
    EXPECT_EQ(timesOf("file write Pasta.png"), std::vector<std::string>{"81.740"});
    engine::Image photo;
    ASSERT_TRUE(photo.initWithImageFile(writablePathOf("Pasta.png")));
    EXPECT_EQ(photo.getWidth(), 1024);
    EXPECT_EQ(photo.getHeight(), 768);
    EXPECT_EQ(photo.getData()[(100 * 1024 + 900) * 4 + 3], 0) << "transparent where nothing is plated";
    EXPECT_EQ(IsMaking, 5);
}

}  // namespace
