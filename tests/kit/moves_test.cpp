#include <vector>

#include "kit/ZelMoves.h"
#include "tests/kit/KitFixture.h"

using namespace kit_test;

namespace {

using MovesFixture = NodeFixture;

struct Sample {
    double at;  // seconds since the action was run
    float value;
};

TEST_F(MovesFixture, AfterStartsTheActionOnlyOnceTheWaitIsOver) {
    node->runAction(ZelMoves::after(0.3, ZelMoves::moveTo(0.2, 100, 0)));
    advance(0.3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0) << "moved during the wait";
    advance(0.1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    advance(0.09);
    EXPECT_EQ(running(), 1);
    advance(0.01);
    EXPECT_EQ(running(), 0);
    EXPECT_EQ(node->getPosition(), engine::Vec2(100, 0));
}

// Out and back at their own speeds, round after round, never ending.
TEST_F(MovesFixture, SwingGoesOutAndBackAtEachLegsOwnPaceForEver) {
    node->setPosition(0, 200);
    node->runAction(ZelMoves::swing({100, 200}, 0.5, {0, 200}, 1.0));
    const std::vector<Sample> xs = {{0.25, 50}, {0.5, 100}, {1.0, 50}, {1.5, 0}, {1.75, 50}, {3.0, 0}, {3.5, 100}};
    double now = 0;
    for (const Sample& s : xs) {
        advance(s.at - now);
        now = s.at;
        EXPECT_NEAR(node->getPositionX(), s.value, 1e-3) << "at " << s.at << " s";
        EXPECT_FLOAT_EQ(node->getPositionY(), 200) << "at " << s.at << " s";
    }
    EXPECT_EQ(running(), 1);
}

// Turned from where it stands, so a hand already turned rocks about its own angle.
TEST_F(MovesFixture, RockTurnsByTheAngleAndBackAboutTheNodesOwnRotation) {
    node->setRotation(150);
    node->runAction(ZelMoves::rock(0.5, -25));
    const std::vector<Sample> angles = {{0.25, 137.5f}, {0.5, 125}, {1.0, 150}, {1.5, 125}, {2.0, 150}};
    double now = 0;
    for (const Sample& s : angles) {
        advance(s.at - now);
        now = s.at;
        EXPECT_NEAR(node->getRotation(), s.value, 1e-3) << "at " << s.at << " s";
    }
    EXPECT_EQ(running(), 1);
}

}  // namespace
