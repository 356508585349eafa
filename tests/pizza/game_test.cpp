// Whole games: the course of steps and sounds, the two photos, a second
// game over the first one's photo, and the play.
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "app/GameGlobals.h"
#include "app/ScenePhoto.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "tests/pizza/PizzaFixture.h"
#include "tests/support/CookingRoad.h"

namespace {

using pizza_test::Pixel;
using pizza_test::PizzaFixture;

// Both constants are fully transparent, but Pixel compares all four channels, so they tell the
// dish photo's empty ground from that of the base photo.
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
        // Binary mode keeps newline translation from shifting the offset read below.
        std::ifstream in(writablePathOf(name), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The signature takes 8 bytes, the chunk's length and type 8, width and height 8 and the
        // bit depth 1, so the colour type is at offset 25. A missing or shorter file gives -1,
        // which matches no colour type.
        return bytes.size() > 25 ? bytes[25] : -1;
    }
    // A game whose first tap comes when the child has heard both greetings.
    void playGame() {
        // The second greeting starts at 1.5 s, so 2 s leaves both in the sound list ahead of the
        // first tap.
        driver->advance(2.0);
        wholeGame();
    }
    // A photo pixel, at a design point of the dish scene, as the eating scene serves it.
    std::uint32_t served(engine::Vec2 design) {
        // Image rows count from the top and design points from the bottom: kBareDough (140, 110)
        // is read at (140, 657). If no picture is served the result is 0, which cannot equal an
        // opaque colour.
        return test::servedPhotoPixel(*driver, {design.x, 767 - design.y}).value_or(0);
    }
};

TEST_F(PizzaGame, ACompleteGameStepByStep) {
    startPizza();
    driver->advance(2.0);
    // The step before the first stage is recorded too, so eight stages give nine entries.
    std::vector<int> steps{pizza->fetchStep()};
    const std::vector<std::function<void()>> stages = {
        [&] { rollDough(); },    [&] { pourSauce(); },   [&] { placeCheeseBlock(); }, [&] { grate(); },
        [&] { pickToppings(); }, [&] { waitForOven(); }, [&] { bake(); },             [&] { season(); },
    };
    for (const auto& stage : stages) {
        stage();
        steps.push_back(pizza->fetchStep());
    }
    // season() ends with the release of the pepper and no wait after it, so this is the moment
    // from which the 4 s to the photo count.
    const double seasoned = driver->seconds();
    // Picking the toppings leaves the step at 7, as the oven stage begins 3 s after the last one,
    // inside waitForOven(). bake() passes through 10, 11 and 12 on its way from 9 to 13, and
    // seasoning does not change the step.
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 3, 5, 7, 7, 9, 13, 13}));
    EXPECT_EQ(IsMaking, 8);

    driver->advanceTo(seasoned + 4.0);
    EXPECT_EQ(driver->sceneName(), "PizzaView");
    driver->advanceTo(seasoned + 4.01);
    EXPECT_EQ(driver->sceneName(), "EatingView");
    // The expected line is built from the measured time, so the check holds if a stage's waits are
    // changed.
    EXPECT_EQ(sceneLines().back(), engine::EventLog::formatTime(engine::secondsToMicros(seasoned + 4.01)) +
                                       " scene PizzaView -> EatingView");

    // The full list is compared in order, so one extra, missing or swapped sound fails it. The
    // topping names follow the order in which pickToppings() taps the bowls.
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
    // The photo is written 4 s after the seasoning and the scene changes one frame later, so 4.01
    // s covers both.
    driver->advance(4.01);
    ASSERT_EQ(driver->sceneName(), "EatingView");
    EXPECT_EQ(pngColourType("Pizza.png"), 6);
    const std::vector<std::uint8_t> image = photo("Pizza.png");
    EXPECT_EQ(pixelOf(image, kNothing), kClear) << "transparent where nothing is drawn";
    EXPECT_EQ(pixelOf(image, {800, 150}), kClear) << "the background was left out";
    EXPECT_EQ(pixelOf(image, {333, 420}), kClear) << "and the board";
    EXPECT_EQ(pixelOf(image, {511, 602}), kClear) << "and the strip's backdrops";
    // The dough shows its baked picture here, while the other photo, taken earlier, has the rolled
    // one at the same point.
    EXPECT_EQ(pixelOf(image, kBareDough), colourOf("roti_pizza_after-cooking.png"));
    EXPECT_EQ(pixelOf(image, kCheese), colourOf("cheez.png"));
    EXPECT_EQ(pixelOf(image, kTomato), colourOf("item_tometo.png"));
    EXPECT_EQ(pixelOf(image, kSauce), colourOf("Burger_tomato_Sauce.png"));
    EXPECT_EQ(pixelOf(image, kMenuButton), colourOf("BTN_Menu.png"));
}

// pizza.png and Pizza.png are two photos told apart only by the capital: the first holds the base
// before baking, the second the finished dish. No wait is needed after playGame(), because the
// base photo is taken well before the seasoning.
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

// The next pizza, reached again through the hub, bakes blue: its photo
// replaces the first one and the eating scene serves the new picture.
TEST_F(PizzaGame, ASecondGameOverwritesThePhotoAndIsServedAnew) {
    startPizza();
    playGame();
    driver->advance(4.01);
    ASSERT_EQ(driver->sceneName(), "EatingView");
    const Pixel baked = colourOf("roti_pizza_after-cooking.png");
    // The file and the served picture are checked separately in this test. This one fixes what the
    // eating scene shows after the first game, so that the change to blue later means something.
    EXPECT_EQ(served(kBareDough), engine::pixel::pack(baked.r, baked.g, baked.b, 255));

    // The art is replaced between the games and in the same size, so only the colour of the second
    // baked dough differs and the design points still fit.
    driver->writePng("roti_pizza_after-cooking.png", 400, 300, engine::Color4B(0, 0, 255, 255));
    ASSERT_TRUE(test::nextDishThroughTheHub(*driver, 5));
    // The way through the hub builds a new scene. The stage helpers reach the nodes through this
    // pointer, so it must be set to the new layer before playGame().
    pizza = driver->layer<PizzaView>();
    ASSERT_NE(pizza, nullptr);
    EXPECT_EQ(IsMaking, 8);
    playGame();
    driver->advance(4.01);
    ASSERT_EQ(driver->sceneName(), "EatingView");
    // The log runs across both games, hence two writes of the same file.
    EXPECT_EQ(linesWith("file write Pizza.png").size(), 2u);
    EXPECT_EQ(pixelOf(photo("Pizza.png"), kBareDough), (Pixel{0, 0, 255, 255}));
    // The line above proves that the file was replaced; this one fails if the eating scene still
    // used a picture loaded earlier under that name.
    EXPECT_EQ(served(kBareDough), engine::pixel::pack(0, 0, 255, 255)) << "the first photo's picture was not kept";
}

// The play a person watches: kitchen --headless --play tools/plays/pizza.play
TEST_F(PizzaGame, ThePlayGoesFromLaunchThroughThePizzaToTwoBitesEaten) {
    // The art must be emptied before fresh(), the same order in which SetUp() fills it.
    art.clear();  // as the play runs: placeholder art
    fresh();
    bootGame();
    // The step each picture of the pizza scene shows: the dough rolled, the
    // sauce on, the cheese grated (the strip coming), the oven baking, then
    // opened, and the pizza seasoned.
    const std::map<std::string, int> stepAt = {
        {"pizza-start.png", 0},    {"pizza-dough.png", 1},     {"pizza-sauce.png", 3},
        {"pizza-cheese.png", 7},   {"pizza-strip.png", 7},     {"pizza-toppings.png", 7},
        {"pizza-baking.png", 11},  {"pizza-baked.png", 12},    {"pizza-seasoned.png", 13},
    };
    std::vector<std::string> shots;
    // What each picture shows, instead of the picture.
    runPlay(KITCHEN_PLAYS_DIR "/pizza.play", [&](const std::string& shot) {
        // Recorded before any check can return, so that the count at the end includes the shots
        // handled by the shared helpers.
        shots.push_back(shot);
        SCOPED_TRACE(shot);
        // Shots from the road to the kitchen and from the eating scene are claimed by these
        // helpers, and the second is asked only if the first did not claim the shot. What remains
        // must be a picture of the pizza scene.
        if (test::checkRoadShot(*driver, "pizza", shot, 5, 1) ||
            test::checkEatingShot(*driver, "pizza", shot, "Pizza.png"))
            return;
        const PizzaView* view = driver->layer<PizzaView>();
        // A failed ASSERT leaves just this callback, not the test, so the play goes on to the next
        // shot.
        ASSERT_NE(view, nullptr);
        // Checked first because at() throws for a name that is not in the map.
        ASSERT_EQ(stepAt.count(shot), 1u);
        EXPECT_EQ(view->fetchStep(), stepAt.at(shot));
    });
    // The callback checks only the shots that are made, so this count catches a play that ends
    // early. Nine belong to the map above, which leaves seven for the shared helpers.
    EXPECT_EQ(shots.size(), 16u);

    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> SplashScreen",
                                "0.510 scene SplashScreen -> HelloWorld",
                                "11.010 scene HelloWorld -> LevelSelectionView",
                                "13.510 scene LevelSelectionView -> MainKitchen",
                                "16.260 scene MainKitchen -> PizzaView",
                                "57.960 scene PizzaView -> EatingView",
                            }));
    // The base photo comes 17.7 s before the dish photo, and the scene change at 57.960 follows
    // the latter by one frame.
    EXPECT_EQ(linesWith("file write"),
              (std::vector<std::string>{"40.250 file write pizza.png", "57.950 file write Pizza.png"}));
    EXPECT_EQ(IsMaking, 8);
    EXPECT_EQ(timesPlayed("Level Changing.mp3"), 1);
    EXPECT_EQ(timesPlayed("ketchup bottle press.mp3"), 6);
    EXPECT_EQ(timesPlayed("selection .mp3"), 1 + 3 + 8) << "PLAY, the dough and the eight bowls";
    EXPECT_EQ(timesPlayed("microwave open & close.mp3"), 2);
    EXPECT_EQ(timesPlayed("microwave oven start stop.mp3"), 1);
    EXPECT_EQ(timesPlayed("salt and pepper sprinkle.mp3"), 2);
    EXPECT_EQ(timesPlayed("wow your pizza ready to have.ogg"), 1);
    EXPECT_EQ(timesPlayed("Eat.mp3"), 2);
    EXPECT_EQ(pixelOf(photo("Pizza.png"), kNothing), kClear);
}

}  // namespace
