// The two close-ups: the burner's specks and the pin's probe, the pipe
// pieces' pick order, windows, slots and glide home, what each close-up
// leaves behind when its task is done, and that only one opens at a time.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "tests/stove/StoveFixture.h"

namespace {

using stove_test::StoveFixture;

// Drives the two close-ups with simulated touches and checks states, positions, visibility and the
// count of played sounds after each step. The pin and pipe fixtures open the stove, bring it to
// the point where close-ups can open, then open their own, so their tests begin with one
// "Button.ogg" already counted. State turns on the end of a touch: a move cleans a speck or places
// a piece, but the release decides whether the task is finished. The finished layer then stays up
// for one more second, which the tests bracket with waits of 0.99 and 0.01.
class StovePin : public StoveFixture {
protected:
    void SetUp() override {
        StoveFixture::SetUp();
        open();
        // A fatal failure inside a helper only returns from that helper. The wrapper makes it end
        // SetUp too, so openPin() never runs on a stove that did not get this far.
        ASSERT_NO_FATAL_FAILURE(reachCloseUps());
        openPin();
    }
    int opacity(std::size_t speck) const { return nodes().burnerSpecks[speck]->getOpacity(); }
};

TEST_F(StovePin, OpensOverTheStoveWithItsVoice) {
    EXPECT_TRUE(nodes().pinLayer->isVisible());
    EXPECT_TRUE(stove->fetchCloseUpOpen());
    // Pin state is 0 before the close-up has opened, 1 while it is in play and 2 once the burner
    // is finished.
    EXPECT_EQ(stove->fetchPinState(), 1);
    // Held is 0 until the pin is first picked, 1 from then on, even between touches, and 2 when
    // the task is done.
    EXPECT_EQ(stove->fetchPinHeld(), 0);
    EXPECT_EQ(timesPlayed("Button.ogg"), 1);
    EXPECT_EQ(timesPlayed("you need a pin to clean the burner hole.mp3"), 1);
}

TEST_F(StovePin, FourPokesFinishTheBurnerOnlyWhenTheFingerLifts) {
    // A touch that misses the pin picks nothing.
    const engine::Rect pin = worldBox(nodes().pin);
    // One unit to the right of the pin's box, so the poke that follows moves an empty finger over
    // speck 0 and must leave it at 255.
    press({pin.getMaxX() + 1, pin.getMidY()});
    poke(0);
    release(finger());
    EXPECT_EQ(stove->fetchPinHeld(), 0);
    EXPECT_EQ(opacity(0), 255);

    pressOn(nodes().pin);
    EXPECT_EQ(stove->fetchPinHeld(), 1);
    // Speck 2 starts clean, so these four are all there is to do.
    for (std::size_t i : {0u, 1u, 3u, 4u}) {
        poke(i);
        EXPECT_EQ(opacity(i), 0) << i;
    }
    EXPECT_EQ(timesPlayed("nail punch.mp3"), 4);
    EXPECT_EQ(timesPlayed("Button.ogg"), 2);  // the opening, and once for the pin in this touch
    // All four specks are clean here, yet the state is still 1, because the finish is tested at
    // the touch end and not in the move.
    EXPECT_EQ(stove->fetchPinState(), 1);
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), 0);

    release(finger());
    EXPECT_EQ(stove->fetchPinState(), 2);
    EXPECT_EQ(stove->fetchPinHeld(), 2);
    // The open flag drops at the release, while the layer itself stays visible for another second.
    // The two must not be taken for the same thing.
    EXPECT_FALSE(stove->fetchCloseUpOpen());
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), 1);

    // A second later the close-up and the main view's marks go.
    wait(0.99);
    EXPECT_TRUE(nodes().pinLayer->isVisible());
    wait(0.01);
    EXPECT_FALSE(nodes().pinLayer->isVisible());
    EXPECT_EQ(nodes().holeHintHand->getPosition(), engine::Vec2(10000, 10000));
    for (const ZelImage* speck : nodes().holeSpecks) EXPECT_FALSE(speck->isVisible());
    for (const ZelImage* ring : nodes().holeRings) EXPECT_FALSE(ring->isVisible());

    // It never opens again.
    openPin();
    EXPECT_FALSE(nodes().pinLayer->isVisible());
    // Still the opening and the one pick: a refused opening makes no sound.
    EXPECT_EQ(timesPlayed("Button.ogg"), 2);
}

TEST_F(StovePin, APokeJabsBurstsAndShrinksTheSpeck) {
    pressOn(nodes().pin);
    // Read before the poke, because the speck then shrinks to scale 0 and its box would no longer
    // give the corner that the pin's positions are measured from.
    const engine::Rect m = nodes().burnerSpecks[3]->getBoundingBox();
    poke(3);
    // The jab goes 10 left and 20 up, then back, in 0.1 s. With the speck's top-right corner at
    // (300, 200) the pin stands at (320, 240), then (310, 260), then (320, 240) again.
    EXPECT_EQ(nodes().pin->getPosition(), engine::Vec2(m.getMaxX() + 20, m.getMaxY() + 40));
    EXPECT_EQ(nodes().taskParticle->getPosition(), nodes().burnerSpecks[3]->getPosition());
    wait(0.05);
    EXPECT_EQ(nodes().pin->getPosition(), engine::Vec2(m.getMaxX() + 10, m.getMaxY() + 60));
    EXPECT_GT(nodes().taskParticle->getParticleCount(), 0u);
    wait(0.05);
    EXPECT_EQ(nodes().pin->getPosition(), engine::Vec2(m.getMaxX() + 20, m.getMaxY() + 40));
    EXPECT_EQ(nodes().burnerSpecks[3]->getScale(), 0);
    // The menu button stepped aside while the pin was carried.
    EXPECT_EQ(stove->fetchMenuButtonMenu()->getPosition(), engine::Vec2(100000000, 100000000));
}

TEST_F(StovePin, PokingACleanSpeckReplaysThePokeAndChangesNothing) {
    pressOn(nodes().pin);
    poke(0);
    move({900, 700});  // away from every speck
    wait(0.2);               // speck 0 has shrunk to a point
    poke(0);
    poke(2);  // clean from the start
    // Speck 0 twice and speck 2 once: the sound goes with each poke, whether or not it cleans
    // anything.
    EXPECT_EQ(timesPlayed("nail punch.mp3"), 3);
    EXPECT_EQ(opacity(2), 0);
    release(finger());
    // Three pokes have cleaned only speck 0. Specks 1, 3 and 4 are left, so the release finishes
    // nothing; progress is judged by the specks, not by the number of pokes.
    EXPECT_EQ(stove->fetchPinState(), 1);
    EXPECT_EQ(stove->fetchPinHeld(), 1);
    EXPECT_TRUE(stove->fetchCloseUpOpen());
}

TEST_F(StovePin, TheProbeIsThePinsLowerLeftCorner) {
    pressOn(nodes().pin);
    // The pin's picture over the speck, its corner below it: no poke.
    move(centreOf(nodes().burnerSpecks[1]));
    EXPECT_EQ(opacity(1), 255);
    EXPECT_EQ(timesPlayed("nail punch.mp3"), 0);
    // The corner just touching the speck's top-right corner: a poke.
    const engine::Rect speck = worldBox(nodes().burnerSpecks[1]);
    // The offset from the pin's lower-left corner to its position. Added to a target point, it
    // gives the finger position that puts the corner there: with a grip of (20, 50), a corner at
    // (300, 200) needs the finger at (320, 250).
    const engine::Vec2 grip = nodes().pin->getPosition() - nodes().pin->getBoundingBox().origin;
    move(engine::Vec2(speck.getMaxX() + 0.5f, speck.getMaxY()) + grip);
    EXPECT_EQ(opacity(1), 255);
    // Exactly on the corner counts as a hit, while half a unit further right did not, so touching
    // edges are enough.
    move(engine::Vec2(speck.getMaxX(), speck.getMaxY()) + grip);
    EXPECT_EQ(opacity(1), 0);
}

TEST_F(StovePin, OncePickedThePinFollowsLaterTouchesAnywhere) {
    pressOn(nodes().pin);
    poke(0);
    release(finger());
    // Not on the pin this time.
    press({900, 700});
    // The press alone adds nothing to the opening and the first pick; the third sound comes only
    // once the pin is moved.
    EXPECT_EQ(timesPlayed("Button.ogg"), 2);
    poke(1);
    EXPECT_EQ(timesPlayed("Button.ogg"), 3);  // once again for the new touch
    poke(3);
    poke(4);
    // Speck 0 was cleaned in the first touch and 1, 3 and 4 in this one, so cleaning adds up
    // across touches.
    release(finger());
    EXPECT_EQ(stove->fetchPinState(), 2);
}

class StovePipe : public StoveFixture {
protected:
    void SetUp() override {
        StoveFixture::SetUp();
        open();
        ASSERT_NO_FATAL_FAILURE(reachCloseUps());
        openPipe();
    }
};

TEST_F(StovePipe, OpensOverTheStoveWithItsVoice) {
    EXPECT_TRUE(nodes().pipeLayer->isVisible());
    EXPECT_TRUE(stove->fetchCloseUpOpen());
    EXPECT_EQ(stove->fetchPipeState(), 1);
    EXPECT_EQ(timesPlayed("Button.ogg"), 1);
    EXPECT_EQ(timesPlayed("check the gas pipeline.mp3"), 1);
}

TEST_F(StovePipe, ATouchOnSeveralPiecesPicksTheFirstOfTwoThreeOne) {
    // Wide pieces overlap around their homes.
    struct Case {
        engine::Vec2 at;
        std::set<int> under;  // the pieces whose boxes hold the point
        int picked;
    };
    // Centred on their homes, the 700 x 100 pieces 1 at (880, 103) and 2 at (215, 121) span x 530
    // to 1230 and -135 to 565. They share 530 to 565, which is why x = 547 lies in both.
    const Case cases[] = {
        {{547, 100}, {1, 2, 3}, 2}, {{400, 100}, {2, 3}, 2}, {{800, 100}, {1, 3}, 3},
        {{547, 150}, {1, 2}, 2},    {{1010, 100}, {1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        // Starts again from the standard list; otherwise each case would add three more entries to
        // those of the case before.
        art = stove_test::kStoveArt;
        for (const char* image : {"Stove_puzzle-pipe-1.png", "Stove_puzzle-pipe-2.png", "Stove_puzzle-pipe-3.png"})
            art.push_back({image, 700, 100});
        fresh();
        open();
        ASSERT_NO_FATAL_FAILURE(reachCloseUps());
        openPipe();
        std::set<int> under;
        for (int n = 1; n <= 3; ++n)
            if (worldBox(piece(n)).containsPoint(c.at)) under.insert(n);
        // Checks the table against the real boxes first, since the picked piece proves nothing
        // about the order if other pieces lie under the point.
        ASSERT_EQ(under, c.under);

        press(c.at);
        for (int n = 1; n <= 3; ++n) EXPECT_EQ(stove->fetchPieceState(n), n == c.picked ? 1 : 0) << n;
        // The opening and a single pick, however many boxes hold the point.
        EXPECT_EQ(timesPlayed("Button.ogg"), 2);
        move({500, 600});
        EXPECT_EQ(piece(c.picked)->getPosition(), engine::Vec2(500, 600));
        release({500, 600});
    }
}

TEST_F(StovePipe, EachPieceSnapsIntoItsSlotFromItsWindow) {
    struct Slot {
        int piece;
        engine::Vec2 slot, burst;
    };
    // Slot and burst are separate columns because piece 3 bursts at y 230, three below its slot;
    // the other two burst on their slots.
    const Slot slots[] = {{2, {225, 265}, {225, 265}}, {3, {665, 233}, {665, 230}}, {1, {379, 232}, {379, 232}}};
    int laid = 0;
    for (const Slot& s : slots) {
        SCOPED_TRACE(s.piece);
        pressOn(piece(s.piece));
        // Pieces count from 1 and the array from 0, so piece 3 reads kIntoSlot[2].
        move(stove_test::kIntoSlot[s.piece - 1]);
        EXPECT_EQ(stove->fetchPieceState(s.piece), 2);
        EXPECT_EQ(piece(s.piece)->getPosition(), s.slot);
        EXPECT_EQ(nodes().taskParticle->getPosition(), s.burst);
        EXPECT_EQ(timesPlayed("pipe.mp3"), ++laid);
        // Placed, it no longer follows this touch.
        move({500, 600});
        EXPECT_EQ(piece(s.piece)->getPosition(), s.slot);
        release({500, 600});
        EXPECT_EQ(piece(s.piece)->getPosition(), s.slot);
    }
}

TEST_F(StovePipe, AWindowIsOpenOnItsBounds) {
    // Piece 3's window: 650 < x < 675, 220 < y < 240.
    pressOn(piece(3));
    // Each point lies on one bound with its other coordinate well inside, so only the bound under
    // test can refuse it.
    for (const engine::Vec2 bound : {engine::Vec2(650, 230), engine::Vec2(675, 230), engine::Vec2(660, 220),
                                     engine::Vec2(660, 240)}) {
        move(bound);
        EXPECT_EQ(stove->fetchPieceState(3), 1) << bound.x << ", " << bound.y;
    }
    move({650.5f, 239.5f});
    EXPECT_EQ(stove->fetchPieceState(3), 2);
    release(finger());
}

TEST_F(StovePipe, ReleasedAwayAPieceGlidesHomeEvenAfterItWasPlaced) {
    pressOn(piece(1));
    move({500, 600});
    EXPECT_EQ(stove->fetchMenuButtonMenu()->getPosition(), engine::Vec2(100000000, 100000000));
    release({500, 600});
    EXPECT_EQ(stove->fetchMenuButtonMenu()->getPosition(), engine::Vec2(70, 650));
    // The state is 0 at the release, before the 0.3 s glide has brought the piece home.
    EXPECT_EQ(stove->fetchPieceState(1), 0);
    wait(0.29);
    EXPECT_NE(piece(1)->getPosition(), engine::Vec2(880, 103));
    wait(0.01);
    EXPECT_EQ(piece(1)->getPosition(), engine::Vec2(880, 103));

    layPiece(2);
    ASSERT_EQ(stove->fetchPieceState(2), 2);
    pressOn(piece(2));
    // A placed piece can be lifted again until the puzzle is finished, going from 2 back to 1.
    EXPECT_EQ(stove->fetchPieceState(2), 1);
    move({500, 600});
    release({500, 600});
    EXPECT_EQ(stove->fetchPieceState(2), 0);
    wait(0.3);
    EXPECT_EQ(piece(2)->getPosition(), engine::Vec2(215, 121));
}

TEST_F(StovePipe, TheLastPieceFinishesThePuzzleAtTheTouchEnd) {
    layPiece(2);
    layPiece(3);
    pressOn(piece(1));
    move(stove_test::kIntoSlot[0]);
    EXPECT_EQ(stove->fetchPieceState(2), 2);
    EXPECT_FALSE(nodes().fixedPipe[0]->isVisible());
    release(finger());

    // Piece 2 carries the mark for the whole puzzle: it goes to 3 at the finish, while pieces 1
    // and 3 stay at 2.
    EXPECT_EQ(stove->fetchPieceState(2), 3);
    EXPECT_FALSE(stove->fetchCloseUpOpen());
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), 1);
    EXPECT_EQ(timesPlayed("yes correct.ogg"), 1);
    for (const ZelImage* part : nodes().fixedPipe) EXPECT_TRUE(part->isVisible());
    EXPECT_FALSE(nodes().closeUpPipe->isVisible());
    EXPECT_EQ(nodes().closeUpPipe->getPosition(), engine::Vec2(10000, 10000));

    wait(0.99);
    EXPECT_TRUE(nodes().pipeLayer->isVisible());
    // Unlike the pin's state, which turns 2 at the release, the pipe's state stays 1 until the
    // layer hides.
    EXPECT_EQ(stove->fetchPipeState(), 1);
    wait(0.01);
    EXPECT_FALSE(nodes().pipeLayer->isVisible());
    EXPECT_EQ(stove->fetchPipeState(), 2);
    EXPECT_EQ(nodes().pipeHintHand->getPosition(), engine::Vec2(10000, 10000));

    // Its target is parked, so it cannot open again.
    tapNode(nodes().mainPipe);
    EXPECT_FALSE(nodes().pipeLayer->isVisible());
    // One opening and one pick for each of the three pieces; the last tap adds none.
    EXPECT_EQ(timesPlayed("Button.ogg"), 4);
}

TEST_F(StovePipe, NoPieceIsPickedInTheSecondAfterThePuzzle) {
    layPipe();
    ASSERT_EQ(stove->fetchPieceState(2), 3);
    // Taken after the puzzle is laid, so the later comparison sees only sounds made by the touches
    // below.
    const long buttons = timesPlayed("Button.ogg");
    for (int n : {2, 3, 1}) {
        pressOn(piece(n));
        move({500, 600});
        release({500, 600});
    }
    EXPECT_EQ(timesPlayed("Button.ogg"), buttons);
    EXPECT_EQ(stove->fetchPieceState(2), 3);
    EXPECT_EQ(stove->fetchPieceState(1), 2);
    EXPECT_EQ(stove->fetchPieceState(3), 2);
    EXPECT_EQ(piece(2)->getPosition(), engine::Vec2(225, 265));

    // So the burner still finishes the stove.
    wait(1.0);
    openPin();
    pokeAll();
    // The flag needs both tasks, so it also shows that the touches above did not undo the finished
    // pipe.
    EXPECT_EQ(isCompleteStage[4], 1);
}

// Opens no close-up in its set-up, because the order of opening is what the test varies.
class StoveCloseUps : public StoveFixture {};

TEST_F(StoveCloseUps, OnlyOneOpensAtATime) {
    struct Order {
        const char* first;
        std::function<void()> openFirst, finishFirst, openSecond;
        // A function rather than a stored pointer: fresh() starts the stove anew in each round, so
        // the layer has to be looked up when it is needed.
        std::function<engine::Layer*()> secondLayer;
    };
    const Order orders[] = {
        {"burner", [this] { openPin(); }, [this] { pokeAll(); }, [this] { openPipe(); },
         [this] { return nodes().pipeLayer; }},
        {"pipe", [this] { openPipe(); }, [this] { layPipe(); }, [this] { openPin(); },
         [this] { return nodes().pinLayer; }},
    };
    for (const Order& o : orders) {
        SCOPED_TRACE(o.first);
        fresh();
        open();
        ASSERT_NO_FATAL_FAILURE(reachCloseUps());
        o.openFirst();
        o.openSecond();
        EXPECT_FALSE(o.secondLayer()->isVisible());
        // The first close-up is at 1 and the refused one still at 0, so the sum is 1 in either
        // order.
        EXPECT_EQ(stove->fetchPinState() + stove->fetchPipeState(), 1);
        EXPECT_EQ(timesPlayed("Button.ogg"), 1);
        o.finishFirst();
        wait(1.0);
        o.openSecond();
        EXPECT_TRUE(o.secondLayer()->isVisible());
    }
}

}  // namespace
