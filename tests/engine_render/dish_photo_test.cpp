// The dish photo as the dish scenes take it and the eating scene uses it:
// capture into a render texture, save in the writable folder, load through
// the texture cache by full path and cut bites out of its texture.
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/PixelOps.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "tests/engine_render/TestSupport.h"

namespace {

using namespace engine;

// Opaque colours tell the dishes and the background apart in the saved pixels. kNothing is
// transparent black, which is what a capture holds where no node was drawn.
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kNothing{0, 0, 0, 0};

// The colour encodes the texel's own position, so a wrong offset or a flipped row shows up as a
// wrong value. Texel (39, 29) gives red 20 + 39 * 5 = 215 and green 20 + 29 * 5 = 165. An x or y
// above 47 would wrap round in the byte.
Color4B code(int x, int y) { return Color4B(static_cast<std::uint8_t>(20 + x * 5), static_cast<std::uint8_t>(20 + y * 5), 99, 255); }

using Purge = std::function<void()>;
// The second sweep comes after the director's purge, so textures which that purge releases are
// dropped as well. Textures that a live node still holds stay in the cache.
void dropUnused() {
    TextureCache::getInstance()->removeUnusedTextures();
    Director::getInstance()->purgeCachedData();
    TextureCache::getInstance()->removeUnusedTextures();
}
// This empties the cache even of textures in use. Sprites that hold one keep drawing with it, but
// the next load by that path reads the file again.
void dropAll() {
    TextureCache::getInstance()->removeAllTextures();
    TextureCache::getInstance()->removeUnusedTextures();
}

// The scene helpers share background_: dishScene() sets it and capture() hides it, so dishScene()
// must run first, and capture() must be given the scene built last.
class DishPhotoTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_.service<LogSink>().setEcho(false);
        FileSettings settings;
        settings.assetFolders = {assets_.path()};
        settings.writableFolder = writable_.path();
        FileUtils::configure(settings);
        // The background fills the whole 1024 x 768 design in opaque green. If hiding it failed,
        // the pixels around the dish would no longer be zero.
        writePng("eating_ipad background.png", 1024, 768, [](int, int) { return kGreen; });
    }
    // A failed ASSERT here returns from this helper alone, so the test goes on without the asset
    // but is still marked as failed.
    void writePng(const std::string& name, int w, int h, const std::function<Color4B(int, int)>& fn) {
        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(test::makeImage(w, h, fn)->encodePng(bytes, true));
        test::writeBytes(assets_.file(name), bytes);
    }
    // A dish scene: a background and one dish sprite from an asset at (x, y).
    Scene* dishScene(const std::string& dishAsset, float x, float y) {
        Scene* scene = Scene::create();
        Layer* layer = Layer::create();
        scene->addChild(layer);
        // The scene owns the sprite and background_ is a plain pointer, so it is valid only while
        // that scene lives. Callers therefore keep the scene in a RefPtr.
        background_ = Sprite::create("eating_ipad background.png");
        background_->setPosition(512, 384);
        layer->addChild(background_, -1);
        Sprite* dish = Sprite::create(dishAsset);
        dish->setPosition(x, y);
        layer->addChild(dish);
        return scene;
    }
    // The capture routine: hide the background, purge, draw the scene into a
    // 1024 x 768 render texture, drop the file utilities, save with alpha.
    std::string capture(Scene* scene, const std::string& file, const Purge& purge) {
        background_->setVisible(false);
        // The purge runs before drawing, while the scene's sprites still use their textures. The
        // capture comes out right only if those sprites keep them after the cache lets go.
        purge();
        RenderTexture* rt = RenderTexture::create(1024, 768);
        rt->setPosition(512, 384);
        rt->begin();
        rt->visit(scene);
        rt->end();
        FileUtils::getInstance()->purgeCachedEntries();
        FileUtils::destroyInstance();
        RefPtr<Image> image(rt->newImage(true));
        // The instance was destroyed just before, so the configured writable folder has to carry
        // over to the new one for this path to stay the same.
        const std::string path = FileUtils::getInstance()->getWritablePath() + file;
        EXPECT_TRUE(image->saveToFile(path, true));
        background_->setVisible(true);
        return path;
    }

    Engine engine_;
    test::ScratchDir assets_, writable_;
    Sprite* background_ = nullptr;
};

TEST_F(DishPhotoTest, EatingSceneCutsBitesOutOfTheSavedPhoto) {
    writePng("pizza_base.png", 40, 30, code);
    for (const auto& [name, purge] : {std::pair<const char*, Purge>{"drop unused", dropUnused}, {"drop all", dropAll}}) {
        SCOPED_TRACE(name);
        RefPtr<Scene> scene(dishScene("pizza_base.png", 200, 600));  // design x 180..220, y 585..615
        const std::string path = capture(scene.get(), "Pizza.png", purge);

        // The eating scene loads the photo by its full path through the cache.
        Sprite* photo = Sprite::create(path);
        // The sprite must share the texture cached under the full path, because later bites are
        // cut from that same texture.
        Texture2D* tex = photo->getTexture();
        ASSERT_FALSE(tex->isPlaceholder());
        EXPECT_EQ(TextureCache::getInstance()->getTextureForKey(path), tex);
        ASSERT_EQ(photo->getContentSize(), Size(1024, 768));
        // Design point (x, y) is column x, row 767 - y; the hidden background
        // leaves the rest transparent.
        EXPECT_EQ(tex->pixelAt(0, 0), 0u);
        // Rows count down from the top while design y counts up. The dish's top pixel row is y
        // 614, so it lands in row 767 - 614 = 153. Texture pixels are premultiplied, hence the
        // converted expectation.
        EXPECT_EQ(tex->pixelAt(180, 767 - 614), pixel::premultiply(20, 20, 99, 255)) << "dish texel (0, 0)";
        EXPECT_EQ(tex->pixelAt(219, 767 - 585), pixel::premultiply(215, 165, 99, 255)) << "dish texel (39, 29)";
        EXPECT_EQ(tex->pixelAt(179, 767 - 600), 0u);
        EXPECT_EQ(tex->pixelAt(512, 767 - 384), 0u) << "background hidden";

        // A bite of dish texels (5..14, 5..12): the photo's rectangle from its top-left.
        Sprite* bite = Sprite::createWithTexture(tex, Rect(185, 158, 10, 8));
        EXPECT_EQ(bite->getTexture(), tex);
        bite->setPosition(50, 50);  // centred: design x 45..55, y 46..54
        RenderTexture* plate = RenderTexture::create(100, 100);
        plate->begin();
        plate->visit(bite);
        plate->end();
        RefPtr<Image> img(plate->newImage());
        // The 10 x 8 bite centred on (50, 50) has its top-left pixel at x 45, y 53, which is row
        // 99 - 53 = 46 of the plate and shows texel (5, 5). Column 44 lies just outside the bite.
        EXPECT_EQ(test::pixelOf(*img, 45, 99 - 53), code(5, 5));
        EXPECT_EQ(test::pixelOf(*img, 54, 99 - 46), code(14, 12));
        EXPECT_EQ(test::pixelOf(*img, 44, 99 - 50), kNothing);
        // The next pass saves to the same path, so the old photo must not stay cached under it.
        TextureCache::getInstance()->removeAllTextures();
    }
}

// Both games save to one path. The file is replaced each time, but what the second eating scene
// shows depends on whether the purge removed the first photo from the cache.
TEST_F(DishPhotoTest, ASecondGameShowsTheNewPhotoOnceNoNodeUsesTheOld) {
    writePng("dish red.png", 20, 20, [](int, int) { return kRed; });
    writePng("dish blue.png", 20, 20, [](int, int) { return kBlue; });
    struct Case {
        const char* name;
        Purge purge;
        bool oldEatingSceneStillHeld;
        Color4B shown;  // at the dish's place in the second eating scene
    };
    const Case cases[] = {
        {"drop unused", dropUnused, false, kBlue},
        {"drop all", dropAll, false, kBlue},
        {"drop all with the old photo still in use", dropAll, true, kBlue},
        // Remove-unused keeps a texture a node still holds, and the cache wins over the file.
        {"drop unused with the old photo still in use", dropUnused, true, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Scene> first(dishScene("dish red.png", 300, 300));
        const std::string path = capture(first.get(), "Burger.png", c.purge);
        // This sprite stands for the first eating scene and holds the old photo's texture for as
        // long as the RefPtr is set.
        RefPtr<Sprite> firstEating(Sprite::create(path));
        ASSERT_EQ(firstEating->getTexture()->pixelAt(300, 767 - 300), pixel::premultiply(255, 0, 0, 255));
        if (!c.oldEatingSceneStillHeld) firstEating.reset();
        // The pool may still hold the sprite after the reset above. Draining it before the second
        // capture lets remove-unused see the old texture as free.
        engine_.autoreleasePool().drain();  // the frame ends

        RefPtr<Scene> second(dishScene("dish blue.png", 300, 300));
        EXPECT_EQ(capture(second.get(), "Burger.png", c.purge), path);
        // Reading the file directly goes round the cache, so even the case that still shows red
        // proves that the new photo was saved.
        Image file;
        ASSERT_TRUE(file.initWithImageFile(path));
        EXPECT_EQ(test::pixelOf(file, 300, 767 - 300), kBlue) << "the file holds the new dish";
        Sprite* secondEating = Sprite::create(path);
        const Color4B want = c.shown;
        EXPECT_EQ(secondEating->getTexture()->pixelAt(300, 767 - 300), pixel::premultiply(want.r, want.g, want.b, want.a));
        // With drop all and the old sprite held, two textures for one path live side by side: the
        // old sprite stays red while the new one is blue.
        if (firstEating) {
            EXPECT_EQ(firstEating->getTexture()->pixelAt(300, 767 - 300), pixel::premultiply(255, 0, 0, 255))
                << "a live sprite keeps its texture";
        }
        TextureCache::getInstance()->removeAllTextures();
    }
}

// The two names differ only in the case of the first letter, so the test needs a file system that
// tells them apart.
TEST_F(DishPhotoTest, SecondPizzaPhotoIsAnotherFileOnTransparentWhite) {
    writePng("roti_after_4.png", 20, 20, [](int, int) { return kRed; });
    RefPtr<Scene> scene(dishScene("roti_after_4.png", 300, 300));
    const std::string dishPhoto = capture(scene.get(), "Pizza.png", dropAll);

    Layer* layer = Layer::create();
    layer->setPosition(100, 100);  // only the node's own transform counts
    Sprite* dough = Sprite::create("roti_after_4.png");
    dough->setPosition(600, 400);
    layer->addChild(dough);
    TextureCache::getInstance()->removeAllTextures();
    RenderTexture* rt = RenderTexture::create(1024, 768);
    rt->beginWithClear(1, 1, 1, 0);
    // Visiting the dough directly leaves out its parent's offset: it lands at (600, 400), and
    // (700, 500) must stay clear.
    rt->visit(dough);
    rt->end();
    const std::string second = FileUtils::getInstance()->getWritablePath() + "pizza.png";
    ASSERT_TRUE(RefPtr<Image>(rt->newImage())->saveToFile(second, true));

    Image a, b;
    ASSERT_TRUE(a.initWithImageFile(dishPhoto));
    ASSERT_TRUE(b.initWithImageFile(second));
    EXPECT_EQ(test::pixelOf(a, 300, 767 - 300), kRed);
    EXPECT_EQ(test::pixelOf(a, 600, 767 - 400), kNothing);
    EXPECT_EQ(test::pixelOf(b, 600, 767 - 400), kRed);
    // The clear colour must survive with zero alpha: white here, where the first photo has black.
    EXPECT_EQ(test::pixelOf(b, 300, 767 - 300), Color4B(255, 255, 255, 0));
    EXPECT_EQ(test::pixelOf(b, 700, 767 - 500), Color4B(255, 255, 255, 0));
    EXPECT_NE(TextureCache::getInstance()->addImage(dishPhoto), TextureCache::getInstance()->addImage(second));
}

}  // namespace
