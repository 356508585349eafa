// The plate: the two bowls, chillies and garlic, the sauces and shakers in
// any order, and the dish photo the eating scene serves.
#include <fstream>
#include <iterator>

#include "app/ScenePhoto.h"
#include "engine/menu/Menu.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/PixelOps.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "kit/ZelButton.h"
#include "tests/pasta/PastaFixture.h"
#include "tests/support/CookingRoad.h"

namespace {

using namespace pasta;
using pasta_test::PastaFixture;

// Tests of this fixture begin with carrot pieces in the bowl, tomato pieces still waiting and
// platingStep 0. A failed ASSERT inside toPlate counts as a fatal failure of SetUp, and GoogleTest
// then skips the test body.
class Plate : public PastaFixture {
protected:
    void SetUp() override {
        PastaFixture::SetUp();
        startPasta();
        toPlate();
    }
};

// One tap starts a chain that runs by itself for 2.4 s: the pieces land one after another, the
// empty bowl leaves to the right, and it returns with the second vegetable's pieces. The hand
// stays at scale 0 until the bowl can be tapped again.
TEST_F(Plate, FirstBowlTipsItsPiecesAndComesBackWithTheSecond) {
    const double tap = driver->seconds();
    tapNode(pasta->vegetableBowl);
    EXPECT_EQ(pasta->platingStep, 1);
    EXPECT_EQ(pasta->hintHand->getScale(), 0.0f);
    for (std::size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // Piece k lands 0.3 * k + 0.5 s after the tap, so piece 0 at 0.5 s and piece 4 at 1.7 s.
        // Looking one 10 ms frame earlier as well pins the landing to its exact frame; a piece
        // that arrived early would fail the first check.
        driver->advanceTo(tap + 0.3 * static_cast<double>(k) + 0.49);
        EXPECT_NE(pasta->firstPieces[k]->getPosition(), kFirstPiecesOnPlate[k].to);
        driver->advanceTo(tap + 0.3 * static_cast<double>(k) + 0.5);
        EXPECT_EQ(pasta->firstPieces[k]->getPosition(), kFirstPiecesOnPlate[k].to);
        EXPECT_EQ(pasta->firstPieces[k]->getScale(), 0.7f);
    }
    driver->advanceTo(tap + 1.8);
    EXPECT_EQ(pasta->vegetableBowl->getPosition(), engine::Vec2(1300, 345));
    driver->advanceTo(tap + 2.39);
    EXPECT_EQ(pasta->hintHand->getScale(), 0.0f);
    driver->advanceTo(tap + 2.4);
    EXPECT_EQ(pasta->vegetableBowl->getPosition(), engine::Vec2(839, 408));
    EXPECT_EQ(pasta->vegetableBowlFront->getPosition(), engine::Vec2(839, 408));
    // The second pieces must arrive in the same frame as the bowl, because the hand that appears
    // now invites the tap that tips them.
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(pasta->secondPieces[k]->getPosition(), kSecondPiecesInBowl[k]);
    EXPECT_EQ(pasta->hintHand->getScale(), 1.0f);
}

// A second tap counts only once the bowl is back with the second pieces
// (2.4 s): earlier, the first tap's moves would carry them off the plate.
TEST_F(Plate, SecondBowlTapWaitsForTheBowlToBeBack) {
    const double first = driver->seconds();
    tapNode(pasta->vegetableBowl);
    // The three moments fall while the first pieces are still landing, while the last of them is
    // in flight, and one frame before the bowl is back.
    for (double early : {0.5, 1.4, 2.39}) {
        driver->advanceTo(first + early);
        // tapBox reads the bowl's box anew for each tap, so the touch follows the moving bowl. The
        // tap is refused because of its time, not because it misses.
        tapBox(pasta->vegetableBowl);
        EXPECT_EQ(pasta->platingStep, 1) << early;
    }
    const long clicks = timesPlayed("Button.ogg");
    // The count is read after the early taps, so only the absolute number can show that they made
    // no click; a comparison with this value alone would hide one. A new click sound anywhere on
    // the way to the plate changes this number.
    EXPECT_EQ(clicks, 7);  // up to the first bowl; none for the early taps
    driver->advanceTo(first + 2.4);
    tapNode(pasta->vegetableBowl);
    const double second = driver->seconds();
    EXPECT_EQ(pasta->platingStep, 2);
    EXPECT_EQ(timesPlayed("Button.ogg"), clicks + 1);

    driver->advanceTo(second + 1.7);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(pasta->secondPieces[k]->getPosition(), kSecondPiecesOnPlate[k].to);
    // The second look, long after the landing, catches any move left over from either tap that
    // would carry the pieces off the plate again.
    driver->advanceTo(second + 6.0);
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(pasta->secondPieces[k]->getPosition(), kSecondPiecesOnPlate[k].to);
    EXPECT_EQ(pasta->vegetableBowl->getPosition(), engine::Vec2(1300, 408));
    // The tray came in 1.9 s after the tap; the bowl answers no more.
    EXPECT_EQ(pasta->garlicTray->getPosition(), engine::Vec2(1006, 299));
    EXPECT_EQ(pasta->chillies[1]->getPosition(), kChilliesOnTray[1]);
}

// Any bowl, chilli, garlic, sauce and shaker order ends in the photo 5 s
// after the second shaker, and only then.
TEST_F(Plate, PlatingOrders) {
    // chilli and garlic say which of the three sprites is tapped; the arrays give the order in
    // which the bottles are poured.
    struct Case {
        std::size_t chilli, garlic;
        Bottle sauces[2];
        Bottle shakers[2];
    };
    const Case cases[] = {
        {0, 0, {ChilliSauce, TomatoSauce}, {Salt, Pepper}},
        {1, 2, {TomatoSauce, ChilliSauce}, {Pepper, Salt}},
        {2, 1, {ChilliSauce, TomatoSauce}, {Pepper, Salt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chilli) + " " + std::to_string(c.garlic) + " " + std::to_string(c.sauces[0]) +
                     " " + std::to_string(c.shakers[0]));
        // Every case needs a new event log as well as a new scene: the checks below expect a
        // prompt to have played exactly once and no file to have been written yet.
        fresh();
        startPasta();
        toPlate(Brinjal, Onion, 2);
        tipBothBowls();

        tapNode(pasta->chillies[c.chilli]);
        const double chilliTap = driver->seconds();
        EXPECT_EQ(pasta->platingStep, 3);
        driver->advanceTo(chilliTap + 1.4);
        // A tap on any one chilli brings all three to the plate, each to its own place; the
        // garlics below behave the same way.
        for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(pasta->chillies[j]->getPosition(), kChilliesOnPlate[j]);

        tapNode(pasta->garlics[c.garlic]);
        const double garlicTap = driver->seconds();
        EXPECT_EQ(pasta->platingStep, 4);
        // The spoken prompt starts 0.3 s before the garlics and the bottles reach their places.
        driver->advanceTo(garlicTap + 1.7);
        EXPECT_EQ(playTimes("add the chilli sause and tomato sause.ogg"),
                  std::vector<std::string>{at(garlicTap + 1.7)});
        driver->advanceTo(garlicTap + 2.0);
        for (std::size_t j = 0; j < 3; ++j) EXPECT_EQ(pasta->garlics[j]->getPosition(), kGarlicsOnPlate[j]);
        EXPECT_EQ(pasta->chilliSauceBottle->getPosition(), kBottles[ChilliSauce].home);
        EXPECT_EQ(pasta->tomatoSauceBottle->getPosition(), kBottles[TomatoSauce].home);

        // The table's bottle entry is a pointer to a member of the scene. The index and the dot
        // bind tighter than ->*, so the entry is looked up first and then applied to pasta; this
        // lets one line pour whichever bottle the case names.
        pourBottle(pasta->*kBottles[c.sauces[0]].bottle);
        driver->advance(1.0);
        // One sauce does not advance the stage. Only when both states are 2 does platingStep go to
        // 5, and then 1.5 s after the second pour, along with the next prompt.
        EXPECT_EQ(pasta->platingStep, 4);
        pourBottle(pasta->*kBottles[c.sauces[1]].bottle);
        const double sauced = driver->seconds();
        EXPECT_EQ(pasta->chilliSauceState, 2);
        EXPECT_EQ(pasta->tomatoSauceState, 2);
        driver->advanceTo(sauced + 1.5);
        EXPECT_EQ(pasta->platingStep, 5);
        EXPECT_EQ(playTimes("add some salt add some pepper.mp3"), std::vector<std::string>{at(sauced + 1.5)});
        driver->advanceTo(sauced + 2.6);
        EXPECT_EQ(pasta->saltBottle->getPosition(), kBottles[Salt].home);
        EXPECT_EQ(pasta->pepperBottle->getPosition(), kBottles[Pepper].home);
        EXPECT_EQ(pasta->chilliSauce->getScale(), 1.0f);
        EXPECT_EQ(pasta->tomatoSauce->getScale(), 1.0f);

        pourBottle(pasta->*kBottles[c.shakers[0]].bottle);
        driver->advance(2.5);
        // The first shaker alone must not start the countdown to the photo, whichever of the two
        // it is.
        EXPECT_TRUE(linesWith("file write").empty());
        pourBottle(pasta->*kBottles[c.shakers[1]].bottle);
        const double done = driver->seconds();
        // From the second shaker on, the settings menu is disabled and the hand is parked far off
        // the screen. After the first shaker the menu is still enabled, as ShakerPourAndItsHand
        // checks.
        EXPECT_FALSE(pasta->fetchSettingMenus().front()->isEnabled());
        EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(100000, 10000));
        driver->advanceTo(done + 2.5);
        EXPECT_EQ(playTimes("and you can have yamee pasta.ogg"), std::vector<std::string>{at(done + 2.5)});
        // This sound has already played at the end of the draining, so only its latest time is
        // compared.
        EXPECT_EQ(playTimes("Sound Particle.ogg").back(), at(done + 2.5));
        driver->advanceTo(done + 4.99);
        EXPECT_TRUE(linesWith("file write").empty());
        driver->advanceTo(done + 5.0);
        EXPECT_EQ(timesOf("file write Pasta.png"), std::vector<std::string>{at(done + 5.0)});
        // The photo is written while the pasta scene is still running; the eating scene replaces
        // it one frame later, so the file exists before the scene that serves it starts.
        EXPECT_EQ(driver->sceneName(), "PastaView");
        driver->advanceTo(done + 5.01);
        EXPECT_EQ(sceneLines().back(), at(done + 5.01) + " scene PastaView -> EatingView");
    }
}

// A sauce bottle taken while it is still coming onto the tray stops there
// and follows the finger.
TEST_F(Plate, BottleTakenOnItsWayFollowsTheFinger) {
    toGarlic();
    tapNode(pasta->garlics[0]);
    // The bottles reach their homes 2.0 s after the garlic tap, so at 1.85 s they are still
    // moving. The ASSERT below guards this: with the bottle already home, the test would prove
    // nothing.
    driver->advance(1.85);
    const engine::Vec2 onTheWay = pasta->tomatoSauceBottle->getPosition();
    ASSERT_NE(onTheWay, kBottles[TomatoSauce].home);
    pressOn(pasta->tomatoSauceBottle);
    EXPECT_EQ(pasta->tomatoSauceState, 1);
    EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(409, 229));
    EXPECT_EQ(pasta->tomatoSauceBottle->getLocalZOrder(), 6000);
    EXPECT_EQ(pasta->tomatoSauce->getLocalZOrder(), 5000);
    // Without the grab the bottle would be home after another 0.15 s. Being in the same spot 0.5 s
    // later shows that the press stopped its move.
    driver->advance(0.5);
    EXPECT_EQ(pasta->tomatoSauceBottle->getPosition(), onTheWay);
    // This point lies outside the pour window in both x and y, so the bottle follows the finger
    // without pouring.
    driver->move(800, 200);
    EXPECT_EQ(pasta->tomatoSauceBottle->getPosition(), engine::Vec2(800, 200));
    // The menu button is out of reach while a bottle is dragged and returns to its corner on
    // release.
    EXPECT_EQ(pasta->fetchMenuButtonMenu()->getPosition(), engine::Vec2(100000000, 100000000));
    driver->release(800, 200);
    EXPECT_EQ(pasta->fetchMenuButtonMenu()->getPosition(), engine::Vec2(70, 650));
    EXPECT_EQ(pasta->tomatoSauceState, 0);
    EXPECT_EQ(pasta->holdingBottle, 0);
    driver->advance(0.3);
    EXPECT_EQ(pasta->tomatoSauceBottle->getPosition(), kBottles[TomatoSauce].home);
    EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(409, 229)) << "a sauce's release leaves the hand";
}

// There is no SetUp here: the tests go on to different stages, and the window test builds a new
// scene for each case.
class Bottles : public PastaFixture {};

// Strict on every bound, for sauces and shakers alike.
TEST_F(Bottles, PourWindowIsStrict) {
    struct Case {
        engine::Vec2 finger;
        bool pours;
    };
    // The window is 400 < x < 700 and 400 < y < 700. The first four points sit exactly on one
    // bound with the other coordinate well inside, so each bound is tested alone; the last two lie
    // half a unit inside opposite corners.
    const Case cases[] = {
        {{400, 550}, false}, {{700, 550}, false},     {{550, 400}, false},     {{550, 700}, false},
        {{550, 701}, false}, {{400.5f, 400.5f}, true}, {{699.5f, 699.5f}, true},
    };
    for (bool shakers : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(shakers ? "salt " : "chilli sauce ") + std::to_string(c.finger.x) + ", " +
                         std::to_string(c.finger.y));
            fresh();
            startPasta();
            toPlate();
            if (shakers)
                toShakers();
            else
                toSauces();
            const Bottle b = shakers ? Salt : ChilliSauce;
            engine::Sprite* bottle = pasta->*kBottles[b].bottle;
            pressOn(bottle);
            driver->move(c.finger.x, c.finger.y);
            // The pour starts on the move, before the finger lifts: the state is already 2 here
            // and the bottle has jumped to its pouring place. Outside the window it stays 1, held,
            // and the release sets it back to 0.
            EXPECT_EQ(pasta->*kBottles[b].state, c.pours ? 2 : 1);
            EXPECT_EQ(bottle->getPosition(), c.pours ? kBottles[b].pouredAt : c.finger);
            driver->release(c.finger.x, c.finger.y);
            EXPECT_EQ(pasta->*kBottles[b].state, c.pours ? 2 : 0);
        }
    }
}

// A poured sauce answers no more; the hand is parked after a pour and comes
// back by the plate at the next pick.
TEST_F(Bottles, PouredSauceIsDone) {
    startPasta();
    toPlate();
    toSauces();
    pourBottle(pasta->chilliSauceBottle);
    const double poured = driver->seconds();
    EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(100000, 10000));
    EXPECT_EQ(pasta->holdingBottle, 0);
    driver->advanceTo(poured + 0.3);
    EXPECT_EQ(playTimes("ketchup bottle press.mp3"), std::vector<std::string>{at(poured + 0.3)});
    driver->advanceTo(poured + 0.8);
    EXPECT_EQ(pasta->chilliSauce->getScale(), 1.0f);
    driver->advanceTo(poured + 1.4);
    EXPECT_EQ(pasta->chilliSauceBottle->getPosition(), kBottles[ChilliSauce].home);
    EXPECT_EQ(pasta->chilliSauceBottle->getRotation(), 0.0f);

    const long clicks = timesPlayed("Button.ogg");
    // The same gesture that poured before now does nothing: no click, no move, and the stage still
    // waits for the tomato sauce.
    pressOn(pasta->chilliSauceBottle);
    driver->move(550, 550);
    driver->release(550, 550);
    EXPECT_EQ(timesPlayed("Button.ogg"), clicks);
    EXPECT_EQ(pasta->chilliSauceBottle->getPosition(), kBottles[ChilliSauce].home);
    EXPECT_EQ(pasta->platingStep, 4);

    pressOn(pasta->tomatoSauceBottle);
    EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(409, 229));
    EXPECT_EQ(pasta->hintHand->getRotation(), 30.0f);
}

TEST_F(Bottles, ShakerPourAndItsHand) {
    startPasta();
    toPlate();
    toShakers();
    pourBottle(pasta->pepperBottle);
    const double poured = driver->seconds();
    EXPECT_EQ(pasta->pepperBottle->getPosition(), engine::Vec2(441, 376));
    EXPECT_EQ(pasta->pepperSprinkle->getPosition(), engine::Vec2(344, 318));
    EXPECT_EQ(pasta->taskParticle->getPosition(), engine::Vec2(349, 323));
    // Unlike after a sauce, the hand is not parked far away: it already waits by the tray at scale
    // 0 and pops in at 2.5 s, when the pepper is home.
    EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(810, 335));
    EXPECT_EQ(pasta->hintHand->getScale(), 0.0f);
    driver->advanceTo(poured + 0.3);
    EXPECT_EQ(playTimes("salt and pepper sprinkle.mp3"), std::vector<std::string>{at(poured + 0.3)});
    EXPECT_EQ(pasta->pepperSprinkle->getScale(), 1.0f);
    driver->advanceTo(poured + 2.49);
    EXPECT_EQ(pasta->hintHand->getScale(), 0.0f);
    driver->advanceTo(poured + 2.5);
    EXPECT_EQ(pasta->hintHand->getScale(), 1.0f);
    EXPECT_EQ(pasta->pepperBottle->getPosition(), kBottles[Pepper].home);
    EXPECT_FALSE(pasta->pepperSprinkle->isVisible()) << "five sprinkles, then hidden";
    EXPECT_EQ(pasta->platingStep, 5);
    EXPECT_TRUE(pasta->fetchSettingMenus().front()->isEnabled());

    // A shaker released off the plate goes home and brings the hand back.
    pressOn(pasta->saltBottle);
    // x = 200 is left of the pour window, so this release is a miss although y = 650 is within the
    // bounds.
    driver->move(200, 650);
    driver->release(200, 650);
    EXPECT_EQ(pasta->saltState, 0);
    EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(810, 335));
    EXPECT_EQ(pasta->hintHand->getRotation(), 150.0f);
    driver->advance(0.3);
    EXPECT_EQ(pasta->saltBottle->getPosition(), kBottles[Salt].home);
    EXPECT_EQ(pasta->hintHand->getScale(), 1.0f);
}

// The other shaker taken while the last sprinkle's hint is still waiting
// to pop in shows the hand at full size.
TEST_F(Bottles, ShakerTakenBeforeTheHintShowsTheHand) {
    startPasta();
    toPlate();
    toShakers();
    pourBottle(pasta->pepperBottle);
    // The hint is due 2.5 s after the pour, so at 1.0 s the hand is still at scale 0. The press
    // has to set the scale itself, or the hand would be moved to the plate unseen.
    driver->advance(1.0);
    ASSERT_EQ(pasta->hintHand->getScale(), 0.0f);
    pressOn(pasta->saltBottle);
    EXPECT_EQ(pasta->saltState, 1);
    EXPECT_EQ(pasta->hintHand->getScale(), 1.0f);
    EXPECT_EQ(pasta->hintHand->getRotation(), 30.0f);
}

// --- The photo ------------------------------------------------------------------------------

class Photo : public PastaFixture {
protected:
    // The art list is filled before the base SetUp runs. Each picture has its own plain colour, so
    // a single pixel tells what was drawn: red for pasta 1, blue for pasta 3, green if the plate
    // got in.
    void SetUp() override {
        // The plated pasta big and plain; whatever lies on it small, and the
        // plate and the backgrounds big enough to show if they were drawn.
        art = {
            {"pasta_red_bowl.png", 300, 200, engine::Color4B(200, 30, 30, 255)},
            {"pasta_blue_bowl.png", 300, 200, engine::Color4B(30, 30, 200, 255)},
            {"plate_pasta_1.png", 500, 400, engine::Color4B(0, 255, 0, 255)},
            {"pasta_1-i-pad background.png", 1024, 768},
            {"pasta_4-i-pad-background.png", 1024, 768},
            {"frankie_background-i-pad.png", 1024, 768},
        };
        for (const char* small : {"Single_Pieces_Bowl_3.png", "cutting_tomato_12.png", "pasta_chilly.png", "garlic.png",
                                  "Burger_sauce.png", "Burger_tomato_Sauce.png"})
            art.push_back({small, 8, 8});
        PastaFixture::SetUp();
    }
    // A pixel of the saved photo at a design point (column x, row 767 - y).
    engine::Color4B photoPixel(engine::Vec2 design) {
        engine::Image image;
        // EXPECT is used because ASSERT cannot return from a function that yields a value. The
        // size check below then keeps the offset within a full-size picture, and {1, 2, 3, 4}
        // matches none of the colours the tests expect.
        EXPECT_TRUE(image.initWithImageFile(writablePathOf("Pasta.png")));
        if (image.getWidth() != 1024 || image.getHeight() != 768) return {1, 2, 3, 4};
        // Design y grows upwards while picture rows run downwards, four bytes to a pixel. The
        // point (260, 190) is row 577, column 260, so its bytes start at (577 * 1024 + 260) * 4 =
        // 2364432.
        const std::size_t at = (static_cast<std::size_t>(767 - static_cast<int>(design.y)) * 1024 +
                                static_cast<std::size_t>(design.x)) * 4;
        const std::uint8_t* p = image.getData().data() + at;
        return {p[0], p[1], p[2], p[3]};
    }
    static std::string str(engine::Color4B c) {
        return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " + std::to_string(c.a);
    }
    int pngColourType() {
        std::ifstream in(writablePathOf("Pasta.png"), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // In a PNG the 8-byte signature, the header chunk's length and name, the width and height,
        // and the bit depth fill bytes 0 to 24, so byte 25 is the colour type. A missing or
        // cut-off file gives -1.
        return bytes.size() > 25 ? bytes[25] : -1;
    }
    static constexpr engine::Vec2 kOnThePasta{260, 190};  // inside the plated pasta, clear of what lies on it
    static constexpr engine::Vec2 kOnThePlateOnly{130, 296};
    static constexpr engine::Vec2 kNothing{900, 100};
};

TEST_F(Photo, ThePlatedPastaOnATransparentPicture) {
    startPasta();
    playToTheEatingScene(1);
    EXPECT_EQ(pngColourType(), 6) << "RGBA";
    EXPECT_EQ(str(photoPixel(kOnThePasta)), "200 30 30 255");
    EXPECT_EQ(str(photoPixel(kOnThePlateOnly)), "0 0 0 0") << "the plate is left out";
    EXPECT_EQ(str(photoPixel(kNothing)), "0 0 0 0") << "so are the backgrounds and the other stages";
    EXPECT_EQ(photoPixel({70, 650}).a, 255) << "the menu button stays in the picture";
    EXPECT_EQ(IsMaking, 5);
}

// The next pasta, reached again through the hub, is the blue one: its photo
// replaces the file and the eating scene serves the new picture.
TEST_F(Photo, ASecondGameShowsTheNewPhoto) {
    // The served picture is sampled with y counted from the top, so the design point (260, 190)
    // becomes (260, 577).
    const engine::Vec2 pastaPixel{kOnThePasta.x, 767 - kOnThePasta.y};
    startPasta();
    playToTheEatingScene(1);
    EXPECT_EQ(test::servedPhotoPixel(*driver, pastaPixel), engine::pixel::pack(200, 30, 30, 255));

    ASSERT_TRUE(test::nextDishThroughTheHub(*driver, 4));
    // The hub leads to a new pasta scene. The fixture's moves all go through this pointer, so it
    // must be fetched again before the second game is played.
    pasta = driver->layer<PastaView>();
    ASSERT_NE(pasta, nullptr);
    playToTheEatingScene(3);
    EXPECT_EQ(timesOf("file write Pasta.png").size(), 2u);
    // The file and the picture on show are checked separately: the file could be new while the
    // eating scene still showed the red one from memory.
    EXPECT_EQ(str(photoPixel(kOnThePasta)), "30 30 200 255");
    EXPECT_EQ(test::servedPhotoPixel(*driver, pastaPixel), engine::pixel::pack(30, 30, 200, 255))
        << "the first photo's picture was not kept";
}

}  // namespace
