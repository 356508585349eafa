// Single interval actions: values along the way and at the end.

#include <cmath>
#include <vector>

#include "ActionFixture.h"
#include "engine/action/Actions.h"

using namespace engine;
using namespace engine::testing;

namespace {

using Intervals = ActionFixture;

// Runs interval actions on the fixture's node and checks their values part of the way and at the
// end. Most tests set a start state, run an action, advance half its length, compare, and then
// advance the rest. Ends are often compared exactly, since the last step should land on the target
// and not merely near it. Several tests run actions one after another on the same node, so each
// start is the end of the one before. Blinking is sampled frame by frame through a fixture of its
// own.
TEST_F(Intervals, RotateToTakesTheShortestWayAndEndsOnTheAngleGiven) {
    struct Case {
        float from, to, half, end;
    };
    // The turn is the target minus the start, brought to half a turn at most. From -90 to 720 that
    // is +90, as 720 points the same way as 0, so half-way reads -45.
    const std::vector<Case> table = {
        {0, 90, 45, 90},        // plain clockwise
        {0, 270, -45, 270},     // anticlockwise is shorter; reads 270 at the end
        {350, 10, 360, 10},     // across 360
        {10, 350, 0, 350},      // across 0 the other way
        {0, -180, -90, -180},   // half a turn keeps the sign asked for
        {0, 180, 90, 180},
        {0, 360, 0, 360},       // "to 360" from 0: no turn
        {10, -350, 10, -350},   // the same angle: no turn
        {-90, 720, -45, 720},
    };
    for (const Case& c : table) {
        // Clears the node, so a case starts from its own angle with nothing else turning it.
        node->stopAllActions();
        node->setRotation(c.from);
        node->runAction(RotateTo::create(1.0, c.to));
        advance(0.5);
        EXPECT_NEAR(node->getRotation(), c.half, 1e-3) << c.from << " -> " << c.to;
        advance(0.5);
        // The end is the number asked for, not start plus turn: from 350 by +20 the node reads 10,
        // not 370.
        EXPECT_FLOAT_EQ(node->getRotation(), c.end) << c.from << " -> " << c.to;
    }
}

TEST_F(Intervals, RotateByTurnsByTheWholeAmount) {
    node->setRotation(30);
    node->runAction(RotateBy::create(1.0, 360));
    advance(0.5);
    // Half of 360 on top of 30. The angle is not wrapped, so the end reads 390.
    EXPECT_FLOAT_EQ(node->getRotation(), 210.0f);
    advance(0.5);
    EXPECT_FLOAT_EQ(node->getRotation(), 390.0f);
    // The reverse of -300 turns by +300, taking 390 to 690.
    node->runAction(RotateBy::create(0.2, -300)->reverse());
    advance(0.2);
    EXPECT_FLOAT_EQ(node->getRotation(), 690.0f);
}

// Adds frame-by-frame sampling, because a blink cannot be judged from its middle and end alone.
struct BlinkCase : ActionFixture {
    // Visibility sampled at every frame of the first `seconds`.
    std::vector<bool> sample(double seconds) {
        std::vector<bool> v;
        const Micros end = now() + secondsToMicros(seconds);
        while (now() < end) {
            // Steps before reading, so entry i belongs to the frame (i + 1) * 10 ms after the
            // call, and 0.4 s gives 40 entries.
            step();
            v.push_back(node->isVisible());
        }
        return v;
    }
};

TEST_F(BlinkCase, HiddenFirstHalfOfEachSliceThenGivesBackItsStartVisibility) {
    node->runAction(Blink::create(0.4, 2));
    const std::vector<bool> v = sample(0.4);
    // Frames at 10..400 ms: slices of 200 ms, hidden below 100 ms into each.
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Micros t = static_cast<Micros>(i + 1) * kFrame;
        // At 90 ms the node is hidden, at 100 ms shown, and at 200 ms hidden again as the next
        // slice begins. 400 ms would count as the start of a slice too, but there the blink has
        // ended and the node is visible as before.
        const bool want = t == ms(400) || (t % ms(200)) >= ms(100);
        EXPECT_EQ(v[i], want) << "at " << t;
    }
    EXPECT_TRUE(node->isVisible());
}

TEST_F(BlinkCase, HiddenNodeStaysHiddenAfterTheBlinkEnds) {
    node->setVisible(false);
    node->runAction(Blink::create(0.4, 2));
    const std::vector<bool> v = sample(0.4);
    // Entry 15 is the frame at 160 ms, in the shown half of the first slice. This proves the blink
    // really ran on a hidden node.
    EXPECT_TRUE(v[15]);  // shown half-way through a slice
    EXPECT_FALSE(node->isVisible());
}

TEST_F(BlinkCase, StoppedMidBlinkGivesBackTheVisibilityItFound) {
    node->runAction(RepeatForever::create(Blink::create(1.0, 1)));
    advance(0.2);
    // 0.2 s into a slice of 1 s, so still in its hidden half. Stopping here has to make the node
    // visible again, also when the blink sits inside a repeat.
    EXPECT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());

    node->setVisible(false);
    node->runAction(Sequence::create(DelayTime::create(0.1), Blink::create(1.0, 1)));
    advance(0.7);
    // The blink began at 0.1 s and is 0.6 s in, so the node is shown. Stopping must hide it, as it
    // was hidden when the blink started.
    EXPECT_TRUE(node->isVisible());
    node->stopAllActions();
    EXPECT_FALSE(node->isVisible());
}

TEST_F(Intervals, JumpToHopsInPlaceAndLandsExactly) {
    node->setPosition(100.3f, 200.7f);
    node->runAction(JumpTo::create(0.5, Vec2(100.3f, 200.7f), 5, 1));
    advance(0.25);
    // The top of a single hop comes half-way, 5 above the start.
    EXPECT_FLOAT_EQ(node->getPositionY(), 205.7f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.3f);
    advance(0.25);
    // Compared exactly: these coordinates have no exact float form, so adding up small steps could
    // miss them.
    EXPECT_EQ(node->getPosition(), Vec2(100.3f, 200.7f));
}

TEST_F(Intervals, JumpByRisesOnEachHopAboveTheStraightLine) {
    node->setPosition(0, 0);
    node->runAction(JumpBy::create(1.0, Vec2(100, 40), 50, 2));
    advance(0.25);  // top of the first hop
    EXPECT_FLOAT_EQ(node->getPositionX(), 25.0f);
    // Two hops in 1 s put the first top at 0.25. The line has climbed 40 * 0.25 = 10 by then, and
    // the hop adds its full 50.
    EXPECT_FLOAT_EQ(node->getPositionY(), 10.0f + 50.0f);
    advance(0.25);  // between hops: on the line
    EXPECT_NEAR(node->getPositionY(), 20.0f, 1e-3);
    advance(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(100, 40));
}

TEST_F(Intervals, BezierToUsesAbsoluteControlPoints) {
    node->setPosition(0, 0);
    const BezierConfig c{Vec2(0, 100), Vec2(200, 100), Vec2(200, 0)};
    node->runAction(BezierTo::create(1.0, c));
    advance(0.5);
    // B(0.5) = (p0 + 3 c1 + 3 c2 + end) / 8
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
    // x is (0 + 0 + 600 + 200) / 8 = 100 and y is (0 + 300 + 300 + 0) / 8 = 75.
    EXPECT_FLOAT_EQ(node->getPositionY(), 75.0f);
    advance(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(200, 0));

    // The same points relative to a start elsewhere.
    node->setPosition(10, 10);
    // The points now count as offsets, so the end is (10, 10) + (200, 0).
    node->runAction(BezierBy::create(1.0, c));
    advance(1.0);
    EXPECT_EQ(node->getPosition(), Vec2(210, 10));
}

TEST_F(Intervals, BezierToFromAnotherStartStillPassesItsControlPoints) {
    node->setPosition(-100, 50);
    node->runAction(BezierTo::create(1.0, BezierConfig{Vec2(0, 100), Vec2(200, 100), Vec2(200, 0)}));
    advance(0.5);
    // Only the start differs from the test above, which gives (87.5, 81.25). Control points taken
    // as offsets from the start would give other values.
    EXPECT_FLOAT_EQ(node->getPositionX(), (-100.0f + 3 * 0 + 3 * 200 + 200) / 8);
    EXPECT_FLOAT_EQ(node->getPositionY(), (50.0f + 300 + 300 + 0) / 8);
}

TEST_F(Intervals, ScaleToAndByReadTheStartScaleWhenTheyStart) {
    node->setScale(0.5f);
    node->runAction(ScaleTo::create(1.0, 1.5f, 0.0f));
    advance(0.5);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.0f);
    // Each axis runs on its own line: x from 0.5 to 1.5, y from 0.5 to 0.
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.25f);
    advance(0.5);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.0f);
    node->runAction(ScaleBy::create(0.2, 2.0f));
    advance(0.2);
    // ScaleBy multiplies the scale it finds, 1.5 * 2 = 3. An axis at 0 therefore stays at 0, while
    // the ScaleTo below brings it back.
    EXPECT_FLOAT_EQ(node->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.0f);
    node->runAction(ScaleTo::create(0, 0.7f));
    step();
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.7f);
}

TEST_F(Intervals, FadesAndTintsReachTheirValues) {
    node->runAction(FadeTo::create(1.0, 0));
    advance(0.5);
    EXPECT_EQ(node->getOpacity(), 128);  // 127.5 rounds up
    advance(0.5);
    EXPECT_EQ(node->getOpacity(), 0);
    // The reverse of a fade-out fades in, so opacity climbs from 0 to 255.
    node->runAction(FadeOut::create(0.3)->reverse());
    advance(0.3);
    EXPECT_EQ(node->getOpacity(), 255);
    node->runAction(FadeOut::create(0.1));
    advance(0.1);
    EXPECT_EQ(node->getOpacity(), 0);
    node->runAction(FadeIn::create(0.1));
    advance(0.1);
    EXPECT_EQ(node->getOpacity(), 255);

    node->setColor(Color3B(200, 100, 0));
    node->runAction(TintTo::create(0.2, 0, 100, 200));
    advance(0.1);
    // Half-way from (200, 100, 0) to (0, 100, 200) each channel is at 100.
    EXPECT_EQ(node->getColor(), Color3B(100, 100, 100));
    advance(0.1);
    EXPECT_EQ(node->getColor(), Color3B(0, 100, 200));
    node->runAction(TintBy::create(0.1, 100, -200, 100));
    advance(0.1);
    // From (0, 100, 200) the sums are 100, -100 and 300; the last two are held at 0 and 255.
    EXPECT_EQ(node->getColor(), Color3B(100, 0, 255));  // clamped
}

TEST_F(Intervals, DelayCountsAndDoesNothingElse) {
    node->setPosition(3, 4);
    node->runAction(DelayTime::create(1000.0));
    advance(1.0);
    // Only 1 s of 1000 has passed, so the delay is still counted as running.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getPosition(), Vec2(3, 4));
}

TEST_F(Intervals, GridEffectsTakeTheirTimeAndLeaveTheNodeAsItWas) {
    const std::vector<GridAction*> all = {
        Shaky3D::create(0.3, 4, 3, 5, true),
        ShakyTiles3D::create(0.3, 4, 3, 5, false),
        ShatteredTiles3D::create(0.3, 4, 3, 5, true),
        Waves3D::create(0.3, 4, 3, 2, 10),
        Liquid::create(0.3, 4, 3, 2, 10),
        WavesTiles3D::create(0.3, 4, 3, 2, 10),
        JumpTiles3D::create(0.3, 4, 3, 2, 10),
        Waves::create(0.3, 4, 3, 2, 10, true, false),
        Ripple3D::create(0.3, 4, 3, Vec2(5, 5), 100, 2, 10),
        Twirl::create(0.3, 4, 3, Vec2(5, 5), 1, 2),
        Lens3D::create(0.3, 4, 3, Vec2(5, 5), 50),
        ShuffleTiles::create(0.3, 4, 3, 7),
        FadeOutTRTiles::create(0.3, 4, 3),
        FadeOutBLTiles::create(0.3, 4, 3),
        FadeOutUpTiles::create(0.3, 4, 3),
        FadeOutDownTiles::create(0.3, 4, 3),
        TurnOffTiles::create(0.3, 4, 3),
        SplitRows::create(0.3, 3),
        SplitCols::create(0.3, 4),
        FlipX3D::create(0.3),
        FlipY3D::create(0.3),
    };
    node->setPosition(7, 8);
    std::vector<Micros> ends;
    for (GridAction* g : all) {
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->clone()->getDurationMicros(), ms(300));
        // The call behind each effect notes when that effect ended. All of them start in the same
        // frame on one node, so they must also end together.
        node->runAction(Sequence::create(g, CallFunc::create([&] { ends.push_back(now()); })));
    }
    advanceTo(0.29);
    EXPECT_TRUE(ends.empty());
    // Each sequence counts once, so the total equals the number of effects.
    EXPECT_EQ(node->getNumberOfRunningActions(), all.size());
    advanceTo(0.3);
    EXPECT_EQ(ends, std::vector<Micros>(all.size(), ms(300)));
    // Position, visibility and opacity must be untouched, including after the effects that fade
    // tiles out or turn them off.
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(Ripple3D::create(1, 2, 2, Vec2(3, 4), 9, 1, 2)->getCenter(), Vec2(3, 4));
}

}  // namespace
