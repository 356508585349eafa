#include <vector>

#include "kit/ZelHintHand.h"
#include "tests/kit/KitFixture.h"

using namespace kit_test;

namespace {

using HintHandFixture = NodeFixture;

struct FormCase {
    const char* name;
    bool horizontal;
    ZelHintSwing times;
    engine::Vec2 turn;  // where it swings to from (300, 400) with other 320
    double back;        // the leg back that applies
};

// The hand pops in at the delay, shown and turned, and swings between its
// place and the other place at the leg times of its axis, round after round.
TEST_F(HintHandFixture, CommonFormPopsInAtTheDelayAndSwingsAlongItsAxisAtItsTimes) {
    const std::vector<FormCase> cases = {
        {"along x, half a second each way", true, {0.5, 0.5, 1.0}, {320, 400}, 0.5},
        {"along y, a second back", false, {0.5, 0.5, 1.0}, {300, 320}, 1.0},
        {"along y, a second each way", false, {1.0, 1.0, 1.0}, {300, 320}, 1.0},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        node->stopAllActions();
        node->setVisible(false);
        node->setScale(1);
        node->setRotation(0);
        ZelHintHand::applyHintHand(node, {300, 400}, c.horizontal, -90, 320, 4, c.times);
        EXPECT_EQ(node->getPosition(), engine::Vec2(300, 400));
        EXPECT_FLOAT_EQ(node->getRotation(), -90);
        EXPECT_TRUE(node->isVisible());
        EXPECT_FLOAT_EQ(node->getScale(), 0);

        advance(c.times.there);
        EXPECT_EQ(node->getPosition(), c.turn);
        advance(c.back);
        EXPECT_EQ(node->getPosition(), engine::Vec2(300, 400));
        advance(3.99 - c.times.there - c.back);
        EXPECT_FLOAT_EQ(node->getScale(), 0) << "popped in early";
        advance(0.01);
        EXPECT_FLOAT_EQ(node->getScale(), 1);
        // Out again at the first round's turn after the pop-in.
        double out = c.times.there;
        while (out <= 4) out += c.times.there + c.back;
        advance(out - 4);
        EXPECT_EQ(node->getPosition(), c.turn);
        EXPECT_EQ(running(), 1) << "the swing stopped";
    }
}

// Each move stops what the hand was doing, so a new hint never mixes with the last.
TEST_F(HintHandFixture, EachMoveStopsTheHandsEarlierActions) {
    ZelHintHand::applyHintHand(node, {100, 100}, true, 0, 200, 1, {0.5, 0.5, 1.0});
    ZelHintHand::applyStopAt(node, {10000, 10000});
    EXPECT_EQ(running(), 0);
    advance(1.5);
    EXPECT_EQ(node->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_FLOAT_EQ(node->getScale(), 0) << "a stopped pop-in still ran";

    // Shown at once, even though its pop-in was cut short.
    ZelHintHand::applyPopIn(node, {50, 60}, 3);
    node->setVisible(false);
    ZelHintHand::applyShow(node, {70, 80});
    EXPECT_EQ(running(), 0);
    EXPECT_EQ(node->getPosition(), engine::Vec2(70, 80));
    EXPECT_FLOAT_EQ(node->getScale(), 1);
    EXPECT_TRUE(node->isVisible());
}

// The bare pop-in leaves the hand's visibility to the scene.
TEST_F(HintHandFixture, PopInKeepsAHiddenHandHidden) {
    node->setVisible(false);
    ZelHintHand::applyPopIn(node, {50, 60}, 0.5);
    EXPECT_EQ(node->getPosition(), engine::Vec2(50, 60));
    advance(0.49);
    EXPECT_FLOAT_EQ(node->getScale(), 0);
    advance(0.01);
    EXPECT_FLOAT_EQ(node->getScale(), 1);
    EXPECT_FALSE(node->isVisible());
}

}  // namespace
