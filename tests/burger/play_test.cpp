// The burger play, as its command line runs it: launch, then the burger
// scene in place of the splash, through to the eating scene.
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "app/ScenePhoto.h"
#include "engine/driver/PlayScript.h"
#include "engine/render/Image.h"
#include "tests/burger/BurgerFixture.h"

namespace {

using burger_test::BurgerFixture;

class BurgerPlay : public BurgerFixture {};

TEST_F(BurgerPlay, FromTheCutToTheEatingScene) {
    engine::DriverOptions options;
    options.firstScene = [] { return BurgerView::scene(); };
    fresh(options);
    bootGame();
    engine::PlayScript script;
    ASSERT_TRUE(script.load(KITCHEN_PLAYS_DIR "/burger.play")) << script.error();
    bool sawFillings = false;
    for (const engine::PlayCommand& command : script.commands()) {
        if (command.kind == engine::PlayCommand::Kind::Shot) {
            // The fillings' shot: one of each on the bun, and Next to press.
            if (command.name.find("burger-fillings") != std::string::npos) {
                sawFillings = true;
                auto* burger = driver->layer<BurgerView>();
                ASSERT_NE(burger, nullptr);
                for (std::size_t i = 0; i < kFillingCount; ++i)
                    EXPECT_EQ(burger->fetchPlaced(static_cast<Filling>(i)), 1) << i;
                EXPECT_TRUE(burger->fetchNextMenu()->isEnabled());
            }
            continue;
        }
        std::string error;
        ASSERT_TRUE(engine::runPlayCommand(*driver, command, error)) << error;
    }
    EXPECT_TRUE(sawFillings);

    EXPECT_EQ(sceneLines(), (std::vector<std::string>{"0.000 scene none -> BurgerView",
                                                      "20.710 scene BurgerView -> EatingView"}));
    // The road in its prompts and key sounds, up to the eating scene: six
    // pieces taken, two sauces, two seasonings, the top bun and a pattern.
    std::vector<std::string> road;
    long buttons = 0;
    for (const engine::DriverEvent& event : driver->events().events()) {
        if (event.kind == "scene" && event.detail.find("-> EatingView") != std::string::npos) break;
        if (event.kind != "sound" || event.detail.rfind("play ", 0) != 0) continue;
        const std::string& d = event.detail;
        const std::string file = d.substr(d.find('"') + 1, d.rfind('"') - d.find('"') - 1);
        if (file == "Button.ogg")
            ++buttons;
        else
            road.push_back(engine::EventLog::formatTime(event.time) + " " + file);
    }
    EXPECT_EQ(road, (std::vector<std::string>{
                        "0.000 its kitchen time.ogg",
                        "1.000 let me try a burger.ogg",
                        "2.500 burger slice.mp3",
                        "2.800 place some Lettuce leaves.mp3",
                        "6.800 selection .mp3",
                        "7.100 put some tomato sauce.mp3",
                        "8.000 ketchup bottle press.mp3",
                        "9.500 ketchup bottle press.mp3",
                        "11.800 add  some pepper and salt .mp3",
                        "13.000 salt and pepper sprinkle.mp3",
                        "15.200 salt and pepper sprinkle.mp3",
                        "17.700 mayonnaise pop menu.mp3",
                        "18.200 oh lets decorate with cheesy sauce.ogg",
                        "19.200 mayonnaise slection.mp3",
                        "20.600 perfect.ogg",
                    }));
    // The knife, six bowls, two bottles, two shakers, the top bun and a thumb.
    EXPECT_EQ(buttons, 13);

    EXPECT_EQ(linesWith("file write Burger.png"), std::vector<std::string>{"20.700 file write Burger.png"});
    engine::Image photo;
    EXPECT_TRUE(photo.initWithImageFile(writablePathOf("Burger.png")));
    EXPECT_EQ(photo.getWidth(), 1024);
    EXPECT_EQ(IsMaking, 1);
}

}  // namespace
