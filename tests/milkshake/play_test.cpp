// The milkshake play, as the README's command runs it: the scene from its
// start to the eating scene, with the shake it leaves behind.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "cooking/MilkShakeView.h"
#include "tests/support/SceneFixture.h"

namespace {

class MilkShakePlay : public test::SceneFixture {};

TEST_F(MilkShakePlay, MakesAChocolateKiwiShakeAndServesIt) {
    // As --scene MilkShakeView starts it: the launch, then the scene at once.
    engine::DriverOptions options;
    options.firstScene = [] { return MilkShakeView::scene(); };
    fresh(options);
    bootGame();
    runPlay(KITCHEN_PLAYS_DIR "/milkshake.play");

    EXPECT_EQ(sceneLines(), (std::vector<std::string>{"0.000 scene none -> MilkShakeView",
                                                      "36.120 scene MilkShakeView -> EatingView"}));
    EXPECT_EQ(MilkFlag, (std::array<int, 5>{79, 56, 39, 3, 5}));
    EXPECT_EQ(IsMaking, 4);
    // Every prompt on the way, each once, and the shake's own line at the end.
    for (const char* prompt : {"oh i wana have a milk shake.mp3", "take some milk in the juicer.mp3",
                               "add some peanut butter.mp3", "turn for the strawberry.mp3",
                               "choose your favourite syrup.ogg", "take a straw.ogg", "i will have a yamee shake.ogg"})
        EXPECT_EQ(timesPlayed(prompt), 1) << prompt;
    EXPECT_EQ(linesWith("yamee").size(), 1u);
    EXPECT_EQ(linesWith("yamee").front().substr(0, 6), "34.100");
}

}  // namespace
