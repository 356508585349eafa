// The cutting play, started at the board as the README's command runs it:
// both vegetables of a new game cut to their end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cutting/CuttingFixture.h"

namespace {

using cutting_test::CuttingFixture;

class CuttingPlay : public CuttingFixture {};

TEST_F(CuttingPlay, CutsTheMeatAndThenTheOnion) {
    engine::DriverOptions options;
    options.firstScene = [] { return CuttingVegetable::scene(); };
    fresh(options);
    bootGame();
    runPlay(KITCHEN_PLAYS_DIR "/cutting.play");

    EXPECT_EQ(sceneLines(), std::vector<std::string>{"0.000 scene none -> CuttingVegetable"});
    EXPECT_EQ(timesPlayed("Button.ogg"), 15);
    EXPECT_EQ(timesPlayed("tomato chop.mp3"), 7);
    EXPECT_EQ(timesPlayed("onion chop.mp3"), 8);
    EXPECT_EQ(linesWith("\"Sound Particle.ogg\"").size(), 2u);

    auto* board = driver->layer<CuttingVegetable>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->fetchTurnState(cutting_test::Meat), CuttingVegetable::Done);
    EXPECT_EQ(board->fetchTurnState(cutting_test::Onion), CuttingVegetable::Done);
    EXPECT_EQ(board->fetchCutCount(cutting_test::Meat), 7);
    EXPECT_EQ(board->fetchCutCount(cutting_test::Onion), 8);
    // Both boards have left upwards: the play has nothing to pop back to.
    EXPECT_EQ(board->fetchBoard(cutting_test::Meat)->getPosition(), engine::Vec2(0, 1000));
    EXPECT_EQ(board->fetchBoard(cutting_test::Onion)->getPosition(), engine::Vec2(0, 1000));
}

}  // namespace
