// The salad play, started at the salad as the README's command runs it:
// through the cutting board and on to the finished plate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/salad/SaladFixture.h"

namespace {

using salad_test::SaladFixture;

class SaladPlay : public SaladFixture {};

TEST_F(SaladPlay, FromTheChoiceThroughTheBoardToTheFinishedSalad) {
    // The options are filled in before fresh(options) takes them, so the play starts on the salad
    // scene itself, which is why the scene log below opens with "none -> VegetableSaladView".
    engine::DriverOptions options;
    options.firstScene = [] { return VegetableSaladView::scene(); };
    fresh(options);
    bootGame();
    runPlay(KITCHEN_PLAYS_DIR "/salad.play");

    // The times are exact, so a change in the pace of either scene shows here. The board is pushed
    // at 4.210 and popped at 19.110, 14.9 seconds later, and the salad scene waits beneath it.
    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> VegetableSaladView",
                                "4.210 scene VegetableSaladView -> CuttingVegetable push",
                                "19.110 scene CuttingVegetable -> VegetableSaladView pop",
                            }));
    // Capsicum first, then the meat, all cut.
    EXPECT_EQ(selectedCuttingItem, (std::array<int, 2>{2, 4}));
    EXPECT_EQ(timesPlayed("tomato chop.mp3"), 5 + 7);

    // After the pop the running layer is the salad again, so its counters can be read. The
    // assertion stops the test before a null pointer is used.
    auto* salad = driver->layer<VegetableSaladView>();
    ASSERT_NE(salad, nullptr);
    EXPECT_EQ(salad->fetchLettuceCount(), 4);
    EXPECT_EQ(salad->fetchSaltState(), 2);
    EXPECT_EQ(salad->fetchPepperState(), 2);
    EXPECT_EQ(salad->fetchSaladStep(), 7);
    EXPECT_TRUE(salad->fetchSaltGrains()->isVisible());
    EXPECT_TRUE(salad->fetchPepperGrains()->isVisible());
    // Exactly one playing each: a prompt started again on the return from the board would count 2.
    for (const char* prompt : {"lets have some healthy food.ogg", "lets make salads.ogg",
                               "oh you have lots of vegetable.mp3", "place some Lettuce leaves.mp3",
                               "add some olive oil.ogg", "add some salt add some pepper.mp3",
                               "hey your salad is ready.ogg"})
        EXPECT_EQ(timesPlayed(prompt), 1) << prompt;
    EXPECT_EQ(timesPlayed("olive oil drop.ogg"), 2);
}

}  // namespace
