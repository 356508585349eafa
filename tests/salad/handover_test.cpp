// The salad at its start and across the cutting board: its prompts and
// hint hand, the push half a second after the second choice, everything
// it started held while the board covers it and played after the return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/salad/SaladFixture.h"

namespace {

using engine::Vec2;
using salad_test::SaladFixture;
using V = VegetableSaladView;

class Handover : public SaladFixture {
protected:
    // When the sound was played, or -1.
    double playedAt(const std::string& file) {
        const std::vector<std::string> lines = linesWith("sound play \"" + file + "\"");
        return lines.empty() ? -1 : std::stod(lines.front());
    }
};

TEST_F(Handover, TheStartSpeaksThreeTimesAndPointsAtTheVegetables) {
    startSalad();
    EXPECT_EQ(played(), std::vector<std::string>{"lets have some healthy food.ogg"});
    driver->advanceTo(3.0);
    EXPECT_DOUBLE_EQ(playedAt("lets make salads.ogg"), 1.0);
    EXPECT_DOUBLE_EQ(playedAt("oh you have lots of vegetable.mp3"), 3.0);
    driver->advance(5);
    EXPECT_EQ(played().size(), 3u);

    fresh();
    startSalad();
    engine::Sprite* hand = salad->fetchHintHand();
    EXPECT_EQ(hand->getPosition(), Vec2(338, 456));
    EXPECT_EQ(hand->getRotation(), 180);
    driver->advanceTo(0.99);
    EXPECT_EQ(hand->getScale(), 0);
    driver->advanceTo(1.0);
    EXPECT_EQ(hand->getScale(), 1);
    EXPECT_EQ(hand->getPosition(), Vec2(338, 189));  // down in the first second, back in the next
    driver->advanceTo(2.0);
    EXPECT_EQ(hand->getPosition(), Vec2(338, 456));

    // The tray slides in from 0.5 s to 1.0 s.
    EXPECT_EQ(salad->fetchChoiceTray()->getPosition(), Vec2(999, 70));
}

TEST_F(Handover, TheSaladWaitsUnderTheBoardAndGoesOnWhenItPops) {
    startSalad();
    chooseKinds(V::Onion, V::Carrot);
    const double push = chosenAt + 0.51;
    driver->advanceTo(push - 0.01);
    EXPECT_EQ(driver->sceneName(), "VegetableSaladView");
    driver->advanceTo(push);
    EXPECT_EQ(sceneLines().back(),
              engine::EventLog::formatTime(engine::secondsToMicros(push)) +
                  " scene VegetableSaladView -> CuttingVegetable push");
    // The board was built with the two in the order chosen.
    auto* board = driver->layer<CuttingVegetable>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->fetchTurnState(cutting_test::Onion), CuttingVegetable::Active);
    EXPECT_EQ(board->fetchTurnState(cutting_test::Carrot), CuttingVegetable::Queued);
    EXPECT_EQ(salad->fetchSaladStep(), 1);
    EXPECT_EQ(salad->fetchVegetableLayer()->getPosition(), Vec2(100000, 100000));
    EXPECT_EQ(salad->fetchSaladLayer()->getPosition(), Vec2(0, 0));

    // Held: no lettuce prompt, no bowl, while the child cuts.
    driver->advance(3.0);
    EXPECT_EQ(playedAt("place some Lettuce leaves.mp3"), -1);
    EXPECT_EQ(salad->fetchBowlBack()->getPosition(), Vec2(1300, 345));
    EXPECT_EQ(salad->fetchHintHand()->getScale(), 0);

    const double back = cutOnTheBoard();
    EXPECT_GT(back, push + 3.0);
    EXPECT_EQ(playedAt("place some Lettuce leaves.mp3"), -1);
    driver->advanceTo(back + 0.49);
    EXPECT_EQ(playedAt("place some Lettuce leaves.mp3"), -1);
    driver->advanceTo(back + 0.5);
    EXPECT_DOUBLE_EQ(playedAt("place some Lettuce leaves.mp3"), back + 0.5);
    driver->advanceTo(back + 0.99);
    EXPECT_EQ(salad->fetchHintHand()->getScale(), 0);
    driver->advanceTo(back + 1.0);
    EXPECT_EQ(salad->fetchHintHand()->getScale(), 1);
    EXPECT_EQ(salad->fetchHintHand()->getRotation(), -90);
    driver->advanceTo(back + 1.3);
    EXPECT_EQ(salad->fetchBowlBack()->getPosition(), Vec2(839, 292));
    EXPECT_EQ(salad->fetchBowlFront()->getPosition(), Vec2(839, 292));
    const Vec2 inBowl[] = {{761, 338}, {895, 353}, {761, 306}, {920, 313}};
    for (int leaf = 1; leaf <= 4; ++leaf) EXPECT_EQ(salad->fetchLeaf(leaf)->getPosition(), inBowl[leaf - 1]) << leaf;
}

}  // namespace
