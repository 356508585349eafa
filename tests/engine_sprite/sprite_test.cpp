/*
 * Checks sprites by their state and by the pixels they produce. Textures are made from small
 * images computed texel by texel or written as files into a scratch folder, and sprites are drawn
 * into a render texture that is read back as an image. Texture rectangles count y downwards from
 * the top-left while positions count y upwards, so the helper that reads a pixel converts between
 * the two.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/sprite/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "tests/engine_render/TestSupport.h"

namespace {

using namespace engine;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kNothing{0, 0, 0, 0};

// A colour for every texel, so a misplaced sample shows.
Color4B code(int x, int y) { return Color4B(static_cast<std::uint8_t>(20 + x * 10), static_cast<std::uint8_t>(20 + y * 10), 99, 255); }

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_.service<LogSink>().setEcho(false);
        FileSettings settings;
        // File names such as "dough 1.png" are looked up in this folder, so a test has to write
        // its images there before it creates a sprite by name.
        settings.assetFolders = {assets_.path()};
        settings.writableFolder = writable_.path();
        FileUtils::configure(settings);
    }
    RefPtr<Texture2D> texture(int w, int h, const std::function<Color4B(int, int)>& fn) {
        return Texture2D::make(*test::makeImage(w, h, fn));
    }
    // Draws node alone (its own transform only) into a w x h picture.
    static RefPtr<Image> draw(Node* node, int w, int h, Node* under = nullptr) {
        RenderTexture* rt = RenderTexture::create(w, h);
        rt->begin();
        // Drawn first, so the node's blend function has this picture as its background. Without it
        // the node is drawn onto the empty target.
        if (under != nullptr) rt->visit(under);
        rt->visit(node);
        rt->end();
        return RefPtr<Image>(rt->newImage());
    }
    // Pixel of a picture at design point (x, y).
    static Color4B at(const Image& img, int x, int y) { return test::pixelOf(img, x, img.getHeight() - 1 - y); }

    Engine engine_;
    test::ScratchDir assets_, writable_;
};

TEST_F(SpriteTest, ImageSwapKeepsTheRectangleAndFramesOrEmptySpritesTakeTheirs) {
    test::writeSolidPng(assets_.file("dough 1.png"), 8, 6, kRed);
    test::writeSolidPng(assets_.file("dough 2.png"), 20, 10, kBlue);
    RefPtr<Texture2D> big = texture(20, 10, [](int, int) { return kBlue; });
    struct Case {
        const char* name;
        std::function<Sprite*()> make;
        std::function<void(Sprite&)> change;
        Rect rect;  // expected afterwards
        // Null stands for the texture of "dough 2.png", which is fetched from the cache after the
        // change has been made.
        Texture2D* tex;
    };
    const Case cases[] = {
        {"swap by file name", [] { return Sprite::create("dough 1.png"); },
         [](Sprite& s) { s.setTexture("dough 2.png"); }, Rect(0, 0, 8, 6), nullptr},
        {"swap by texture", [] { return Sprite::create("dough 1.png"); },
         [&](Sprite& s) { s.setTexture(big.get()); }, Rect(0, 0, 8, 6), big.get()},
        {"swap on a sub-rectangle sprite", [] { return Sprite::create("dough 1.png", Rect(1, 2, 5, 3)); },
         [&](Sprite& s) { s.setTexture(big.get()); }, Rect(1, 2, 5, 3), big.get()},
        {"empty sprite takes the image's size", [] { return Sprite::create(); },
         [&](Sprite& s) { s.setTexture(big.get()); }, Rect(0, 0, 20, 10), big.get()},
        {"frame sets texture, rectangle and size", [] { return Sprite::create("dough 1.png"); },
         [&](Sprite& s) { s.setSpriteFrame(SpriteFrame::createWithTexture(big.get(), Rect(2, 1, 7, 4))); },
         Rect(2, 1, 7, 4), big.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* s = c.make();
        ASSERT_NE(s, nullptr);
        // Placed, scaled and turned before the change, so the checks below also show that swapping
        // the image leaves the transform alone.
        s->setPosition(100, 50);
        s->setScale(2);
        s->setRotation(90);
        c.change(*s);
        Texture2D* want = c.tex != nullptr ? c.tex : TextureCache::getInstance()->addImage("dough 2.png");
        EXPECT_EQ(s->getTexture(), want);
        EXPECT_EQ(s->getTextureRect(), c.rect);
        // The size follows the rectangle and not the texture: the sprite made from the 8 x 6 image
        // stays 8 x 6 on a 20 x 10 texture.
        EXPECT_EQ(s->getContentSize(), c.rect.size);
        // Turned a quarter and doubled, the box is the rectangle's height wide.
        const Rect box = s->getBoundingBox();
        // For an 8 x 6 rectangle the box is 2 * 6 = 12 wide and 2 * 8 = 16 high, still centred on
        // (100, 50).
        EXPECT_NEAR(box.size.width, 2 * c.rect.size.height, 1e-3);
        EXPECT_NEAR(box.size.height, 2 * c.rect.size.width, 1e-3);
        EXPECT_NEAR(box.getMidX(), 100, 1e-3);
        EXPECT_NEAR(box.getMidY(), 50, 1e-3);
    }
}

TEST_F(SpriteTest, SubRectangleSpritesShareTheTextureAndShowTheirPart) {
    // code gives red 20 to 170 and green 20 to 130 over this size, so no two texels are equal.
    // Beyond 24 columns or rows the byte would wrap, as 20 + 24 * 10 = 260.
    RefPtr<Texture2D> tex = texture(16, 12, code);
    Sprite* photo = Sprite::createWithTexture(tex.get());
    ASSERT_EQ(photo->getContentSize(), Size(16, 12));
    struct Case {
        Rect rect;  // pixels from the top-left, y down
    };
    const Case cases[] = {{Rect(0, 0, 4, 3)}, {Rect(5, 2, 6, 5)}, {Rect(12, 9, 4, 3)}, {Rect(3, 7, 1, 1)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.origin.x << "," << c.rect.origin.y);
        Sprite* bite = Sprite::createWithTexture(photo->getTexture(), c.rect);
        EXPECT_EQ(bite->getTexture(), tex.get()) << "shared, not copied";
        EXPECT_EQ(bite->getContentSize(), c.rect.size);
        bite->setAnchorPoint(Vec2(0, 0));
        // With its lower left corner at (1, 1) the sprite has an empty border around it, where a
        // drawing that is too large would show.
        bite->setPosition(1, 1);
        RefPtr<Image> img = draw(bite, 20, 20);
        const int w = static_cast<int>(c.rect.size.width), h = static_cast<int>(c.rect.size.height);
        // For the rectangle (5, 2, 6, 5), i = 0 and j = 0 compare design point (1, 5) with texel
        // (5, 2), whose colour is (70, 40, 99).
        const int x0 = static_cast<int>(c.rect.origin.x), y0 = static_cast<int>(c.rect.origin.y);
        // Design row 1 + h - 1 (the top) shows the rectangle's first row.
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) ASSERT_EQ(at(*img, 1 + i, h - j), code(x0 + i, y0 + j)) << i << "," << j;
        EXPECT_EQ(at(*img, 1 + w, 1), kNothing);
        EXPECT_EQ(at(*img, 1, 1 + h), kNothing);
    }
}

TEST_F(SpriteTest, FlipColourOpacityAndBlendShowInTheDrawing) {
    // Top row red, green; bottom row blue, white.
    RefPtr<Texture2D> tex = texture(2, 2, [](int x, int y) { return y == 0 ? (x == 0 ? kRed : kGreen) : (x == 0 ? kBlue : kWhite); });
    RefPtr<Texture2D> blueTex = texture(2, 2, [](int, int) { return kBlue; });
    struct Case {
        const char* name;
        std::function<void(Sprite&)> set;
        bool overBlue;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    // Corner colours are listed as seen, top row first. Colour scales each channel, so white
    // becomes (255, 128, 0). Opacity over nothing lowers alpha to 128 and leaves the colour
    // channels whole. Adding blue turns red into (255, 0, 255), while blue plus blue stops at 255
    // and stays blue.
    const Case cases[] = {
        {"plain", [](Sprite&) {}, false, kRed, kGreen, kBlue, kWhite},
        {"flip x", [](Sprite& s) { s.setFlippedX(true); }, false, kGreen, kRed, kWhite, kBlue},
        {"flip y", [](Sprite& s) { s.setFlippedY(true); }, false, kBlue, kWhite, kRed, kGreen},
        {"flip both", [](Sprite& s) { s.setFlippedX(true); s.setFlippedY(true); }, false, kWhite, kBlue, kGreen, kRed},
        {"colour multiplies", [](Sprite& s) { s.setColor(Color3B(255, 128, 0)); }, false,
         Color4B(255, 0, 0, 255), Color4B(0, 128, 0, 255), Color4B(0, 0, 0, 255), Color4B(255, 128, 0, 255)},
        {"opacity over nothing", [](Sprite& s) { s.setOpacity(128); }, false,
         Color4B(255, 0, 0, 128), Color4B(0, 255, 0, 128), Color4B(0, 0, 255, 128), Color4B(255, 255, 255, 128)},
        {"additive blend over blue", [](Sprite& s) { s.setBlendFunc({BlendFunc::One, BlendFunc::One}); }, true,
         Color4B(255, 0, 255, 255), Color4B(0, 255, 255, 255), kBlue, kWhite},
        {"replacing blend over blue, at half opacity",
         [](Sprite& s) {
             // One and Zero drop the background entirely, so the result equals the case of opacity
             // over nothing although blue lies beneath.
             s.setBlendFunc({BlendFunc::One, BlendFunc::Zero});
             s.setOpacity(128);
         },
         true, Color4B(255, 0, 0, 128), Color4B(0, 255, 0, 128), Color4B(0, 0, 255, 128), Color4B(255, 255, 255, 128)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* s = Sprite::createWithTexture(tex.get());
        s->setPosition(1, 1);  // centred: covers design (0, 0) to (2, 2)
        c.set(*s);
        Sprite* base = nullptr;
        if (c.overBlue) {
            base = Sprite::createWithTexture(blueTex.get());
            base->setPosition(1, 1);
        }
        // base is null unless the case asks for the blue background, and draw then skips it.
        RefPtr<Image> img = draw(s, 2, 2, base);
        EXPECT_EQ(at(*img, 0, 1), c.topLeft);
        EXPECT_EQ(at(*img, 1, 1), c.topRight);
        EXPECT_EQ(at(*img, 0, 0), c.bottomLeft);
        EXPECT_EQ(at(*img, 1, 0), c.bottomRight);
    }
}

}  // namespace
