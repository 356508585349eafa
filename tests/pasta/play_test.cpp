// The pasta play, as its command line runs it: the scene right after the
// launch, through the cutting board pushed over it, to the eating scene.
#include "app/GameGlobals.h"
#include "app/ScenePhoto.h"
#include "engine/render/Image.h"
#include "tests/pasta/PastaFixture.h"

namespace {

using pasta_test::PastaFixture;

class PastaPlay : public PastaFixture {};

TEST_F(PastaPlay, FromTheShopToTheEatingScene) {
    engine::DriverOptions options;
    options.firstScene = [] { return PastaView::scene(); };
    fresh(options);
    bootGame();
    runPlay(KITCHEN_PLAYS_DIR "/pasta.play");

    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> PastaView",
                                "20.710 scene PastaView -> CuttingVegetable push",
                                "41.710 scene CuttingVegetable -> PastaView pop",
                                "65.200 scene PastaView -> EatingView",
                            }));
    // The stages' own sounds, in order (clicks and prompts left out).
    std::vector<std::string> stages;
    for (const std::string& file : played())
        for (const char* sound : {"stove on.mp3", "gas.mp3", "stove off.mp3", "pasta drop in sprinkler.mp3",
                                  "ketchup bottle press.mp3", "salt and pepper sprinkle.mp3"})
            if (file == sound) stages.push_back(file);
    EXPECT_EQ(stages, (std::vector<std::string>{"stove on.mp3", "gas.mp3", "stove off.mp3",
                                                "pasta drop in sprinkler.mp3", "ketchup bottle press.mp3",
                                                "ketchup bottle press.mp3", "salt and pepper sprinkle.mp3",
                                                "salt and pepper sprinkle.mp3"}));
    // The board cut both: the meat's seven slices, then the onion's five
    // strips and three rows of cubes.
    EXPECT_EQ(timesPlayed("tomato chop.mp3"), 7);
    EXPECT_EQ(timesPlayed("onion chop.mp3"), 8);
    EXPECT_EQ(selectedCuttingItem, (std::array<int, 2>{4, 5}));  // meat, then onion
    EXPECT_EQ(playTimes("and you can have yamee pasta.ogg"), std::vector<std::string>{"62.690"});
    EXPECT_EQ(timesOf("file write Pasta.png"), std::vector<std::string>{"65.190"});
    engine::Image photo;
    ASSERT_TRUE(photo.initWithImageFile(writablePathOf("Pasta.png")));
    EXPECT_EQ(photo.getWidth(), 1024);
    EXPECT_EQ(photo.getHeight(), 768);
    EXPECT_EQ(photo.getData()[(100 * 1024 + 900) * 4 + 3], 0) << "transparent where nothing is plated";
    EXPECT_EQ(IsMaking, 5);
}

}  // namespace
