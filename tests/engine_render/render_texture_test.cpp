/*
 * Draws nodes and scenes into render textures, reads the result back as an Image or a saved PNG,
 * and compares single pixels with values worked out by hand. A drawing pass runs from begin() or
 * beginWithClear() through visit() to end(), and only then is a picture taken. The fixture
 * supplies small sprites of known colour and holds their textures for the length of a test. Two
 * tests leave the render texture aside: one drives the Director through a fade, the other
 * composites a group on a bare Canvas.
 */
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/CanvasRenderContext.h"
#include "engine/render/Image.h"
#include "engine/render/PixelOps.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"
#include "engine/sprite/Sprite.h"
#include "tests/engine_render/TestSupport.h"

namespace {

using namespace engine;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kNothing{0, 0, 0, 0};

class RenderTextureTest : public ::testing::Test {
protected:
    void SetUp() override { engine_.service<LogSink>().setEcho(false); }

    // 4 x 4: red on top, blue below.
    Sprite* twoTone() {
        // The texture is built on the first call and shared by later ones, while the sprite is new
        // each time.
        if (!twoTone_)
            twoTone_ = Texture2D::make(*test::makeImage(4, 4, [](int, int y) { return y < 2 ? kRed : kBlue; }));
        return Sprite::createWithTexture(twoTone_.get());
    }
    // Every call adds a texture, even for a colour used before. The list holds a reference to each
    // until the fixture goes, so a sprite's texture outlives the drawing.
    Sprite* solid(Color4B c, int w = 4, int h = 4) {
        textures_.push_back(Texture2D::make(*test::makeImage(w, h, [c](int, int) { return c; })));
        return Sprite::createWithTexture(textures_.back().get());
    }
    // Pixel of the picture at design point (x, y).
    static Color4B at(const Image& img, int x, int y) { return test::pixelOf(img, x, img.getHeight() - 1 - y); }
    // A picture shows the target as it was when taken, so the tests take another after each
    // further pass.
    static RefPtr<Image> photo(RenderTexture* rt) { return RefPtr<Image>(rt->newImage()); }

    // Declared first, so it is built before the textures and the scratch folder and destroyed
    // after them.
    Engine engine_;
    RefPtr<Texture2D> twoTone_;
    std::vector<RefPtr<Texture2D>> textures_;
    test::ScratchDir dir_;
};

TEST_F(RenderTextureTest, StartsClearedAndBeginKeepsOrClearsAsAsked) {
    RenderTexture* rt = RenderTexture::create(16, 8);
    ASSERT_NE(rt, nullptr);
    // A pass that draws nothing must leave the new target clear.
    rt->begin();
    rt->end();
    RefPtr<Image> img = photo(rt);
    EXPECT_EQ(img->getWidth(), 16);
    EXPECT_EQ(img->getHeight(), 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) ASSERT_EQ(at(*img, x, y), kNothing);

    // White with alpha 0: the colour must survive in the picture although the pixel is clear,
    // which is why the check below expects 255, 255, 255, 0 and not four zeros.
    rt->beginWithClear(1, 1, 1, 0);
    Sprite* s = solid(kRed);
    // A 4 x 4 sprite centred on (2, 2) covers 0 to 3 both ways, so (1, 1) is inside and (10, 5) is
    // outside.
    s->setPosition(2, 2);
    rt->visit(s);
    rt->end();
    img = photo(rt);
    EXPECT_EQ(at(*img, 10, 5), Color4B(255, 255, 255, 0));
    EXPECT_EQ(at(*img, 1, 1), kRed);
    EXPECT_EQ(rt->getContentSize(), Size(16, 8));
}

TEST_F(RenderTextureTest, RunningSceneIsDrawnWithItsOwnSquashAndTheRightWayUp) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Sprite* s = twoTone();
    // Far above the centre row 384, so that the squash moves the sprite by about 47 rows and a
    // lost scale shows at once.
    s->setPosition(512, 700);
    layer->addChild(s);
    scene->setScaleY(0.85f);  // about the centre, as the banner handling does

    RenderTexture* rt = RenderTexture::create(1024, 768);
    // The target's own position must have no effect on what is drawn into it; the expected rows
    // below leave it out.
    rt->setPosition(512, 384);
    rt->begin();
    rt->visit(scene);
    rt->end();
    RefPtr<Image> img = photo(rt);
    // 384 + (700 - 384) * 0.85 = 652.6; the sprite spans 650.9 to 654.3,
    // red from 652.6 up.
    EXPECT_EQ(at(*img, 512, 653), kRed);
    EXPECT_EQ(at(*img, 512, 651), kBlue);
    // Where the sprite would be without the scene's scale.
    EXPECT_EQ(at(*img, 512, 700), kNothing);
    EXPECT_EQ(at(*img, 512, 657), kNothing);

    // Saved with alpha, the file's row 767 - y holds design row y.
    const std::string path = dir_.file("Burger.png");
    ASSERT_TRUE(rt->saveToFile(path, true));
    Image file;
    // Decoding the file again checks the encoder and the row order together: design row 653 must
    // be file row 114, counted from the top.
    ASSERT_TRUE(file.initWithImageFile(path));
    EXPECT_TRUE(file.hasAlpha());
    EXPECT_EQ(test::pixelOf(file, 512, 767 - 653), kRed);
    EXPECT_EQ(test::pixelOf(file, 512, 767 - 651), kBlue);
    EXPECT_EQ(test::pixelOf(file, 0, 0), kNothing);
}

TEST_F(RenderTextureTest, ALoneNodeUsesOnlyItsOwnTransform) {
    Layer* board = Layer::create();
    board->setPosition(300, 200);
    Sprite* piece = solid(kRed, 10, 6);
    piece->setPosition(40, 30);
    // Turned about (40, 30), the piece covers x 37 to 43 and y 25 to 35. Unturned it would cover x
    // 35 to 45 and y 27 to 33, so (42, 34) is red only if the rotation applies, and (44, 30) is
    // clear only if it does.
    piece->setRotation(90);  // clockwise: now 6 wide, 10 high
    board->addChild(piece);

    RenderTexture* rt = RenderTexture::create(1024, 768);
    rt->beginWithClear(1, 1, 1, 0);
    rt->visit(piece);
    rt->end();
    RefPtr<Image> img = photo(rt);
    EXPECT_EQ(at(*img, 40, 30), kRed);
    EXPECT_EQ(at(*img, 42, 34), kRed);
    EXPECT_EQ(at(*img, 44, 30).a, 0);
    // 300 + 40 and 200 + 30: where the piece would land if its parent's transform were included.
    EXPECT_EQ(at(*img, 340, 230).a, 0) << "the board's offset must not apply";
}

// Four ways to be invisible: a hidden parent, a hidden node, a scale of zero and an opacity of
// zero.
TEST_F(RenderTextureTest, HiddenAndScaleZeroNodesLeaveNothing) {
    Scene* scene = Scene::create();
    Layer* hiddenLayer = Layer::create();
    hiddenLayer->setVisible(false);
    Sprite* underHidden = solid(kRed);
    underHidden->setPosition(10, 10);
    hiddenLayer->addChild(underHidden);
    scene->addChild(hiddenLayer);
    Sprite* hidden = solid(kRed);
    hidden->setPosition(20, 20);
    hidden->setVisible(false);
    scene->addChild(hidden);
    Sprite* flat = solid(kRed);
    flat->setPosition(30, 30);
    // A zero scale squeezes the quad to a point and gives a transform without an inverse, so the
    // drawing code has to cope with it.
    flat->setScale(0);
    scene->addChild(flat);
    Sprite* clear = solid(kRed);
    clear->setPosition(40, 40);
    clear->setOpacity(0);
    scene->addChild(clear);

    RenderTexture* rt = RenderTexture::create(64, 64);
    rt->begin();
    rt->visit(scene);
    // Visited directly as well, since a hidden node must stay hidden when it is the root of the
    // visit.
    rt->visit(hidden);
    rt->end();
    RefPtr<Image> img = photo(rt);
    // Checks raw bytes and not just alpha, so a colour left behind in a clear pixel fails too.
    for (std::uint8_t b : img->getData()) ASSERT_EQ(b, 0);
}

TEST_F(RenderTextureTest, HalfTransparentSpriteSavesStraightAlphaAndRgbDropsIt) {
    Sprite* base = solid(kBlue);
    // The blue sprite covers x 6 to 10 and the lone white one x 0 to 4, so the two cases don't
    // touch.
    base->setPosition(8, 2);
    Sprite* overBase = solid(Color4B(255, 255, 255, 255));
    overBase->setPosition(8, 2);
    overBase->setOpacity(128);
    Sprite* overNothing = solid(Color4B(255, 255, 255, 255));
    overNothing->setPosition(2, 2);
    overNothing->setOpacity(128);

    RenderTexture* rt = RenderTexture::create(12, 4);
    rt->begin();
    rt->visit(base);
    rt->visit(overBase);
    rt->visit(overNothing);
    rt->end();

    const std::string rgba = dir_.file("Pizza.png"), rgb = dir_.file("share.png");
    ASSERT_TRUE(rt->saveToFile(rgba, true));
    ASSERT_TRUE(rt->saveToFile(rgb, false));
    Image a, b;
    ASSERT_TRUE(a.initWithImageFile(rgba));
    ASSERT_TRUE(b.initWithImageFile(rgb));
    // The half-covered pixel must come out as full white with alpha 128, not as the darkened 128,
    // 128, 128 of premultiplied storage.
    EXPECT_EQ(test::pixelOf(a, 2, 2), Color4B(255, 255, 255, 128));
    // White at 128/255 over blue: red and green are 128, blue is 128 + 127 = 255, and the opaque
    // ground keeps alpha at 255.
    EXPECT_EQ(test::pixelOf(a, 8, 2), Color4B(128, 128, 255, 255));
    EXPECT_FALSE(b.hasAlpha());
    // Without alpha the straight colour is written as it is; it is not blended onto black.
    EXPECT_EQ(test::pixelOf(b, 2, 2), Color4B(255, 255, 255, 255));
    EXPECT_EQ(test::pixelOf(b, 8, 2), Color4B(128, 128, 255, 255));
}

TEST_F(RenderTextureTest, FadeTransitionIsBlackHalfWay) {
    Director* director = Director::getInstance();
    Scene* first = Scene::create();
    Sprite* white = solid(Color4B(255, 255, 255, 255), 1024, 768);
    white->setPosition(512, 384);
    first->addChild(white);
    director->runWithScene(first);
    director->mainLoop(0);

    Scene* second = Scene::create();
    Sprite* red = solid(kRed, 1024, 768);
    red->setPosition(512, 384);
    second->addChild(red);
    TransitionFade* fade = TransitionFade::create(0.1f, second);
    // Holds a reference of its own, so that fade can still be compared and asked for its progress
    // whatever the director does with it.
    RefPtr<TransitionFade> keep(fade);
    director->replaceScene(fade);
    // The new scene need not be running at once, so the loop gives it up to five frames and stops
    // at the first that shows it.
    for (int i = 0; i < 5 && director->getRunningScene() != fade; ++i) director->mainLoop(10'000);
    ASSERT_EQ(director->getRunningScene(), fade);

    Canvas canvas(1024, 768);
    // The loop counts in microseconds: 20'000 of the fade's 100'000 is 0.2. The old scene goes
    // dark over the first half, so it stands at 1 - 0.2 * 2 = 60 %.
    director->mainLoop(20'000);
    ASSERT_NEAR(fade->progress(), 0.2f, 1e-6);
    drawScene(director->getRunningScene(), canvas);
    EXPECT_EQ(canvas.pixel(100, 100), 0xFF999999u) << "white at 60 %";  // 255 * 0.6 = 153

    director->mainLoop(30'000);
    ASSERT_NEAR(fade->progress(), 0.5f, 1e-6);
    drawScene(director->getRunningScene(), canvas);
    // A step of 997 samples 789 of the 786432 pixels; being odd, it shares no factor with the
    // width 1024, so the samples wander over the columns.
    for (std::size_t i = 0; i < static_cast<std::size_t>(1024 * 768); i += 997)
        ASSERT_EQ(canvas.pixels()[i], 0xFF000000u) << i;
}

TEST_F(RenderTextureTest, CrossFadeGroupsCompositeAtTheirAlpha) {
    Canvas canvas(4, 4);
    CanvasRenderContext ctx(canvas);
    DrawState plain;
    ctx.fillRect(Rect(0, 0, 4, 4), Color4F(0, 0, 1, 1), plain);
    ctx.beginGroup();
    ctx.fillRect(Rect(0, 0, 4, 4), Color4F(1, 0, 0, 1), plain);
    // What was drawn since beginGroup() is laid over the blue as one picture: red 255 * 0.5 rounds
    // to 128, and blue keeps 255 - 128 = 127.
    ctx.endGroup(0.5f);
    EXPECT_EQ(canvas.pixel(1, 1), pixel::pack(128, 0, 127, 255));
}

// A mask drawn with (one, zero) replaces what was there, transparency
// included; a texture drawn over it with (target alpha, zero) keeps only as
// much of itself as the mask was opaque. Unscaled quads take the blit path,
// doubled ones the bilinear one.
TEST_F(RenderTextureTest, AMaskReplacesTheGroundAndATextureShowsThroughItsAlpha) {
    constexpr Color4B kWhite{255, 255, 255, 255}, kHalfWhite{255, 255, 255, 128}, kGreen{0, 255, 0, 255};
    // Columns of the mask, two texels each: opaque, half, clear, opaque green.
    const Color4B columns[] = {kWhite, kHalfWhite, kNothing, kGreen};
    for (int scale : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        const int w = 8 * scale, h = 4 * scale;
        textures_.push_back(
            Texture2D::make(*test::makeImage(8, 4, [&](int x, int) { return columns[x / 2]; })));
        Sprite* mask = Sprite::createWithTexture(textures_.back().get());
        mask->setScale(static_cast<float>(scale));
        mask->setPosition(w / 2.0f, h / 2.0f);
        mask->setBlendFunc({BlendFunc::One, BlendFunc::Zero});
        // Opaque and as large as the target, so any blue left after the mask shows that the mask
        // blended instead of replacing.
        Sprite* ground = solid(kBlue, w, h);
        ground->setPosition(w / 2.0f, h / 2.0f);

        RenderTexture* rt = RenderTexture::create(w, h);
        rt->begin();
        rt->visit(ground);
        rt->visit(mask);
        rt->end();
        RefPtr<Image> masked = photo(rt);
        // Away from the column edges, where bilinear sampling mixes two columns.
        auto middle = [&](int column) { return (2 * column + 1) * scale; };
        // At scale 2, column 1 covers pixels 4 to 7 and middle(1) is 6; at scale 1 it covers 2 and
        // 3 and middle(1) is 3.
        EXPECT_EQ(at(*masked, middle(0), h / 2), kWhite);
        EXPECT_EQ(at(*masked, middle(1), h / 2), kHalfWhite);
        EXPECT_EQ(at(*masked, middle(2), h / 2), kNothing) << "the blue ground is gone";
        EXPECT_EQ(at(*masked, middle(3), h / 2), kGreen);

        Sprite* texture = solid(kRed, 8, 4);
        texture->setScale(static_cast<float>(scale));
        texture->setPosition(w / 2.0f, h / 2.0f);
        texture->setBlendFunc({BlendFunc::DstAlpha, BlendFunc::Zero});
        // Plain begin() keeps the mask from the pass before; a clearing one would wipe the alpha
        // this pass reads.
        rt->begin();
        rt->visit(texture);
        rt->end();
        RefPtr<Image> cut = photo(rt);
        EXPECT_EQ(at(*cut, middle(0), h / 2), kRed);
        EXPECT_EQ(at(*cut, middle(1), h / 2), Color4B(255, 0, 0, 128));
        EXPECT_EQ(at(*cut, middle(2), h / 2), kNothing);
        // Only the alpha of the green column counts; its colour is multiplied by zero and must not
        // tint the red.
        EXPECT_EQ(at(*cut, middle(3), h / 2), kRed);
    }
}

}  // namespace
