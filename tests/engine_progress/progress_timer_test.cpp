/*
 * Tests ProgressTimer by recording what it draws and the progress actions by running them through
 * the Director. A node is visited with a RecordingContext, which keeps each texture draw as a
 * DrawCall whose box can be compared with expected rectangles. ProgressFixture supplies the
 * engine, the texture and ready-made bars. ProgressActionFixture adds a running scene and steps it
 * in fixed 10 ms frames, so percentages can be worked out from the frame count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Clock.h"
#include "engine/progress/ActionProgress.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderContext.h"

using namespace engine;

namespace {

// The arguments of one drawTexture call. texRect is in texture pixels with y down, while box()
// gives the place on the target with y up. For a turned quad box() is the bounding box, which
// equals the quad only at right angles.
struct DrawCall {
    Rect texRect;
    Size size;
    bool flipX, flipY;
    DrawState state;
    // The drawn quad in target space (axis-aligned box).
    Rect box() const { return state.transform.applyToRect(Rect(0, 0, size.width, size.height)); }
};

class RecordingContext : public RenderContext {
public:
    std::vector<DrawCall> calls;
    void drawTexture(const Texture2D&, const Rect& rect, Size size, bool fx, bool fy, const DrawState& s) override {
        calls.push_back({rect, size, fx, fy, s});
    }
    // A timer is expected to draw with textures alone, so any solid fill fails the test at once.
    void fillRect(const Rect&, Color4F, const DrawState&) override { ADD_FAILURE() << "no fills expected"; }
    void beginGroup() override {}
    void endGroup(float) override {}
    Size targetSize() const override { return {1024, 768}; }
};

// Compares with a tolerance because the rectangles come out of float transforms.
void expectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.origin.x, want.origin.x, 1e-3) << what;
    EXPECT_NEAR(got.origin.y, want.origin.y, 1e-3) << what;
    EXPECT_NEAR(got.size.width, want.size.width, 1e-3) << what;
    EXPECT_NEAR(got.size.height, want.size.height, 1e-3) << what;
}

struct ProgressFixture : ::testing::Test {
    Engine engine;
    RefPtr<Texture2D> texture;  // 10 x 20
    void SetUp() override {
        engine.service<LogSink>().setEcho(false);
        // 200 opaque white pixels, one for each of the 10 x 20 texels. The sides differ so that a
        // mix-up of width and height shows.
        texture = Texture2D::make(10, 20, std::vector<std::uint32_t>(200, 0xffffffffu));
    }
    // mid is the point the bar grows from, and rate says how much each axis follows the
    // percentage: {0, 1} changes the height and leaves the width whole.
    ProgressTimer* bar(Sprite* sprite, Vec2 mid, Vec2 rate, float percent) {
        ProgressTimer* t = ProgressTimer::create(sprite);
        t->setType(ProgressTimer::Type::Bar);
        t->setMidpoint(mid);
        t->setBarChangeRate(rate);
        t->setPercentage(percent);
        return t;
    }
    // Visits the node alone with a default state, so its own position, rotation and tint are the
    // only things that shape the calls. It can be called again after each change, as the context
    // is new each time.
    std::vector<DrawCall> drawn(Node* n) {
        RecordingContext ctx;
        n->visit(ctx, DrawState{});
        return ctx.calls;
    }
};

TEST_F(ProgressFixture, BarRevealsTheSubRectangleThePercentageGives) {
    struct Case {
        const char* what;
        Vec2 mid, rate;
        float percent;
        Rect local;    // shown part in the timer's space (y up)
        Rect texRect;  // texture pixels (y down)
    };
    // An axis with rate r shows 1 - r + r * percent / 100 of its length. At half rate and 50
    // percent that is 0.75 of 20, so 15 high, and the texture part starts at 20 - 15 = 5 from the
    // top. A midpoint of 0.5 splits the hidden part evenly: 5 of 10 wide starts at 2.5.
    const Case cases[] = {
        {"bottom-up 0", {0, 0}, {0, 1}, 0, {}, {}},
        {"bottom-up 50", {0, 0}, {0, 1}, 50, {0, 0, 10, 10}, {0, 10, 10, 10}},
        {"bottom-up 100", {0, 0}, {0, 1}, 100, {0, 0, 10, 20}, {0, 0, 10, 20}},
        {"bottom-up 25", {0, 0}, {0, 1}, 25, {0, 0, 10, 5}, {0, 15, 10, 5}},
        {"top-down 25", {1, 1}, {0, 1}, 25, {0, 15, 10, 5}, {0, 0, 10, 5}},
        {"from right 30", {1, 1}, {1, 0}, 30, {7, 0, 3, 20}, {7, 0, 3, 20}},
        {"left-right 40", {0, 0}, {1, 0}, 40, {0, 0, 4, 20}, {0, 0, 4, 20}},
        {"centre both 50", {0.5f, 0.5f}, {1, 1}, 50, {2.5f, 5, 5, 10}, {2.5f, 5, 5, 10}},
        {"half rate 50", {0, 0}, {0, 0.5f}, 50, {0, 0, 10, 15}, {0, 5, 10, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressTimer* t = bar(Sprite::createWithTexture(texture.get()), c.mid, c.rate, c.percent);
        const std::vector<DrawCall> calls = drawn(t);
        // At 0 percent the timer must make no draw call at all, not one with an empty rectangle.
        if (c.local.isEmpty()) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        expectRect(t->barRect(), c.local, "barRect");
        expectRect(calls[0].texRect, c.texRect, "texture rect");
        // Position anchor at the origin, so the timer's space is the target's.
        const Vec2 origin = t->getAnchorPointInPoints();
        Rect where = calls[0].box();
        where.origin += origin;
        expectRect(where, c.local, "drawn box");
    }
}

TEST_F(ProgressFixture, BarOfASubRectangleSpriteStaysInsideThatRectangle) {
    // The rectangle covers rows 4 to 11. Half of its 8 rows, counted from the bottom, are rows 8
    // to 11, so the part starts at y 8 and not at the middle of the texture.
    Sprite* s = Sprite::createWithTexture(texture.get(), Rect(2, 4, 6, 8));
    ProgressTimer* t = bar(s, {0, 0}, {0, 1}, 50);
    EXPECT_EQ(t->getContentSize(), Size(6, 8));
    const std::vector<DrawCall> calls = drawn(t);
    ASSERT_EQ(calls.size(), 1u);
    expectRect(calls[0].texRect, Rect(2, 8, 6, 4), "lower half of the sub-rectangle");
}

TEST_F(ProgressFixture, FlippedSpriteMirrorsThePartTaken) {
    Sprite* s = Sprite::createWithTexture(texture.get());
    s->setFlippedY(true);
    ProgressTimer* t = bar(s, {0, 0}, {0, 1}, 25);
    const std::vector<DrawCall> calls = drawn(t);
    ASSERT_EQ(calls.size(), 1u);
    // Shown upside down: the bottom quarter on screen is the image's top quarter.
    expectRect(calls[0].texRect, Rect(0, 0, 10, 5), "texture rect");
    EXPECT_TRUE(calls[0].flipY);
}

TEST_F(ProgressFixture, BottomUpBarGrowsTowardsTheLeftWhenTurnedMinus90) {
    ProgressTimer* t = bar(Sprite::createWithTexture(texture.get()), {0, 0}, {0, 1}, 50);
    t->setPosition(100, 100);
    // The turn is about the anchor, the middle of the 10 x 20 bar, which sits at (100, 100). The
    // half bar reaches from 10 below the middle up to it, which becomes x 100 to 110. The full bar
    // reaches x 90 to 110, so the right edge stays put while the left one moves.
    t->setRotation(-90);
    std::vector<DrawCall> calls = drawn(t);
    ASSERT_EQ(calls.size(), 1u);
    // 20 high, turned counter-clockwise: its bottom edge is now at the right (x 110).
    expectRect(calls[0].box(), Rect(100, 95, 10, 10), "half");
    t->setPercentage(100);
    calls = drawn(t);
    ASSERT_EQ(calls.size(), 1u);
    expectRect(calls[0].box(), Rect(90, 95, 20, 10), "full");
}

TEST_F(ProgressFixture, ColourAndOpacityOfTimerAndSpriteTintTheBar) {
    Sprite* s = Sprite::createWithTexture(texture.get());
    s->setOpacity(128);
    ProgressTimer* t = bar(s, {0, 0}, {0, 1}, 100);
    t->setColor(Color3B(200, 100, 50));
    t->setOpacity(255);
    std::vector<DrawCall> calls = drawn(t);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].state.color, Color3B(200, 100, 50));
    // The opacities multiply: 255/255 from the timer times 128/255 from the sprite.
    EXPECT_NEAR(calls[0].state.alpha, 128 / 255.0f, 1e-5);
    t->setVisible(false);
    EXPECT_TRUE(drawn(t).empty());
}

TEST_F(ProgressFixture, PercentageIsClampedAndRead) {
    ProgressTimer* t = bar(Sprite::createWithTexture(texture.get()), {0, 0}, {0, 1}, 150);
    EXPECT_EQ(t->getPercentage(), 100.0f);
    t->setPercentage(-5);
    EXPECT_EQ(t->getPercentage(), 0.0f);
    // A timer without a sprite must accept a percentage and draw nothing.
    ProgressTimer* none = ProgressTimer::create(nullptr);
    none->setPercentage(50);
    EXPECT_TRUE(drawn(none).empty());
}

TEST_F(ProgressFixture, RadialSweepsClockwiseFromTwelveAboutTheMidpoint) {
    ProgressTimer* t = ProgressTimer::create(Sprite::createWithTexture(texture.get()));
    ASSERT_EQ(t->getType(), ProgressTimer::Type::Radial);
    const Vec2 o = t->getAnchorPointInPoints();
    // Adds up the areas of the drawn boxes and checks that each stays on the wanted side of x = 5,
    // the middle of the 10 wide texture. The full area is 200, so half a sweep must give 100,
    // however many pieces it is drawn in.
    auto shownArea = [&](bool rightHalf) {
        float area = 0;
        for (const DrawCall& c : drawn(t)) {
            Rect b = c.box();
            b.origin += o;
            EXPECT_TRUE(rightHalf ? b.getMinX() >= 5 - 1e-3 : b.getMaxX() <= 5 + 1e-3);
            area += b.size.width * b.size.height;
        }
        return area;
    };
    t->setPercentage(0);
    EXPECT_TRUE(drawn(t).empty());
    t->setPercentage(50);
    EXPECT_NEAR(shownArea(true), 100.0f, 1e-2);  // the right half
    t->setReverseDirection(true);
    EXPECT_NEAR(shownArea(false), 100.0f, 1e-2);  // the left half
    t->setPercentage(25);
    const std::vector<DrawCall> quarter = drawn(t);
    ASSERT_FALSE(quarter.empty());
    for (const DrawCall& c : quarter) {  // reversed quarter: upper left
        Rect b = c.box();
        b.origin += o;
        EXPECT_LE(b.getMaxX(), 5 + 1e-3);
        EXPECT_GE(b.getMinY(), 10 - 1e-3);
    }
    t->setPercentage(100);
    const std::vector<DrawCall> full = drawn(t);
    // The full circle must be one draw of the whole texture, not a set of pieces.
    ASSERT_EQ(full.size(), 1u);
    expectRect(full[0].texRect, Rect(0, 0, 10, 20), "whole");
}

// Puts a layer in a running scene, since the actions advance with the Director's main loop. The
// first loop step has zero length, so starting the scene takes none of the time the tests measure.
struct ProgressActionFixture : ProgressFixture {
    Layer* layer = nullptr;
    void SetUp() override {
        ProgressFixture::SetUp();
        Scene* scene = Scene::create();
        layer = Layer::create();
        scene->addChild(layer);
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(0);
    }
    // 10'000 microseconds, so 100 frames make one second.
    void frame() { Director::getInstance()->mainLoop(10'000); }
};

TEST_F(ProgressActionFixture, FromToRunsLinearlyAndEndsExactlyOnTime) {
    ProgressTimer* t = bar(Sprite::createWithTexture(texture.get()), {0, 0}, {0, 1}, 37);
    layer->addChild(t);
    t->runAction(ProgressFromTo::create(2.0f, 100, 0));
    const Micros start = Clock::get().now();
    // 199 frames reach 1.99 s of the 2 s action. The value is checked against the clock each time:
    // at 0.5 s it must be 75. The action must still be running after the last of them, with 0.5
    // percent left.
    for (int i = 1; i <= 199; ++i) {
        frame();
        const double elapsed = microsToSeconds(Clock::get().now() - start);
        ASSERT_NEAR(t->getPercentage(), 100.0 * (1.0 - elapsed / 2.0), 1e-3) << "at " << elapsed << " s";
        ASSERT_EQ(t->getNumberOfRunningActions(), 1u) << "at " << elapsed << " s";
    }
    EXPECT_GT(t->getPercentage(), 0.0f);
    frame();  // 2.00 s
    // Exact equality on purpose: the last step must land on the end value and remove the action in
    // that same frame.
    EXPECT_EQ(t->getPercentage(), 0.0f);
    EXPECT_EQ(t->getNumberOfRunningActions(), 0u);
}

TEST_F(ProgressActionFixture, TwoBarsRunSideBySideAndProgressToStartsFromTheCurrentValue) {
    ProgressTimer* jar = bar(Sprite::createWithTexture(texture.get()), {0, 0}, {0, 1}, 100);
    ProgressTimer* glass = bar(Sprite::createWithTexture(texture.get()), {0, 0}, {0, 1}, 0);
    ProgressTimer* other = bar(Sprite::createWithTexture(texture.get()), {0, 0}, {0, 1}, 20);
    jar->setRotation(-90);
    for (ProgressTimer* p : {jar, glass, other}) layer->addChild(p);
    jar->runAction(ProgressFromTo::create(3.1f, 100, 0));
    glass->runAction(ProgressFromTo::create(3.1f, 0, 100));
    other->runAction(ProgressTo::create(1.0f, 70));
    // After 0.5 s the third bar is half-way from 20 to 70, at 45. The other two mirror each other,
    // so their sum stays 100.
    for (int i = 0; i < 50; ++i) frame();
    EXPECT_NEAR(other->getPercentage(), 45.0f, 1e-3);
    EXPECT_NEAR(jar->getPercentage() + glass->getPercentage(), 100.0f, 1e-3);
    // 50 + 260 frames are 3.1 s, exactly the length of the two long actions. The one-second action
    // ended long before and its bar must have kept 70.
    for (int i = 0; i < 260; ++i) frame();
    EXPECT_EQ(jar->getPercentage(), 0.0f);
    EXPECT_EQ(glass->getPercentage(), 100.0f);
    EXPECT_EQ(other->getPercentage(), 70.0f);
}

TEST_F(ProgressActionFixture, ClonesKeepDurationAndValues) {
    ProgressTimer* t = bar(Sprite::createWithTexture(texture.get()), {0, 0}, {0, 1}, 0);
    layer->addChild(t);
    ProgressFromTo* original = ProgressFromTo::create(0.5f, 10, 90);
    // Only the copy is run, so reaching 90 after 50 frames shows that it carries the end value and
    // the duration itself.
    ProgressFromTo* copy = original->clone();
    EXPECT_EQ(copy->getDurationMicros(), 500'000);
    t->runAction(copy);
    for (int i = 0; i < 50; ++i) frame();
    EXPECT_EQ(t->getPercentage(), 90.0f);
    EXPECT_EQ(ProgressTo::create(1.25f, 5)->clone()->getDurationMicros(), 1'250'000);
}

}  // namespace
