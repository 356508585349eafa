// The loose table piece: taken only on its own box, carried by the finger,
// fixed only strictly inside the table's window, and home again in 0.3 s
// when let go anywhere else.
#include "tests/table_chairs/TableChairsFixture.h"

namespace {

using table_test::kNowhere;
using table_test::kTablePieceHome;
using table_test::kTableWindow;
using table_test::TableChairsFixture;

const engine::Vec2 kParked{100000000, 100000000};

class TablePiece : public TableChairsFixture {};

TEST_F(TablePiece, FixedOnlyStrictlyInsideTheWindow) {
    struct Case {
        engine::Vec2 finger;
        bool fixes;
    };
    const Case cases[] = {
        {{500, 325}, false}, {{540, 325}, false}, {{520, 300}, false}, {{520, 350}, false},
        {{500.5f, 300.5f}, true}, {{539.5f, 349.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finger.x << ", " << c.finger.y);
        fresh();
        open();
        grab(view->fetchTablePiece());
        ASSERT_EQ(step(), View::kTableHeld);
        driver->move(c.finger.x, c.finger.y);
        EXPECT_EQ(menuAt(), kParked) << "the menu button steps aside while the piece is carried";
        if (c.fixes) {
            EXPECT_EQ(step(), View::kBowlStage);
            EXPECT_EQ(view->fetchTablePiece()->getPosition(), engine::Vec2(10000, 327));
        } else {
            EXPECT_EQ(step(), View::kTableHeld);
            EXPECT_EQ(view->fetchTablePiece()->getPosition(), c.finger);
        }
        release(c.finger);
        EXPECT_EQ(menuAt(), engine::Vec2(70, 650));
    }
}

TEST_F(TablePiece, FixingTheTableTurnsToTheBowl) {
    open();
    wait(2);
    grab(view->fetchTablePiece());
    EXPECT_EQ(played().back(), "Button.ogg");
    EXPECT_EQ(view->fetchTablePiece()->getLocalZOrder(), 1);
    EXPECT_EQ(view->fetchHintHand()->getPosition(), engine::Vec2(10000, 10000));
    moveTo(kTableWindow.middle());  // at 2.01

    EXPECT_EQ(imageOf(view->fetchBrokenTable()), "Complete Table.png");
    EXPECT_EQ(view->fetchBrokenTable()->getPosition(), engine::Vec2(750, 221));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(piece(i)->getLocalZOrder(), 2);
    EXPECT_EQ(view->fetchBowlOutline()->getLocalZOrder(), 2);
    EXPECT_TRUE(view->fetchPlaceParticle()->isActive());
    EXPECT_EQ(view->fetchPlaceParticle()->getPosition(), engine::Vec2(527, 349));
    EXPECT_EQ(view->fetchSfxStep(), 3);
    EXPECT_EQ(view->fetchVoiceStep(), 11);

    // Every sound stops for the table's own.
    const std::vector<std::string> at = linesWith("2.010 sound");
    ASSERT_GE(at.size(), 2u);
    EXPECT_NE(at[at.size() - 2].find("stop all"), std::string::npos);
    EXPECT_NE(at.back().find("\"table.mp3\""), std::string::npos);

    driver->advanceTo(2.30);
    EXPECT_TRUE(timesOf("you need ti fix the casserole.ogg").empty());
    driver->advanceTo(2.31);
    EXPECT_EQ(timesOf("you need ti fix the casserole.ogg"), std::vector<std::string>{"2.310"});

    // The hand turns to point at the bowl's outline and bobs there.
    EXPECT_EQ(view->fetchHintHand()->getRotation(), 270);
    const Sweep s = sweepHand();
    EXPECT_EQ(s.lo, engine::Vec2(660, 573));
    EXPECT_EQ(s.hi, engine::Vec2(660, 583));

    // The finger lifting now changes nothing: the piece is in the table.
    release(kTableWindow.middle());
    wait(0.5);
    EXPECT_EQ(step(), View::kBowlStage);
    EXPECT_EQ(view->fetchTablePiece()->getPosition(), engine::Vec2(10000, 327));
}

TEST_F(TablePiece, LetGoOutsideItGlidesHomeAndCanBeTakenAgain) {
    open();
    grab(view->fetchTablePiece());
    moveTo(kNowhere);
    EXPECT_EQ(view->fetchTablePiece()->getPosition(), kNowhere);
    release(kNowhere);
    EXPECT_EQ(step(), View::kTableOffered);
    wait(0.29);
    EXPECT_NE(view->fetchTablePiece()->getPosition(), kTablePieceHome);
    wait(0.01);
    EXPECT_EQ(view->fetchTablePiece()->getPosition(), kTablePieceHome);

    // The hand is back beside it, still upside down, bobbing.
    EXPECT_EQ(view->fetchHintHand()->getRotation(), 180);
    const Sweep s = sweepHand();
    EXPECT_EQ(s.lo, engine::Vec2(374, 234));
    EXPECT_EQ(s.hi, engine::Vec2(384, 234));

    // Taken again, even halfway home, and this time fixed.
    grab(view->fetchTablePiece());
    moveTo(kNowhere);
    release(kNowhere);
    wait(0.1);
    grab(view->fetchTablePiece());
    EXPECT_EQ(timesPlayed("Button.ogg"), 3);
    moveTo(kTableWindow.middle());
    EXPECT_EQ(step(), View::kBowlStage);
    wait(0.5);
    EXPECT_EQ(view->fetchTablePiece()->getPosition(), engine::Vec2(10000, 327)) << "no glide pulls it back";
}

TEST_F(TablePiece, OnlyATouchOnItsBoxTakesIt) {
    art = {{"Crek_Tebal-2.png", 100, 60}};  // x 443..543, y 247..307
    fresh();
    open();
    // Nothing else answers yet: neither the bowl pieces nor the chair leg.
    for (const engine::Node* other : {static_cast<const engine::Node*>(piece(1)),
                                      static_cast<const engine::Node*>(view->fetchChairLeg())}) {
        const engine::Vec2 from = other->getPosition();
        dragNodeTo(other, kNowhere, 0.1);
        EXPECT_EQ(other->getPosition(), from);
    }
    for (engine::Vec2 miss : {engine::Vec2(442.5f, 277), engine::Vec2(493, 307.5f)}) {
        driver->press(miss.x, miss.y);
        driver->move(kTableWindow.middle().x, kTableWindow.middle().y);
        driver->release(kTableWindow.middle().x, kTableWindow.middle().y);
        EXPECT_EQ(step(), View::kTableOffered);
    }
    EXPECT_EQ(played().size(), 1u) << "only the opening prompt";
    // Its edges count.
    driver->press(443, 307);
    EXPECT_EQ(step(), View::kTableHeld);
}

TEST_F(TablePiece, FixedBeforeTheSecondPromptSaysOnlyTheBowlLine) {
    open();
    wait(1.0);
    grab(view->fetchTablePiece());
    moveTo(kTableWindow.middle());  // at 1.01: the pending 1.5 s prompt starts over
    driver->advanceTo(4);
    EXPECT_EQ(timesOf("you need ti fix the casserole.ogg"), std::vector<std::string>{"1.310"});
    EXPECT_TRUE(timesOf("oh the table is also broken.mp3").empty());
}

}  // namespace
