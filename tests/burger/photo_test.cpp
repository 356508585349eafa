// "Burger.png": the finished burger as the screen shows it, without the
// background and the board, handed to the eating scene.
#include <string>

#include "app/GameGlobals.h"
#include "app/ScenePhoto.h"
#include "engine/render/Image.h"
#include "tests/burger/BurgerFixture.h"

namespace {

using burger_test::BurgerFixture;
using engine::Color4B;

// Each layer gets its own opaque colour, so a single pixel tells which one was drawn on top there;
// kClear has alpha 0, meaning nothing was drawn.
constexpr Color4B kBackground{0, 200, 0, 255};
constexpr Color4B kBoard{150, 90, 30, 255};
constexpr Color4B kLowerBun{230, 160, 60, 255};
constexpr Color4B kPattern{250, 250, 240, 255};
constexpr Color4B kClear{0, 0, 0, 0};

// Colours are compared as text so that a failed check prints all four channels as numbers.
std::string str(Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

class BurgerPhoto : public BurgerFixture {
protected:
    void SetUp() override {
        // Board 420 x 280 as drawn (scale 0.7): x 328..748, y 342..622.
        // Lower bun x 444..644, y 434..534; pattern 3 x 472..622, y 452..552.
        art = {{"Burger_background.png", 1024, 768, kBackground},
               {"wood-board.png", 600, 400, kBoard},
               {"Burger_Part_1.png", 200, 100, kLowerBun},
               {"Burger_popup_3.png", 150, 100, kPattern}};
        BurgerFixture::SetUp();
        startBurger();
        makeUpToThePopUp();
        tapAt({534, 365});
        // Every later time in the test counts from this moment, just after the pattern is tapped.
        chosen = driver->seconds();
    }
    static Color4B pixel(const engine::Image& image, float x, float y) {
        // Scene y grows upwards while image rows run from the top, hence 767 - y: (340, 350) is
        // column 340 of row 417. The point must lie within a 1024 x 768 image of four bytes a
        // pixel, as nothing here checks it.
        const auto column = static_cast<std::size_t>(x), row = static_cast<std::size_t>(767 - y);
        const std::uint8_t* p = image.getData().data() + (row * 1024 + column) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    double chosen = 0;
};

TEST_F(BurgerPhoto, ShowsTheBurgerWithoutBackgroundOrBoardThenTheEatingScene) {
    driver->advanceTo(chosen + 1.49);
    EXPECT_TRUE(linesWith("file write Burger.png").empty());
    // What the screen shows just before.
    const std::string screen = writablePathOf("screen.png");
    ASSERT_TRUE(driver->screenshot(screen));
    engine::Image shown;
    ASSERT_TRUE(shown.initWithImageFile(screen));
    // This point is inside the board but left of and below the bun; (900, 700) is outside both.
    EXPECT_EQ(str(pixel(shown, 340, 350)), str(kBoard));
    EXPECT_EQ(str(pixel(shown, 900, 700)), str(kBackground));
    driver->advanceTo(chosen + 1.5);
    EXPECT_EQ(linesWith("file write Burger.png").size(), 1u);
    // Shown again before the scene goes.
    EXPECT_TRUE(burger->fetchBackground()->isVisible());
    EXPECT_TRUE(burger->fetchBoard()->isVisible());

    engine::Image photo;
    ASSERT_TRUE(photo.initWithImageFile(writablePathOf("Burger.png")));
    ASSERT_EQ(photo.getWidth(), 1024);
    ASSERT_EQ(photo.getHeight(), 768);
    // x 450 is on the bun but left of the pattern, which starts at 472.
    EXPECT_EQ(str(pixel(photo, 450, 445)), str(kLowerBun));
    // y 545 is above the bun's top at 534, so only the pattern can give this colour.
    EXPECT_EQ(str(pixel(photo, 547, 545)), str(kPattern)) << "the pattern over the sauces";
    EXPECT_EQ(str(pixel(photo, 340, 350)), str(kClear)) << "where only the board was";
    EXPECT_EQ(str(pixel(photo, 900, 700)), str(kClear)) << "where only the background was";
    EXPECT_NE(pixel(photo, 70, 650).a, 0) << "the menu button is in the picture";

    // The file is written one frame before the scene changes.
    driver->step();
    EXPECT_EQ(driver->sceneName(), "EatingView");
    EXPECT_EQ(IsMaking, 1);
}

}  // namespace
