// The dish of bowls: double firing, the drop windows, the turn and the
// bowls' hit test through it, and the Next button.
#include <cmath>
#include <string>
#include <vector>

#include "engine/particle/ParticleSystem.h"
#include "engine/render/Image.h"
#include "tests/burger/BurgerFixture.h"

namespace {

using burger_test::BurgerFixture;
using burger_test::kOnBun;
using engine::Vec2;

class BurgerDish : public BurgerFixture {
protected:
    void SetUp() override {
        BurgerFixture::SetUp();
        startBurger();
        cutBun();
    }
    void restart() {
        fresh();
        startBurger();
        cutBun();
    }
    int takenCount() {
        int n = 0;
        for (std::size_t i = 0; i < kFillingCount; ++i) n += burger->fetchInHand(static_cast<Filling>(i)) ? 1 : 0;
        return n;
    }
};

const char* nameOf(Filling f) {
    static const char* const names[] = {"cabbage", "cheese", "kiwi", "onion", "tikki", "tomato"};
    return names[static_cast<std::size_t>(f)];
}

// A bowl fires at touch down and again at lift-off inside the band
// (75 < y < 701.25), and the touch end then drops what is in hand outside
// every window: a piece counts once net and spins away; a whole filling
// refuses the second firing and the drop takes the count back.
TEST_F(BurgerDish, PlainTapOnABowl) {
    struct Case {
        Filling filling;
        int buttonSounds;
        int netPicks;
    };
    const Case cases[] = {
        {Filling::Cabbage, 2, 1},  // at y 209
        {Filling::Cheese, 1, 0},   // at y 78: the second firing finds it taken
        {Filling::Tomato, 1, 0},   // at y 70, below the band: fires once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.filling));
        restart();
        const long before = timesPlayed("Button.ogg");  // the knife's
        tapAt(bowlAt(c.filling));
        EXPECT_EQ(timesPlayed("Button.ogg") - before, c.buttonSounds);
        EXPECT_EQ(burger->fetchPickCounter(), 1 + c.netPicks);
        EXPECT_FALSE(burger->fetchInHand(c.filling));
        EXPECT_EQ(burger->fetchPlaced(c.filling), 0);
        // Scaled up where it was parked, and spun away at once.
        engine::Sprite* piece = burger->fetchPiece(c.filling, 0);
        EXPECT_EQ(at(piece), Vec2(10000, 10000));
        driver->advance(0.3);
        EXPECT_EQ(piece->getScale(), 0);
        EXPECT_EQ(piece->getRotation(), 240);
    }
}

TEST_F(BurgerDish, TwoPlainTapsBringNextWithNothingOnTheBun) {
    tapAt(bowlAt(Filling::Cabbage));
    EXPECT_FALSE(burger->fetchNextMenu()->isEnabled());
    tapAt(bowlAt(Filling::Cabbage));
    EXPECT_TRUE(burger->fetchNextMenu()->isEnabled());
    EXPECT_EQ(burger->fetchNextItem()->getDisplayedOpacity(), 255);
    EXPECT_EQ(burger->fetchPlaced(Filling::Cabbage), 0);
}

// Each filling's window is open: a point on an edge is outside. Inside, a
// piece stays where the finger left it and a whole filling lands on its spot.
TEST_F(BurgerDish, DropWindowPerFilling) {
    struct Window {
        float minX, maxX, minY, maxY;
    };
    struct Case {
        Filling filling;
        Window window;
        bool whole;
        Vec2 lands;  // whole fillings
    };
    const Window small{500, 580, 480, 530}, piece{450, 630, 420, 580}, whole{400, 660, 400, 600};
    const Case cases[] = {
        {Filling::Cabbage, small, false, {}},  {Filling::Tomato, piece, false, {}},
        {Filling::Onion, piece, false, {}},    {Filling::Kiwi, piece, false, {}},
        {Filling::Tikki, whole, true, {540, 501}}, {Filling::Cheese, whole, true, {535, 495}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.filling));
        restart();
        bringUp(c.filling);
        const Window& w = c.window;
        const float midX = (w.minX + w.maxX) / 2, midY = (w.minY + w.maxY) / 2;
        const Vec2 outside[] = {{w.minX, midY}, {w.maxX, midY}, {midX, w.minY}, {midX, w.maxY}};
        for (const Vec2& p : outside) {
            SCOPED_TRACE(testing::Message() << "outside " << p.x << ", " << p.y);
            const int counter = burger->fetchPickCounter();
            dragPiece(c.filling, p);
            EXPECT_EQ(burger->fetchPlaced(c.filling), 0);
            EXPECT_EQ(burger->fetchPickCounter(), counter);  // +1 for the pick, -1 for the drop
            EXPECT_FALSE(burger->fetchInHand(c.filling));
        }
        driver->advance(0.3);
        EXPECT_EQ(burger->fetchPiece(c.filling, 0)->getScale(), 0) << "the last one spun away";

        const Vec2 inside[] = {{w.minX + 1, w.minY + 1}, {w.maxX - 1, w.maxY - 1}};
        for (int k = 0; k < (c.whole ? 1 : 2); ++k) {
            const Vec2 p = inside[k];
            SCOPED_TRACE(testing::Message() << "inside " << p.x << ", " << p.y);
            dragPiece(c.filling, p);
            EXPECT_EQ(burger->fetchPlaced(c.filling), k + 1);
            engine::Sprite* placed = burger->fetchPiece(c.filling, k);
            EXPECT_EQ(at(placed), c.whole ? c.lands : p);
            EXPECT_EQ(placed->getLocalZOrder(), 10);
            EXPECT_EQ(at(burger->fetchTaskParticle()), p);
            EXPECT_TRUE(burger->fetchTaskParticle()->isActive());
            EXPECT_EQ(burger->fetchDragging(), c.whole) << "pieces clear the flag, whole fillings keep it";
        }
    }
}

// A piece dropped outside is the one taken next; taken again before its
// spin has ended, it must still show once placed.
TEST_F(BurgerDish, PieceTakenAgainWhileSpinningAwayShowsOnTheBun) {
    for (Filling f : {Filling::Cabbage, Filling::Cheese}) {
        SCOPED_TRACE(nameOf(f));
        dragPiece(f, {300, 400});
        driver->advance(0.1);
        dragPiece(f, kOnBun);
        driver->advance(0.5);
        engine::Sprite* piece = burger->fetchPiece(f, 0);
        EXPECT_EQ(burger->fetchPlaced(f), 1);
        EXPECT_EQ(piece->getScale(), 1);
        EXPECT_EQ(piece->getRotation(), 0);
    }
}

TEST_F(BurgerDish, FivePiecesThenTheBowlIsEmptyAndAWholeFillingGoesOnOnce) {
    for (int k = 0; k < 5; ++k) dragPiece(Filling::Cabbage, kOnBun);
    EXPECT_EQ(burger->fetchPlaced(Filling::Cabbage), 5);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(at(burger->fetchPiece(Filling::Cabbage, k)), kOnBun);

    const long sounds = timesPlayed("Button.ogg");
    const int counter = burger->fetchPickCounter();
    dragPiece(Filling::Cabbage, kOnBun);
    EXPECT_EQ(timesPlayed("Button.ogg"), sounds);
    EXPECT_EQ(burger->fetchPickCounter(), counter);

    dragPiece(Filling::Cheese, kOnBun);
    EXPECT_EQ(burger->fetchPlaced(Filling::Cheese), 1);
    dragPiece(Filling::Cheese, kOnBun);
    EXPECT_EQ(timesPlayed("Button.ogg"), sounds + 1);
    EXPECT_FALSE(burger->fetchInHand(Filling::Cheese));
}

// A drag that ends over another bowl fires that one at lift-off: the end
// resolves the first in the drop order (the cabbage, outside), and the
// cheese follows the next touch and lands at its end.
TEST_F(BurgerDish, DragEndingOnAnotherBowlLeavesTheOtherInHand) {
    const Vec2 cheese = bowlAt(Filling::Cheese), cabbage = bowlAt(Filling::Cabbage);
    const long before = timesPlayed("Button.ogg");
    stroke(cheese, {{(cheese.x + cabbage.x) / 2, (cheese.y + cabbage.y) / 2}, cabbage});
    EXPECT_EQ(timesPlayed("Button.ogg") - before, 2);
    EXPECT_FALSE(burger->fetchInHand(Filling::Cabbage));
    EXPECT_TRUE(burger->fetchInHand(Filling::Cheese));
    EXPECT_EQ(burger->fetchPickCounter(), 2);

    stroke({700, 400}, {{600, 450}, kOnBun});
    EXPECT_EQ(burger->fetchPlaced(Filling::Cheese), 1);
    EXPECT_EQ(at(burger->fetchPiece(Filling::Cheese, 0)), Vec2(535, 495));
    EXPECT_EQ(burger->fetchPlaced(Filling::Cabbage), 0);
}

// Another piece taken and placed while the other bowl's filling is still
// in hand: that filling still follows the next touch and is dropped at its end.
TEST_F(BurgerDish, AFillingLeftInHandStillFollowsAfterAnotherIsPlaced) {
    const Vec2 cheese = bowlAt(Filling::Cheese), cabbage = bowlAt(Filling::Cabbage);
    stroke(cheese, {{(cheese.x + cabbage.x) / 2, (cheese.y + cabbage.y) / 2}, cabbage});
    ASSERT_TRUE(burger->fetchInHand(Filling::Cheese));
    dragPiece(Filling::Tomato, kOnBun);
    EXPECT_EQ(burger->fetchPlaced(Filling::Tomato), 1);
    stroke({700, 400}, {{600, 450}, kOnBun});
    EXPECT_EQ(burger->fetchPlaced(Filling::Cheese), 1);
    EXPECT_FALSE(burger->fetchInHand(Filling::Cheese));
}

// One finger on Next, another on a bowl; Next let go first: the bowl fires
// again at its lift, after the dish has gone, and takes nothing, so Next
// stays away.
TEST_F(BurgerDish, ABowlLetGoAfterNextTakesNothing) {
    for (int k = 0; k < 3; ++k) dragPiece(Filling::Cabbage, kOnBun);
    ASSERT_TRUE(burger->fetchNextMenu()->isEnabled());
    const Vec2 bowl = bowlAt(Filling::Cabbage);  // in the band where a lift fires again
    const Vec2 next = centreOf(burger->fetchNextItem());
    driver->press(next.x, next.y, 1);
    driver->press(bowl.x, bowl.y, 0);
    driver->release(next.x, next.y, 1);
    ASSERT_EQ(burger->fetchDishState(), 2);
    const long clicks = timesPlayed("Button.ogg");
    driver->release(bowl.x, bowl.y, 0);
    driver->advance(0.5);
    EXPECT_EQ(timesPlayed("Button.ogg"), clicks);
    EXPECT_FALSE(burger->fetchNextMenu()->isEnabled());
    EXPECT_EQ(burger->fetchNextItem()->getDisplayedOpacity(), 0);
}

// Down point D, end point E: the swipe counts from 180 < D.x < 830,
// D.y < 320; it turns by m = |DE| / 5 degrees (truncated) when |DE| > 150,
// clockwise to the right ending below 374, anticlockwise otherwise ending
// below 300.
TEST_F(BurgerDish, SwipeTurnsTheDish) {
    struct Case {
        const char* name;
        Vec2 d, e;
        float degrees;
    };
    const Case cases[] = {
        {"right", {200, 250}, {650, 250}, 90},
        {"right, truncated", {200, 250}, {499, 250}, 59},
        {"right, 151", {200, 250}, {351, 250}, 30},
        {"right, 150", {200, 250}, {350, 250}, 0},
        {"right ending at 373", {200, 250}, {600, 373}, 83},
        {"right ending at 374", {200, 250}, {600, 374}, 0},
        {"left", {650, 250}, {200, 250}, -90},
        {"left, 150", {650, 250}, {500, 250}, 0},
        {"left ending at 299", {650, 250}, {200, 299}, -90},
        {"left ending at 300", {650, 250}, {200, 300}, 0},
        {"straight down", {400, 310}, {400, 100}, -42},
        {"from y 320", {200, 320}, {650, 320}, 0},
        {"from x 180", {180, 250}, {630, 250}, 0},
        {"from x 830", {830, 250}, {380, 250}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        stroke(c.d, {{(c.d.x + c.e.x) / 2, (c.d.y + c.e.y) / 2}, c.e});
        ASSERT_EQ(burger->fetchPickCounter(), 1) << "no bowl under the swipe";
        driver->advance(0.99);
        if (c.degrees != 0) {
            EXPECT_NE(burger->fetchDish()->getRotation(), c.degrees);
        }
        driver->advance(0.01);
        EXPECT_EQ(burger->fetchDish()->getRotation(), c.degrees);
    }
}

// The bowls are hit where the turned dish shows them, and no longer where
// they stood.
TEST_F(BurgerDish, BowlsAreHitThroughTheDishTurn) {
    for (float turn : {90.0f, -90.0f, 37.0f}) {
        SCOPED_TRACE(turn);
        restart();
        const float length = std::abs(turn) * 5;
        const Vec2 from = turn > 0 ? Vec2(200, 250) : Vec2(650, 250);
        const Vec2 to = turn > 0 ? Vec2(200 + length, 250) : Vec2(650 - length, 250);
        stroke(from, {to});
        driver->advance(1.0);
        ASSERT_EQ(burger->fetchDish()->getRotation(), turn);

        int tried = 0;
        for (std::size_t i = 0; i < kFillingCount; ++i) {
            const auto f = static_cast<Filling>(i);
            const Vec2 p = bowlAt(f);
            if (p.y < 40 || p.y > 700 || p.x < 40 || p.x > 980) continue;  // off the screen
            SCOPED_TRACE(nameOf(f));
            ++tried;
            driver->press(p.x, p.y);
            EXPECT_TRUE(burger->fetchInHand(f));
            EXPECT_EQ(takenCount(), 1);
            driver->release(p.x, p.y);
        }
        EXPECT_GE(tried, 2);
    }
    // At rest the cabbage stands at (516, 209); turned a quarter, nothing is there.
    restart();
    turnDish(true);
    const long sounds = timesPlayed("Button.ogg");
    tapAt({516, 209});
    EXPECT_EQ(timesPlayed("Button.ogg"), sounds);
    EXPECT_EQ(takenCount(), 0);
}

// From the pick that finds the counter at 3 on (the third, with nothing
// dropped outside), Next shows and pulses; later picks keep one pulse.
TEST_F(BurgerDish, NextShowsFromTheThirdPickWithASinglePulse) {
    ZelButtonImage* next = burger->fetchNextItem();
    tapNode(next);  // off and invisible: nothing
    EXPECT_EQ(burger->fetchDishState(), 1);

    dragPiece(Filling::Cabbage, kOnBun);
    dragPiece(Filling::Cabbage, kOnBun);
    EXPECT_FALSE(burger->fetchNextMenu()->isEnabled());
    EXPECT_EQ(next->getDisplayedOpacity(), 0);
    dragPiece(Filling::Tomato, kOnBun);
    EXPECT_TRUE(burger->fetchNextMenu()->isEnabled());
    EXPECT_EQ(next->getDisplayedOpacity(), 255);

    for (int k = 0; k < 3; ++k) dragPiece(Filling::Tomato, kOnBun);
    const double lastPick = driver->seconds();
    dragPiece(Filling::Tomato, kOnBun);
    EXPECT_EQ(next->getNumberOfRunningActions(), 1u);
    // Restarted by the last pick.
    driver->advanceTo(lastPick + 0.3);
    EXPECT_NEAR(next->getScale(), 0.8f, 1e-4);
    driver->advanceTo(lastPick + 0.6);
    EXPECT_NEAR(next->getScale(), 1.0f, 1e-4);
}

// Invisible means not drawn: the Next button shows on the screen only once
// it is on, and goes again with the dish.
class BurgerNextOnScreen : public BurgerFixture {
protected:
    static constexpr engine::Color4B kBackground{0, 200, 0, 255};
    static constexpr engine::Color4B kNext{200, 0, 200, 255};
    void SetUp() override {
        art = {{"Burger_background.png", 1024, 768, kBackground}, {"BTN_Next-button.png", 80, 60, kNext}};
        BurgerFixture::SetUp();
        startBurger();
        cutBun();
    }
    engine::Color4B shownAtNext() {
        const std::string path = driver->writableFolder() + "screen.png";
        EXPECT_TRUE(driver->screenshot(path));
        engine::Image image;
        EXPECT_TRUE(image.initWithImageFile(path));
        const Vec2 p = centreOf(burger->fetchNextItem());
        const std::uint8_t* px =
            image.getData().data() + ((767 - static_cast<std::size_t>(p.y)) * 1024 + static_cast<std::size_t>(p.x)) * 4;
        return {px[0], px[1], px[2], px[3]};
    }
};

TEST_F(BurgerNextOnScreen, DrawnOnlyWhileItIsOn) {
    EXPECT_EQ(shownAtNext().g, kBackground.g);
    dragPiece(Filling::Cabbage, kOnBun);
    dragPiece(Filling::Cabbage, kOnBun);
    EXPECT_EQ(shownAtNext().g, kBackground.g);
    dragPiece(Filling::Cabbage, kOnBun);
    EXPECT_EQ(shownAtNext().g, kNext.g);
    pressNext();
    EXPECT_EQ(shownAtNext().g, kBackground.g);
}

}  // namespace
