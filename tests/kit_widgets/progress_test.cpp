#include "kit/ZelProgressBar.h"
#include "tests/kit_widgets/WidgetFixture.h"

namespace {

using widget_test::WidgetFixture;

struct ProgressBar : WidgetFixture {
    engine::RefPtr<ZelProgressTimerMulti> bar;
    void SetUp() override {
        WidgetFixture::SetUp();
        png("A.png", 10, 10);
        png("B.png", 20, 10);
        png("C.png", 30, 10);
        bar = ZelProgressTimerMulti::create();
        bar->addState(0, 50, "A.png");
        bar->addState(40, 100, "B.png");
    }
    void TearDown() override {
        bar.reset();
        WidgetFixture::TearDown();
    }
    static std::string imageOf(const engine::Sprite* s) {
        const std::string& p = s->getTexture()->getPath();
        return p.substr(p.find_last_of('/') + 1);
    }
    std::string shown() const { return imageOf(bar->getSprite()); }
    // Makes a state current by a percentage that only it (or a later one) holds.
    void makeCurrent(int state, float p) {
        bar->setPercentage(p);
        ASSERT_EQ(bar->getCurrentState(), state);
    }
};

TEST_F(ProgressBar, FirstStateIsCurrentWithASpriteOfItsOwn) {
    EXPECT_EQ(bar->getCurrentState(), 0);
    EXPECT_FLOAT_EQ(bar->getCurrentMinimum(), 0);
    EXPECT_FLOAT_EQ(bar->getCurrentMaximum(), 50);
    EXPECT_EQ(shown(), "A.png");
    ASSERT_EQ(bar->getStates().size(), 2u);
    EXPECT_NE(bar->getSprite(), bar->getStates().at(0).sprite.get());
    EXPECT_EQ(imageOf(bar->getStates().at(1).sprite.get()), "B.png");
}

TEST_F(ProgressBar, SwitchesOnlyWhenLeavingTheCurrentRange) {
    struct Case {
        int from;       // state made current first (-1: as built)
        float p;
        int expected;
        const char* image;
    };
    const Case cases[] = {
        {-1, 45, 0, "A.png"},  // A current, 45 inside A
        {-1, 70, 1, "B.png"},
        {1, 45, 1, "B.png"},   // B current, 45 inside B too
        {1, 20, 0, "A.png"},
    };
    for (const Case& c : cases) {
        TearDown();  // a fresh bar (and engine) per case
        SetUp();
        if (c.from == 1) makeCurrent(1, 70);
        bar->setPercentage(c.p);
        EXPECT_EQ(bar->getCurrentState(), c.expected) << "from " << c.from << " to " << c.p;
        EXPECT_EQ(shown(), c.image) << "from " << c.from << " to " << c.p;
        EXPECT_FLOAT_EQ(bar->getPercentage(), c.p);
    }
}

TEST_F(ProgressBar, TheLastMatchingStateWins) {
    bar->addState(60, 80, "C.png");
    makeCurrent(1, 90);  // only B holds 90
    bar->setPercentage(90);
    EXPECT_EQ(bar->getCurrentState(), 1);
    bar->setPercentage(70);  // C holds 70 too, but 70 does not leave B
    EXPECT_EQ(bar->getCurrentState(), 1);
    EXPECT_EQ(shown(), "B.png");

    makeCurrent(0, 20);
    makeCurrent(2, 70);  // from A: B and C hold 70, and C was added last
    EXPECT_EQ(shown(), "C.png");
    bar->setPercentage(90);
    EXPECT_EQ(bar->getCurrentState(), 1);

    makeCurrent(0, 20);
    makeCurrent(2, 70);
    bar->setPercentage(45);  // A and B hold 45: B
    EXPECT_EQ(bar->getCurrentState(), 1);
    EXPECT_EQ(shown(), "B.png");
    EXPECT_FLOAT_EQ(bar->getCurrentMinimum(), 40);
    EXPECT_FLOAT_EQ(bar->getCurrentMaximum(), 100);
}

TEST_F(ProgressBar, NoStateHoldingThePercentageKeepsTheCurrentOne) {
    engine::RefPtr<ZelProgressTimerMulti> narrow = ZelProgressTimerMulti::create();
    narrow->addState(20, 30, "A.png");
    narrow->setPercentage(90);
    EXPECT_EQ(narrow->getCurrentState(), 0);
    EXPECT_FLOAT_EQ(narrow->getPercentage(), 90);
    narrow->setPercentage(150);
    EXPECT_FLOAT_EQ(narrow->getPercentage(), 100);  // the engine's clamp
}

TEST_F(ProgressBar, OpacityIsTheLowByte) {
    bar->addState(0, 10, "C.png", 0x1280);
    EXPECT_EQ(bar->getStates().at(2).sprite->getOpacity(), 0x80);
    EXPECT_EQ(bar->getStates().at(0).sprite->getOpacity(), 255);
}

TEST_F(ProgressBar, StateSpritesAreReleasedWithTheBar) {
    step();  // the autorelease pool lets go of the new sprites
    engine::RefPtr<engine::Sprite> a = bar->getStates().at(0).sprite;
    engine::RefPtr<engine::Sprite> b = bar->getStates().at(1).sprite;
    EXPECT_EQ(a->referenceCount(), 2u);
    bar->setPercentage(70);
    EXPECT_EQ(b->referenceCount(), 3u);  // held by its state, by the timer and here
    bar.reset();
    EXPECT_EQ(a->referenceCount(), 1u);
    EXPECT_EQ(b->referenceCount(), 1u);
}

TEST_F(ProgressBar, AddProgressBarBuildsARotatedBarTheCallerOwns) {
    engine::RefPtr<ZelProgressTimerMulti> made =
        ZelProgressBar::addProgressBar("B.png", 0, 100, 35, engine::Vec2(300, 200));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->referenceCount(), 1u);  // neither autoreleased nor added anywhere
    EXPECT_EQ(made->getParent(), nullptr);
    EXPECT_EQ(made->getPosition(), engine::Vec2(300, 200));
    EXPECT_EQ(made->getType(), engine::ProgressTimer::Type::Bar);
    EXPECT_FLOAT_EQ(made->getRotation(), 90);
    EXPECT_EQ(made->getBarChangeRate(), engine::Vec2(1, 0));
    EXPECT_EQ(made->getMidpoint(), engine::Vec2(1, 1));
    EXPECT_FLOAT_EQ(made->getPercentage(), 35);
    EXPECT_EQ(made->getStates().size(), 1u);
    // 35 % of the 20-unit width, held to the high edge.
    const engine::Rect shown = made->barRect();
    EXPECT_NEAR(shown.size.width, 7, 1e-4);
    EXPECT_NEAR(shown.getMaxX(), 20, 1e-4);
    EXPECT_NEAR(shown.size.height, 10, 1e-4);
    step();
    EXPECT_EQ(made->referenceCount(), 1u);
}

}  // namespace
