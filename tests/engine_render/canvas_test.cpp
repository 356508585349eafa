/*
 * Draws small textures into a Canvas and checks single pixels, saved PNG files and, at the end, a
 * hash of a whole frame. Textures come from a function of texel position with y down, while the
 * canvas is addressed with y up, so most expectations depend on that flip. at() does the flip and
 * turns the premultiplied words back into straight colour. The fixture provides the engine and a
 * scratch folder for the saved images.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Texture2D.h"
#include "tests/engine_render/TestSupport.h"

namespace {

using engine::AffineTransform;
using engine::Canvas;
using engine::Color4B;
using engine::DrawStyle;
using engine::Rect;
using engine::RefPtr;
using engine::Texture2D;
using engine::Vec2;

// Opaque red and blue, and the all-zero colour that an untouched canvas pixel reads as.
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kNothing{0, 0, 0, 0};

RefPtr<Texture2D> texture(int w, int h, const std::function<Color4B(int, int)>& fn) {
    return Texture2D::make(*test::makeImage(w, h, fn));
}

// The source rectangle that takes in the full texture, in pixels.
Rect whole(const Texture2D& t) {
    return {0, 0, static_cast<float>(t.getPixelsWide()), static_cast<float>(t.getPixelsHigh())};
}

// Straight colour of the canvas at design point (x, y), y up.
Color4B at(const Canvas& c, int x, int y) {
    // Stored rows run from the top, so design row y is row height - 1 - y. On a canvas 8 high, y =
    // 0 reads row 7.
    const std::uint32_t p = c.pixel(x, c.height() - 1 - y);
    const std::uint32_t a = engine::pixel::alpha(p);
    return {engine::pixel::unpremultiply(engine::pixel::red(p), a), engine::pixel::unpremultiply(engine::pixel::green(p), a),
            engine::pixel::unpremultiply(engine::pixel::blue(p), a), static_cast<std::uint8_t>(a)};
}

// A colour for every texel, so any misplaced sample shows.
Color4B code(int x, int y) { return Color4B(static_cast<std::uint8_t>(20 + x * 20), static_cast<std::uint8_t>(20 + y * 20), 99, 255); }

class CanvasTest : public ::testing::Test {
protected:
    // Runs after engine_ has been built, which Engine::current() relies on.
    void SetUp() override { engine::Engine::current().service<engine::LogSink>().setEcho(false); }
    engine::Engine engine_;
    test::ScratchDir dir_;
};

TEST_F(CanvasTest, TwoToneSpriteIsTheRightWayUpInTheSavedPhoto) {
    // Red on top, blue below, as the file shows it.
    RefPtr<Texture2D> tex = texture(4, 4, [](int, int y) { return y < 2 ? kRed : kBlue; });
    Canvas canvas(10, 8);
    // The 4 x 4 sprite covers x 3 to 6 and y 1 to 4. Its top two rows are red, which puts red at y
    // 3 and 4 and blue at y 1 and 2.
    canvas.drawTexture(*tex, whole(*tex), AffineTransform::translation(3, 1));
    EXPECT_EQ(at(canvas, 3, 4), kRed);
    EXPECT_EQ(at(canvas, 3, 1), kBlue);

    const std::string path = dir_.file("Frankie.png");
    // Saving and loading again also proves that the file keeps the row order and the transparent
    // pixels around the sprite.
    ASSERT_TRUE(canvas.makeImage()->saveToFile(path, true));
    engine::Image photo;
    ASSERT_TRUE(photo.initWithImageFile(path));
    ASSERT_EQ(photo.getWidth(), 10);
    ASSERT_EQ(photo.getHeight(), 8);
    // Design (x, y) is column x, row 7 - y of the file.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool in = x >= 3 && x < 7 && y >= 1 && y < 5;
            const Color4B want = !in ? kNothing : (y >= 3 ? kRed : kBlue);
            EXPECT_EQ(test::pixelOf(photo, x, 7 - y), want) << x << "," << y;
        }
}

TEST_F(CanvasTest, HalfTransparentSpriteGivesStraightAlphaOverNothingAndOverOpaque) {
    RefPtr<Texture2D> white = texture(2, 2, [](int, int) { return Color4B(255, 255, 255, 255); });
    RefPtr<Texture2D> halfRed = texture(2, 2, [](int, int) { return Color4B(255, 0, 0, 128); });
    RefPtr<Texture2D> blue = texture(2, 2, [](int, int) { return kBlue; });
    Canvas canvas(8, 2);
    DrawStyle half;
    // 128 of 255 given as a draw opacity must act like the 128 stored in the texels of halfRed.
    half.opacity = 128;
    canvas.drawTexture(*white, whole(*white), AffineTransform::translation(0, 0), half);  // over nothing
    canvas.drawTexture(*halfRed, whole(*halfRed), AffineTransform::translation(2, 0));    // over nothing
    canvas.drawTexture(*blue, whole(*blue), AffineTransform::translation(4, 0));
    canvas.drawTexture(*white, whole(*white), AffineTransform::translation(4, 0), half);  // over blue
    canvas.drawTexture(*blue, whole(*blue), AffineTransform::translation(6, 0));
    canvas.drawTexture(*halfRed, whole(*halfRed), AffineTransform::translation(6, 0));    // over blue

    const std::string path = dir_.file("Pasta.png");
    ASSERT_TRUE(canvas.makeImage()->saveToFile(path, true));
    engine::Image photo;
    ASSERT_TRUE(photo.initWithImageFile(path));
    // Over nothing the colour stays at full strength and only alpha drops. Darkened values such as
    // 128, 128, 128 would mean that premultiplied data had reached the file.
    EXPECT_EQ(test::pixelOf(photo, 0, 0), Color4B(255, 255, 255, 128));
    EXPECT_EQ(test::pixelOf(photo, 2, 0), Color4B(255, 0, 0, 128));
    // White at 128 over blue: red and green get 128 + 0, and blue gets 128 + 255 * 127 / 255 =
    // 255. Over an opaque pixel alpha stays 255.
    EXPECT_EQ(test::pixelOf(photo, 4, 0), Color4B(128, 128, 255, 255));
    EXPECT_EQ(test::pixelOf(photo, 6, 0), Color4B(128, 0, 127, 255));
}

TEST_F(CanvasTest, SubRectangleIsMeasuredFromTheTopLeft) {
    RefPtr<Texture2D> tex = texture(4, 4, code);
    struct Case {
        const char* name;
        bool flipX, flipY;
        // With a horizontal flip the left edge shows column 3 and the right edge 3 - 2 = 1. Both
        // lie inside the rectangle, so a flip must mirror within the part taken and not within the
        // whole texture.
        int topLeftX, topLeftY, step;  // texel shown at the canvas's top-left, and x step
    };
    const Case cases[] = {
        {"plain", false, false, 1, 2, 1},
        {"flip x", true, false, 3, 2, -1},
        {"flip y", false, true, 1, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(3, 2);
        DrawStyle style;
        style.flipX = c.flipX;
        style.flipY = c.flipY;
        // Takes columns 1 to 3 and rows 2 to 3, which fill the 3 x 2 canvas exactly.
        canvas.drawTexture(*tex, Rect(1, 2, 3, 2), AffineTransform::identity(), style);
        // On a canvas 2 high, y = 1 is the top row and y = 0 the bottom one.
        EXPECT_EQ(at(canvas, 0, 1), code(c.topLeftX, c.topLeftY));
        EXPECT_EQ(at(canvas, 2, 1), code(c.topLeftX + 2 * c.step, c.topLeftY));
        EXPECT_EQ(at(canvas, 0, 0), code(c.topLeftX, c.flipY ? c.topLeftY - 1 : c.topLeftY + 1));
    }
}

TEST_F(CanvasTest, RotationScaleAndFlipLandWhereTheTransformSays) {
    // 4 x 3 blocks of 8 x 8 texels each; block centres are sampled exactly
    // even under bilinear filtering.
    RefPtr<Texture2D> tex = texture(32, 24, [](int x, int y) { return code(x / 8, y / 8); });
    // The right-hand factor is applied first, so each texture is scaled and turned about its own
    // corner and then moved. The offsets keep every block centre on the 100 x 100 canvas.
    const AffineTransform transforms[] = {
        AffineTransform::translation(40, 30) * AffineTransform::rotationClockwise(90),
        AffineTransform::translation(60, 50) * AffineTransform::rotationClockwise(-90),
        AffineTransform::translation(50, 40) * AffineTransform::rotationClockwise(30),
        AffineTransform::translation(70, 70) * AffineTransform::rotationClockwise(180) * AffineTransform::scaling(1.5f, 0.75f),
        AffineTransform::translation(70, 10) * AffineTransform::scaling(-1, 1),
    };
    for (const AffineTransform& m : transforms) {
        Canvas canvas(100, 100);
        canvas.drawTexture(*tex, whole(*tex), m);
        for (int by = 0; by < 3; ++by)
            for (int bx = 0; bx < 4; ++bx) {
                // Block centre in local space: y up, so row by is at height 24 - 8 by - 4.
                const Vec2 p = m.apply(Vec2(bx * 8 + 4.0f, 24 - by * 8 - 4.0f));
                // floor picks the pixel that holds the mapped point. With the last transform, the
                // centre of block 0,0 is (4, 20) in local space and lands at (66, 30). The pixel's
                // own centre may lie a little away from that point, but the sample stays well
                // inside the 8 x 8 block and so sees one colour.
                EXPECT_EQ(at(canvas, static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))), code(bx, by))
                    << "block " << bx << "," << by << " at " << p.x << "," << p.y;
            }
    }
}

TEST_F(CanvasTest, UnscaledRightAnglesSampleNearestOthersBilinear) {
    // A fractional offset alone does not call for blending, and neither does a mirror or a quarter
    // turn. A change of size or any other angle does.
    EXPECT_TRUE(Canvas::samplesNearest(AffineTransform::translation(3.5f, 7)));
    EXPECT_TRUE(Canvas::samplesNearest(AffineTransform::rotationClockwise(90)));
    EXPECT_TRUE(Canvas::samplesNearest(AffineTransform::scaling(-1, 1)));
    EXPECT_FALSE(Canvas::samplesNearest(AffineTransform::scaling(2, 2)));
    EXPECT_FALSE(Canvas::samplesNearest(AffineTransform::rotationClockwise(45)));

    // Scaled by 2, a black | white pair blends in between and holds its edges.
    RefPtr<Texture2D> tex = texture(2, 1, [](int x, int) { return x ? Color4B(255, 255, 255, 255) : Color4B(0, 0, 0, 255); });
    Canvas canvas(4, 2);
    canvas.drawTexture(*tex, whole(*tex), AffineTransform::scaling(2, 2));
    // Pixel centres 0.5 to 3.5 map to texture x 0.25, 0.75, 1.25 and 1.75, and the texel centres
    // are at 0.5 and 1.5. The two middle pixels take a quarter and three quarters of white, 64 and
    // 191. The outer ones lie beyond the centres and hold the edge texel.
    const int expected[] = {0, 64, 191, 255};
    for (int x = 0; x < 4; ++x) {
        const Color4B c = at(canvas, x, 0);
        EXPECT_NEAR(c.r, expected[x], 1) << x;
        // Full alpha on the outer pixels shows that the edges are not blended with transparent
        // surroundings.
        EXPECT_EQ(c.a, 255) << x;
    }
}

TEST_F(CanvasTest, ScaleZeroAndOpacityZeroLeaveNothing) {
    RefPtr<Texture2D> tex = texture(4, 4, [](int, int) { return kRed; });
    Canvas canvas(8, 8);
    // A zero scale on one or both axes makes a transform that cannot be inverted, so there is no
    // way back from pixel to texel, and the draw must simply do nothing.
    canvas.drawTexture(*tex, whole(*tex), AffineTransform::translation(2, 2) * AffineTransform::scaling(0, 0));
    canvas.drawTexture(*tex, whole(*tex), AffineTransform::translation(2, 2) * AffineTransform::scaling(1, 0));
    DrawStyle invisible;
    invisible.opacity = 0;
    canvas.drawTexture(*tex, whole(*tex), AffineTransform::translation(2, 2), invisible);
    // An empty source rectangle, no columns wide, must draw nothing as well.
    canvas.drawTexture(*tex, Rect(0, 0, 0, 4), AffineTransform::translation(2, 2));
    // Compares the raw words of all 64 pixels, so a stray colour under zero alpha would show too.
    for (std::size_t i = 0; i < 64; ++i) EXPECT_EQ(canvas.pixels()[i], 0u);
}

TEST_F(CanvasTest, QuadsFarOffTheTargetOrHugeAreClipped) {
    RefPtr<Texture2D> tex = texture(4, 4, [](int, int) { return kRed; });
    Canvas canvas(8, 8);
    // The first quad lies a thousand million units to the left. The second starts at (4, 4) and is
    // 4e7 wide, so it covers (7, 7) but not (0, 0). Coordinates this large have to be cut to the
    // canvas before pixels are walked, or the loop would be enormous.
    canvas.drawTexture(*tex, whole(*tex), AffineTransform::translation(-1e9f, 5));
    canvas.drawTexture(*tex, whole(*tex), AffineTransform::translation(4, 4) * AffineTransform::scaling(1e7f, 1e7f));
    EXPECT_EQ(at(canvas, 0, 0), kNothing);
    EXPECT_EQ(at(canvas, 7, 7), kRed);
}

TEST_F(CanvasTest, TintOpacityAndAdditiveBlend) {
    RefPtr<Texture2D> white = texture(1, 1, [](int, int) { return Color4B(255, 255, 255, 255); });
    Canvas canvas(3, 1);
    DrawStyle tint;
    tint.color = engine::Color3B(255, 128, 0);
    canvas.drawTexture(*white, whole(*white), AffineTransform::translation(0, 0), tint);
    // 51 is a fifth of 255. The tint's colour is kept, so only alpha should differ from the first
    // pixel.
    tint.opacity = 51;
    canvas.drawTexture(*white, whole(*white), AffineTransform::translation(1, 0), tint);
    DrawStyle red, green;
    red.color = {255, 0, 0};
    green.color = {0, 255, 0};
    // Adding green to the red already there gives yellow, where a normal draw would have replaced
    // the red. Alpha is full before and after.
    green.blend = engine::BlendMode::Additive;
    canvas.drawTexture(*white, whole(*white), AffineTransform::translation(2, 0), red);
    canvas.drawTexture(*white, whole(*white), AffineTransform::translation(2, 0), green);
    EXPECT_EQ(at(canvas, 0, 0), Color4B(255, 128, 0, 255));
    const Color4B faint = at(canvas, 1, 0);
    EXPECT_EQ(faint.r, 255);
    // Premultiplied, 128 at alpha 51 is 25.6 and has to be stored as a whole number. Each stored
    // level is worth 5 after dividing by alpha, so 25 reads back as 125 and 26 as 130.
    EXPECT_NEAR(faint.g, 128, 3);
    EXPECT_EQ(faint.b, 0);
    EXPECT_EQ(faint.a, 51);
    EXPECT_EQ(at(canvas, 2, 0), Color4B(255, 255, 0, 255));
}

TEST_F(CanvasTest, ClipRectangleAndSolidFills) {
    Canvas canvas(8, 8);
    canvas.clear(Color4B(255, 255, 255, 255));
    // Covers x 2 to 4 and y 1 to 4, measured from the bottom. The fill asks for the whole canvas,
    // so any black outside this area would have escaped the clip.
    canvas.setClipRect(Rect(2, 1, 3, 4));
    canvas.fillRect(Rect(0, 0, 8, 8), AffineTransform::identity(), Color4B(0, 0, 0, 255));
    // Without this the later fade would stop at the clip and leave (7, 7) white.
    canvas.clearClipRect();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool in = x >= 2 && x < 5 && y >= 1 && y < 5;
            EXPECT_EQ(at(canvas, x, y), in ? Color4B(0, 0, 0, 255) : Color4B(255, 255, 255, 255)) << x << "," << y;
        }
    // Half-way through a fade to black.
    canvas.fillRect(Rect(0, 0, 8, 8), AffineTransform::identity(), Color4B(0, 0, 0, 128));
    // White under black at 128 keeps 127 of 255.
    EXPECT_EQ(at(canvas, 7, 7), Color4B(127, 127, 127, 255));
}

TEST_F(CanvasTest, ConvexPolygonDrawsPartOfTheQuad) {
    RefPtr<Texture2D> tex = texture(4, 4, code);
    Canvas canvas(4, 4);
    // The lower half, as a bar filled half-way up.
    const Vec2 lower[] = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    // The corners are in the quad's local space, with y up, and the image is cut there and not
    // squeezed: the part shown keeps the texels it has in a full draw.
    canvas.drawTexturePolygon(*tex, whole(*tex), AffineTransform::identity(), lower, 4);
    // y = 1 on a canvas 4 high is row 2 from the top, so texel row 2 must show. y = 2 lies just
    // above the cut.
    EXPECT_EQ(at(canvas, 1, 1), code(1, 2));
    EXPECT_EQ(at(canvas, 1, 2), kNothing);
}

TEST_F(CanvasTest, ClearColourWithZeroAlphaKeepsItsColourInTheImage) {
    Canvas canvas(2, 2);
    // A premultiplied pixel with zero alpha has no colour left in it, so the white must reach the
    // image some other way than through the pixel words.
    canvas.clear(engine::Color4F(1, 1, 1, 0));
    RefPtr<Texture2D> red = texture(1, 1, [](int, int) { return kRed; });
    canvas.drawTexture(*red, whole(*red), AffineTransform::identity());
    engine::Image img;
    canvas.readImage(img);
    EXPECT_EQ(test::pixelOf(img, 1, 0), Color4B(255, 255, 255, 0));
    // The 1 x 1 red square sits at the design origin, the bottom left, which is row 1 of the 2 x 2
    // image. The other pixels read as transparent white.
    EXPECT_EQ(test::pixelOf(img, 0, 1), kRed);
}

// Premultiplied art that needs no floating point: a blob with a soft edge
// two texels wide, a shade from top to bottom and a little grain.
RefPtr<Texture2D> blobArt(int w, int h, std::mt19937& rng, bool opaque) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    // Declarators are evaluated from left to right, so the three draws have a fixed order. The
    // ranges are 60 to 249 for red and green and 20 to 199 for blue.
    const std::uint32_t r0 = 60 + rng() % 190, g0 = 60 + rng() % 190, b0 = 20 + rng() % 180;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance from the middle, 256 at the edge of the ellipse.
            const long dx = (2L * x + 1 - w) * 256 / w, dy = (2L * y + 1 - h) * 256 / h;
            // Squared distances avoid a square root. Alpha is 255 up to 232 and falls to 0 at 256:
            // a squared distance of 59680, midway between 53824 and 65536, gives 255 * 5856 /
            // 11712 = 127.
            const long d2 = dx * dx + dy * dy, inner = 232L * 232L, outer = 256L * 256L;
            const std::uint32_t a = opaque || d2 <= inner ? 255
                                    : d2 >= outer         ? 0
                                                          : static_cast<std::uint32_t>(255 * (outer - d2) / (outer - inner));
            // Brightest at the top: for h = 100, row 0 gets 255 and row 50 gets 180 + 37 = 217.
            const std::uint32_t shade = 180 + 75 * static_cast<std::uint32_t>(h - y) / static_cast<std::uint32_t>(h);
            auto ch = [&](std::uint32_t c) { return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, c * shade / 255 + rng() % 5)); };
            const std::uint8_t r = ch(r0), g = ch(g0), b = ch(b0);  // in this order: one draw each
            // Grain is drawn for transparent texels too, so the number of draws depends only on w
            // and h and later textures do not shift when the edge formula changes.
            px[static_cast<std::size_t>(y) * w + x] = engine::pixel::premultiply(r, g, b, static_cast<std::uint8_t>(a));
        }
    return Texture2D::make(w, h, std::move(px));
}

// Folds every pixel into one number, row by row. It works on whole 32-bit words, so the byte order
// of the machine does not matter.
std::uint64_t frameHash(const Canvas& c) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the words
    for (int i = 0; i < c.width() * c.height(); ++i) {
        h ^= c.pixels()[i];
        h *= 1099511628211ull;
    }
    return h;
}

TEST_F(CanvasTest, AFrameOfEveryKindOfQuadKeepsItsPicture) {
    // A background and sprites unscaled, flipped, scaled along their rows
    // (by less and more than one texel a pixel), squashed, turned and
    // turned and scaled, at full and part opacity, tinted and added. The
    // hash was taken from the renderer before its faster loops; any change
    // of a single level in any pixel changes it. Coefficients are exact
    // floats (no sine or cosine), so no maths library enters the picture.
    std::mt19937 rng(2024);
    Canvas canvas(320, 240);
    canvas.clear();
    RefPtr<Texture2D> background = blobArt(320, 240, rng, true);
    // Drawn first and fully opaque, so every later quad blends with real colours instead of an
    // empty canvas.
    canvas.drawTexture(*background, whole(*background), AffineTransform::identity());
    struct Placed {
        float a, b, c, d;
        std::uint8_t opacity;
        engine::Color3B tint;
        engine::BlendMode blend;
        bool flipX;
    };
    const engine::Color3B white = engine::Color3B::white(), orange{255, 160, 40};
    const Placed placed[] = {
        {1, 0, 0, 1, 255, white, engine::BlendMode::Normal, false},
        {1, 0, 0, 1, 180, white, engine::BlendMode::Normal, true},
        {1.375f, 0, 0, 1, 255, white, engine::BlendMode::Normal, false},
        {0.625f, 0, 0, 0.75f, 255, white, engine::BlendMode::Normal, false},
        {1.25f, 0, 0, 0.8125f, 180, orange, engine::BlendMode::Normal, false},
        {0.8f, 0.6f, -0.6f, 0.8f, 255, white, engine::BlendMode::Normal, false},
        {0.28f, -0.96f, 0.96f, 0.28f, 180, white, engine::BlendMode::Normal, false},
        {-0.6f, 0.8f, -0.8f, -0.6f, 255, orange, engine::BlendMode::Normal, false},
        {0.96f, 0.42f, -0.35f, 0.8f, 255, white, engine::BlendMode::Normal, true},
        {0.7f, -0.7f, 0.7f, 0.7f, 255, white, engine::BlendMode::Additive, false},
        {1, 0, 0, 1.5f, 255, white, engine::BlendMode::Additive, false},
        {0.5f, 0.866f, -0.866f, 0.5f, 120, orange, engine::BlendMode::Additive, false},
    };
    // Three rounds of 12 rows make 36 sprites, each with a new size, picture and place.
    for (int round = 0; round < 3; ++round)
        for (const Placed& p : placed) {
            // Width is 24 to 133 and height 24 to 113. These draws, those inside blobArt and the
            // four for the offset share one generator, so changing their order or number changes
            // everything drawn after them.
            const int w = 24 + static_cast<int>(rng() % 110);
            const int h = 24 + static_cast<int>(rng() % 90);
            RefPtr<Texture2D> art = blobArt(w, h, rng, false);
            AffineTransform m;
            m.a = p.a;
            m.b = p.b;
            m.c = p.c;
            m.d = p.d;
            // One draw per statement keeps the order certain. The offset moves in quarter pixels,
            // which floats hold exactly, and near the right or top edge a sprite can hang over the
            // canvas and be clipped.
            m.tx = static_cast<float>(rng() % 300);
            m.tx += static_cast<float>(rng() % 4) * 0.25f;
            m.ty = static_cast<float>(rng() % 220);
            m.ty += static_cast<float>(rng() % 4) * 0.25f;
            DrawStyle style;
            style.opacity = p.opacity;
            style.color = p.tint;
            style.blend = p.blend;
            style.flipX = p.flipX;
            canvas.drawTexture(*art, whole(*art), m, style);
        }
    // On a mismatch the message prints the new hash in hexadecimal, the form used here.
    EXPECT_EQ(frameHash(canvas), 0xde0e09dca3a69125ull) << std::hex << frameHash(canvas);
}

}  // namespace
