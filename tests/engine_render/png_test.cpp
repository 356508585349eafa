/*
 * Exercises Image's PNG encoder, decoder and file saving, from byte buffers in memory and from
 * files in a scratch folder. Ordinary images are built pixel by pixel and encoded by Image itself,
 * while the formats it has to convert are written straight through libpng. A shared helper decodes
 * the bytes and returns null on failure, so tests check the pointer before they look at pixels.
 * The failure tests also read the engine's log, and those for failed saves start from a photo
 * already on disk and compare its bytes afterwards.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <signal.h>
#include <sys/resource.h>

#include <csetjmp>

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/FileUtils.h"
#include "tests/engine_render/TestSupport.h"

namespace {

using engine::Color4B;
using engine::Image;
using engine::RefPtr;

// The new image starts with one reference and the RefPtr adds another, so the release leaves the
// RefPtr as sole owner. Bytes that cannot be decoded give a null pointer.
RefPtr<Image> decoded(const std::vector<std::uint8_t>& bytes) {
    RefPtr<Image> img(new Image());
    img->release();
    if (!img->initWithImageData(bytes.data(), bytes.size())) img.reset();
    return img;
}

// Any colour type and depth, straight from libpng, for the decoder to convert.
struct RawPng {
    int colorType = 0;
    int depth = 8;
    bool interlaced = false;
    // libpng reads a full row from each vector, so its length must fit the width, channels and
    // depth. Two RGB pixels at 16 bits need 2 * 3 * 2 = 12 bytes, high byte first.
    std::vector<std::vector<std::uint8_t>> rows{};  // packed samples as PNG stores them
    std::vector<png_color> palette{};
    // The list may be shorter than the palette; entries past its end are opaque.
    std::vector<png_byte> trnsAlpha{};  // palette transparency
    // A separate flag is needed because 0 is itself a valid grey value to make transparent.
    bool greyTrns = false;
    png_uint_16 greyTrnsValue = 0;
};

// libpng calls this repeatedly with pieces of the file. The pointer it hands back is the vector
// given to png_set_write_fn, so the pieces add up there in order.
void appendTo(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

// The height comes from the number of rows, but the width must be passed in because packed rows do
// not reveal it.
std::vector<std::uint8_t> encodeRaw(const RawPng& raw, int width) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point. The test is then marked as failed and
    // the caller gets an empty buffer.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write the test image";
        return {};
    }
    png_set_write_fn(png, &out, appendTo, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(raw.rows.size()), raw.depth,
                 raw.colorType, raw.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    if (!raw.palette.empty()) png_set_PLTE(png, info, raw.palette.data(), static_cast<int>(raw.palette.size()));
    if (!raw.trnsAlpha.empty())
        png_set_tRNS(png, info, raw.trnsAlpha.data(), static_cast<int>(raw.trnsAlpha.size()), nullptr);
    if (raw.greyTrns) {
        // For grey images the transparent value travels in a colour struct, with no alpha list and
        // a count of 0.
        png_color_16 c{};
        c.gray = raw.greyTrnsValue;
        png_set_tRNS(png, info, nullptr, 0, &c);
    }
    // This writes the header, palette and transparency chunks, so they must have been set before
    // it.
    png_write_info(png, info);
    std::vector<png_bytep> rows;
    for (const auto& r : raw.rows) rows.push_back(const_cast<png_bytep>(r.data()));
    // Handles the passes of an interlaced image itself, so plain and interlaced cases share this
    // call. The row pointers point into raw, which must stay alive until it returns.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

class PngTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::current().service<engine::LogSink>().setEcho(false); }
    // The log is fetched from the current engine on each call, the same way SetUp reaches it.
    engine::LogSink& log() { return engine::Engine::current().service<engine::LogSink>(); }
    engine::Engine engine_;
    test::ScratchDir dir_;
};

// Alpha runs from 0 to 244, so a round trip through premultiplied colour would be noticed: pixel
// (0, 4) has green 204 at alpha 4, which could not be restored exactly.
TEST_F(PngTest, RoundTripKeepsEveryByteWithAlphaAndDropsAlphaWithout) {
    RefPtr<Image> src = test::makeImage(7, 5, [](int x, int y) {
        return Color4B(static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 51),
                       static_cast<std::uint8_t>(x * y * 13), static_cast<std::uint8_t>(x * 40 + y));
    });
    std::vector<std::uint8_t> rgba, rgb;
    ASSERT_TRUE(src->encodePng(rgba, true));
    ASSERT_TRUE(src->encodePng(rgb, false));

    RefPtr<Image> a = decoded(rgba);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->hasAlpha());
    EXPECT_EQ(a->getWidth(), 7);
    EXPECT_EQ(a->getHeight(), 5);
    EXPECT_EQ(a->getData(), src->getData());

    RefPtr<Image> b = decoded(rgb);
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->hasAlpha());
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            const Color4B s = test::pixelOf(*src, x, y), d = test::pixelOf(*b, x, y);
            // Without alpha the colours must come back unscaled and opaque, not blended with the
            // alpha that was dropped.
            EXPECT_EQ(d, Color4B(s.r, s.g, s.b, 255)) << x << "," << y;
        }
}

TEST_F(PngTest, SaveWritesAFileThatLoadsBack) {
    RefPtr<Image> src = test::makeImage(4, 3, [](int x, int y) {
        return Color4B(static_cast<std::uint8_t>(60 * x), 10, static_cast<std::uint8_t>(80 * y), 200);
    });
    const std::string path = dir_.file("Photo.png");
    ASSERT_TRUE(src->saveToFile(path, true));
    RefPtr<Image> back = decoded(test::readBytes(path));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getData(), src->getData());
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1);
}

// hasAlpha describes the source: a palette or grey image with a transparency chunk counts as
// having alpha, while the others must come back with alpha 255.
struct ConversionCase {
    const char* name;
    RawPng raw;
    std::vector<Color4B> expected;  // 2 x 2, row by row from the top
    bool hasAlpha;
};

TEST_F(PngTest, OtherColourTypesAndDepthsAreConvertedToRgba8) {
    // Depths below 8 pack samples from the high bit down. At depth 1, 0x80 starts with bits 1, 0
    // and gives white, black; at depth 2, 0xE4 starts with 11, 10 and gives palette entries 3 and
    // 2, the rest being padding. The 16-bit samples repeat one byte, so 0x8080 becomes 128 whether
    // the decoder scales or cuts off the low byte.
    const std::vector<ConversionCase> cases = {
        {"grey 8", {.colorType = PNG_COLOR_TYPE_GRAY, .depth = 8, .rows = {{0, 90}, {200, 255}}},
         {{0, 0, 0, 255}, {90, 90, 90, 255}, {200, 200, 200, 255}, {255, 255, 255, 255}}, false},
        {"grey 1", {.colorType = PNG_COLOR_TYPE_GRAY, .depth = 1, .rows = {{0x80}, {0x40}}},
         {{255, 255, 255, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}, false},
        {"grey alpha 8", {.colorType = PNG_COLOR_TYPE_GRAY_ALPHA, .depth = 8, .rows = {{10, 0, 20, 128}, {30, 255, 40, 7}}},
         {{10, 10, 10, 0}, {20, 20, 20, 128}, {30, 30, 30, 255}, {40, 40, 40, 7}}, true},
        {"grey 8 with transparent value",
         {.colorType = PNG_COLOR_TYPE_GRAY, .depth = 8, .rows = {{7, 8}, {8, 7}}, .greyTrns = true, .greyTrnsValue = 7},
         {{7, 7, 7, 0}, {8, 8, 8, 255}, {8, 8, 8, 255}, {7, 7, 7, 0}}, true},
        {"palette 8 with transparency",
         {.colorType = PNG_COLOR_TYPE_PALETTE, .depth = 8, .rows = {{0, 1}, {2, 1}},
          .palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, .trnsAlpha = {255, 64}},
         {{255, 0, 0, 255}, {0, 255, 0, 64}, {0, 0, 255, 255}, {0, 255, 0, 64}}, true},
        {"palette 2",
         {.colorType = PNG_COLOR_TYPE_PALETTE, .depth = 2, .rows = {{0x1B}, {0xE4}},
          .palette = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}},
         {{1, 2, 3, 255}, {4, 5, 6, 255}, {10, 11, 12, 255}, {7, 8, 9, 255}}, false},
        {"rgb 16",
         {.colorType = PNG_COLOR_TYPE_RGB, .depth = 16,
          .rows = {{0xFF, 0xFF, 0, 0, 0x80, 0x80, 0x12, 0x12, 0x34, 0x34, 0x56, 0x56}, {0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3}}},
         {{255, 0, 128, 255}, {18, 52, 86, 255}, {0, 0, 0, 255}, {1, 2, 3, 255}}, false},
        {"rgba 16",
         {.colorType = PNG_COLOR_TYPE_RGB_ALPHA, .depth = 16,
          .rows = {{0xFF, 0xFF, 0, 0, 0, 0, 0x80, 0x80, 9, 9, 9, 9, 9, 9, 0, 0},
                   {1, 1, 2, 2, 3, 3, 4, 4, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}}},
         {{255, 0, 0, 128}, {9, 9, 9, 0}, {1, 2, 3, 4}, {0, 0, 0, 255}}, true},
        {"rgb 8 interlaced",
         {.colorType = PNG_COLOR_TYPE_RGB, .depth = 8, .interlaced = true, .rows = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}},
         {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}, {10, 11, 12, 255}}, false},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Image> img = decoded(encodeRaw(c.raw, 2));
        ASSERT_TRUE(img);
        EXPECT_EQ(img->hasAlpha(), c.hasAlpha);
        ASSERT_EQ(img->getWidth(), 2);
        ASSERT_EQ(img->getHeight(), 2);
        // The index walks the four pixels row by row: i = 2 is column 0 of row 1.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(test::pixelOf(*img, i % 2, i / 2), c.expected[static_cast<std::size_t>(i)]) << i;
    }
}

TEST_F(PngTest, BrokenInputsFailWithAReason) {
    std::vector<std::uint8_t> good;
    test::makeImage(32, 32, [](int x, int y) {
        return Color4B(static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 3, 255);
    })->encodePng(good, true);

    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    // 20 bytes hold the 8-byte signature, the chunk's length and type, and 4 of the header's 13
    // data bytes, so the data ends right after the width.
    std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 20);
    std::vector<std::uint8_t> badCrc = good;
    // XOR with a nonzero value is sure to change the byte, whatever the encoder wrote there.
    badCrc[good.size() / 2] ^= 0x5A;  // inside the image data
    const std::string text = "this is not an image";
    std::vector<std::uint8_t> notPng(text.begin(), text.end());

    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"truncated", truncated}, {"header only", headerOnly}, {"corrupt data", badCrc},
        {"not a png", notPng},    {"empty", {}},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        Image img;
        // The empty case passes a size of 0 and possibly a null pointer, and must fail with a
        // reason like the others.
        EXPECT_FALSE(img.initWithImageData(bytes.data(), bytes.size()));
        EXPECT_FALSE(img.lastError().empty());
    }
}

// The host hands over promotion pictures: a header claiming 1 GiB of pixels
// is refused before any of it is reserved.
TEST_F(PngTest, AHeaderOverThePixelBudgetIsRefusedBeforeAnyPixelMemory) {
    // The limit applies to the product of the sides. 4096 x 4096 is 16,777,216 pixels and passes,
    // one more column is refused, and 16384 x 1025 = 16,793,600 is refused although its height is
    // small.
    const struct {
        std::uint32_t w, h;
        // Decoding fails in every case, since there is no pixel data. This flag tells whether the
        // budget or the missing data must be the reason.
        bool refused;
    } cases[] = {
        {16384, 16384, true},
        {4097, 4096, true},
        {16384, 1025, true},
        {4096, 4096, false},  // within the budget: decoded, then found short of data
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const std::vector<std::uint8_t> bytes = test::headerOnlyPng(c.w, c.h);
        Image image;
        EXPECT_FALSE(image.initWithImageData(bytes.data(), bytes.size()));
        EXPECT_EQ(image.lastError().find("over the budget") != std::string::npos, c.refused) << image.lastError();
        EXPECT_EQ(image.getData().size(), 0u);
    }
    // A header of this size claims the largest picture above, so the length of the input gives no
    // hint of the memory it asks for.
    EXPECT_LT(test::headerOnlyPng(16384, 16384).size(), 70u);
}

TEST_F(PngTest, LoadingABrokenFileLogsItsName) {
    std::vector<std::uint8_t> good;
    test::makeImage(16, 16, [](int, int) { return Color4B(1, 2, 3, 255); })->encodePng(good, true);
    // Guards the cut below: enough bytes must remain for the signature and header after 30 are
    // removed.
    ASSERT_GT(good.size(), 60u);
    // The closing IEND chunk takes 12 bytes, so cutting 30 reaches further back than the end
    // marker.
    const std::vector<std::uint8_t> cut(good.begin(), good.end() - 30);
    const std::string path = dir_.file("half written.png");
    test::writeBytes(path, cut);
    Image img;
    EXPECT_FALSE(img.initWithImageFile(path));
    // Stops the test here if nothing was logged, because back() on an empty list is undefined.
    ASSERT_FALSE(log().lines().empty());
    EXPECT_EQ(log().lines().back().priority, engine::LogPriority::Error);
    EXPECT_NE(log().lines().back().text.find("half written.png"), std::string::npos);
}

// The photo that was there before must survive any failed save.
class FailedSaveTest : public PngTest {
protected:
    // The base SetUp has to be called by hand, since this override replaces it.
    void SetUp() override {
        PngTest::SetUp();
        earlier_ = dir_.file("Burger.png");
        test::writeSolidPng(earlier_, 3, 3, Color4B(9, 9, 9, 255));
        // The bytes are kept rather than the pixels, so even a rewrite with the same picture but a
        // different encoding would count as a change.
        before_ = test::readBytes(earlier_);
        // Noise, so the encoded file is far bigger than the earlier one.
        std::uint32_t seed = 12345;
        // Random colour hardly compresses: 256 * 256 * 3 is 196,608 bytes of it, so the encoded
        // photo goes far past the 4096-byte limit used in the disk-full test.
        photo_ = test::makeImage(256, 256, [&](int, int) {
            seed = seed * 1664525u + 1013904223u;
            return Color4B(static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
                           static_cast<std::uint8_t>(seed >> 8), 255);
        });
    }
    // Expects the earlier photo to be the folder's single entry, so a test that calls this must
    // not leave other files there. The log must name the file that could not be saved.
    void expectUntouched() {
        EXPECT_EQ(test::readBytes(earlier_), before_);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()), {}), 1) << "a temporary file was left";
        EXPECT_TRUE(log().contains("Burger.png"));
    }
    std::string earlier_;
    std::vector<std::uint8_t> before_;
    RefPtr<Image> photo_;
};

TEST_F(FailedSaveTest, DiskFullHalfwayKeepsTheEarlierFile) {
    // A file size limit makes the write fail part way, even for root.
    struct sigaction ignore{}, old{};
    // Writing past the size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored, the write returns an error that saveToFile can handle.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &old);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be put
    // back without special rights.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool ok = photo_->saveToFile(earlier_, true);
    // The limit covers files written by the whole process, so it is lifted before any check runs,
    // and the result waits in ok until then.
    setrlimit(RLIMIT_FSIZE, &saved);
    sigaction(SIGXFSZ, &old, nullptr);
    EXPECT_FALSE(ok);
    expectUntouched();
}

TEST_F(FailedSaveTest, ReadOnlyFolderKeepsTheEarlierFile) {
    // Read and execute still allow listing the folder and opening its files, but not creating,
    // renaming or deleting entries.
    std::filesystem::permissions(dir_.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::string probe = dir_.file("probe");
    // Some users, such as root, are not bound by folder permissions. The probe finds that out by
    // trying, and the test is skipped because the save would not fail.
    if (FILE* f = std::fopen(probe.c_str(), "w")) {
        std::fclose(f);
        std::remove(probe.c_str());
        GTEST_SKIP() << "this user can write into read-only folders";
    }
    EXPECT_FALSE(photo_->saveToFile(earlier_, true));
    // Write permission returns so that files in the folder can be removed again.
    std::filesystem::permissions(dir_.path(), std::filesystem::perms::owner_all);
    expectUntouched();
}

TEST_F(PngTest, SaveIntoAMissingFolderOrAnEmptyImageFails) {
    RefPtr<Image> img = test::makeImage(2, 2, [](int, int) { return Color4B(1, 1, 1, 255); });
    // Saving does not create the parent folder; it fails and logs the name of the file.
    EXPECT_FALSE(img->saveToFile(dir_.file("no such folder/Pasta.png"), true));
    EXPECT_TRUE(log().contains("Pasta.png"));
    // An image that was never filled has no pixels to encode. The save must fail without leaving
    // an empty file behind.
    Image empty;
    EXPECT_FALSE(empty.saveToFile(dir_.file("empty.png"), true));
    EXPECT_FALSE(std::filesystem::exists(dir_.file("empty.png")));
}

}  // namespace
