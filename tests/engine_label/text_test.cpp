/*
 * Checks how text is measured and turned into textures: which font file a family resolves to, how
 * sizes are rounded, and how lines break and align inside a box. The expected values come from the
 * renderer's own line width and line height or from a second measurement, so few absolute numbers
 * depend on the font. Where position matters, a texture is rendered and the bounds of its inked
 * pixels are compared. Each test has its own engine and asset folder, and is skipped if the
 * fallback font is absent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/label/FontLibrary.h"
#include "engine/label/TextRenderer.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileUtils.h"
#include "tests/engine_render/TestSupport.h"

namespace {

using engine::FontSpec;
using engine::Size;
using engine::TextBox;
using engine::TextHAlignment;
using engine::TextRenderer;
using engine::TextVAlignment;

// Built during static initialisation, before any fixture has created its engine, so making a
// FontSpec must not need one.
const FontSpec kPrivacy = FontSpec::system("Arial Rounded MT Bold", 40, true);

// The bounds start inverted, with huge minimums and maximums of -1, so the first inked pixel
// replaces all four. A texture without ink keeps right at -1.
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive, rows from the top
};

// Scans every pixel and counts any alpha above zero, so the faint smoothed edges of the letters
// belong to the bounds too.
Ink inkOf(const engine::Texture2D& t) {
    Ink ink;
    for (int y = 0; y < t.getPixelsHigh(); ++y)
        for (int x = 0; x < t.getPixelsWide(); ++x)
            if (engine::pixel::alpha(t.pixelAt(x, y)) > 0) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        log().setEcho(false);
        engine::FileSettings settings;
        settings.assetFolders = {assets_.path()};
        settings.writableFolder = assets_.path();
        // Points file lookups at the empty scratch folder, so a font file exists there only if the
        // test copies it in.
        engine::FileUtils::configure(settings);
        if (engine::FontLibrary::getInstance().resolveSystemFont(engine::kFallbackFamily, false).empty())
            GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    }
    engine::LogSink& log() { return engine::Engine::current().service<engine::LogSink>(); }
    // Returns the height unrounded. Tests round up after multiplying, as the renderer does.
    float lineHeight(const FontSpec& f) { return TextRenderer::metrics(f).lineHeight; }

    engine::Engine engine_;
    test::ScratchDir assets_;
};

TEST_F(TextTest, FamiliesResolveThroughFontconfigAndFallBackToDejaVuSans) {
    auto& fonts = engine::FontLibrary::getInstance();
    const std::string regular = fonts.resolveSystemFont("DejaVu Sans", false);
    const std::string bold = fonts.resolveSystemFont("DejaVu Sans", true);
    EXPECT_EQ(std::filesystem::path(regular).filename(), "DejaVuSans.ttf");
    EXPECT_EQ(std::filesystem::path(bold).filename(), "DejaVuSans-Bold.ttf");
    const std::string requested = fonts.resolveSystemFont("Arial Rounded MT Bold", true);
    // No log entry for the family means that it was found and no fallback took place, so the rest
    // of the test would have nothing to check.
    if (log().count("Arial Rounded MT Bold") == 0) GTEST_SKIP() << "the requested font is installed here";
    EXPECT_EQ(requested, bold);
    fonts.resolveSystemFont("Arial Rounded MT Bold", true);
    // The family has now been resolved twice but logged once, so a label redrawn often does not
    // flood the log.
    EXPECT_EQ(log().count("Arial Rounded MT Bold"), 1u);
}

TEST_F(TextTest, MetricsAreTheSameForTheSameFontFile) {
    const Size size = TextRenderer::measure("Privacy Policy", kPrivacy);
    EXPECT_EQ(size, TextRenderer::measure("Privacy Policy", kPrivacy));
    // A new engine opens the font afresh and measures the same.
    {
        engine::Engine other;
        EXPECT_EQ(TextRenderer::measure("Privacy Policy", kPrivacy), size);
    }
    // The same file given as an asset font measures the same as the system font.
    std::filesystem::copy_file(engine::FontLibrary::getInstance().resolveSystemFont("DejaVu Sans", false),
                               assets_.file("CHEESEBU.TTF"));
    EXPECT_EQ(TextRenderer::measure("00:10", FontSpec::file("CHEESEBU.TTF", 30)),
              TextRenderer::measure("00:10", FontSpec::system("DejaVu Sans", 30)));

    // Measured sizes are the exact line metrics rounded up to whole pixels, so the last partial
    // row or column is not cut off.
    EXPECT_EQ(size.height, std::ceil(lineHeight(kPrivacy)));
    EXPECT_EQ(size.width, std::ceil(TextRenderer::lineWidth("Privacy Policy", kPrivacy)));
    // A loose range that catches a wrong scale or an ignored font size without depending on exact
    // glyph widths.
    EXPECT_GT(size.width, 250);
    EXPECT_LT(size.width, 400);
    EXPECT_GT(size.width, TextRenderer::measure("Privacy Policy", FontSpec::system("DejaVu Sans", 40)).width)
        << "bold is wider";
}

TEST_F(TextTest, TextureIsWhiteCoverageOfTheMeasuredSize) {
    engine::RefPtr<engine::Texture2D> t = TextRenderer::render("sec", FontSpec::system("Arial Rounded MT Bold", 30));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->getContentSize(), TextRenderer::measure("sec", FontSpec::system("Arial Rounded MT Bold", 30)));
    int inked = 0;
    for (int y = 0; y < t->getPixelsHigh(); ++y)
        for (int x = 0; x < t->getPixelsWide(); ++x) {
            const std::uint32_t p = t->pixelAt(x, y);
            const std::uint32_t a = engine::pixel::alpha(p);
            // All four channels must equal the alpha, which is white premultiplied by coverage: a
            // half-covered pixel holds 128 in each. Tinting can then multiply the texture by any
            // colour.
            ASSERT_EQ(p, engine::pixel::pack(a, a, a, a));
            inked += a > 128;
        }
    EXPECT_GT(inked, 100);
    const Ink ink = inkOf(*t);
    EXPECT_LE(ink.left, 3);
    // The ink must reach one of the last four columns; in a texture 40 wide that means column 36
    // or later. Together with the left check, this shows that the measured width fits the text
    // without a wide margin.
    EXPECT_GE(ink.right, t->getPixelsWide() - 4);
}

TEST_F(TextTest, AlignmentPlacesTheTextInsideTheBox) {
    const FontSpec font = FontSpec::system("DejaVu Sans", 25);
    const float width = std::ceil(TextRenderer::lineWidth("Hi", font));
    const float height = lineHeight(font);
    // Renders the same word in a 200 by 100 box and returns its ink bounds, so that results differ
    // by alignment alone.
    auto inkAt = [&](TextHAlignment h, TextVAlignment v) {
        engine::RefPtr<engine::Texture2D> t = TextRenderer::render("Hi", font, TextBox{Size(200, 100), h, v});
        EXPECT_EQ(t->getPixelsWide(), 200);
        EXPECT_EQ(t->getPixelsHigh(), 100);
        return inkOf(*t);
    };
    // The top-left placement is the reference. Comparing shifts from it cancels the blank space
    // around the glyphs, which is the same in each case.
    const Ink home = inkAt(TextHAlignment::Left, TextVAlignment::Top);
    EXPECT_LE(home.left, 4);
    EXPECT_LE(home.top, 10);
    // The expected shift is the free space, or half of it when centred. If the word were 24 wide,
    // centring would move it by (200 - 24) / 2 = 88 and right alignment by 176.
    const struct {
        TextHAlignment h;
        TextVAlignment v;
        float dx, dy;
    } cases[] = {
        {TextHAlignment::Center, TextVAlignment::Top, (200 - width) / 2, 0},
        {TextHAlignment::Right, TextVAlignment::Top, 200 - width, 0},
        {TextHAlignment::Left, TextVAlignment::Center, 0, (100 - height) / 2},
        {TextHAlignment::Right, TextVAlignment::Bottom, 200 - width, 100 - height},
    };
    for (const auto& c : cases) {
        const Ink ink = inkAt(c.h, c.v);
        // One pixel of tolerance allows for the text being placed on whole pixels while the
        // expected shift may be fractional.
        EXPECT_NEAR(ink.left - home.left, c.dx, 1.0) << int(c.h) << "," << int(c.v);
        EXPECT_NEAR(ink.top - home.top, c.dy, 1.0) << int(c.h) << "," << int(c.v);
    }
}

TEST_F(TextTest, LinesBreakAtNewlinesAndWrapToTheWidth) {
    const FontSpec font = FontSpec::system("DejaVu Sans", 20);
    const float line = lineHeight(font);
    // The sum is rounded, not each line: with a line height of 23.3 two lines take 47 pixels, not
    // 48.
    EXPECT_EQ(TextRenderer::measure("one\ntwo", font).height, std::ceil(2 * line));
    EXPECT_EQ(TextRenderer::measure("one\ntwo", font).width, std::ceil(TextRenderer::lineWidth("one", font)) >
                                                                     std::ceil(TextRenderer::lineWidth("two", font))
                                                                 ? std::ceil(TextRenderer::lineWidth("one", font))
                                                                 : std::ceil(TextRenderer::lineWidth("two", font)));

    // Just too narrow for the last word.
    const float box = TextRenderer::lineWidth("Do you want to", font) + 1;
    const Size wrapped = TextRenderer::measure("Do you want to leave", font, TextBox{Size(box, 0)});
    // With a box given, the width is the box's and not that of the longest line. A box height of 0
    // lets the text decide the height.
    EXPECT_EQ(wrapped.width, std::ceil(box));
    EXPECT_EQ(wrapped.height, std::ceil(2 * line));
    EXPECT_EQ(TextRenderer::measure("Do you want to", font, TextBox{Size(box, 0)}).height, std::ceil(line));
    // A word wider than the box is cut between letters rather than overflowing.
    engine::RefPtr<engine::Texture2D> t =
        TextRenderer::render("Wwwwwwwwwwwwwwww", font, TextBox{Size(60, 0), TextHAlignment::Left, TextVAlignment::Top});
    // Heights are whole pixels, so being greater than this bound less one means at least two full
    // lines.
    EXPECT_GT(t->getPixelsHigh(), std::ceil(2 * line) - 1);
    EXPECT_EQ(t->getPixelsWide(), 60);
}

TEST_F(TextTest, EmptyTextAndMissingFontFileStillGiveATexture) {
    const FontSpec font = FontSpec::system("DejaVu Sans", 30);
    // Empty text has no width but keeps the height of one line, so a label that is cleared does
    // not collapse vertically.
    EXPECT_EQ(TextRenderer::measure("", font), Size(0, std::ceil(lineHeight(font))));
    // The result must be non-null even at zero width, so callers need no special case for empty
    // strings.
    EXPECT_TRUE(TextRenderer::render("", font));

    const FontSpec missing = FontSpec::file("CHEESEBU.TTF", 30);
    // A font file that cannot be found falls back to regular DejaVu Sans at the requested size.
    EXPECT_EQ(TextRenderer::measure("Clean", missing), TextRenderer::measure("Clean", font));
    TextRenderer::render("Clean", missing);
    // Measuring and rendering both needed the absent file, yet it is reported once.
    EXPECT_EQ(log().count("CHEESEBU.TTF"), 1u);
}

}  // namespace
