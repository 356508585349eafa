// The bowl pieces: movable only once the table is whole, the first free
// piece under the finger taken, each dropped only strictly inside its own
// window (tested at the finger) and snapped to its own point, home again in
// 0.2 s when let go elsewhere, and the chair's turn once all four are in.
#include "tests/table_chairs/TableChairsFixture.h"

namespace {

using table_test::kNowhere;
using table_test::kPieces;
using table_test::TableChairsFixture;

class Bowl : public TableChairsFixture {
protected:
    void openAtBowl() {
        open();
        fixTable();
        wait(0.5);
    }
};

TEST_F(Bowl, EachPieceDropsOnlyStrictlyInsideItsOwnWindow) {
    for (int i = 0; i < 4; ++i) {
        const table_test::Window& w = kPieces[i].window;
        const float midX = w.middle().x, midY = w.middle().y;
        struct Case {
            engine::Vec2 finger;
            bool places;
        };
        const Case cases[] = {
            {{w.minX, midY}, false},       {{w.maxX, midY}, false},
            {{midX, w.minY}, false},       {{midX, w.maxY}, false},
            {{w.minX + 0.5f, w.minY + 0.5f}, true}, {{w.maxX - 0.5f, w.maxY - 0.5f}, true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "piece " << i + 1 << " at " << c.finger.x << ", " << c.finger.y);
            fresh();
            openAtBowl();
            grab(piece(i));
            EXPECT_EQ(view->fetchBowlState(i), View::kHeld);
            EXPECT_EQ(piece(i)->getLocalZOrder(), 5);
            const long bowlSounds = timesPlayed("bowl.mp3");
            moveTo(c.finger);
            if (c.places) {
                EXPECT_EQ(view->fetchBowlState(i), View::kPlaced);
                EXPECT_EQ(piece(i)->getPosition(), kPieces[i].snap);
                EXPECT_EQ(view->fetchPlaceParticle()->getPosition(), kPieces[i].snap);
                EXPECT_TRUE(view->fetchPlaceParticle()->isActive());
                EXPECT_EQ(timesPlayed("bowl.mp3"), bowlSounds + 1);
                EXPECT_EQ(view->fetchSfxStep(), 1);
            } else {
                EXPECT_EQ(view->fetchBowlState(i), View::kHeld);
                EXPECT_EQ(piece(i)->getPosition(), c.finger);
                EXPECT_EQ(timesPlayed("bowl.mp3"), bowlSounds);
            }
            release(c.finger);
        }
    }
}

TEST_F(Bowl, FirstPieceAcceptsAWideWindowAndStillSnapsToItsPoint) {
    struct Case {
        engine::Vec2 finger;
        bool places;
    };
    // 905, not 705, is its right bound.
    const Case cases[] = {{{900, 483}, true}, {{800, 474}, true}, {{905, 483}, false}, {{700, 493}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finger.x << ", " << c.finger.y);
        fresh();
        openAtBowl();
        grab(piece(0));
        moveTo(c.finger);
        EXPECT_EQ(view->fetchBowlState(0), c.places ? View::kPlaced : View::kHeld);
        EXPECT_EQ(piece(0)->getPosition(), c.places ? engine::Vec2(695, 483) : c.finger);
        release(c.finger);
    }
}

TEST_F(Bowl, ALetGoPieceGlidesHomeAndCanBeTakenAgainAPlacedOneCannot) {
    openAtBowl();
    grab(piece(1));
    moveTo(kNowhere);
    release(kNowhere);
    EXPECT_EQ(view->fetchBowlState(1), View::kAtHome);
    wait(0.19);
    EXPECT_NE(piece(1)->getPosition(), kPieces[1].home);
    wait(0.01);
    EXPECT_EQ(piece(1)->getPosition(), kPieces[1].home);

    // Taken again halfway home: the glide stops and the piece follows.
    grab(piece(1));
    moveTo(kNowhere);
    release(kNowhere);
    wait(0.1);
    grab(piece(1));
    EXPECT_EQ(view->fetchBowlState(1), View::kHeld);
    moveTo(kPieces[1].window.middle());
    release(kPieces[1].window.middle());
    wait(0.3);
    EXPECT_EQ(piece(1)->getPosition(), kPieces[1].snap);
    EXPECT_EQ(timesPlayed("Button.ogg"), 4);  // the table piece and three takes

    // In place it no longer answers, nor does it follow a finger.
    grab(piece(1));
    moveTo(kNowhere);
    release(kNowhere);
    wait(0.3);
    EXPECT_EQ(view->fetchBowlState(1), View::kPlaced);
    EXPECT_EQ(piece(1)->getPosition(), kPieces[1].snap);
    EXPECT_EQ(timesPlayed("Button.ogg"), 4);
}

TEST_F(Bowl, TheFirstFreePieceUnderTheFingerIsTaken) {
    // Large enough that pieces 1, 3 and 4 all lie under (960, 400).
    art = {{"Table_Bowl_01.png", 200, 200}, {"Bowl_03.png", 200, 200}, {"Bowl_04.png", 200, 200}};
    fresh();
    openAtBowl();
    const engine::Vec2 shared{960, 400};
    auto takeAt = [&](engine::Vec2 p) {
        driver->press(p.x, p.y);
        driver->step();
    };
    takeAt(shared);
    EXPECT_EQ(view->fetchBowlState(0), View::kHeld);
    EXPECT_EQ(view->fetchBowlState(2), View::kAtHome);
    moveTo(kPieces[0].window.middle());
    release(kPieces[0].window.middle());

    takeAt(shared);
    EXPECT_EQ(view->fetchBowlState(2), View::kHeld) << "piece 1 is placed; piece 3 comes next";
    EXPECT_EQ(view->fetchBowlState(3), View::kAtHome);
    release(shared);
    // A box's edge counts: piece 4's box starts at x 850.
    wait(0.3);
    driver->press(850, 548);
    EXPECT_EQ(view->fetchBowlState(3), View::kHeld);
}

TEST_F(Bowl, AllFourInTurnToTheChair) {
    openAtBowl();
    for (int i = 0; i < 3; ++i) placePiece(i);
    EXPECT_EQ(step(), View::kBowlStage);
    EXPECT_TRUE(view->fetchBowlOutline()->isVisible());
    EXPECT_TRUE(timesOf("oh the chair is broken.mp3").empty());

    grab(piece(3));
    moveTo(kPieces[3].window.middle());
    const std::string now = engine::EventLog::formatTime(driver->now() - driver->frameLength());
    EXPECT_EQ(step(), View::kChairStage);
    EXPECT_FALSE(view->fetchBowlOutline()->isVisible());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(piece(i)->getLocalZOrder(), i + 1) << "piece 1 lowest";
    EXPECT_EQ(timesOf("bowl.mp3").back(), now);
    EXPECT_EQ(timesOf("oh the chair is broken.mp3"), std::vector<std::string>{now});
    EXPECT_EQ(view->fetchVoiceStep(), 5);

    // The hand, upright now, points at the chair's leg.
    EXPECT_EQ(view->fetchHintHand()->getRotation(), 0);
    const Sweep s = sweepHand();
    EXPECT_EQ(s.lo, engine::Vec2(226, 100));
    EXPECT_EQ(s.hi, engine::Vec2(236, 100));

    // The pieces are done with: touching them does nothing.
    release(kPieces[3].window.middle());
    for (int i = 0; i < 4; ++i) {
        dragNodeTo(piece(i), kNowhere, 0.1);
        EXPECT_EQ(piece(i)->getPosition(), kPieces[i].snap);
    }
    EXPECT_EQ(isCompleteStage[6], 0) << "not finished before the chair";
}

}  // namespace
