// What the eating scene serves: six bites cut from a dish photo, the
// milkshake glass rebuilt from MilkFlag, or an empty plate.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "kit/ZelButton.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasRenderContext.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "tests/eating/EatingFixture.h"

namespace {

using eating_test::EatingFixture;
using engine::Rect;
using engine::Vec2;

// Adds nothing to the shared fixture and only gives these tests their suite name.
class Serving : public EatingFixture {};

// The dishes as the bites are served, written out from the dish tables.
struct Served {
    // This is the number given to startEating to choose the dish.
    int code;
    const char* file;
    // Entry k - 1 belongs to bite k: the upper row from left to right, then the lower one.
    // Rectangles are in photo pixels with y counted downwards, slots in dish layer points with y
    // counted upwards.
    std::array<Rect, 6> rects;
    std::array<Vec2, 6> slots;
    Vec2 dishLayer;
    Vec2 plate;
};

// Code 4 is absent because the milkshake has no photo and gets its own test. In each dish the
// three columns meet edge to edge; the cake's start at 270, 270 + 190 = 460 and 460 + 150 = 610. A
// changed width therefore moves the next column too.
const Served kServed[] = {
    {1, "Burger.png",
     {Rect(400, 150, 100, 150), Rect(500, 150, 100, 150), Rect(600, 150, 100, 150), Rect(400, 300, 100, 110),
      Rect(500, 300, 100, 110), Rect(600, 300, 100, 110)},
     {Vec2{440, 434}, {467, 434}, {496, 434}, {440, 397}, {467, 397}, {496, 397}}, {46, -70}, {523, 350}},
    {2, "Cake.png",
     {Rect(270, 250, 190, 200), Rect(460, 250, 150, 200), Rect(610, 250, 190, 200), Rect(270, 450, 190, 200),
      Rect(460, 450, 150, 200), Rect(610, 450, 190, 200)},
     {Vec2{469, 368}, {517, 368}, {567, 368}, {469, 309}, {517, 309}, {567, 309}}, {16, 31}, {523, 350}},
    {3, "Frankie.png",
     {Rect(300, 250, 200, 200), Rect(500, 250, 50, 200), Rect(550, 250, 190, 200), Rect(300, 450, 200, 200),
      Rect(500, 450, 50, 200), Rect(550, 450, 190, 200)},
     {Vec2{469, 382}, {507, 382}, {540, 382}, {469, 322}, {507, 322}, {540, 322}}, {0, 10}, {523, 350}},
    {5, "Pasta.png",
     {Rect(100, 250, 270, 200), Rect(370, 250, 150, 200), Rect(520, 250, 190, 200), Rect(100, 450, 270, 200),
      Rect(370, 450, 150, 200), Rect(520, 450, 190, 200)},
     {Vec2{412, 365}, {473, 365}, {524, 365}, {412, 305}, {473, 305}, {524, 305}}, {55, 22}, {503, 350}},
    {6, "Noodle.png",
     {Rect(30, 250, 200, 200), Rect(230, 250, 110, 200), Rect(340, 250, 230, 200), Rect(30, 450, 200, 240),
      Rect(230, 450, 110, 240), Rect(340, 450, 230, 240)},
     {Vec2{395, 331}, {441, 331}, {491, 325}, {395, 266}, {441, 266}, {491, 260}}, {60, 38}, {523, 350}},
    {8, "Pizza.png",
     {Rect(70, 350, 200, 220), Rect(270, 350, 200, 220), Rect(470, 350, 200, 220), Rect(70, 580, 200, 110),
      Rect(270, 580, 200, 110), Rect(470, 580, 200, 110)},
     {Vec2{400, 377}, {459, 377}, {518, 377}, {400, 330}, {459, 330}, {518, 330}}, {60, 0}, {503, 350}},
};

TEST_F(Serving, APhotoDishIsSixBitesOfItsPhotoOnThePlate) {
    // The bowls see-through, so the bites under the upper one can be looked at.
    art.push_back({"noodle_serving_bowl_1.png", 8, 8, engine::Color4B(0, 0, 0, 0)});
    // This bowl lies at z 50000, over the bites at 10000, and would hide their pixels from the
    // canvas if it were opaque.
    art.push_back({"noodle_serving_bowl_2.png", 8, 8, engine::Color4B(0, 0, 0, 0)});
    for (const Served& s : kServed) {
        SCOPED_TRACE(s.file);
        fresh();
        // The photo must be on disk before the scene starts, because the bites are already cut
        // from it when startEating returns.
        writePhoto(s.file, 1024, 768);
        EatingView* eating = startEating(s.code);
        const bool noodles = s.code == 6;

        engine::Sprite* photo = eating->fetchPhoto();
        ASSERT_NE(photo, nullptr);
        // The photo sprite is never shown itself. It holds the texture that the bites are cut
        // from, so its high z order with the noodles covers nothing.
        EXPECT_FALSE(photo->isVisible());
        EXPECT_EQ(photo->getParent(), eating->fetchDishLayer());
        EXPECT_EQ(photo->getPosition(), Vec2(512, 300));
        EXPECT_EQ(photo->getContentSize(), engine::Size(1024, 768));
        EXPECT_EQ(photo->getLocalZOrder(), noodles ? 100000 : 5);
        EXPECT_EQ(eating->fetchDishLayer()->getPosition(), s.dishLayer);
        EXPECT_EQ(eating->fetchPlate()->getPosition(), s.plate);
        // The noodles come in their own two bowls, so the plate is hidden, though it still has its
        // usual position.
        EXPECT_EQ(eating->fetchPlate()->isVisible(), !noodles);

        engine::Canvas canvas(1024, 768);
        engine::drawScene(driver->scene(), canvas);
        for (int k = 1; k <= 6; ++k) {
            SCOPED_TRACE(testing::Message() << "bite " << k);
            engine::Sprite* bite = eating->fetchBite(k);
            ASSERT_NE(bite, nullptr);
            // Pointers are compared, not pixels: six equal copies of the photo would fail.
            EXPECT_EQ(bite->getTexture(), photo->getTexture()) << "one shared texture";
            EXPECT_EQ(bite->getTextureRect(), s.rects[k - 1]);
            // At this scale a burger bite of 100 by 150 pixels is drawn 30 by 45.
            EXPECT_EQ(bite->getScaleX(), 0.3f);
            EXPECT_EQ(bite->getScaleY(), 0.3f);
            EXPECT_EQ(bite->getLocalZOrder(), noodles ? 10000 : 10);
            EXPECT_EQ(bite->getPosition(), s.slots[k - 1]);

            // Drawn, the bite shows the photo's own pixels: at its centre the
            // rectangle's centre, a quarter up its upper middle (a flipped or
            // bottom-up cut shows other rows there).
            const Rect r = s.rects[k - 1];
            const Rect box = worldBox(bite);
            // The centre looks the same row whether or not the cut is flipped, so a second sample
            // is needed. For burger bite 1 the centre is row 225 and a quarter up is 225 - 37.5,
            // row 187; a flipped bite would show row 262 there.
            for (float up : {0.0f, 0.25f}) {
                const float sx = box.getMidX(), sy = box.getMidY() + up * box.size.height;
                // World y counts up and canvas rows count down, so y 0 is row 767.
                const std::uint32_t px = canvas.pixel(static_cast<int>(sx), 767 - static_cast<int>(sy));
                const int expectX = static_cast<int>(r.getMidX()), expectY = static_cast<int>(r.getMidY() - up * r.size.height);
                const engine::Color4B want = eating_test::encoded(expectX, expectY);
                // Red stands for the photo's column and green for its row. At scale 0.3 one screen
                // pixel spans more than three photo pixels, so the sample may miss the exact one
                // and a difference of 5 is allowed.
                EXPECT_NEAR(static_cast<int>(engine::pixel::red(px)), want.r, 5) << "column, " << up << " up";
                EXPECT_NEAR(static_cast<int>(engine::pixel::green(px)), want.g, 5) << "row, " << up << " up";
                EXPECT_EQ(engine::pixel::blue(px), want.b);
            }
        }
        if (noodles) {
            for (int n : {1, 2}) {
                engine::Sprite* bowl = eating->fetchNoodleBowl(n);
                ASSERT_NE(bowl, nullptr);
                EXPECT_EQ(bowl->getParent(), eating->fetchDishLayer());
                EXPECT_EQ(bowl->getScale(), 0.3f);
                EXPECT_EQ(bowl->getPosition(), n == 1 ? Vec2(427, 280) : Vec2(430, 267));
                // The bites at 10000 lie between the two bowls, over the first and under the
                // second.
                EXPECT_EQ(bowl->getLocalZOrder(), n == 1 ? 0 : 50000);
            }
        }
    }
}

// Nothing to serve: a code without a dish, a photo no scene wrote, or one
// that cannot be read. The plate stays empty and touches change nothing.
TEST_F(Serving, WithoutADishOrItsPhotoThePlateStaysEmpty) {
    struct Case {
        const char* name;
        int code;
        const char* file;   // written first, with these bytes, unless null
        std::string bytes;
    };
    // The pizza's bytes are given with their length, 16, because they contain zeros and a plain
    // literal would end at the first of them.
    const Case cases[] = {
        {"code 0", 0, nullptr, {}},
        {"code 7", 7, nullptr, {}},
        {"code 9", 9, nullptr, {}},
        {"burger without its photo", 1, nullptr, {}},
        {"cake, which no scene photographs", 2, nullptr, {}},
        {"noodles, which no scene photographs", 6, nullptr, {}},
        {"a damaged burger photo", 1, "Burger.png", "not a picture"},
        {"a pizza photo cut short", 8, "Pizza.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        if (c.file != nullptr) {
            // Binary mode keeps the bytes as given, with no line ending translated on the way to
            // the disk.
            std::FILE* f = std::fopen((driver->writableFolder() + c.file).c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
            std::fclose(f);
        }
        EatingView* eating = startEating(c.code);
        EXPECT_EQ(eating->fetchPhoto(), nullptr);
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(eating->fetchBite(k), nullptr);
        EXPECT_EQ(eating->fetchMilkBar(), nullptr);
        EXPECT_EQ(eating->fetchDishLayer()->getChildrenCount(), 0u);
        // The layer keeps its default place when nothing is served. For code 1 without a usable
        // photo that is (0, -30), not the burger's own (46, -70).
        EXPECT_EQ(eating->fetchDishLayer()->getPosition(), Vec2(0, -30));
        EXPECT_TRUE(eating->fetchPlate()->isVisible());
        EXPECT_EQ(eating->fetchPlate()->getPosition(), Vec2(523, 350));

        driver->advanceTo(0.5);
        // A whole feeding gesture is made on the empty plate: press it, drag to the point where
        // other tests feed a bite, go down and let go. The 4 s afterwards outlast the delays of a
        // completion, so a late sound or lock would be noticed.
        const Vec2 plate = plateCentre();
        driver->press(plate.x, plate.y);
        driver->move(260, 460);
        EXPECT_EQ(eating->fetchMenuButtonMenu()->getPosition(), Vec2(70, 650)) << "nothing held, nothing parked";
        driver->move(260, 300);
        driver->release(260, 300);
        driver->advance(4);
        EXPECT_EQ(eating->fetchEatState(), 0);
        EXPECT_TRUE(played().empty());
        EXPECT_FALSE(eating->touchLocked());
    }
}

// A photo smaller than the screen: each bite is cut from what the photo
// has, and a bite outside it is empty but can still be fed.
TEST_F(Serving, ASmallPhotoHasItsBitesCutWithinIt) {
    // The photo ends at x 560 and y 200, inside the burger's rectangles. Bite 1 keeps 200 - 150 =
    // 50 of its height and bite 2 also only 560 - 500 = 60 of its width. Bite 3 starts at x 600
    // and bite 4 at y 300, both outside, so they have no width or no height.
    writePhoto("Burger.png", 560, 200);
    EatingView* eating = startEating(1);
    EXPECT_EQ(eating->fetchBite(1)->getTextureRect(), Rect(400, 150, 100, 50));
    EXPECT_EQ(eating->fetchBite(2)->getTextureRect(), Rect(500, 150, 60, 50));
    EXPECT_EQ(eating->fetchBite(3)->getTextureRect().size.width, 0.0f);
    EXPECT_EQ(eating->fetchBite(4)->getTextureRect().size.height, 0.0f);
    // Four of the six bites are empty here, yet each must count two steps, or the state would not
    // reach 12 and the dish could not be finished.
    for (int k = 1; k <= 6; ++k) {
        driver->advance(0.1);
        feed({260, 460});
    }
    EXPECT_EQ(eating->fetchEatState(), 12);
    // The completion comes about a second after the last bite, so 2 s are enough to see the lock.
    driver->advance(2);
    EXPECT_TRUE(eating->touchLocked());
}

// The photo is read from its file on every visit, even when an earlier
// picture of it is still in the texture cache.
TEST_F(Serving, APhotoWrittenAnewIsReadAnew) {
    // One flat colour fills the photo, so a single pixel tells which writing of the file was read.
    writePhoto("Pizza.png", 1024, 768, [](int, int) { return engine::Color4B(255, 0, 0, 255); });
    EatingView* first = startEating(8);
    EXPECT_EQ(first->fetchBite(1)->getTexture()->pixelAt(100, 400), engine::pixel::pack(255, 0, 0, 255));

    // The file is overwritten while the first scene is still running and still using the red
    // texture, which is the case where a cached picture could be served by mistake.
    writePhoto("Pizza.png", 1024, 768, [](int, int) { return engine::Color4B(0, 0, 255, 255); });
    // The scene is replaced directly, without fresh(), so that both visits belong to the same run.
    // The step lets the director make the change before scene() is asked.
    engine::Director::getInstance()->replaceScene(EatingView::scene());
    driver->step();
    EatingView* second = scene();
    // Without this check the first view could be looked at twice.
    ASSERT_NE(second, first);
    EXPECT_EQ(second->fetchBite(1)->getTexture()->pixelAt(100, 400), engine::pixel::pack(0, 0, 255, 255));
}

TEST_F(Serving, TheMilkshakeIsRebuiltFromMilkFlag) {
    // The colour's first number is too large for one byte on purpose. Only its low byte is kept,
    // 500 - 256 = 244, while 105 and 44 pass unchanged.
    MilkFlag = {500, 105, 44, 3, 5};
    EatingView* eating = startEating(4);
    EXPECT_EQ(eating->fetchPhoto(), nullptr);
    EXPECT_EQ(eating->fetchDishLayer()->getPosition(), Vec2(0, -30));

    engine::ProgressTimer* milk = eating->fetchMilkBar();
    ASSERT_NE(milk, nullptr);
    EXPECT_EQ(milk->getColor(), engine::Color3B(244, 105, 44));
    EXPECT_EQ(milk->getType(), engine::ProgressTimer::Type::Bar);
    // Midpoint (0, 0) with change rate (0, 1) makes the bar vary in height only and stay fixed at
    // the bottom, so the milk sinks as the percentage falls.
    EXPECT_EQ(milk->getMidpoint(), Vec2(0, 0));
    EXPECT_EQ(milk->getBarChangeRate(), Vec2(0, 1));
    EXPECT_EQ(milk->getPercentage(), 100.0f);
    EXPECT_EQ(imageOf(milk->getSprite()), "New_milk.png");

    struct Part {
        const char* name;
        const engine::Node* node;
        Vec2 at;
        int z;
        float scale;
    };
    // The z orders build the drink from back to front: straw 2, glass 1 at 3, milk 5, scoops and
    // glass 2 at 6, toppings 7, and glass 4 over them all at 30. The shadow's x of 200000 puts it
    // far off the screen.
    const Part parts[] = {
        {"glass shadow", eating->fetchGlassShadow(), {200000, 183}, 3, 0.3f},
        {"glass 1", eating->fetchGlass(1), {519, 411}, 3, 0.3f},
        {"glass 2", eating->fetchGlass(2), {518, 406}, 6, 0.3f},
        {"glass 4", eating->fetchGlass(4), {519, 461}, 30, 0.3f},
        {"milk", milk, {519, 406}, 5, 0.3f},
        {"scoop 1", eating->fetchScoop(1), {520, 463}, 6, 0.12f},
        {"scoop 2", eating->fetchScoop(2), {520, 453}, 6, 0.12f},
        {"topping 1", eating->fetchTopping(1), {513, 470}, 7, 0.1f},
        {"topping 2", eating->fetchTopping(2), {530, 470}, 7, 0.1f},
        {"straw", eating->fetchStraw(), {515, 468}, 2, 0.5f},
    };
    for (const Part& p : parts) {
        SCOPED_TRACE(p.name);
        ASSERT_NE(p.node, nullptr);
        EXPECT_EQ(p.node->getParent(), eating->fetchDishLayer());
        EXPECT_EQ(p.node->getPosition(), p.at);
        EXPECT_EQ(p.node->getLocalZOrder(), p.z);
        EXPECT_EQ(p.node->getScale(), p.scale);
    }
    EXPECT_EQ(imageOf(eating->fetchTopping(1)), "milkshake_Thumb_3.png");
    // Both toppings take their picture from the one topping number in MilkFlag, its fourth.
    EXPECT_EQ(imageOf(eating->fetchTopping(2)), "milkshake_Thumb_3.png");
    EXPECT_EQ(imageOf(eating->fetchStraw()), "stro_juicer_inglass_5.png");
    EXPECT_EQ(eating->fetchStraw()->getRotation(), 30.0f);

    // Any other straw stands further right.
    for (int straw : {1, 2, 4, 6}) {
        fresh();
        // MilkFlag is set before startEating because the glass is built from it there. Straw 5
        // stands at x 515 and these at 531, 16 further right.
        MilkFlag = {500, 105, 44, 3, straw};
        EXPECT_EQ(startEating(4)->fetchStraw()->getPosition(), Vec2(531, 468)) << "straw " << straw;
    }
}

TEST_F(Serving, SceneryAndTheCharactersAreLaidOutOnce) {
    writePhoto("Burger.png", 1024, 768);
    // A value other than zero is put in first, so that the zero below shows the scene resets it.
    I5_Height = 44;
    EatingView* eating = startEating(1);
    EXPECT_EQ(I5_Height, 0);
    EXPECT_EQ(eating->fetchBackground()->getPosition(), Vec2(512, 384));
    EXPECT_EQ(eating->fetchDishLayer()->getLocalZOrder(), 1);
    EXPECT_EQ(eating->fetchCharacter(1).container->getPosition(), Vec2(0, 0));
    EXPECT_EQ(eating->fetchCharacter(2).container->getPosition(), Vec2(569, 0));
    // The particles wait, stopped: the stage one far off screen.
    EXPECT_EQ(eating->fetchCompletionParticle()->getPosition(), Vec2(10000, 10000));
    EXPECT_FALSE(eating->fetchCompletionParticle()->isActive());
    EXPECT_EQ(eating->fetchTapParticle()->getPosition(), Vec2(246, 292));
    EXPECT_EQ(eating->fetchMenuButtonMenu()->getPosition(), Vec2(70, 650));
    // Only the Setting menu stands in its column; the group is closed.
    EXPECT_EQ(eating->fetchSettingMenus()[0]->getPosition(), Vec2(60, 560));
    EXPECT_EQ(eating->fetchSettingsOpen(), 0);
}

TEST_F(Serving, TheKeySwitchComesOn3sAfterTheBuildAndTheBackKeyDoesNothing) {
    EatingView* eating = startEating(4);
    // The times 2.99 and 3.0 close in on the switch from both sides, and the back key is pressed
    // once before it and once after.
    driver->advanceTo(2.99);
    EXPECT_FALSE(eating->isKeypadEnabled());
    driver->back();
    driver->advanceTo(3.0);
    EXPECT_TRUE(eating->isKeypadEnabled());
    driver->back();
    driver->advance(1);
    EXPECT_EQ(driver->sceneName(), "EatingView");
    // The one line is the entry into the eating scene, so neither press of the back key led to
    // another.
    EXPECT_EQ(sceneLines().size(), 1u);
}

// The unused mask operation: the mask's alpha cuts the texture.
TEST_F(Serving, AMaskedSpriteShowsTheTextureThroughTheMasksAlpha) {
    // Code 0 serves no dish. The children are counted before the call so that the one added by
    // masking can be told from the scenery.
    EatingView* eating = startEating(0);
    const std::size_t children = eating->getChildrenCount();
    // Opaque on the left half, clear on the right.
    std::vector<std::uint32_t> maskPixels(64 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) maskPixels[static_cast<std::size_t>(y * 64 + x)] = x < 32 ? 0xFFFFFFFFu : 0u;
    engine::RefPtr<engine::Texture2D> maskTexture = engine::Texture2D::make(64, 32, maskPixels);
    // The texture is much larger than the mask, which lets the size check below show that the
    // result takes the mask's size.
    engine::RefPtr<engine::Texture2D> red =
        engine::Texture2D::make(1024, 1024, std::vector<std::uint32_t>(1024 * 1024, engine::pixel::pack(255, 0, 0, 255)));
    engine::Sprite* mask = engine::Sprite::createWithTexture(maskTexture.get());
    engine::Sprite* texture = engine::Sprite::createWithTexture(red.get());
    eating->maskedSpriteWithSprite(texture, mask);

    ASSERT_EQ(eating->getChildrenCount(), children + 1);
    engine::Sprite* masked = nullptr;
    // The new sprite is found among the layer's children by its z order of 1000.
    for (engine::Node* child : eating->getChildren())
        if (auto* s = dynamic_cast<engine::Sprite*>(child); s != nullptr && s->getLocalZOrder() == 1000) masked = s;
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->getPosition(), Vec2(100, 100));
    EXPECT_EQ(masked->getContentSize(), engine::Size(64, 32));
    EXPECT_EQ(masked->getTexture()->pixelAt(10, 10), engine::pixel::pack(255, 0, 0, 255));
    // Column 50 lies in the clear half, from 32 on, so the pixel must be zero in all four channels
    // and keep no red.
    EXPECT_EQ(masked->getTexture()->pixelAt(50, 10), 0u);
    eating->maskedSpriteWithSprite(nullptr, mask);  // nothing to mask: nothing added
    EXPECT_EQ(eating->getChildrenCount(), children + 1);
}

}  // namespace
