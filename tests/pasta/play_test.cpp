// The pasta play, as its command line runs it: the scene right after the
// launch, through the cutting scene, to the eating scene.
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
                                "21.720 scene CuttingVegetable -> PastaView pop",
                                "44.700 scene PastaView -> EatingView",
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
    EXPECT_EQ(playTimes("and you can have yamee pasta.ogg"), std::vector<std::string>{"42.190"});
    EXPECT_EQ(selectedCuttingItem, (std::array<int, 2>{3, 6}));  // carrot, then tomato
    EXPECT_EQ(timesOf("file write Pasta.png"), std::vector<std::string>{"44.690"});
    engine::Image photo;
    ASSERT_TRUE(photo.initWithImageFile(writablePathOf("Pasta.png")));
    EXPECT_EQ(photo.getWidth(), 1024);
    EXPECT_EQ(photo.getHeight(), 768);
    EXPECT_EQ(IsMaking, 5);
}

}  // namespace
