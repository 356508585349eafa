// The knob: its strict socket window on the finger, its glide home, the
// hint hand's two places, and what fitting it opens up.
#include <gtest/gtest.h>

#include "engine/menu/Menu.h"
#include "tests/stove/StoveFixture.h"

namespace {

using stove_test::StoveFixture;

// Carries the knob with simulated touches and follows the repair step, which is 2 while the knob
// is offered, 3 while it is carried and 4 once it is fitted. Fitting happens during a move, as
// soon as the finger is inside the socket window; a release before that puts the step back to 2
// and sends the knob home. Most tests first play through the wiping to reach step 2, and the last
// one checks that the close-ups stay shut until the knob is in.
class StoveKnob : public StoveFixture {
protected:
    // Wiped, the towel gone: the knob is offered.
    void reachKnob() {
        open();
        waitForTowel();
        wipeAll();
        // The step is already 2 when the wiping ends; this second lets the towel rest and slide
        // out of the view.
        wait(1.0);
        ASSERT_EQ(step(), 2);
    }
    void takeKnob() { pressOn(nodes().knob); }
};

TEST_F(StoveKnob, FitsOnlyWhileTheFingerIsStrictlyInsideTheSocket) {
    struct Case {
        engine::Vec2 finger;
        bool fits;
    };
    // The window is 900 < x < 930 and 220 < y < 250. Half a unit inside a corner fits, while a
    // finger on any of the four bounds does not.
    const Case cases[] = {
        {{915, 235}, true},     {{900.5f, 220.5f}, true}, {{929.5f, 249.5f}, true},
        {{900, 235}, false},    {{930, 235}, false},      {{915, 220}, false},
        {{915, 250}, false},    {{900, 250}, false},
        // The knob's picture reaches into the window; the finger does not.
        {{870, 235}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finger.x << ", " << c.finger.y);
        // Each case needs its own stove, because a fitted knob can no longer be taken.
        fresh();
        ASSERT_NO_FATAL_FAILURE(reachKnob());
        takeKnob();
        EXPECT_EQ(step(), 3);
        move(c.finger);
        EXPECT_EQ(step(), c.fits ? 4 : 3);
        // A fitted knob jumps to its fixed place whatever point of the window the finger is at;
        // otherwise it stays under the finger.
        EXPECT_EQ(nodes().knob->getPosition(), c.fits ? engine::Vec2(919, 233) : c.finger);
        // The close-ups are unlocked by the fit itself, before the finger lifts.
        EXPECT_EQ(stove->fetchSubTasksOpen(), c.fits);
        release(c.finger);
        EXPECT_EQ(step(), c.fits ? 4 : 2);
    }
}

TEST_F(StoveKnob, ReleasedAwayItGlidesHomeAndTheHandPointsBack) {
    ASSERT_NO_FATAL_FAILURE(reachKnob());
    takeKnob();
    EXPECT_EQ(timesPlayed("selection .mp3"), 1);
    EXPECT_EQ(nodes().hintHand->getRotation(), 180);
    // It bobs between 764 and 774 beside the socket.
    wait(0.25);
    EXPECT_EQ(nodes().hintHand->getPositionY(), 251);
    EXPECT_GT(nodes().hintHand->getPositionX(), 764);
    EXPECT_LT(nodes().hintHand->getPositionX(), 774);

    move({600, 400});
    // The menu button steps aside while the knob is carried.
    EXPECT_EQ(stove->fetchMenuButtonMenu()->getPosition(), engine::Vec2(100000000, 100000000));
    release({600, 400});
    EXPECT_EQ(stove->fetchMenuButtonMenu()->getPosition(), engine::Vec2(70, 650));
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(nodes().hintHand->getRotation(), 0);
    wait(0.29);
    // Still on its way at 0.29 s and home at 0.3 s, although the step went back to 2 at the
    // release.
    EXPECT_NE(nodes().knob->getPosition(), engine::Vec2(710, 150));
    wait(0.01);
    EXPECT_EQ(nodes().knob->getPosition(), engine::Vec2(710, 150));
    EXPECT_EQ(nodes().hintHand->getPositionY(), 200);

    // Taken again from home, it fits.
    fitKnob();
    EXPECT_EQ(step(), 4);
}

TEST_F(StoveKnob, FittingItShowsTheCloseUpTargets) {
    ASSERT_NO_FATAL_FAILURE(reachKnob());
    fitKnob();
    EXPECT_EQ(timesPlayed("stove button jont.mp3"), 1);
    EXPECT_EQ(nodes().hintHand->getPosition(), engine::Vec2(10000, 100000));
    // The pipe and the specks are hidden when the stove opens; the fit is what brings them into
    // view.
    EXPECT_TRUE(nodes().mainPipe->isVisible());
    EXPECT_TRUE(nodes().pipeHintHand->isVisible());
    EXPECT_TRUE(nodes().holeHintHand->isVisible());
    for (const ZelImage* ring : nodes().holeRings) EXPECT_TRUE(ring->isVisible());
    for (const ZelImage* speck : nodes().holeSpecks) EXPECT_TRUE(speck->isVisible());

    // It stays: a touch on it now carries nothing.
    dragNodeTo(nodes().knob, engine::Vec2{600, 400}, 0.1);
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(nodes().knob->getPosition(), engine::Vec2(919, 233));
}

TEST_F(StoveKnob, TouchesAwayFromItDoNothing) {
    ASSERT_NO_FATAL_FAILURE(reachKnob());
    const engine::Rect knob = worldBox(nodes().knob);
    press({knob.getMaxX() + 1, knob.getMidY()});
    // Goes right into the socket, so a knob wrongly taken by the press beside it would be fitted
    // and show up as step 4.
    move(stove_test::kIntoSocket);
    release(stove_test::kIntoSocket);
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(nodes().knob->getPosition(), engine::Vec2(710, 150));
    EXPECT_EQ(timesPlayed("selection .mp3"), 0);
}

TEST_F(StoveKnob, TheCloseUpsWaitForTheKnob) {
    open();
    waitForTowel();
    // The first round runs while the towel is offered and ends by wiping, which sets up the second
    // round with the knob offered but not fitted.
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "towel offered" : "knob offered");
        openPin();
        openPipe();
        tapNode(nodes().mainPipe);
        EXPECT_FALSE(nodes().pinLayer->isVisible());
        EXPECT_FALSE(nodes().pipeLayer->isVisible());
        EXPECT_EQ(stove->fetchPinState(), 0);
        EXPECT_EQ(stove->fetchPipeState(), 0);
        EXPECT_EQ(timesPlayed("Button.ogg"), 0);
        if (k == 0) {
            wipeAll();
            wait(1.0);
            ASSERT_EQ(step(), 2);
        }
    }
}

}  // namespace
