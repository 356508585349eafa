// The milkshake's drags: what a finger lifted before the drop window puts
// back, the windows' open bounds, and the menu button that steps aside
// while something is carried.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/SceneSkeleton.h"
#include "engine/menu/Menu.h"
#include "tests/milkshake/MilkShakeFixture.h"

namespace {

using milkshake_test::Choices;
using milkshake_test::MilkShakeFixture;

// Outside every drop window of the scene.
const engine::Vec2 kNowhere{960, 720};

// One row for each drag in the scene. A drag takes three step numbers: the step waits at tapStep,
// pressing the object makes it tapStep + 1, and a drop in the window makes it tapStep + 2. The
// carton runs 1, 2, 3; a lift outside the window goes from 2 back to 1.
struct Drag {
    const char* name;
    int tapStep;  // the step whose tap starts the drag
    // A function rather than a node pointer, because the table is static and outlives the scenes:
    // each use looks the node up in the scene that is open now.
    std::function<const engine::Node*(const MilkShakeNodes&)> grip;
    // The window's bounds, as the drag step states them.
    float loX, hiX, loY, hiY;
};

// The order is relied on: the put-back test pairs its own rows with these by index, and other
// tests take the carton as drags()[0] and the fruit as drags()[2].
const std::vector<Drag>& drags() {
    static const std::vector<Drag> all = {
        {"milk carton", 1, [](const MilkShakeNodes& n) { return n.carton; }, 200, 450, 550, 650},
        {"spoon", 4, [](const MilkShakeNodes& n) { return n.spoon; }, 200, 500, 500, 700},
        {"fruit", 6, [](const MilkShakeNodes& n) { return n.fruitDemos[2]; }, 200, 350, 500, 700},
        {"syrup bottle", 8, [](const MilkShakeNodes& n) { return n.bottles[1]; }, 350, 600, 450, 750},
        {"lid", 10, [](const MilkShakeNodes& n) { return n.lid; }, 200, 350, 450, 650},
        {"juicer jar", 15, [](const MilkShakeNodes& n) { return n.jar; }, 700, 900, 400, 700},
        {"scooper", 18, [](const MilkShakeNodes& n) { return n.scooper; }, 550, 700, 550, 700},
    };
    return all;
}

class Drags : public MilkShakeFixture {
protected:
    // Presses on the drag's object and holds it there (one frame).
    void grab(const Drag& d) { SceneFixture::grab(d.grip(nodes())); }
    engine::Vec2 menuAt() { return shake->fetchMenuButtonMenu()->getPosition(); }
};

TEST_F(Drags, ALiftedFingerPutsThingsBackAndTheStepBefore) {
    struct Back {
        const char* name;
        std::vector<std::pair<std::function<const engine::Node*(const MilkShakeNodes&)>, engine::Vec2>> homes;
        // The pick after the lift; -1: not a pick-and-drag step.
        int pickAfter;
        // Where the hand is 0.3 s after the lift; none: parked.
        std::optional<engine::Vec2> hand;
    };
    using N = const MilkShakeNodes&;
    // Same order as drags(). Some drags bring several nodes home, such as the jar with its rim and
    // its milk, and each has its own resting place.
    const Back backs[] = {
        {"milk carton", {{[](N n) { return n.carton; }, {787, 262}}}, -1, std::nullopt},
        {"spoon", {{[](N n) { return n.spoon; }, {820, 362}}, {[](N n) { return n.butterLump; }, {785, 353}}}, -1,
         std::nullopt},
        {"fruit",
         {{[](N n) { return n.fruitPieces[2][0]; }, {922, 182}},
          {[](N n) { return n.fruitPieces[2][1]; }, {922, 182}},
          {[](N n) { return n.fruitPieces[2][2]; }, {922, 182}}},
         0,
         std::nullopt},
        {"syrup bottle", {{[](N n) { return n.bottles[1]; }, {898, 381}}}, 0, std::nullopt},
        {"lid", {{[](N n) { return n.lid; }, {528, 162}}}, -1, engine::Vec2(640, 249)},
        {"juicer jar",
         {{[](N n) { return n.jar; }, {248, 422}},
          {[](N n) { return n.rim; }, {230, 561}},
          {[](N n) { return n.juicerMilk; }, {229, 287}}},
         -1,
         engine::Vec2(399, 473)},
        {"scooper", {{[](N n) { return n.scooper; }, {866, 456}}, {[](N n) { return n.scoop; }, {767, 386}}}, -1,
         std::nullopt},
    };
    for (std::size_t i = 0; i < drags().size(); ++i) {
        const Drag& d = drags()[i];
        const Back& b = backs[i];
        SCOPED_TRACE(d.name);
        fresh();
        open();
        playUpTo(d.tapStep);
        grab(d);
        // Stops the test here if the press was not taken. A failed assertion inside playUpTo ends
        // only playUpTo, so the rest of this loop would otherwise run on from a wrong step.
        ASSERT_EQ(step(), d.tapStep + 1);
        moveTo(kNowhere);
        for (const auto& [node, home] : b.homes) EXPECT_NE(node(nodes())->getPosition(), home) << "it follows";
        release(kNowhere);
        EXPECT_EQ(step(), d.tapStep);
        // Picks count from 1, so 0 means that the lift has cleared the choice. Only the fruit and
        // the bottle have one to clear.
        if (b.pickAfter >= 0) {
            EXPECT_EQ(shake->fetchPick(), b.pickAfter);
        }

        // The two waits bracket the way home: at 0.29 s no node has arrived yet, at 0.30 s each
        // stands exactly on its home point.
        wait(0.29);
        for (const auto& [node, home] : b.homes) EXPECT_NE(node(nodes())->getPosition(), home) << "on its way";
        wait(0.01);
        for (const auto& [node, home] : b.homes) EXPECT_EQ(node(nodes())->getPosition(), home) << "back in 0.3 s";
        if (b.hand) {
            EXPECT_EQ(nodes().hand->getPosition(), *b.hand);
        } else {
            // Now 1.3 s after the lift, which leaves time for a late hint to show itself.
            wait(1.0);
            EXPECT_TRUE(parked(nodes().hand)) << "no hint comes back";
        }
        if (std::string(d.name) == "fruit") {
            for (const ZelImage* piece : nodes().fruitPieces[2]) EXPECT_FALSE(piece->isVisible());
        }

        // The child can try again.
        wait(0.5);
        // Aims at the middle of the window, for the carton (325, 600). The node is gripped where
        // it stands now, so this also needs the put-back to have finished.
        carry(d.grip(nodes()), {(d.loX + d.hiX) / 2, (d.loY + d.hiY) / 2});
        EXPECT_EQ(step(), d.tapStep + 2);
    }
}

TEST_F(Drags, APlainTapOnTheCartonLeavesItWhereItIs) {
    open();
    playUpTo(1);
    const engine::Vec2 before = nodes().carton->getPosition();
    // The carton's resting place is outside its own drop window, so press and lift in one spot
    // take the step from 1 to 2 and back to 1.
    tapNode(nodes().carton);
    EXPECT_EQ(step(), 1);
    EXPECT_EQ(timesPlayed("Button.ogg"), 1);
    wait(0.5);
    EXPECT_EQ(nodes().carton->getPosition(), before);
    EXPECT_TRUE(parked(nodes().hand));
}

TEST_F(Drags, APointOnAWindowsBoundIsOutside) {
    for (const Drag& d : drags()) {
        SCOPED_TRACE(d.name);
        fresh();
        open();
        playUpTo(d.tapStep);
        grab(d);
        const float midX = (d.loX + d.hiX) / 2;
        const float midY = (d.loY + d.hiY) / 2;
        // For the carton these are (200, 600), (450, 600), (325, 550), (325, 650) and the corner
        // (200, 550). The four edge points keep the other coordinate well inside, so each one
        // tests a single bound. They must come before the inside point, since a drop ends the drag
        // step.
        for (engine::Vec2 bound : {engine::Vec2(d.loX, midY), engine::Vec2(d.hiX, midY), engine::Vec2(midX, d.loY),
                                   engine::Vec2(midX, d.hiY), engine::Vec2(d.loX, d.loY)}) {
            moveTo(bound);
            EXPECT_EQ(step(), d.tapStep + 1) << "at (" << bound.x << ", " << bound.y << ")";
        }
        // Just inside the corner counts.
        moveTo({d.loX + 0.5f, d.hiY - 0.5f});
        EXPECT_EQ(step(), d.tapStep + 2);
        release({d.loX + 0.5f, d.hiY - 0.5f});
        EXPECT_EQ(step(), d.tapStep + 2) << "lifting after the drop changes nothing";
    }
}

TEST_F(Drags, TheMenuButtonStepsAsideOnlyWhileSomethingIsCarried) {
    open();
    const engine::Vec2 home(70, 650);
    // Far off any screen: the button is moved away rather than hidden, so its position tells which
    // state it is in.
    const engine::Vec2 away(100000000, 100000000);
    // A finger moving at a tap step leaves the button be.
    driver->press(600, 300);
    moveTo({620, 320});
    EXPECT_EQ(menuAt(), home);
    release({620, 320});

    playUpTo(1);
    const Drag& carton = drags()[0];
    grab(carton);
    EXPECT_EQ(menuAt(), home) << "pressing alone does not move it";
    moveTo(kNowhere);
    EXPECT_EQ(menuAt(), away);
    release(kNowhere);
    EXPECT_EQ(menuAt(), home);

    // A drop in the window: away until the finger lifts, even after the step moved on.
    wait(0.5);
    grab(carton);
    moveTo(milkshake_test::kIntoJuicer);
    // Both the drag step 2 and the drop are behind: the step went on during the move, with the
    // finger still down.
    EXPECT_EQ(step(), 3);
    // Outside the carton's window again (y 500 is below 550), which no longer matters once the
    // drop has counted.
    moveTo({300, 500});
    EXPECT_EQ(menuAt(), away);
    release({300, 500});
    EXPECT_EQ(menuAt(), home);
}

TEST_F(Drags, AFruitDragFollowsWithItsThreePieces) {
    open();
    playUpTo(6);
    const MilkShakeNodes& n = nodes();
    grab(drags()[2]);
    // The pick is set by the press, before any move, and counts from 1: the demo at index 2 is
    // fruit 3.
    EXPECT_EQ(shake->fetchPick(), 3);
    moveTo({600, 300});
    // The first piece sits right at the finger; the other two keep offsets of (-20, 10) and (20,
    // 10) from it.
    EXPECT_EQ(n.fruitPieces[2][0]->getPosition(), engine::Vec2(600, 300));
    EXPECT_EQ(n.fruitPieces[2][1]->getPosition(), engine::Vec2(580, 310));
    EXPECT_EQ(n.fruitPieces[2][2]->getPosition(), engine::Vec2(620, 310));
    for (const ZelImage* piece : n.fruitPieces[2]) EXPECT_TRUE(piece->isVisible());
    for (const ZelImage* piece : n.fruitPieces[0]) EXPECT_FALSE(piece->isVisible());
    moveTo(milkshake_test::kIntoJuicer);
    EXPECT_EQ(step(), 8);
    // The finger is still down at (275, 600), yet the pieces leave it: after the drop they travel
    // to their own places in the juicer and arrive within 0.3 s.
    wait(0.3);
    EXPECT_EQ(n.fruitPieces[2][0]->getPosition(), engine::Vec2(235, 376));
    EXPECT_EQ(n.fruitPieces[2][1]->getPosition(), engine::Vec2(205, 430));
    EXPECT_EQ(n.fruitPieces[2][2]->getPosition(), engine::Vec2(275, 405));
}

}  // namespace
