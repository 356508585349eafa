// The pan dragged over the strainer: the drag, its release, the strict pour
// window and the pour with its falling pieces.
#include <cmath>
#include <cstdint>

#include "engine/menu/Menu.h"
#include "engine/platform/Random.h"
#include "engine/scene/Layer.h"
#include "tests/pasta/PastaFixture.h"

namespace {

using pasta_test::PastaFixture;

class Strainer : public PastaFixture {
protected:
    void SetUp() override {
        PastaFixture::SetUp();
        startPasta();
        toStrainer();
    }
};

// The pan follows the finger, centred on it wherever it was grabbed, and
// pours as soon as the finger is strictly inside 500 < x < 700, 400 < y < 700.
TEST_F(Strainer, PourWindowIsStrict) {
    struct Case {
        engine::Vec2 finger;
        bool pours;
    };
    const Case cases[] = {
        {{500, 550}, false}, {{700, 550}, false}, {{600, 400}, false},  {{600, 700}, false},
        {{499, 550}, false}, {{600, 701}, false}, {{500.5f, 400.5f}, true}, {{699.5f, 699.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.finger.x) + ", " + std::to_string(c.finger.y));
        fresh();
        startPasta();
        toStrainer();
        const engine::Rect box = worldBox(pasta->drainPan);
        driver->press(box.getMinX() + 5, box.getMaxY() - 5);  // grabbed near a corner
        EXPECT_EQ(pasta->cookingStep, 4);
        driver->move(c.finger.x, c.finger.y);
        EXPECT_EQ(pasta->cookingStep, c.pours ? 5 : 4);
        if (c.pours) {
            EXPECT_EQ(pasta->drainPan->getPosition(), engine::Vec2(580, 467));
            EXPECT_EQ(pasta->drainWater->getPosition(), engine::Vec2(570, 493));
            EXPECT_EQ(pasta->drainPasta->getPosition(), engine::Vec2(445, 358));
        } else {
            EXPECT_EQ(pasta->drainPan->getPosition(), c.finger);
            EXPECT_EQ(pasta->drainWater->getPosition(), c.finger + engine::Vec2(0, 26));
            EXPECT_EQ(pasta->drainPasta->getPosition(), c.finger + engine::Vec2(-172, 30));
        }
        EXPECT_EQ(timesPlayed("pasta drop in sprinkler.mp3"), c.pours ? 1 : 0);
    }
}

TEST_F(Strainer, MenuButtonIsParkedWhileThePanIsDragged) {
    pressOn(pasta->drainPan);
    EXPECT_EQ(pasta->fetchMenuButtonMenu()->getPosition(), engine::Vec2(70, 650));
    driver->move(800, 250);
    EXPECT_EQ(pasta->fetchMenuButtonMenu()->getPosition(), engine::Vec2(100000000, 100000000));
    driver->release(800, 250);
    EXPECT_EQ(pasta->fetchMenuButtonMenu()->getPosition(), engine::Vec2(70, 650));
}

// Released before the pour, the pan goes back to its stand and can be taken
// again as often as the child likes.
// Held at once after the switch-off, before its hint has popped in, the
// pan still shows the hand where to pour.
TEST_F(Strainer, PanTakenBeforeTheHintShowsTheHand) {
    pressOn(pasta->drainPan);
    EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(405, 496));
    EXPECT_EQ(pasta->hintHand->getScale(), 1.0f);
    driver->release(centreOf(pasta->drainPan).x, centreOf(pasta->drainPan).y);
}

TEST_F(Strainer, ReleasedPanGoesBackAndCanBeTakenAgain) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        pressOn(pasta->drainPan);
        EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(405, 496));
        driver->move(300, 200);
        driver->release(300, 200);
        EXPECT_EQ(pasta->cookingStep, 3);
        EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(804, 487));
        EXPECT_EQ(pasta->hintHand->getScale(), 0.0f);
        driver->advance(0.29);
        EXPECT_NE(pasta->drainPan->getPosition(), engine::Vec2(813, 339));
        EXPECT_EQ(pasta->hintHand->getScale(), 0.0f);
        driver->advance(0.01);
        EXPECT_EQ(pasta->drainPan->getPosition(), engine::Vec2(813, 339));
        EXPECT_EQ(pasta->drainWater->getPosition(), engine::Vec2(815, 365));
        EXPECT_EQ(pasta->drainPasta->getPosition(), engine::Vec2(643, 372));
        EXPECT_EQ(pasta->hintHand->getScale(), 1.0f);
    }
    EXPECT_EQ(timesPlayed("Button.ogg"), 1 + 2 + 2);  // pasta, switch twice, pan twice
    pour();
    EXPECT_EQ(pasta->cookingStep, 5);
}

TEST_F(Strainer, ThePour) {
    fresh();
    startPasta();
    toStrainer(2);  // the round pasta
    pressOn(pasta->drainPan);
    driver->move(600, 550);
    const double poured = driver->seconds();
    ASSERT_EQ(pasta->cookingStep, 5);
    // The finger goes on moving and lifts: the pan stays where it poured.
    driver->move(800, 200);
    driver->release(800, 200);
    EXPECT_EQ(pasta->drainPan->getPosition(), engine::Vec2(580, 467));
    EXPECT_EQ(pasta->strainerFront->getLocalZOrder(), 2);
    EXPECT_EQ(imageOf(pasta->background), "pasta_4-i-pad-background.png");
    EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(100000, 100000));
    EXPECT_EQ(playTimes("pasta drop in sprinkler.mp3"), std::vector<std::string>{at(poured)});
    EXPECT_TRUE(linesWith("\"pasta drop in sprinkler.mp3\"").front().ends_with(" loop"));

    const std::size_t stops = timesOf("sound stop all").size();
    driver->advance(0.01);
    for (engine::Sprite* tipped : {pasta->drainPan, pasta->drainWater, pasta->drainPasta})
        EXPECT_EQ(tipped->getRotation(), -50.0f);
    driver->advanceTo(poured + 1.99);
    EXPECT_EQ(timesOf("sound stop all").size(), stops);
    driver->advanceTo(poured + 2.0);
    EXPECT_EQ(pasta->drainPasta->getScale(), 0.0f);
    EXPECT_EQ(pasta->strainerPasta->getScaleX(), 0.6f);
    EXPECT_EQ(pasta->strainerPasta->getScaleY(), 0.45f);
    ASSERT_EQ(timesOf("sound stop all").size(), stops + 1);
    EXPECT_EQ(timesOf("sound stop all").back(), at(poured + 2.0));
    for (engine::Sprite* piece : pasta->fallingPasta)
        EXPECT_EQ(piece->getPosition(), engine::Vec2(100000, 100000)) << "the draining ends";
}

TEST_F(Strainer, StrainerPastaWidthByKind) {
    for (int kind : {1, 2, 3}) {
        SCOPED_TRACE(kind);
        fresh();
        startPasta();
        toStrainer(kind);
        pour();
        driver->advance(2.0);
        EXPECT_EQ(pasta->strainerPasta->getScaleX(), kind == 2 ? 0.6f : 0.7f);
    }
}

// Three draws per piece at the pour, in piece order: its delay and its
// landing. Every round of a piece repeats them.
TEST_F(Strainer, FallingPiecesRepeatTheirOwnDraws) {
    struct Piece {
        double delay, dx, dy;
    };
    const Piece pieces[5] = {
        {0.0, 0.5, 0.5}, {0.25, 0.0, 0.75}, {0.5, 0.25, 0.75}, {0.75, 0.75, 0.0}, {0.1, 0.5, 0.25}};
    std::vector<std::uint32_t> draws;
    for (const Piece& p : pieces)
        for (double f : {p.delay, p.dx, p.dy}) draws.push_back(static_cast<std::uint32_t>(std::ldexp(f, 32)));

    for (std::size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        fresh();
        startPasta();
        toStrainer();
        driver->random().script(draws);
        pour();
        const double poured = driver->seconds();
        EXPECT_EQ(driver->random().scriptedLeft(), 0u);

        const Piece& p = pieces[k];
        const engine::Vec2 landing(320 + 30 * static_cast<float>(p.dx), 220 + 50 * static_cast<float>(p.dy));
        engine::Sprite* piece = pasta->fallingPasta[k];
        // Round one from where it was made, round two from its reset point.
        const engine::Vec2 starts[2] = {{449, 356}, {449, 359}};
        for (int round = 0; round < 2; ++round) {
            const double begins = poured + round * (p.delay + 0.3);
            if (p.delay > 0) {
                driver->advanceTo(begins + p.delay - 0.01);
                EXPECT_FALSE(piece->isVisible()) << "round " << round;
            }
            driver->advanceTo(begins + p.delay + 0.15);
            EXPECT_TRUE(piece->isVisible()) << "round " << round;
            const engine::Vec2 midway = (starts[round] + landing) * 0.5f;
            EXPECT_NEAR(piece->getPositionX(), midway.x, 0.01f) << "round " << round;
            EXPECT_NEAR(piece->getPositionY(), midway.y, 0.01f) << "round " << round;
        }
    }
}

}  // namespace
