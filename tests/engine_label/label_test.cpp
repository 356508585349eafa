/*
 * Checks that a Label's size, position and drawn pixels agree with what TextRenderer measures for
 * the same text and font. Each test builds labels inside its own Engine, then compares content
 * sizes, reads pixels back from a render texture, or loads a font file from a scratch asset
 * folder.
 */
#include <gtest/gtest.h>

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/label/FontLibrary.h"
#include "engine/label/Label.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/FileUtils.h"
#include "tests/engine_render/TestSupport.h"

namespace {

using namespace engine;

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_.service<LogSink>().setEcho(false);
        // Without the fallback font the expected sizes mean nothing, so the test is skipped before
        // its body runs.
        if (FontLibrary::getInstance().resolveSystemFont(kFallbackFamily, false).empty())
            GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    }
    // A new engine for each test, so the log counts checked below start from zero.
    Engine engine_;
};

TEST_F(LabelTest, BoxFollowsTheTextForHitTests) {
    Label* link = Label::createWithSystemFont("Privacy Policy", "Arial Rounded MT Bold", 40);
    ASSERT_NE(link, nullptr);
    link->enableBold();
    link->setPosition(200, 100);
    // enableBold() was called after creation, so matching the bold measurement proves that the
    // label measured itself again.
    const Size size = TextRenderer::measure("Privacy Policy", FontSpec::system("Arial Rounded MT Bold", 40, true));
    EXPECT_EQ(link->getContentSize(), size);
    const Rect box = link->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMidX(), 200);
    EXPECT_FLOAT_EQ(box.getMidY(), 100);
    EXPECT_TRUE(box.containsPoint(Vec2(200 - size.width / 2 + 1, 100)));

    Label* timer = Label::createWithSystemFont("00:10", "Arial Rounded MT Bold", 30);
    const float before = timer->getContentSize().width;
    timer->setString("00:09 and more");
    EXPECT_GT(timer->getContentSize().width, before);
    EXPECT_EQ(timer->getString(), "00:09 and more");
}

TEST_F(LabelTest, DrawsInItsColourWhereItStands) {
    Label* label = Label::createWithSystemFont("sec", "Arial Rounded MT Bold", 30);
    label->setTextColor(Color4B(0, 0, 0, 255));
    label->setPosition(50, 40);
    RenderTexture* rt = RenderTexture::create(100, 80);
    rt->beginWithClear(1, 1, 1, 1);
    rt->visit(label);
    rt->end();
    RefPtr<Image> img(rt->newImage());
    const Rect box = label->getBoundingBox();
    int dark = 0, darkOutside = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            // Label coordinates start at the bottom while image rows are counted from the top, so
            // y = 0 reads row 79 of the 80.
            const Color4B c = test::pixelOf(*img, x, 79 - y);
            ASSERT_EQ(c.r, c.b);
            if (c.r < 64) {
                ++dark;
                // Adding 0.5 tests the pixel's centre rather than its corner, which could fall on
                // the edge of the box.
                if (!box.containsPoint(Vec2(x + 0.5f, y + 0.5f))) ++darkOutside;
            }
        }
    EXPECT_GT(dark, 50);
    EXPECT_EQ(darkOutside, 0);
}

TEST_F(LabelTest, TrueTypeLabelFromTheAssets) {
    test::ScratchDir assets;
    FileSettings settings;
    settings.assetFolders = {assets.path()};
    settings.writableFolder = assets.path();
    // The asset folder must be configured before the label is created, or the file name would not
    // be found there.
    FileUtils::configure(settings);
    std::filesystem::copy_file(FontLibrary::getInstance().resolveSystemFont("DejaVu Sans", true),
                               assets.file("CHEESEBU.TTF"));
    Label* label = Label::createWithTTF("Clean the plates", "CHEESEBU.TTF", 30);
    EXPECT_EQ(label->getContentSize(), TextRenderer::measure("Clean the plates", FontSpec::system("DejaVu Sans", 30, true)));
    // No log entry mentions the file, so it was really loaded and not quietly replaced by the
    // fallback, which could have given similar sizes.
    EXPECT_EQ(engine_.service<LogSink>().count("CHEESEBU.TTF"), 0u);
}

}  // namespace
