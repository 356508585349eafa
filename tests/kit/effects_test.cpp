/*
 * Runs the effects on a sprite at (200, 300) and reads its position, scale and action count as
 * frames go by. An entry puts the node one window away at once and brings it back to where it
 * stood, an exit leaves it one window away, and the others end at the position they started from.
 * Positions are worked out from where the node stands at the call, so a test that runs several
 * effects in a row either resets the node or counts on where the last one left it.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/GLView.h"
#include "kit/ZelActionEffects.h"
#include "tests/kit/KitFixture.h"

using namespace kit_test;

namespace {

struct EffectsFixture : KitFixture {
    engine::Node* node = nullptr;
    void SetUp() override {
        KitFixture::SetUp();
        node = engine::Sprite::create(image("box.png", 40, 40));
        node->setPosition(200, 300);
        layer->addChild(node);
    }
    int running() const { return static_cast<int>(node->getNumberOfRunningActions()); }
};

struct KindCase {
    int kind;
    engine::Vec2 atCall;   // position right after the call
    engine::Vec2 atEnd;
    float endScaleX, endScaleY;
    double length;         // with duration 0.5 and delay 0.25
};

TEST_F(EffectsFixture, EachKindEndsWhereItShouldAfterItsLength) {
    const double d = 0.5, t = 0.25;
    // Offsets are one whole window, 1024 x 768: from (200, 300) the top is 300 + 768 = 1068 and
    // the left is 200 - 1024 = -824. Pulse takes its duration twice, 0.25 + 1.0 = 1.25 s. Shake
    // has a fixed 0.48 s after the delay. Wobble takes its duration three times and skips the
    // delay, 1.5 s.
    const std::vector<KindCase> table = {
        {EntryFromTop, {200, 1068}, {200, 300}, 1, 1, t + d},
        {EntryFromBottom, {200, -468}, {200, 300}, 1, 1, t + d},
        {EntryFromLeft, {-824, 300}, {200, 300}, 1, 1, t + d},
        {EntryFromRightBounce, {1224, 300}, {200, 300}, 1, 1, t + d},
        {ExitToTop, {200, 300}, {200, 1068}, 1, 1, t + d},
        {ExitToBottom, {200, 300}, {200, -468}, 1, 1, t + d},
        {ExitToLeft, {200, 300}, {-824, 300}, 1, 1, t + d},
        {ExitToRight, {200, 300}, {1224, 300}, 1, 1, t + d},
        {Pulse, {200, 300}, {200, 300}, 1, 1, t + 2 * d},
        {Shake, {200, 300}, {200, 300}, 1, 1, t + 0.48},
        {Wobble, {200, 300}, {200, 300}, 1, 1, 3 * d},
    };
    for (const KindCase& c : table) {
        node->setPosition(200, 300);
        node->setScale(1);
        ZelActionEffects::ZelEntryAction(node, d, t, c.kind);
        EXPECT_EQ(node->getPosition(), c.atCall) << "kind " << c.kind;
        // Stops one 10 ms frame short of the end, so that the next frame alone must finish the
        // effect. Delay and motion form one action, so the count is still 1 here.
        advance(c.length - 0.01);
        EXPECT_EQ(running(), 1) << "kind " << c.kind << " ended early";
        advance(0.01);
        EXPECT_EQ(running(), 0) << "kind " << c.kind << " still running";
        EXPECT_EQ(node->getPosition(), c.atEnd) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(node->getScaleX(), c.endScaleX) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(node->getScaleY(), c.endScaleY) << "kind " << c.kind;
    }
}

// The eases tell apart by their paths: a back-out entry overshoots its
// target, a back-in exit first backs away from where it goes, and the
// bounce-out entry never passes its target but turns back on the way.
TEST_F(EffectsFixture, EntriesAndExitsFollowTheirEases) {
    enum class Path { Overshoots, BacksOffFirst, BouncesShort };
    struct EaseCase {
        int kind;
        bool alongX;
        float from, to;  // along the axis
        Path path;
    };
    const std::vector<EaseCase> table = {
        {EntryFromTop, false, 1068, 300, Path::Overshoots},
        {EntryFromBottom, false, -468, 300, Path::Overshoots},
        {EntryFromLeft, true, -824, 200, Path::Overshoots},
        {EntryFromRightBounce, true, 1224, 200, Path::BouncesShort},
        {ExitToTop, false, 300, 1068, Path::BacksOffFirst},
        {ExitToBottom, false, 300, -468, Path::BacksOffFirst},
        {ExitToLeft, true, 200, -824, Path::BacksOffFirst},
        {ExitToRight, true, 200, 1224, Path::BacksOffFirst},
    };
    for (const EaseCase& c : table) {
        node->setPosition(200, 300);
        ZelActionEffects::ZelEntryAction(node, 0.5, c.kind);
        // Turns every path into one that runs in the positive direction, so the same limits serve
        // all kinds. For ExitToLeft dir is -1: a node at 230 is -1 x (230 - 200) = -30 from its
        // start, which means it has backed off.
        const float dir = c.to > c.from ? 1.0f : -1.0f;
        float furthest = -1e9f, leastFromStart = 1e9f;  // along dir
        int turns = 0;
        float prev = c.from, prevStep = 0;
        for (int i = 0; i < 50; ++i) {
            advance(0.01);
            const float v = c.alongX ? node->getPositionX() : node->getPositionY();
            furthest = std::max(furthest, dir * (v - c.to));
            leastFromStart = std::min(leastFromStart, dir * (v - c.from));
            const float step = dir * (v - prev);
            // A turn is a step back after a step forward. prevStep skips frames without movement,
            // so that a pause at the turning point does not hide it.
            if (prevStep > 0 && step < 0) ++turns;
            if (step != 0) prevStep = step;
            prev = v;
        }
        EXPECT_FLOAT_EQ(prev, c.to) << "kind " << c.kind;
        switch (c.path) {
            case Path::Overshoots:
                EXPECT_GT(furthest, 20) << "kind " << c.kind;
                break;
            case Path::BacksOffFirst:
                EXPECT_LT(leastFromStart, -20) << "kind " << c.kind;
                EXPECT_LE(furthest, 0.001f) << "kind " << c.kind;
                break;
            case Path::BouncesShort:
                EXPECT_LE(furthest, 0.001f) << "kind " << c.kind;
                EXPECT_GE(turns, 2) << "kind " << c.kind;
                break;
        }
    }
}

// Off the design size the offsets follow the window: W 2048 and H 1152
// make x units 2, y units 1.5 and the screen scale (2 + 1.5) / 2 = 1.75.
TEST_F(EffectsFixture, OffsetsAndScalesFollowTheWindowSize) {
    engine::GLView* view = engine::GLView::createWithRect("kit", engine::Rect(0, 0, 2048, 1152));
    view->setDesignResolutionSize(2048, 1152, engine::ResolutionPolicy::EXACT_FIT);
    director()->setOpenGLView(view);
    ASSERT_EQ(director()->getWinSize(), engine::Size(2048, 1152));

    ZelActionEffects::ZelEntryAction(node, 0.5, EntryFromTop);
    EXPECT_EQ(node->getPosition(), engine::Vec2(200, 1452));
    advance(0.5);
    ZelActionEffects::ZelEntryAction(node, 0.5, ExitToLeft);
    advance(0.5);
    EXPECT_EQ(node->getPosition(), engine::Vec2(-1848, 300));
    node->setPosition(200, 300);

    ZelActionEffects::ZelEntryAction(node, Shake);
    advance(0.03);
    EXPECT_EQ(node->getPosition(), engine::Vec2(206, 304.5f));
    // Three more moves of 0.03 s end on the fourth, whose rise is 1152 / 1024 = 1.125, where the
    // design height gives 768 / 1024 = 0.75.
    advance(0.09);
    EXPECT_EQ(node->getPosition(), engine::Vec2(206, 301.125f));  // the 0.75 is H/1024
    advance(0.36);
    EXPECT_EQ(node->getPosition(), engine::Vec2(200, 300));

    // Pulse goes to 0.8 and then 1 times the screen scale of 1.75, so 1.4 and 1.75, and leaves the
    // node there. Wobble then narrows it to 0.9 x 1.75 = 1.575.
    ZelActionEffects::ZelEntryAction(node, 0.2, Pulse);
    advance(0.2);
    EXPECT_FLOAT_EQ(node->getScale(), 1.4f);
    advance(0.2);
    EXPECT_FLOAT_EQ(node->getScale(), 1.75f);
    ZelActionEffects::ZelEntryAction(node, 0.2, Wobble);
    advance(0.2);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.9f * 1.75f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.75f);
    advance(0.4);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.75f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.75f);
    director()->setOpenGLView(nullptr);
}

TEST_F(EffectsFixture, KindsOutOfRangeDoNothing) {
    for (int kind : {-1, 11, 100}) {
        // The kind is a plain int, so any number can be passed. An unknown one must not even place
        // the node off screen.
        ZelActionEffects::ZelEntryAction(node, 0.5, 0.25, kind);
        EXPECT_EQ(running(), 0);
        EXPECT_EQ(node->getPosition(), engine::Vec2(200, 300));
    }
}

TEST_F(EffectsFixture, EntryWaitsOffScreenThroughItsDelay) {
    ZelActionEffects::ZelEntryAction(node, 0.5, 2.0, EntryFromTop);
    advance(2.0);
    EXPECT_EQ(node->getPosition(), engine::Vec2(200, 1068));
    advance(0.25);
    EXPECT_LT(node->getPositionY(), 1068);
    advance(0.25);
    EXPECT_EQ(node->getPosition(), engine::Vec2(200, 300));
}

TEST_F(EffectsFixture, ShakeMakesSixteenMovesAndReturnsWhereItStarted) {
    // Ignores the duration: 16 x 0.03 s after the delay.
    ZelActionEffects::ZelEntryAction(node, 10.0, 0.1, Shake);
    // The moves are no plain cycle: the fourth rises just 0.75, the sixth drops 5 instead of 4,
    // and the twelfth repeats the eleventh, so the node stands still for 0.03 s. The last one goes
    // back to the start.
    const engine::Vec2 want[16] = {{203, 303}, {200, 296}, {195, 300}, {203, 300.75f}, {203, 303}, {200, 295},
                                   {195, 300}, {203, 303}, {200, 296}, {195, 300},    {203, 303}, {203, 303},
                                   {200, 296}, {195, 300}, {203, 303}, {200, 300}};
    advance(0.1);
    EXPECT_EQ(node->getPosition(), engine::Vec2(200, 300));
    for (int i = 0; i < 16; ++i) {
        advance(0.03);
        EXPECT_EQ(node->getPosition(), want[i]) << "move " << i;
        EXPECT_LE(node->getPosition().distance({200, 300}), 5.0f * std::sqrt(2.0f));
    }
    EXPECT_EQ(running(), 0);
}

TEST_F(EffectsFixture, ShakeDuringAShakeSettlesOnTheDisplacedPoint) {
    ZelActionEffects::ZelEntryAction(node, 0.5, Shake);
    advance(0.03);
    ASSERT_EQ(node->getPosition(), engine::Vec2(203, 303));
    // The second call takes the displaced (203, 303) as its home, and its last move comes 0.03 s
    // after that of the first shake, so the node stays there. Let one shake end before starting
    // the next if the place matters.
    ZelActionEffects::ZelEntryAction(node, 0.5, Shake);  // the first one still runs
    advance(0.48);
    EXPECT_EQ(node->getPosition(), engine::Vec2(203, 303));
    EXPECT_EQ(running(), 0);
}

TEST_F(EffectsFixture, WobbleIgnoresItsDelayAndPulseScalesToAbsoluteValues) {
    ZelActionEffects::ZelEntryAction(node, 0.5, 5.0, Wobble);
    advance(0.5);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.9f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.0f);
    advance(0.5);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.9f);
    advance(0.5);
    EXPECT_EQ(running(), 0);

    node->setScale(2);
    // From a scale of 2 a relative pulse would reach 1.6 and 2. This one goes to 0.8 and 1, so a
    // node with a scale of its own loses it.
    ZelActionEffects::ZelEntryAction(node, 0.2, 0.0, Pulse);
    advance(0.2);
    EXPECT_FLOAT_EQ(node->getScale(), 0.8f);
    advance(0.2);
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
}

TEST_F(EffectsFixture, ShortFormsMeanNoDelayAndNoDuration) {
    ZelActionEffects::ZelEntryAction(node, 0.5, ExitToRight);  // delay 0
    advance(0.5);
    EXPECT_EQ(node->getPosition(), engine::Vec2(1224, 300));
    EXPECT_EQ(running(), 0);

    // The exit left the node at 1224, and this entry takes that as its target: the node is placed
    // at 1224 - 1024 = 200 at once and, with no duration, arrives in the next frame.
    ZelActionEffects::ZelEntryAction(node, EntryFromLeft);  // at once
    EXPECT_EQ(node->getPosition(), engine::Vec2(200, 300));
    advance(0.01);
    EXPECT_EQ(node->getPosition(), engine::Vec2(1224, 300));
    EXPECT_EQ(running(), 0);
}

}  // namespace
