#include <gtest/gtest.h>

#include "engine/base/Engine.h"
#include "engine/platform/GLView.h"

using engine::GLView;
using engine::ResolutionPolicy;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

class GLViewTest : public ::testing::Test {
protected:
    engine::Engine engine_;
};

TEST_F(GLViewTest, DesignSizeIsTheFrameUntilSet) {
    GLView* view = GLView::create("ZuzuridOrodorUviride");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "ZuzuridOrodorUviride");
    EXPECT_EQ(view->getFrameSize(), Size(1024, 768));
    GLView* wide = GLView::createWithRect("w", Rect(0, 0, 2220, 1080));
    EXPECT_EQ(wide->getDesignResolutionSize(), Size(2220, 1080));
    EXPECT_FALSE(wide->hasDesignResolution());
    EXPECT_EQ(wide->convertToGL(Vec2(10, 0)), Vec2(10, 1080));

    wide->setDesignResolutionSize(1024, 768, ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(wide->getDesignResolutionSize(), Size(1024, 768));
    EXPECT_EQ(wide->getFrameSize(), Size(2220, 1080));
    wide->setDesignResolutionSize(0, 768, ResolutionPolicy::SHOW_ALL);  // ignored
    EXPECT_EQ(wide->getResolutionPolicy(), ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(GLView::createWithRect("bad", Rect(0, 0, 0, 10)), nullptr);
}

TEST_F(GLViewTest, PoliciesMapTheFrameOntoTheDesign) {
    struct Case {
        const char* what;
        Size frame;
        ResolutionPolicy policy;
        Size design;    // after the policy
        float sx, sy;
        Rect viewport;  // frame pixels
        Size visible;
        Vec2 topLeftInDesign;  // convertToGL of the frame's (0, 0)
    } cases[] = {
        {"exact fit, same size", {1024, 768}, ResolutionPolicy::EXACT_FIT, {1024, 768}, 1, 1, {0, 0, 1024, 768},
         {1024, 768}, {0, 768}},
        {"exact fit, stretched", {2048, 1536 / 2}, ResolutionPolicy::EXACT_FIT, {1024, 768}, 2, 1,
         {0, 0, 2048, 768}, {1024, 768}, {0, 768}},
        {"show all, wide", {2048, 768}, ResolutionPolicy::SHOW_ALL, {1024, 768}, 1, 1, {512, 0, 1024, 768},
         {1024, 768}, {-512, 768}},
        {"no border, wide", {2048, 768}, ResolutionPolicy::NO_BORDER, {1024, 768}, 2, 2, {0, -384, 2048, 1536},
         {1024, 384}, {0, 576}},
        {"fixed height", {2048, 768}, ResolutionPolicy::FIXED_HEIGHT, {2048, 768}, 1, 1, {0, 0, 2048, 768},
         {2048, 768}, {0, 768}},
        {"fixed width", {512, 768}, ResolutionPolicy::FIXED_WIDTH, {1024, 1536}, 0.5f, 0.5f, {0, 0, 512, 768},
         {1024, 1536}, {0, 1536}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GLView* v = GLView::createWithRect("v", Rect(0, 0, c.frame.width, c.frame.height));
        v->setDesignResolutionSize(1024, 768, c.policy);
        EXPECT_EQ(v->getDesignResolutionSize(), c.design);
        EXPECT_FLOAT_EQ(v->getScaleX(), c.sx);
        EXPECT_FLOAT_EQ(v->getScaleY(), c.sy);
        EXPECT_EQ(v->getViewPortRect(), c.viewport);
        EXPECT_EQ(v->getVisibleSize(), c.visible);
        EXPECT_EQ(v->convertToGL(Vec2(0, 0)), c.topLeftInDesign);
        // Round trip through both conversions.
        const Vec2 p(123, 45);
        const Vec2 back = v->convertToUI(v->convertToGL(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
}

TEST_F(GLViewTest, NoBorderShowsTheMiddleOfTheDesign) {
    GLView* v = GLView::createWithRect("v", Rect(0, 0, 2048, 768));
    v->setDesignResolutionSize(1024, 768, ResolutionPolicy::NO_BORDER);
    EXPECT_EQ(v->getVisibleOrigin(), Vec2(0, 192));
    // The frame's bottom-right pixel corner is the visible area's right edge, bottom.
    EXPECT_EQ(v->convertToGL(Vec2(2048, 768)), Vec2(1024, 192));
}

TEST_F(GLViewTest, ExactFitTouchesLandInDesignUnits) {
    GLView* v = GLView::createWithRect("v", Rect(0, 0, 1920, 1080));
    v->setDesignResolutionSize(1024, 768, ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(v->convertToGL(Vec2(960, 540)), Vec2(512, 384));
    EXPECT_EQ(v->convertToGL(Vec2(0, 1080)), Vec2(0, 0));
    v->setFrameSize(1024, 768);  // the design stays; the scales follow
    EXPECT_EQ(v->getDesignResolutionSize(), Size(1024, 768));
    EXPECT_EQ(v->convertToGL(Vec2(100, 700)), Vec2(100, 68));
}

TEST_F(GLViewTest, ContextAttributesBelongToTheEngine) {
    const engine::GLContextAttrs game{8, 8, 8, 8, 24, 8, 0};
    EXPECT_NE(GLView::getGLContextAttrs(), game);
    GLView::setGLContextAttrs(game);
    EXPECT_EQ(GLView::getGLContextAttrs(), game);
    engine::Engine other;
    EXPECT_EQ(GLView::getGLContextAttrs(), engine::GLContextAttrs{});
}

}  // namespace
