// The dish photo routine the dish scenes share, on a small scene of the
// test's own: a hidden background, a coloured dish at a known design point.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/SceneSkeleton.h"
#include "app/ScenePhoto.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "tests/support/SizedArt.h"
#include "tests/title/GameFixture.h"

namespace {

using title_test::GameFixture;

constexpr engine::Color4B kRed{255, 0, 0, 255};
constexpr engine::Color4B kBlue{0, 0, 255, 255};
constexpr engine::Color4B kGreen{0, 255, 0, 255};
constexpr engine::Color4B kClear{0, 0, 0, 0};
constexpr engine::Color4B kClearWhite{255, 255, 255, 0};

// Colours are compared as text so that a failure prints readable channels: kRed becomes "(255, 0,
// 0, 255)". std::to_string writes each channel as a number, where streaming a byte would print a
// character.
std::string str(engine::Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

class DishScene : public SceneFactory<DishScene, SceneLayer> {
public:
    bool init() override {
        if (!SceneLayer::init()) return false;
        // Centred at (512, 384), the green picture fills the whole 1024 by 768 design area. If a
        // capture failed to hide it, green would show wherever the dish is not.
        background = engine::Sprite::create("background.png");
        background->setPosition(512, 384);
        addChild(background, -1);
        dish = engine::Sprite::create("dish red.png");
        dish->setPosition(200, 600);  // design x 180..220, y 585..615
        addChild(dish);
        return true;
    }
    engine::Sprite* background = nullptr;
    engine::Sprite* dish = nullptr;
};

class DishPhoto : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The art has to exist before runLayer, because the layer's init creates its sprites from
        // these files.
        test::writeSizedArt(*driver, {
                                         {"background.png", 1024, 768, kGreen},
                                         {"dish red.png", 40, 30, kRed},
                                         {"dish blue.png", 40, 30, kBlue},
                                         {"unused.png", 8, 8},
                                     });
        scene = driver->runLayer<DishScene>();
    }
    // Rows count from the top of the image while design y counts from the bottom, so callers pass
    // 767 - y: design (200, 600) is column 200, row 167, at byte (167 * 1024 + 200) * 4 = 684832.
    // An image of another size gives {1, 2, 3, 4}, which equals none of the expected colours and
    // avoids reading outside the data.
    engine::Color4B pixel(const std::string& file, int column, int row) {
        engine::Image image;
        EXPECT_TRUE(image.initWithImageFile(writablePathOf(file))) << file;
        if (image.getWidth() != 1024 || image.getHeight() != 768) return {1, 2, 3, 4};
        const std::uint8_t* p = image.getData().data() + (static_cast<std::size_t>(row) * 1024 + column) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // Colour type of the PNG's header: 6 is RGBA.
    int pngColourType(const std::string& file) {
        std::ifstream in(writablePathOf(file), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A PNG has an 8-byte signature, then 4 bytes of chunk length and 4 of chunk type. The
        // header's width, height and bit depth take bytes 16 to 24, which puts the colour type at
        // 25. A missing or shorter file gives -1.
        return bytes.size() > 25 ? bytes[25] : -1;
    }
    DishScene* scene = nullptr;
};

TEST_F(DishPhoto, ShowsTheSceneAsTheScreenDoesTransparentWhereNothingIsDrawn) {
    for (PhotoPurge purge : {PhotoPurge::A, PhotoPurge::B}) {
        SCOPED_TRACE(purge == PhotoPurge::A ? "A" : "B");
        // The null entry checks that the list of nodes to hide may contain one.
        ASSERT_TRUE(captureDishPhoto({scene->background, nullptr}, purge, "Pizza.png"));
        EXPECT_EQ(pngColourType("Pizza.png"), 6);
        EXPECT_EQ(str(pixel("Pizza.png", 200, 767 - 600)), str(kRed)) << "column x, row 767 - y";
        // Column 180 and y 614 are the dish's leftmost column and top row. Together with the clear
        // pixel at 179 they catch a photo shifted sideways by a single pixel.
        EXPECT_EQ(str(pixel("Pizza.png", 180, 767 - 614)), str(kRed));
        EXPECT_EQ(str(pixel("Pizza.png", 179, 767 - 600)), str(kClear));
        EXPECT_EQ(str(pixel("Pizza.png", 512, 767 - 384)), str(kClear)) << "the background was hidden";
        EXPECT_TRUE(scene->background->isVisible()) << "and is shown again";
    }
}

TEST_F(DishPhoto, TheRunningSceneIsDrawnWithItsOwnTransform) {
    driver->scene()->setScaleY(0.5f);  // as the banner squashes it, about the centre
    ASSERT_TRUE(captureDishPhoto({scene->background}, PhotoPurge::A, "Burger.png"));
    EXPECT_EQ(str(pixel("Burger.png", 200, 767 - 492)), str(kRed)) << "600 drawn at 384 + 216 / 2";
    // Squashed, the dish spans y 484.5 to 499.5, so its usual place at 600 must be empty. Red here
    // would mean that the scene's scale was ignored.
    EXPECT_EQ(str(pixel("Burger.png", 200, 767 - 600)), str(kClear));
}

TEST_F(DishPhoto, PurgesDropCachedTexturesThatNoNodeUses) {
    for (PhotoPurge purge : {PhotoPurge::A, PhotoPurge::B}) {
        SCOPED_TRACE(purge == PhotoPurge::A ? "A" : "B");
        engine::TextureCache* cache = engine::TextureCache::getInstance();
        engine::Texture2D* unused = cache->addImage("unused.png");
        // The key is copied out first because the purge may destroy the texture, after which the
        // pointer must not be followed.
        const std::string key = unused->getPath();
        ASSERT_NE(cache->getTextureForKey(key), nullptr);
        captureDishPhoto({scene->background}, purge, "Frankie.png");
        EXPECT_EQ(cache->getTextureForKey(key), nullptr);
        EXPECT_EQ(str(pixel("Frankie.png", 200, 767 - 600)), str(kRed)) << "textures in use still draw";
    }
}

TEST_F(DishPhoto, ASecondCaptureReplacesTheFileAndAFreshSpriteShowsIt) {
    ASSERT_TRUE(captureDishPhoto({scene->background}, PhotoPurge::A, "Pasta.png"));
    const std::string path = writablePathOf("Pasta.png");
    {
        // The sprite stands in for a scene that showed the first photo, which loads that file as a
        // texture. The inner block ends the RefPtr's hold on it before the second capture.
        engine::RefPtr<engine::Sprite> eaten(engine::Sprite::create(path));
        ASSERT_EQ(eaten->getTexture()->getPixelsWide(), 1024);
    }
    driver->step();  // that eating scene is gone

    // Turning the dish blue makes the two photos differ, so a leftover red one can't pass for the
    // new one.
    scene->dish->setTexture(engine::TextureCache::getInstance()->addImage("dish blue.png"));
    ASSERT_TRUE(captureDishPhoto({scene->background}, PhotoPurge::A, "Pasta.png"));
    EXPECT_EQ(str(pixel("Pasta.png", 200, 767 - 600)), str(kBlue));
    engine::Sprite* fresh = engine::Sprite::create(path);
    EXPECT_EQ(fresh->getTexture()->pixelAt(200, 767 - 600), engine::pixel::premultiply(0, 0, 255, 255))
        << "the old photo's texture was dropped before the new file was read";
}

TEST_F(DishPhoto, TheSecondPizzaPhotoIsAnotherFileOfItsNodesOnClearWhite) {
    ASSERT_TRUE(captureDishPhoto({scene->background}, PhotoPurge::A, "Pizza.png"));

    // Drawn one at a time in the order given: the later one covers.
    engine::Sprite* over = engine::Sprite::create("dish blue.png");
    // This sprite covers x 190 to 230 and the dish 180 to 220. Column 185 therefore belongs to the
    // dish alone, while 205 lies in both and shows which was drawn last.
    over->setPosition(210, 600);
    scene->addChild(over, -5);  // below the dish in the scene; the list's order wins
    engine::Sprite* hidden = engine::Sprite::create("dish blue.png");
    hidden->setPosition(600, 300);
    hidden->setVisible(false);
    scene->addChild(hidden);
    // If the parent's offset counted, the dish would land at (300, 700) and the pixels checked
    // around y 600 would miss it.
    scene->setPosition(100, 100);  // only each node's own transform counts

    ASSERT_TRUE(saveNodesPhoto({scene->dish, over, hidden, nullptr}, "pizza.png"));
    EXPECT_EQ(pngColourType("pizza.png"), 6);
    EXPECT_EQ(str(pixel("pizza.png", 185, 767 - 600)), str(kRed));
    EXPECT_EQ(str(pixel("pizza.png", 205, 767 - 600)), str(kBlue));
    // Here the empty area is white with zero alpha, unlike captureDishPhoto, which leaves it black
    // with zero alpha. Comparing all four channels tells the two apart.
    EXPECT_EQ(str(pixel("pizza.png", 600, 767 - 300)), str(kClearWhite)) << "invisible nodes leave no trace";
    EXPECT_EQ(str(pixel("pizza.png", 10, 10)), str(kClearWhite));
    // The first photo was taken before the blue sprite existed, so it must still be red at a
    // column where the second is blue.
    EXPECT_EQ(str(pixel("Pizza.png", 205, 767 - 600)), str(kRed)) << "\"Pizza.png\" is another file";
    EXPECT_NE(std::filesystem::path(writablePathOf("pizza.png")), std::filesystem::path(writablePathOf("Pizza.png")));
}

TEST_F(DishPhoto, AFailedSaveIsLoggedAndTheEatingSceneComesAllTheSame) {
    engine::LogSink& log = driver->engine().service<engine::LogSink>();
    // The folder does not exist, so the file can't be written. The background must be shown again
    // and the scene must change even so.
    takeDishPhoto({scene->background}, PhotoPurge::B, "no such folder/Burger.png");
    EXPECT_TRUE(scene->background->isVisible());
    bool logged = false;
    // One error line naming the file is enough, wherever it stands among the other log lines.
    for (const engine::LogLine& line : log.lines())
        logged |= line.priority == engine::LogPriority::Error && line.text.find("no such folder/Burger.png") != std::string::npos;
    EXPECT_TRUE(logged);
    driver->step();
    EXPECT_EQ(driver->sceneName(), "EatingView");

    // The second half repeats the call with a save that succeeds. The scene member is not assigned
    // again and still refers to the earlier run, so the new layer is reached only through the
    // driver and the list of nodes to hide is empty.
    fresh();
    test::writeSizedArt(*driver, {{"dish red.png", 40, 30, kRed}});
    driver->runLayer<DishScene>();
    takeDishPhoto({}, PhotoPurge::A, "Burger.png");
    EXPECT_EQ(driver->sceneName(), "DishScene") << "the change waits for the next frame";
    driver->step();
    EXPECT_EQ(driver->sceneName(), "EatingView");
    EXPECT_EQ(str(pixel("Burger.png", 200, 767 - 600)), str(kRed));
}

}  // namespace
