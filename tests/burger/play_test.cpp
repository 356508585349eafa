// The burger play, as its command line runs it: from launch through the
// kitchen hub, whose first cloud proposes the burger, to the eating scene.
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "app/ScenePhoto.h"
#include "engine/render/Image.h"
#include "tests/burger/BurgerFixture.h"

namespace {

using burger_test::BurgerFixture;

class BurgerPlay : public BurgerFixture {};

TEST_F(BurgerPlay, FromTheHubToTheEatingScene) {
    bootGame();
    bool sawFillings = false;
    ASSERT_NO_FATAL_FAILURE(runPlay(KITCHEN_PLAYS_DIR "/burger.play", [&](const std::string& shot) {
        // The fillings' shot: one of each on the bun, and Next to press.
        if (shot.find("burger-fillings") == std::string::npos) return;
        sawFillings = true;
        auto* burger = driver->layer<BurgerView>();
        ASSERT_NE(burger, nullptr);
        for (std::size_t i = 0; i < kFillingCount; ++i) EXPECT_EQ(burger->fetchPlaced(static_cast<Filling>(i)), 1) << i;
        EXPECT_TRUE(burger->fetchNextMenu()->isEnabled());
    }));
    EXPECT_TRUE(sawFillings);

    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> SplashScreen",
                                "0.510 scene SplashScreen -> HelloWorld",
                                "11.010 scene HelloWorld -> LevelSelectionView",
                                "13.510 scene LevelSelectionView -> MainKitchen",
                                "16.260 scene MainKitchen -> BurgerView",
                                "37.060 scene BurgerView -> EatingView",
                            }));
    // The burger's road in its prompts and key sounds: six pieces taken, two
    // sauces, two seasonings, the top bun and a pattern.
    // The scene is built in the frame before it shows.
    const engine::Micros built = engine::secondsToMicros(16.25);
    std::vector<std::string> road;
    long buttons = 0;
    for (const engine::DriverEvent& event : driver->events().events()) {
        if (event.kind == "scene" && event.detail.find("-> EatingView") != std::string::npos) break;
        if (event.time < built || event.kind != "sound" || event.detail.rfind("play ", 0) != 0) continue;
        const std::string& d = event.detail;
        const std::string file = d.substr(d.find('"') + 1, d.rfind('"') - d.find('"') - 1);
        if (file == "Button.ogg")
            ++buttons;
        else
            road.push_back(engine::EventLog::formatTime(event.time) + " " + file);
    }
    EXPECT_EQ(road, (std::vector<std::string>{
                        "16.250 its kitchen time.ogg",
                        "17.260 let me try a burger.ogg",
                        "18.850 burger slice.mp3",
                        "19.150 place some Lettuce leaves.mp3",
                        "23.150 selection .mp3",
                        "23.450 put some tomato sauce.mp3",
                        "24.350 ketchup bottle press.mp3",
                        "25.850 ketchup bottle press.mp3",
                        "28.150 add  some pepper and salt .mp3",
                        "29.350 salt and pepper sprinkle.mp3",
                        "31.550 salt and pepper sprinkle.mp3",
                        "34.050 mayonnaise pop menu.mp3",
                        "34.550 oh lets decorate with cheesy sauce.ogg",
                        "35.550 mayonnaise slection.mp3",
                        "36.950 perfect.ogg",
                    }));
    // The knife, six bowls, two bottles, two shakers, the top bun and a thumb.
    EXPECT_EQ(buttons, 13);

    EXPECT_EQ(linesWith("file write Burger.png"), std::vector<std::string>{"37.050 file write Burger.png"});
    engine::Image photo;
    EXPECT_TRUE(photo.initWithImageFile(writablePathOf("Burger.png")));
    EXPECT_EQ(photo.getWidth(), 1024);
    EXPECT_EQ(IsMaking, 1);
}

}  // namespace
