/*
 * Loads images through the texture cache from a scratch asset folder and checks which texture
 * comes back, what its pixels are and what was logged. Files are written, loaded, rewritten and
 * loaded again, so the difference between a cached texture and a fresh read shows as red against
 * blue. Art that cannot be found or decoded must still give a usable placeholder texture. The
 * fixture points the file lookup at its own folders before each test, which has to happen before
 * the first load.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Placeholder.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "tests/engine_render/TestSupport.h"

namespace {

using engine::Color4B;
using engine::RefPtr;
using engine::Texture2D;
using engine::TextureCache;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        log().setEcho(false);
        engine::FileSettings settings;
        // Lets the tests load by bare name whatever asset() has written.
        settings.assetFolders = {assets_.path()};
        settings.writableFolder = writable_.path();
        engine::FileUtils::configure(settings);
    }
    engine::LogSink& log() { return engine::Engine::current().service<engine::LogSink>(); }
    TextureCache& cache() { return *TextureCache::getInstance(); }
    // Writes over a file of the same name and leaves the cache alone, which is what the rewriting
    // tests rely on.
    std::string asset(const std::string& name, Color4B c, int w = 4, int h = 4) {
        test::writeSolidPng(assets_.file(name), w, h, c);
        return assets_.file(name);
    }
    // Textures hold premultiplied pixels, so expected colours go through the same conversion
    // before they are compared with pixelAt().
    static std::uint32_t premultiplied(Color4B c) { return engine::pixel::premultiply(c.r, c.g, c.b, c.a); }

    engine::Engine engine_;
    test::ScratchDir assets_, writable_;
};

TEST_F(TextureCacheTest, NameAndFullPathShareOneTextureAndNamesAreExact) {
    // Unequal sides, so that a swapped width and height would show.
    const std::string full = asset("bowl veg.png", kRed, 5, 3);
    Texture2D* byName = cache().addImage("bowl veg.png");
    Texture2D* byPath = cache().addImage(full);
    EXPECT_EQ(byName, byPath);
    EXPECT_EQ(byName->getPixelsWide(), 5);
    EXPECT_EQ(byName->getPixelsHigh(), 3);
    EXPECT_EQ(byName->getPath(), full);
    EXPECT_FALSE(byName->isPlaceholder());
    EXPECT_EQ(byName->pixelAt(4, 2), premultiplied(kRed));
    // Loaded by name first, yet found under the full path: both lead to one entry.
    EXPECT_EQ(cache().getTextureForKey(full), byName);

    // Differs in one capital only. It must not match, even where the file system ignores case.
    Texture2D* otherCase = cache().addImage("Bowl veg.png");
    EXPECT_NE(otherCase, byName);
    EXPECT_TRUE(otherCase->isPlaceholder());
}

TEST_F(TextureCacheTest, ACachedTextureHidesTheRewrittenFileUntilItIsRemoved) {
    // Each entry empties the cache of this one texture in its own way. Removing unused ones works
    // here because the test keeps no reference.
    const std::vector<std::pair<const char*, std::function<void(TextureCache&, const std::string&)>>> removals = {
        {"remove unused", [](TextureCache& c, const std::string&) { c.removeUnusedTextures(); }},
        {"remove all", [](TextureCache& c, const std::string&) { c.removeAllTextures(); }},
        {"remove by name", [](TextureCache& c, const std::string&) { c.removeTextureForKey("Pizza.png"); }},
        {"remove by path", [](TextureCache& c, const std::string& full) { c.removeTextureForKey(full); }},
        {"remove texture", [](TextureCache& c, const std::string& full) { c.removeTexture(c.getTextureForKey(full)); }},
    };
    for (const auto& [name, remove] : removals) {
        SCOPED_TRACE(name);
        const std::string full = asset("Pizza.png", kRed);
        EXPECT_EQ(cache().addImage(full)->pixelAt(0, 0), premultiplied(kRed));
        asset("Pizza.png", kBlue);
        EXPECT_EQ(cache().addImage(full)->pixelAt(0, 0), premultiplied(kRed)) << "the cache must win over the file";
        remove(cache(), full);
        EXPECT_EQ(cache().getTextureForKey(full), nullptr);
        EXPECT_EQ(cache().addImage(full)->pixelAt(0, 0), premultiplied(kBlue));
        // The blue texture must go before the next round; otherwise that round would write a red
        // file and still be given the cached blue.
        cache().removeAllTextures();
    }
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsWhatSomeoneHolds) {
    const std::string used = asset("used.png", kRed), unused = asset("unused.png", kBlue);
    // The only reference held outside the cache; a raw pointer from addImage() does not count as
    // use.
    RefPtr<Texture2D> held(cache().addImage("used.png"));
    cache().addImage("unused.png");
    cache().addImage("missing.png");
    // The placeholder for the missing file takes up an entry like any other, and is removed like
    // any other.
    ASSERT_EQ(cache().textureCount(), 3u);
    cache().removeUnusedTextures();
    EXPECT_EQ(cache().getTextureForKey(used), held.get());
    EXPECT_EQ(cache().getTextureForKey(unused), nullptr);
    EXPECT_EQ(cache().getTextureForKey("missing.png"), nullptr);
    EXPECT_EQ(cache().textureCount(), 1u);
}

TEST_F(TextureCacheTest, RemoveAllLeavesLiveTexturesIntactAndTheNextLoadRereads) {
    const std::string full = asset("Burger.png", kRed);
    RefPtr<Texture2D> held(cache().addImage(full));
    cache().removeAllTextures();
    // The cache has let go of its reference, and the test's is the last.
    EXPECT_EQ(held->referenceCount(), 1u);
    EXPECT_EQ(held->pixelAt(3, 3), premultiplied(kRed));
    asset("Burger.png", kBlue);
    Texture2D* fresh = cache().addImage(full);
    // The old texture is still alive, so the new one cannot reuse its address and the comparison
    // means something.
    EXPECT_NE(fresh, held.get());
    EXPECT_EQ(fresh->pixelAt(3, 3), premultiplied(kBlue));
    EXPECT_EQ(held->pixelAt(3, 3), premultiplied(kRed));
}

TEST_F(TextureCacheTest, MissingArtIsANamedPlaceholderLoggedOncePerName) {
    Texture2D* a = cache().addImage("roti_after_4.png");
    EXPECT_EQ(cache().addImage("roti_after_4.png"), a);
    // Dropping the placeholder forces a second failed lookup. The log must still hold one line for
    // the name, so the memory of what was reported has to outlast the cached texture.
    cache().removeAllTextures();
    Texture2D* again = cache().addImage("roti_after_4.png");
    Texture2D* other = cache().addImage("Lamp5.png");

    EXPECT_TRUE(again->isPlaceholder());
    EXPECT_EQ(again->getPixelsWide(), engine::kPlaceholderSize);
    EXPECT_EQ(again->getPixelsHigh(), engine::kPlaceholderSize);
    EXPECT_EQ(log().count("roti_after_4.png"), 1u);
    EXPECT_EQ(log().count("Lamp5.png"), 1u);

    // Its colour comes from the name and holds on every load.
    const engine::Color3B c = engine::placeholderColor("roti_after_4.png");
    const std::uint32_t fill = engine::pixel::pack(c.r, c.g, c.b, 255);
    // Close to the bottom right corner, away from the name written at the top left.
    EXPECT_EQ(again->pixelAt(engine::kPlaceholderSize - 5, engine::kPlaceholderSize - 5), fill);
    EXPECT_NE(other->pixelAt(engine::kPlaceholderSize - 5, engine::kPlaceholderSize - 5), fill);
    // The name is written in the first text row.
    int ink = 0;
    // The window is 57 x 5 = 285 pixels; more than 40 of them must differ from the fill to count
    // as writing.
    for (int y = 3; y < 8; ++y)
        for (int x = 3; x < 60; ++x) ink += again->pixelAt(x, y) != fill;
    EXPECT_GT(ink, 40);
}

TEST_F(TextureCacheTest, UndecodableArtIsAPlaceholderWithAnError) {
    // Starts like a PNG but breaks off inside the eight-byte signature, so the file is found and
    // then fails to decode.
    test::writeBytes(assets_.file("broken.png"), {0x89, 'P', 'N', 'G', 1, 2, 3});
    Texture2D* t = cache().addImage("broken.png");
    EXPECT_TRUE(t->isPlaceholder());
    EXPECT_EQ(t->getPath(), assets_.file("broken.png"));
    // Must come before back(), which has no meaning on an empty list.
    ASSERT_FALSE(log().lines().empty());
    EXPECT_EQ(log().lines().back().priority, engine::LogPriority::Error);
    EXPECT_TRUE(log().contains("broken.png"));
}

TEST_F(TextureCacheTest, AnImageOverThePixelBudgetIsAPlaceholderWithAnError) {
    // 16384 x 16384 is 268435456 pixels, or 1 GiB at four bytes each.
    test::writeBytes(assets_.file("promo.png"), test::headerOnlyPng(16384, 16384));
    Texture2D* t = cache().addImage("promo.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 64);  // the placeholder
    EXPECT_EQ(t->getPixelsHigh(), 64);
    // The message names the budget, which tells this refusal apart from an ordinary decoding
    // error.
    EXPECT_EQ(log().count("16384 x 16384 pixels is over the budget"), 1u);
}

TEST_F(TextureCacheTest, AnImageCanBeCachedUnderAKey) {
    RefPtr<engine::Image> img = test::makeImage(2, 1, [](int x, int) { return x ? kBlue : kRed; });
    // The key is a plain label with no file behind it, and the lookup must find it as given.
    Texture2D* t = cache().addImage(*img, "photo");
    EXPECT_EQ(cache().getTextureForKey("photo"), t);
    EXPECT_EQ(t->pixelAt(1, 0), premultiplied(kBlue));
    EXPECT_NE(cache().getCachedTextureInfo().find("photo"), std::string::npos);
}

}  // namespace
