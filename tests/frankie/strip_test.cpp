// The topping strip: its drag bounds and what counts as a drag, the bowls'
// toppings and prompts, and the end of the topping stage.
#include "engine/menu/Menu.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "tests/frankie/FrankieFixture.h"

namespace {

using frankie_test::FrankieFixture;

// Each test starts with the dough already flattened, so the strip can be dragged and the topping
// counter stands at 1. Touches go in through the fixture, and the results are read back from the
// game state and from the nodes themselves. Time moves on only when a test advances the driver,
// which lets delays be checked just before and just after they end. A test that loops over cases
// calls fresh() and repeats the two setup steps, because an applied topping uses up its bowl and
// raises the counter.
class FrankieStrip : public FrankieFixture {
protected:
    void SetUp() override {
        FrankieFixture::SetUp();
        startFrankie();
        flattenDough();
    }
    // The sound lines from the event index on: plays by file, and stops of all.
    std::vector<std::string> soundsFrom(std::size_t first) {
        std::vector<std::string> out;
        const auto& events = driver->events().events();
        for (std::size_t i = first; i < events.size(); ++i) {
            const std::string& d = events[i].detail;
            if (events[i].kind != "sound") continue;
            if (d == "stop all") out.push_back("stop all");
            // The prefix play " is six characters long, so the name starts at 6 and runs to the
            // next quote. For play "cilantro.ogg" that quote is at 18, which gives a length of 12.
            // Anything after the quote, such as a loop mark, is dropped.
            if (d.rfind("play \"", 0) == 0) out.push_back(d.substr(6, d.find('"', 6) - 6));
        }
        return out;
    }
};

TEST_F(FrankieStrip, DragStaysStrictlyBetweenItsBoundsAndMeasuresFromTheLastAcceptedPoint) {
    struct Move {
        float toX;
        float stripX;  // after the move
        bool dragged;
    };
    // The strip stands at 0; bounds -1248 and 5 are both excluded.
    const Move moves[] = {
        {504, 4, false},       // 4 units: accepted, not a drag
        {505, 4, false},       // 4 + 1 = 5: refused, the last point stays at 504
        {503, 3, false},       // measured from 504: 4 - 1
        {-748, 3, false},      // 3 - 1251 = -1248: refused
        {-747, -1247, true},   // 3 - 1250: accepted, one move of more than 10
        {-748, -1247, true},   // -1247 - 1 = -1248: refused
    };
    press({500, 120});
    // The rows build on each other: each starts from the strip position and last accepted point
    // the row before it left. The third row shows why a refused point must not be stored: measured
    // from 505 instead of 504, the strip would end at 2 and not 3. The last row shows that a
    // refused move does not clear the drag flag.
    for (const Move& m : moves) {
        SCOPED_TRACE(m.toX);
        move({m.toX, 120});
        EXPECT_EQ(n().strip->getPositionX(), m.stripX);
        EXPECT_EQ(s().stripDragged, m.dragged);
        EXPECT_EQ(n().strip->getPositionY(), 0) << "only along x";
    }
    EXPECT_EQ(view->fetchMenuButtonMenu()->getPositionX(), 100000000) << "parked while dragging";
    release({-748, 120});
    EXPECT_EQ(view->fetchMenuButtonMenu()->getPosition(), engine::Vec2(70, 650));
    // The counter is still at 1, so letting go after a drag has put no topping on.
    EXPECT_EQ(s().toppingCounter, 1);
}

TEST_F(FrankieStrip, OnlyASingleMoveOfMoreThanTenUnitsMakesADrag) {
    struct Case {
        const char* name;
        std::vector<float> steps;  // successive moves, units to the left
        bool applied;
    };
    // The limit is on the length of one move, not on the distance covered: thirty moves of 5 shift
    // the strip by 150 units and still count as a tap. The last case ends with a short move to
    // show that the flag, once set, lasts until the finger lifts.
    const Case cases[] = {
        {"one move of exactly 10", {10}, true},
        {"one move of 10.5", {10.5f}, false},
        {"thirty moves of 5", std::vector<float>(30, 5.0f), true},
        {"short moves, then one of 11", {5, 5, 5, 11, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        startFrankie();
        flattenDough();
        // The centre is read before the press, because the bowl travels with the strip once the
        // finger moves.
        engine::Vec2 p = centreOf(n().bowls[0]);
        press(p);
        for (float dx : c.steps) {
            p.x -= dx;
            move(p);
        }
        release(p);
        EXPECT_EQ(s().toppingCounter, c.applied ? 2 : 1);
        EXPECT_EQ(n().bowls[0]->isEnabled(), !c.applied);
        // The stored value is 1000 plus the bowl's index, so bowl 0 can be told from 0, which
        // means that no bowl is stored.
        EXPECT_EQ(s().selectedBowl, c.applied ? 0 : 1000) << "a dragged bowl stays stored";
    }
}

TEST_F(FrankieStrip, ADraggedBowlIsAppliedByTheNextPlainTouchEndAnywhere) {
    engine::Vec2 p = centreOf(n().bowls[1]);
    press(p);
    // One move of 40 is over the limit of 10, so this touch is a drag and its release applies
    // nothing.
    p.x -= 40;
    move(p);
    release(p);
    ASSERT_EQ(s().toppingCounter, 1);
    ASSERT_EQ(s().selectedBowl, 1001);

    // This touch stores no bowl of its own, so the topping that follows can only be the one kept
    // from the drag.
    tapAt({900, 120});  // far from every bowl
    EXPECT_EQ(s().toppingCounter, 2);
    EXPECT_EQ(timesPlayed("cilantro.ogg"), 1);
    EXPECT_FALSE(n().bowls[1]->isEnabled());
    EXPECT_EQ(s().selectedBowl, 0);
}

TEST_F(FrankieStrip, EachBowlPutsItsToppingOnWithItsPrompt) {
    // Bowls hold more pieces than they use: bowl 6 makes 20 and places 7. The placed ones come
    // first in the list, so an index below placed means the piece must show.
    struct Row {
        int bowl;
        std::vector<std::string> sounds;  // from the tap on, in order
        std::size_t placed;
        std::size_t made;
    };
    const Row rows[] = {
        {0, {"stop all", "selection .mp3", "and capsicum.ogg"}, 3, 6},
        {1, {"stop all", "selection .mp3", "cilantro.ogg"}, 3, 6},
        {2, {"stop all", "selection .mp3", "and olive.ogg"}, 4, 6},
        {3, {"selection .mp3"}, 5, 6},
        {4, {"selection .mp3", "add some noodles.mp3"}, 3, 6},
        {5, {"selection .mp3", "put some onion rings.ogg"}, 6, 6},
        {6, {"selection .mp3", "put some cottage cheese.ogg"}, 7, 20},
        {7, {"selection .mp3", "add tomato and carrot.ogg"}, 3, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bowl);
        fresh();
        startFrankie();
        flattenDough();
        showBowl(row.bowl);
        // The index is taken after the bowl has been brought into reach, so that only sounds from
        // the tap itself are compared.
        const std::size_t before = driver->events().size();
        tapNode(n().bowls[static_cast<std::size_t>(row.bowl)]);
        EXPECT_EQ(soundsFrom(before), row.sounds);
        EXPECT_EQ(s().toppingCounter, 2);
        EXPECT_FALSE(n().bowls[static_cast<std::size_t>(row.bowl)]->isEnabled());

        const auto& pieces = n().pieces[static_cast<std::size_t>(row.bowl)];
        ASSERT_EQ(pieces.size(), row.made);
        driver->advance(1.31);  // the longest wait is under 1 s, then 0.3 s
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            SCOPED_TRACE(k);
            const bool placed = k < row.placed;
            EXPECT_EQ(pieces[k]->getScale(), placed ? 1 : 0);
            // The first topping lies at order 2, and each later one goes one higher. Since every
            // row starts afresh, the expected order is 2 whichever bowl is tapped.
            EXPECT_EQ(pieces[k]->getLocalZOrder(), placed ? 2 : 0);
            const engine::Vec2 p = pieces[k]->getPosition();
            if (placed) {
                EXPECT_TRUE(p.x > 300 && p.x < 460 && p.y > 100 && p.y < 400) << "on the dough";
            } else {
                EXPECT_EQ(p, engine::Vec2(10000, 495)) << "never seen";
            }
        }
    }
}

TEST_F(FrankieStrip, PiecesGrowEachAfterItsOwnRandomWait) {
    // The capsicum's three pieces wait 0.5 s, 0 s and 0.75 s.
    driver->random().script({0x80000000u, 0u, 0xC0000000u});
    tapBowl(0);
    const long tapped = nowMs();
    const auto& pieces = n().pieces[0];
    auto at = [&](long offsetMs) { driver->advanceTo((tapped + offsetMs) / 1000.0); };
    // With 0.3 s of growth after each wait, piece 1 is full at 300 ms, piece 0 grows from 500 to
    // 800 and piece 2 from 750 to 1050. The checks sit on or near those edges.
    at(300);
    EXPECT_EQ(pieces[1]->getScale(), 1) << "no wait: grown in 0.3 s";
    EXPECT_EQ(pieces[0]->getScale(), 0);
    at(500);
    EXPECT_EQ(pieces[0]->getScale(), 0);
    at(520);
    EXPECT_GT(pieces[0]->getScale(), 0);
    at(750);
    EXPECT_EQ(pieces[2]->getScale(), 0);
    at(800);
    EXPECT_EQ(pieces[0]->getScale(), 1);
    EXPECT_GT(pieces[2]->getScale(), 0);
    at(1050);
    EXPECT_EQ(pieces[2]->getScale(), 1);
    EXPECT_EQ(driver->random().scriptedLeft(), 0u) << "one draw per placed piece";

    // The task particle, 1 s after the topping.
    EXPECT_EQ(n().taskParticle->getPosition(), engine::Vec2(341, 276));
}

TEST_F(FrankieStrip, AUsedBowlAppliesNothing) {
    tapBowl(3);
    // Counted after the first tap, so an equal count later means that the second tap made no
    // click.
    const long clicks = timesPlayed("selection .mp3");
    tapBowl(3);
    EXPECT_EQ(s().toppingCounter, 2);
    EXPECT_EQ(timesPlayed("selection .mp3"), clicks);
}

TEST_F(FrankieStrip, TheEighthToppingEndsTheStageInAnyOrder) {
    // The orders end with bowls 7, 0 and 3, so the stage's end cannot hang on one particular bowl.
    const std::vector<int> orders[] = {{0, 1, 2, 3, 4, 5, 6, 7}, {7, 6, 5, 4, 3, 2, 1, 0}, {4, 0, 6, 2, 7, 1, 5, 3}};
    for (const std::vector<int>& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        fresh();
        startFrankie();
        flattenDough();
        // The loop leaves out the last bowl. Seven toppings take the counter from 1 to 8 with the
        // step still at 1, and the eighth makes it 9 and ends the stage.
        for (std::size_t i = 0; i + 1 < order.size(); ++i) tapBowl(order[i]);
        EXPECT_EQ(s().step, 1);
        EXPECT_EQ(s().toppingCounter, 8);
        tapBowl(order.back());
        const long done = nowMs();
        // Where the strip stands depends on which bowl was tapped last, so its position is
        // recorded and not written as a fixed number.
        const float stripX = n().strip->getPositionX();
        auto at = [&](long offsetMs) { driver->advanceTo((done + offsetMs) / 1000.0); };

        EXPECT_EQ(s().step, 2);
        EXPECT_EQ(s().toppingCounter, 9);
        EXPECT_FALSE(s().stripPhase);
        EXPECT_TRUE(s().toppingDone);
        // Later toppings lie over earlier ones.
        for (std::size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(n().pieces[static_cast<std::size_t>(order[i])][0]->getLocalZOrder(), static_cast<int>(i) + 2);
        EXPECT_EQ(n().hintHand->getPosition(), engine::Vec2(818, 178));
        EXPECT_EQ(n().hintHand->getScale(), 0);

        at(1000);
        EXPECT_EQ(n().strip->getPositionX(), stripX) << "the strip waits 1 s";
        at(2990);
        EXPECT_EQ(n().panels[0]->getScale(), 1);
        EXPECT_TRUE(playedAt("Sound Particle.ogg").empty());
        at(3000);
        // Comparing the whole list of times also checks that the sound was played just once.
        EXPECT_EQ(ms(playedAt("Sound Particle.ogg")), (std::vector<long>{done + 3000}));
        EXPECT_EQ(ms(playedAt("add the chilli sause and tomato sause.ogg")), (std::vector<long>{done + 3000}));
        EXPECT_EQ(n().stageParticle->getPosition(), engine::Vec2(512, 384));
        at(3010);
        for (const engine::Sprite* panel : n().panels) EXPECT_EQ(panel->getScale(), 0);
        at(3700);
        EXPECT_EQ(n().tray->getPositionY(), -200);
        at(3990);
        EXPECT_EQ(n().hintHand->getScale(), 0);
        at(4010);
        EXPECT_EQ(n().hintHand->getScale(), 1) << "shown 4 s after the stage ends";
        EXPECT_EQ(n().strip->getPosition(), engine::Vec2(2000, 0));
        at(4710);
        EXPECT_EQ(n().tray->getPosition(), engine::Vec2(1019, 164));
        EXPECT_EQ(n().tomatoBottle->getPosition(), engine::Vec2(893, 344));
        EXPECT_EQ(n().chilliBottle->getPosition(), engine::Vec2(948, 214));
        // Still swinging about its 150 degrees.
        EXPECT_GE(n().hintHand->getRotation(), 150);
        // The swing's phase is not fixed by this test, so only its range is checked.
        EXPECT_LE(n().hintHand->getRotation(), 180);
    }
}

}  // namespace
