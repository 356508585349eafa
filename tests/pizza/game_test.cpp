// Whole games: the course of steps and sounds, the two photos, a second
// game over the first one's photo, and the play.
#include <fstream>
#include <functional>
#include <iterator>

#include "app/GameGlobals.h"
#include "app/ScenePhoto.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "tests/pizza/PizzaFixture.h"

namespace {

using pizza_test::Pixel;
using pizza_test::PizzaFixture;

constexpr Pixel kClear{0, 0, 0, 0};
constexpr Pixel kClearWhite{255, 255, 255, 0};

// Design points that only one thing of the pizza covers (with the fixture's art).
constexpr engine::Vec2 kBareDough{140, 110};
constexpr engine::Vec2 kCheese{161, 190};  // strip 1, flown to (161, 203)
constexpr engine::Vec2 kTomato{126, 239};  // the first tomato piece
constexpr engine::Vec2 kSauce{320, 150};   // blob 0
constexpr engine::Vec2 kMenuButton{70, 650};
constexpr engine::Vec2 kNothing{900, 700};

class PizzaGame : public PizzaFixture {
protected:
    // Colour type in the PNG header: 6 is RGBA.
    static int pngColourType(const std::string& name) {
        std::ifstream in(writablePathOf(name), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return bytes.size() > 25 ? bytes[25] : -1;
    }
    // A game whose first tap comes when the child has heard both greetings.
    void playGame() {
        driver->advance(2.0);
        wholeGame();
    }
};

TEST_F(PizzaGame, ACompleteGameStepByStep) {
    startPizza();
    driver->advance(2.0);
    std::vector<int> steps{pizza->fetchStep()};
    const std::vector<std::function<void()>> stages = {
        [&] { rollDough(); },    [&] { pourSauce(); },   [&] { placeCheeseBlock(); }, [&] { grate(); },
        [&] { pickToppings(); }, [&] { waitForOven(); }, [&] { bake(); },             [&] { season(); },
    };
    for (const auto& stage : stages) {
        stage();
        steps.push_back(pizza->fetchStep());
    }
    const double seasoned = driver->seconds();
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 3, 5, 7, 7, 9, 13, 13}));
    EXPECT_EQ(IsMaking, 8);

    driver->advanceTo(seasoned + 4.0);
    EXPECT_EQ(driver->sceneName(), "PizzaView");
    driver->advanceTo(seasoned + 4.01);
    EXPECT_EQ(driver->sceneName(), "EatingView");
    EXPECT_EQ(sceneLines().back(), engine::EventLog::formatTime(engine::secondsToMicros(seasoned + 4.01)) +
                                       " scene PizzaView -> EatingView");

    EXPECT_EQ(played(), (std::vector<std::string>{
                            "lets make some pizza.mp3",
                            "take some dough and make the base.mp3",
                            "selection .mp3",
                            "selection .mp3",
                            "selection .mp3",  // the dough
                            "add tomato puree.ogg",
                            "Button.ogg",  // the bottle
                            "ketchup bottle press.mp3",
                            "ketchup bottle press.mp3",
                            "ketchup bottle press.mp3",
                            "ketchup bottle press.mp3",
                            "ketchup bottle press.mp3",
                            "ketchup bottle press.mp3",
                            "Sound Particle.ogg",
                            "take some cheese.mp3",
                            "Button.ogg",
                            "Button.ogg",  // the block, the grater
                            "add the tomato and carrot.ogg",
                            "selection .mp3",
                            "selection .mp3",  // meat
                            "cilantro.ogg",
                            "selection .mp3",
                            "and olive.ogg",
                            "selection .mp3",
                            "selection .mp3",
                            "you can add cucumber.mp3",
                            "and onion rings.ogg",
                            "selection .mp3",
                            "Mushroom.mp3",
                            "selection .mp3",
                            "and capsicum.ogg",
                            "selection .mp3",
                            "Sound Particle.ogg",
                            "wow.ogg",
                            "microwave open & close.mp3",
                            "microwave oven start stop.mp3",
                            "Button.ogg",
                            "microwave open & close.mp3",
                            "Sound Particle.ogg",
                            "ohhh your pizza its looking nice.ogg",
                            "Button.ogg",
                            "salt and pepper sprinkle.mp3",  // salt
                            "add some salt add some pepper.mp3",
                            "Button.ogg",
                            "salt and pepper sprinkle.mp3",  // pepper
                            "wow your pizza ready to have.ogg",
                        }));
    // The eating scene does not stop the effects when it is built.
    EXPECT_EQ(linesWith("sound stop all").size(), 2u) << "the build's and the tomato prompt's";
}

TEST_F(PizzaGame, TheDishPhotoShowsTheBakedPizzaAndTheMenuButton) {
    startPizza();
    playGame();
    driver->advance(4.01);
    ASSERT_EQ(driver->sceneName(), "EatingView");
    EXPECT_EQ(pngColourType("Pizza.png"), 6);
    const std::vector<std::uint8_t> image = photo("Pizza.png");
    EXPECT_EQ(pixelOf(image, kNothing), kClear) << "transparent where nothing is drawn";
    EXPECT_EQ(pixelOf(image, {800, 150}), kClear) << "the background was left out";
    EXPECT_EQ(pixelOf(image, {333, 420}), kClear) << "and the board";
    EXPECT_EQ(pixelOf(image, {511, 602}), kClear) << "and the strip's backdrops";
    EXPECT_EQ(pixelOf(image, kBareDough), colourOf("roti_pizza_after-cooking.png"));
    EXPECT_EQ(pixelOf(image, kCheese), colourOf("cheez.png"));
    EXPECT_EQ(pixelOf(image, kTomato), colourOf("item_tometo.png"));
    EXPECT_EQ(pixelOf(image, kSauce), colourOf("Burger_tomato_Sauce.png"));
    EXPECT_EQ(pixelOf(image, kMenuButton), colourOf("BTN_Menu.png"));
}

TEST_F(PizzaGame, TheSecondPhotoIsTheBaseAloneOnClearWhite) {
    startPizza();
    playGame();
    const std::vector<std::uint8_t> image = photo("pizza.png");
    EXPECT_EQ(pngColourType("pizza.png"), 6);
    EXPECT_EQ(pixelOf(image, kNothing), kClearWhite);
    EXPECT_EQ(pixelOf(image, kMenuButton), kClearWhite) << "no menu button";
    EXPECT_EQ(pixelOf(image, kCheese), colourOf("roti_after_4.png")) << "no cheese: the rolled dough shows";
    EXPECT_EQ(pixelOf(image, kBareDough), colourOf("roti_after_4.png")) << "taken before the baking";
    EXPECT_EQ(pixelOf(image, kTomato), colourOf("item_tometo.png"));
    EXPECT_EQ(pixelOf(image, kSauce), colourOf("Burger_tomato_Sauce.png"));
    EXPECT_EQ(pizza->GetPizzaPhoto(), driver->writableFolder() + "pizza.png");
}

TEST_F(PizzaGame, ASecondGameReplacesTheDishPhoto) {
    startPizza();
    playGame();
    driver->advance(4.01);
    ASSERT_EQ(driver->sceneName(), "EatingView");
    EXPECT_EQ(pixelOf(photo("Pizza.png"), kBareDough), colourOf("roti_pizza_after-cooking.png"));
    {
        // As the eating scene loads it: by its full path through the texture cache.
        engine::RefPtr<engine::Sprite> eaten(engine::Sprite::create(writablePathOf("Pizza.png")));
        ASSERT_EQ(eaten->getTexture()->getPixelsWide(), 1024);
    }

    // The next pizza bakes blue.
    driver->writePng("roti_pizza_after-cooking.png", 400, 300, engine::Color4B(0, 0, 255, 255));
    engine::Director::getInstance()->replaceScene(PizzaView::scene());
    driver->step();
    pizza = driver->layer<PizzaView>();
    ASSERT_NE(pizza, nullptr);
    playGame();
    driver->advance(4.01);
    ASSERT_EQ(driver->sceneName(), "EatingView");
    EXPECT_EQ(linesWith("file write Pizza.png").size(), 2u);
    EXPECT_EQ(pixelOf(photo("Pizza.png"), kBareDough), (Pixel{0, 0, 255, 255}));
    const engine::Sprite* eaten = engine::Sprite::create(writablePathOf("Pizza.png"));
    EXPECT_EQ(eaten->getTexture()->pixelAt(140, 767 - 110), engine::pixel::premultiply(0, 0, 255, 255))
        << "the texture of the first photo was not kept";
}

// The play a person watches: kitchen --headless --scene PizzaView --play tools/plays/pizza.play
TEST_F(PizzaGame, ThePlayMakesAPizzaFromTheFirstTapToTheEatingScene) {
    art.clear();  // as the play runs: placeholder art
    engine::DriverOptions options;
    options.firstScene = [] { return PizzaView::scene(); };
    fresh(options);
    bootGame();
    runPlay(KITCHEN_PLAYS_DIR "/pizza.play");

    EXPECT_EQ(sceneLines(),
              (std::vector<std::string>{"0.000 scene none -> PizzaView", "41.410 scene PizzaView -> EatingView"}));
    EXPECT_EQ(linesWith("file write"),
              (std::vector<std::string>{"23.700 file write pizza.png", "41.400 file write Pizza.png"}));
    EXPECT_EQ(IsMaking, 8);
    EXPECT_EQ(timesPlayed("ketchup bottle press.mp3"), 6);
    EXPECT_EQ(timesPlayed("selection .mp3"), 3 + 8) << "the dough and the eight bowls";
    EXPECT_EQ(timesPlayed("microwave open & close.mp3"), 2);
    EXPECT_EQ(timesPlayed("microwave oven start stop.mp3"), 1);
    EXPECT_EQ(timesPlayed("salt and pepper sprinkle.mp3"), 2);
    EXPECT_EQ(timesPlayed("wow your pizza ready to have.ogg"), 1);
    EXPECT_EQ(pixelOf(photo("Pizza.png"), kNothing), kClear);
}

}  // namespace
