#include <cmath>
#include <string>
#include <vector>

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
        advance(c.length - 0.01);
        EXPECT_EQ(running(), 1) << "kind " << c.kind << " ended early";
        advance(0.01);
        EXPECT_EQ(running(), 0) << "kind " << c.kind << " still running";
        EXPECT_EQ(node->getPosition(), c.atEnd) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(node->getScaleX(), c.endScaleX) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(node->getScaleY(), c.endScaleY) << "kind " << c.kind;
    }
}

TEST_F(EffectsFixture, KindsOutOfRangeDoNothing) {
    for (int kind : {-1, 11, 100}) {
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

    ZelActionEffects::ZelEntryAction(node, EntryFromLeft);  // at once
    EXPECT_EQ(node->getPosition(), engine::Vec2(200, 300));
    advance(0.01);
    EXPECT_EQ(node->getPosition(), engine::Vec2(1224, 300));
    EXPECT_EQ(running(), 0);
}

}  // namespace
