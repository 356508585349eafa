// The oven's panel: opening it, the screw, the wires, the two gears and
// their drop windows, and the door that ends the activity.
#include <array>

#include "engine/menu/Menu.h"
#include "kit/ZelButton.h"
#include "tests/oven/OvenFixture.h"

namespace {

using oven_test::OvenFixture;

// Adds nothing to the fixture but its own suite name. GoogleTest builds a new object for each
// test, so view is null until startOven() has run, and n() and s() may be used only after that.
class OvenPanel : public OvenFixture {};

TEST_F(OvenPanel, BeforeTheOvenIsCleanTapsOnTheOvenAndTheScrewDoNothing) {
    startOven();
    waitForTowel();
    // Part of the dust off, the towel let go.
    grabTowel();
    // One move takes 20 off a layer, 255 to 235, so no layer is clear and the release puts
    // cleanState back to 0.
    for (const engine::Sprite* layer : n().dust) move(centreOf(layer));
    release(centreOf(n().towel));
    // The towel takes 0.3 s to slide home; the taps below wait until it is at rest.
    driver->advance(0.3);
    ASSERT_EQ(s().cleanState, 0);

    // Counted after the towel's own sounds, so that only the taps can change it. The prompt due at
    // 2.0 s would raise it too, so the taps have to come before then.
    const std::size_t sounds = played().size();
    tapNode(n().spinner);
    tapNode(n().screw);
    tapNode(n().ovenDoor);
    tapNode(n().wireEnd[0]);
    EXPECT_FALSE(n().panelLayer->isVisible());
    EXPECT_EQ(s().repairStep, 0);
    EXPECT_TRUE(n().screw->isVisible());
    EXPECT_EQ(n().screw->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(played().size(), sounds);
}

TEST_F(OvenPanel, TheSpinnerOpensThePanelOnceTheOvenIsClean) {
    startOven();
    cleanOven();
    tapNode(n().spinner);
    EXPECT_TRUE(n().panelLayer->isVisible());
    EXPECT_EQ(playedAt("Button.ogg").size(), 1u);
    // Opening the panel both stops the swing and parks the hint far off screen.
    EXPECT_EQ(n().sceneHintHand->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_EQ(n().sceneHintHand->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(s().repairStep, 0) << "the spinner is not the screw";
    tapNode(n().spinner);
    EXPECT_EQ(playedAt("Button.ogg").size(), 1u) << "an open panel stays open";
}

TEST_F(OvenPanel, OneTapInBothTheSpinnerAndTheScrewOpensThePanelAndTakesTheScrewOut) {
    // The spinner 438..638 x 280..480 holds the screw's centre (583, 456).
    art = {{"oven_body_04.png", 200, 200}};
    // The art sizes are set before the driver and the view are made again, so that the spinner is
    // built 200 wide and high. Its centre is (538, 380); the screw's lies 45 right and 76 up from
    // there, inside the 100 it reaches each way.
    fresh();
    startOven();
    cleanOven();
    // Both sounds are held to this one time, which shows that a single touch did both jobs.
    const long tapped = nowMs();
    tapNode(n().screw);
    EXPECT_TRUE(n().panelLayer->isVisible());
    EXPECT_EQ(playedAt("Button.ogg"), (std::vector<long>{tapped}));
    EXPECT_EQ(playedAt("screw.mp3"), (std::vector<long>{tapped}));
    EXPECT_EQ(s().repairStep, 1);
}

TEST_F(OvenPanel, TheScrewPopsOutAndFallsAwayEvenWithThePanelShut) {
    startOven();
    cleanOven();
    const long tapped = nowMs();
    tapNode(n().screw);  // the panel was never opened
    EXPECT_FALSE(n().panelLayer->isVisible());
    EXPECT_EQ(s().repairStep, 1);
    EXPECT_EQ(playedAt("screw.mp3"), (std::vector<long>{tapped}));
    EXPECT_EQ(playedAt("need to fix the wire.mp3"), (std::vector<long>{tapped}));
    EXPECT_TRUE(swingsAbout(n().panelHintHand, {555, 420}));

    // The pop takes 0.2 s and carries the screw 40 left and 30 up from (583, 456). The fall takes
    // one second more and ends below the screen at y -100, and the node keeps moving while hidden.
    at(tapped + 200);
    EXPECT_EQ(n().screw->getPosition(), engine::Vec2(543, 486));
    at(tapped + 210);
    EXPECT_FALSE(n().screw->isVisible()) << "hidden as the fall begins";
    at(tapped + 1200);
    EXPECT_EQ(n().screw->getPosition(), engine::Vec2(583, -100));

    // The panel's steps go on where its nodes lie, seen or not.
    joinAllWires();
    EXPECT_EQ(s().repairStep, 2);
    // The spinner still opens the panel at step 2: it asks for a clean oven, not for a certain
    // repair step.
    tapNode(n().spinner);
    EXPECT_TRUE(n().panelLayer->isVisible());
}

// Ends: red 1 and 4, green 2 and 5, blue 3 and 6 (indexes from 0 here).
TEST_F(OvenPanel, WiresJoinInAnyOrderByEitherEndAndTheGearsTurnAfterTheThird) {
    // Each row names one end of each wire. The index modulo 3 gives the wire, so {4, 0, 5} joins
    // wires 1, 0 and 2. Two ends of one wire in a row would not work, as the first tap parks both.
    const std::vector<std::vector<std::size_t>> orders = {
        {0, 1, 2}, {5, 4, 3}, {1, 2, 3}, {4, 0, 5}, {2, 3, 1}, {5, 1, 0},
    };
    const engine::Vec2 joinedAt[3] = {{461, 467}, {441, 469}, {508, 492}};
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        // A new driver for each order: the sound counts and the steps below start from nothing.
        fresh();
        startOven();
        toWires();
        std::vector<bool> joined(3, false);
        for (std::size_t k = 0; k < order.size(); ++k) {
            // Checked before each tap, so after none, one and two joined wires: the gears stand
            // still and the step stays 1 until the third.
            EXPECT_EQ(n().goodGear->getNumberOfRunningActions(), 0u);
            EXPECT_EQ(s().repairStep, 1);
            const long tapped = nowMs();
            tapNode(n().wireEnd[order[k]]);
            const std::size_t w = order[k] % 3;
            joined[w] = true;
            for (std::size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(n().joinedWire[i]->isVisible(), joined[i]) << "wire " << i;
                EXPECT_EQ(n().cutWire[i]->isVisible(), !joined[i]) << "wire " << i;
            }
            EXPECT_EQ(playedAt("wire join.mp3").size(), k + 1);
            // Both ends leave together, whichever was tapped, so the wire offers no second target.
            EXPECT_EQ(n().wireEnd[w]->getPosition(), engine::Vec2(10000, 10000));
            EXPECT_EQ(n().wireEnd[w + 3]->getPosition(), engine::Vec2(10000, 10000));
            // The joined wire is shown at scale 0 and grows to full size in 0.5 s. With its anchor
            // at (1, 1) it grows out of its top right corner, to the left and down.
            EXPECT_EQ(n().joinedWire[w]->getPosition(), joinedAt[w]);
            EXPECT_EQ(n().joinedWire[w]->getAnchorPoint(), engine::Vec2(1, 1));
            EXPECT_EQ(n().joinedWire[w]->getScale(), 0);
            at(tapped + 500);
            EXPECT_EQ(n().joinedWire[w]->getScale(), 1);
        }
        EXPECT_EQ(s().repairStep, 2);
        // One running action on a gear is its turning; the wait of 0.5 s has already let the wire
        // finish.
        EXPECT_EQ(n().goodGear->getNumberOfRunningActions(), 1u);
        EXPECT_EQ(n().brokenGear->getNumberOfRunningActions(), 1u);
        EXPECT_EQ(playedAt("hey i am happy about it.ogg").size(), 1u);
        EXPECT_EQ(playedAt("Sound Particle.ogg").size(), 2u) << "the dust, then the wires";
        EXPECT_TRUE(swingsAbout(n().panelHintHand, {824, 443}));
    }
}

TEST_F(OvenPanel, AJoinedWireCannotBeJoinedAgainAndMissesDoNothing) {
    startOven();
    toWires();
    // Kept before the first tap, because the node is then moved to (10000, 10000) and its centre
    // would no longer be where the wire end was.
    const engine::Vec2 redEnd = centreOf(n().wireEnd[0]);
    tapAt(redEnd);
    tapAt(redEnd);
    tapAt({700, 150});
    EXPECT_EQ(playedAt("wire join.mp3").size(), 1u);
    EXPECT_EQ(s().repairStep, 1);
}

TEST_F(OvenPanel, TheBrokenGearSnapsOnlyStrictlyInsideTheToolBoxWindow) {
    struct Case {
        engine::Vec2 to;
        bool placed;
    };
    // The window is x 360 to 380 and y 290 to 320, edges left out: (361, 291) and (379, 319) snap,
    // while 360, 380, 290 and 320 each miss. The gear is held by its centre, so the touch and the
    // gear are at the same point.
    const Case cases[] = {
        {{370, 305}, true},  {{361, 291}, true},  {{379, 319}, true},  {{360, 305}, false},
        {{380, 305}, false}, {{370, 290}, false}, {{370, 320}, false}, {{500, 500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.to.x) + ", " + ::testing::PrintToString(c.to.y));
        fresh();
        startOven();
        toBrokenGear();
        ASSERT_EQ(s().repairStep, 3);
        EXPECT_EQ(n().toolBox->getPosition(), engine::Vec2(268, 288));
        EXPECT_EQ(n().newGear->getPosition(), engine::Vec2(178, 275));

        // The tap in toBrokenGear() only stopped the gears (step 2 to 3). This second press picks
        // the gear up, sets it level after its turning and raises it to order 5.
        pressOn(n().brokenGear);
        EXPECT_EQ(s().repairStep, 4);
        EXPECT_EQ(n().brokenGear->getLocalZOrder(), 5);
        EXPECT_EQ(n().brokenGear->getRotation(), 0);
        EXPECT_TRUE(swingsAbout(n().panelHintHand, {502, 311}));
        move(c.to);
        if (c.placed) {
            EXPECT_EQ(n().brokenGear->getPosition(), engine::Vec2(372, 308));
            EXPECT_EQ(s().repairStep, 5) << "it snaps with the finger still down";
            EXPECT_TRUE(swingsAbout(n().panelHintHand, {282, 271}));
            // After the snap the finger is no longer dragging: the release must neither undo the
            // step nor start the slide home.
            release(c.to);
            EXPECT_EQ(s().repairStep, 5);
            EXPECT_EQ(n().brokenGear->getNumberOfRunningActions(), 0u);
            continue;
        }
        EXPECT_EQ(n().brokenGear->getPosition(), c.to);
        const long released = nowMs();
        // A miss goes back one step, from 4 to 3, so the same gear can be tried again once it has
        // slid home in 0.3 s.
        release(c.to);
        EXPECT_EQ(s().repairStep, 3);
        EXPECT_TRUE(swingsAbout(n().panelHintHand, {824, 443}));
        at(released + 300);
        EXPECT_EQ(n().brokenGear->getPosition(), engine::Vec2(652, 442));

        // It must be picked up again: a drag from elsewhere does nothing.
        dragTo(n().goodGear, {370, 305});
        EXPECT_EQ(s().repairStep, 3);
        EXPECT_EQ(n().brokenGear->getPosition(), engine::Vec2(652, 442));
    }
}

TEST_F(OvenPanel, TheNewGearSnapsOnlyStrictlyInsideTheBrokenGearsPlace) {
    struct Case {
        engine::Vec2 to;
        bool placed;
    };
    // The window is x 640 to 660 and y 435 to 465, edges left out again. The last case is the spot
    // in the tool box where the broken gear was put.
    const Case cases[] = {
        {{650, 450}, true},  {{641, 436}, true},  {{659, 464}, true},  {{640, 450}, false},
        {{660, 450}, false}, {{650, 435}, false}, {{650, 465}, false}, {{372, 308}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.to.x) + ", " + ::testing::PrintToString(c.to.y));
        fresh();
        startOven();
        toNewGear();
        ASSERT_EQ(s().repairStep, 5);
        pressOn(n().newGear);
        EXPECT_EQ(s().repairStep, 6);
        EXPECT_EQ(n().newGear->getLocalZOrder(), 5);
        EXPECT_TRUE(swingsAbout(n().panelHintHand, {813, 452}));
        move(c.to);
        // Read before the release: a hit is already at 7, a miss is still being dragged at 6.
        EXPECT_EQ(s().repairStep, c.placed ? 7 : 6);
        const long released = nowMs();
        release(c.to);
        if (c.placed) {
            EXPECT_EQ(n().newGear->getPosition(), engine::Vec2(652, 447));
            EXPECT_EQ(s().repairStep, 7);
            continue;
        }
        // A miss falls back to 5 and not to 3, so the broken gear stays put away and only the new
        // one has to be dragged again.
        EXPECT_EQ(s().repairStep, 5);
        EXPECT_TRUE(swingsAbout(n().panelHintHand, {282, 271}));
        at(released + 300);
        EXPECT_EQ(n().newGear->getPosition(), engine::Vec2(178, 275));
    }
}

TEST_F(OvenPanel, TheFittedGearTurnsAndTheDoorAnswersOnlyOnceThePanelShrinks) {
    startOven();
    fitNewGear();
    // The touches take no time on the driver's clock, so this is also the moment of the snap, and
    // the times below count from it.
    const long fitted = nowMs();
    EXPECT_EQ(s().repairStep, 7);
    EXPECT_EQ(n().spareGear->getScale(), 0);
    EXPECT_EQ(n().goodGear->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(n().newGear->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(playedAt("driver.mp3"), (std::vector<long>{fitted}));
    // One for the clean dust, one for the wires and one for this gear.
    EXPECT_EQ(playedAt("Sound Particle.ogg").size(), 3u);
    EXPECT_EQ(n().panelHintHand->getPosition(), engine::Vec2(10000, 10000));

    // The tool box and the broken gear leave together, each at its own height, in 0.3 s, and are
    // scaled to 0 just after.
    at(fitted + 300);
    EXPECT_EQ(n().toolBox->getPosition(), engine::Vec2(-300, 288));
    EXPECT_EQ(n().brokenGear->getPosition(), engine::Vec2(-300, 308));
    at(fitted + 310);
    EXPECT_EQ(n().toolBox->getScale(), 0);
    EXPECT_EQ(n().brokenGear->getScale(), 0);

    // Not yet: the door does nothing while the panel is up.
    at(fitted + 1990);
    // Ten milliseconds before step 8, so this tap tests the very end of the wait.
    tapNode(n().ovenDoor);
    EXPECT_EQ(s().repairStep, 7);
    EXPECT_EQ(isCompleteStage[5], 0);
    EXPECT_EQ(n().spinner->getNumberOfRunningActions(), 0u);

    at(fitted + 2000);
    // The door answers from here on, a full second before the panel has shrunk to scale 0 at 3.0
    // s.
    EXPECT_EQ(s().repairStep, 8);
    EXPECT_EQ(n().spinner->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(n().sceneHintHand->getRotation(), 180);
    EXPECT_EQ(n().sceneHintHand->getPosition(), engine::Vec2(330, 314));
    at(fitted + 2300);
    EXPECT_EQ(n().sceneHintHand->getPosition(), engine::Vec2(340, 314)) << "swings to the right";
    at(fitted + 2990);
    EXPECT_TRUE(playedAt("now the oven is working.mp3").empty());
    EXPECT_GT(n().panelLayer->getScale(), 0);
    at(fitted + 3000);
    EXPECT_EQ(n().panelLayer->getScale(), 0);
    EXPECT_EQ(playedAt("now the oven is working.mp3"), (std::vector<long>{fitted + 3000}));
}

TEST_F(OvenPanel, ClosingTheDoorFinishesTheActivityForTheHub) {
    startOven();
    fitNewGear();
    // The shortest wait that reaches step 8; the panel is still on the screen when the door is
    // tapped.
    driver->advance(2.0);
    ASSERT_EQ(s().repairStep, 8);
    const long closed = nowMs();
    tapNode(n().ovenDoor);
    EXPECT_EQ(s().repairStep, 9);
    EXPECT_EQ(isCompleteStage[5], 1);
    // The whole array is compared, to show that closing the door sets flag 5 and leaves the other
    // nine at 0.
    std::array<int, 10> onlyTheOven{};
    onlyTheOven[5] = 1;
    EXPECT_EQ(isCompleteStage, onlyTheOven);
    EXPECT_EQ(playedAt("microwave open & close.mp3"), (std::vector<long>{closed}));
    EXPECT_EQ(playedAt("setting button.mp3"), (std::vector<long>{closed})) << "the settings column's signal";
    // The fourth burst: dust, wires, gear and now the door.
    EXPECT_EQ(playedAt("Sound Particle.ogg").size(), 4u);
    EXPECT_EQ(n().spinner->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(n().sceneHintHand->getPosition(), engine::Vec2(10000, 10000));
    at(closed + 200);
    EXPECT_EQ(n().ovenDoor->getPosition(), engine::Vec2(420, 335));

    // The settings column opened to its slots (unseen at scale 0).
    at(closed + 500);
    const auto& menus = view->fetchSettingMenus();
    const float openY[] = {240, 330, 420, 510};
    // Starts at 1 because openY has no entry for the first menu: menus[1] goes to 240 and menus[4]
    // to 510, 90 apart.
    for (std::size_t i = 1; i < menus.size(); ++i) EXPECT_EQ(menus[i]->getPosition(), engine::Vec2(60, openY[i - 1]));

    // Finished: the door and everything else do nothing more.
    const std::size_t sounds = played().size();
    tapNode(n().ovenDoor);
    tapNode(n().spinner);
    EXPECT_EQ(played().size(), sounds);
    EXPECT_EQ(s().repairStep, 9);
}

}  // namespace
