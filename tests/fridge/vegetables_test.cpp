// The vegetable stage: the dustbin and the hint hand coming in, the eyes'
// blink, picking, the drop window, returning, the smells, a thrown
// vegetable staying out of play, and the completion.
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "repairing/MainRepairingView.h"
#include "tests/fridge/FridgeFixture.h"

namespace {

using fridge_test::FridgeFixture;
using fridge_test::kIntoTheBin;

// Timing checks here note driver->seconds() at the event that starts a sequence, then advance the
// driver to offsets from it. Deadlines are mostly sampled twice, just before and at or just after,
// so a step that comes early fails as surely as one that comes late. The stages before the
// vegetables are played through by the fixture's helpers.
class Vegetables : public FridgeFixture {
protected:
    // Yields kInPlace, kHeld or kThrown as a plain int. It asks fridge() at each call, so a test
    // needs no pointer to the view for it.
    int state(int i) { return fridge()->fetchVegetableState(i); }
    // For positions sampled along a repeating movement, where rounding may leave a tiny remainder.
    // Positions that are set or fully reached are compared exactly elsewhere.
    void expectNear(engine::Vec2 actual, engine::Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01);
        EXPECT_NEAR(actual.y, expected.y, 0.01);
    }
};

TEST_F(Vegetables, InsideCleanBringsTheDustbinAndTheHintHand) {
    FreezerCleaningView* f = reachInsideWipe();
    wipeInside();
    // The finger is still down here, and lift() comes only after the first checks. What starts at
    // this moment therefore counts from the end of the wipe and not from the release.
    const double clean = driver->seconds();
    ASSERT_EQ(f->fetchCleaningStep(), 5);
    EXPECT_DOUBLE_EQ(playedAt("throw the garbage in the dustbin.mp3"), clean);
    EXPECT_DOUBLE_EQ(lastPlayedAt("Sound Particle.ogg"), clean);
    EXPECT_EQ(rubState(), engine::SoundState::Stopped);
    EXPECT_TRUE(f->fetchCompletionParticle()->isActive());

    ZelImage* hand = f->fetchHintHand();
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), engine::Vec2(343, 551));
    EXPECT_FLOAT_EQ(hand->getRotation(), 20);
    // Visible but at scale 0: the hand already moves while nothing of it can be seen. Its scale
    // becomes 1 a full second later, so both properties have to be checked.
    EXPECT_FLOAT_EQ(hand->getScale(), 0);
    lift();

    driver->advanceTo(clean + 0.5);
    EXPECT_EQ(f->fetchDustbin()->getPosition(), engine::Vec2(184, 138));
    // One round takes 1.5 s: from y 551 down to 263 in the first 0.5 s, then back at 551 by 1.5 s.
    // The next way down ends at 2.0 s, which is the last sample below.
    expectNear(hand->getPosition(), {343, 263});  // down towards the dustbin
    driver->advanceTo(clean + 0.8);
    EXPECT_EQ(f->fetchTowel()->getPosition(), engine::Vec2(1300, 407));
    EXPECT_EQ(f->fetchTowelHintHand()->getPosition(), engine::Vec2(1300, 419));
    // Scale is still exactly 0 at 0.99 s and 1 at 1.0 s, so the hand appears at once and does not
    // grow.
    driver->advanceTo(clean + 0.99);
    EXPECT_FLOAT_EQ(hand->getScale(), 0);
    driver->advanceTo(clean + 1.0);
    EXPECT_FLOAT_EQ(hand->getScale(), 1);
    driver->advanceTo(clean + 1.5);
    expectNear(hand->getPosition(), {343, 551});  // and back, over and over
    driver->advanceTo(clean + 2.0);
    expectNear(hand->getPosition(), {343, 263});
}

TEST_F(Vegetables, DustbinEyesBlinkFromThreeSecondsAfterTheInsideIsClean) {
    FreezerCleaningView* f = startFridge();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(f->fetchDustbinEye(i)->isVisible());
        EXPECT_EQ(imageOf(f->fetchDustbinEye(i)), "dust_eye_anim_3.png");
    }
    EXPECT_EQ(f->fetchDustbinEye(0)->getPosition(), engine::Vec2(142, 270));
    EXPECT_EQ(f->fetchDustbinEye(1)->getPosition(), engine::Vec2(194, 274));

    // The earlier stages are played by hand because the eyes had to be looked at before any
    // cleaning. The one-second pauses let one stage settle before the next touch.
    cleanOutside();
    driver->advance(1.0);
    openDoor();
    driver->advance(1.0);
    grabTowel();
    wipeInside();
    const double clean = driver->seconds();
    lift();
    struct Frame {
        double after;
        const char* image;
    };
    // The images run 1, 2, 1, 3 for 0.2 s each, starting at 3.0 s, so a round takes 0.8 s and
    // image 1 is back at 3.8 s. Samples lie 0.01 s off a change, so rounding of the clock cannot
    // decide which image is seen.
    const Frame frames[] = {
        {2.99, "dust_eye_anim_3.png"}, {3.01, "dust_eye_anim_1.png"}, {3.19, "dust_eye_anim_1.png"},
        {3.21, "dust_eye_anim_2.png"}, {3.41, "dust_eye_anim_1.png"}, {3.61, "dust_eye_anim_3.png"},
        {3.81, "dust_eye_anim_1.png"},  // and round again
    };
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.after);
        driver->advanceTo(clean + frame.after);
        EXPECT_EQ(imageOf(f->fetchDustbinEye(0)), frame.image);
        EXPECT_EQ(imageOf(f->fetchDustbinEye(1)), frame.image);
    }
}

TEST_F(Vegetables, OnlyAPointStrictlyInsideTheWindowThrows) {
    FreezerCleaningView* f = reachVegetables();
    engine::Menu* menu = f->fetchMenuButtonMenu();

    pick(0);
    // The window is 180 < x < 400 and 180 < y < 400. These points lie on its four edges and two of
    // its corners, so a comparison with <= in place of < on either axis would throw the vegetable
    // here.
    const engine::Vec2 stays[] = {{180, 290}, {400, 290}, {290, 180}, {290, 400}, {180, 180}, {400, 400}};
    for (engine::Vec2 p : stays) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        driver->move(p.x, p.y);
        EXPECT_EQ(state(0), FreezerCleaningView::kHeld);
        EXPECT_EQ(f->fetchVegetable(0)->getPosition(), p);  // it follows the finger
        // While a vegetable is held the menu is parked far off the screen, out of reach of the
        // finger. The release below brings it back to (70, 650).
        EXPECT_EQ(menu->getPosition(), engine::Vec2(100000000, 100000000));
    }
    EXPECT_TRUE(plays("throw in dust bin.mp3").empty());
    driver->release(400, 400);
    EXPECT_EQ(menu->getPosition(), engine::Vec2(70, 650));
    EXPECT_EQ(state(0), FreezerCleaningView::kInPlace);
    // The glide back takes 0.3 s. Waiting longer puts vegetable 0 at its return point before it is
    // picked again below.
    driver->advance(0.4);

    // One unit inside each edge is enough: (180, 290) kept the vegetable in hand, (181, 290)
    // throws it.
    const engine::Vec2 throws[] = {{181, 290}, {399, 290}, {290, 181}, {290, 399}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(testing::Message() << throws[k].x << ", " << throws[k].y);
        pick(k);
        driver->move(throws[k].x, throws[k].y);
        // Entering the window throws at once, during the move; the finger has not been lifted yet.
        EXPECT_EQ(state(k), FreezerCleaningView::kThrown);
        // The running total also catches a repeat: a second sound at the release would make the
        // next round's count too high.
        EXPECT_EQ(plays("throw in dust bin.mp3").size(), static_cast<std::size_t>(k + 1));
        driver->release(throws[k].x, throws[k].y);
        // Longer than the 0.6 s after which the bin closes, so the next pick starts from a
        // finished throw.
        driver->advance(0.7);
    }
}

TEST_F(Vegetables, PickTakesTheFirstInOrderAndAReleaseGlidesToItsReturnPoint) {
    FreezerCleaningView* f = reachVegetables();

    // Carrots 1 and 2 overlap; where they do, carrot 1 comes first.
    const engine::Rect c1 = worldBox(f->fetchVegetable(2));
    const engine::Rect c2 = worldBox(f->fetchVegetable(3));
    // Without an overlap the point computed next would lie in neither box, and the test would say
    // nothing about order.
    ASSERT_TRUE(c1.intersectsRect(c2));
    // Centre of the common area: the larger minimum and the smaller maximum bound it on each axis.
    // Spans of 10 to 30 and 20 to 40, for example, share 20 to 30 and give 25.
    const engine::Vec2 shared{(std::max(c1.getMinX(), c2.getMinX()) + std::min(c1.getMaxX(), c2.getMaxX())) / 2,
                              (std::max(c1.getMinY(), c2.getMinY()) + std::min(c1.getMaxY(), c2.getMaxY())) / 2};
    driver->press(shared.x, shared.y);
    for (int i = 0; i < FreezerCleaningView::kVegetables; ++i)
        EXPECT_EQ(state(i), i == 2 ? FreezerCleaningView::kHeld : FreezerCleaningView::kInPlace) << i;
    driver->release(shared.x, shared.y);
    driver->advance(0.4);

    // A touch on no vegetable picks nothing.
    const long clicks = timesPlayed("Button.ogg");
    driver->press(900, 700);
    driver->release(900, 700);
    EXPECT_EQ(timesPlayed("Button.ogg"), clicks);

    // The carrots and the third onion do not go back where they started.
    const engine::Vec2 returns[FreezerCleaningView::kVegetables] = {
        {645, 479}, {697, 489}, {495, 478}, {506, 466}, {499, 497}, {502, 323}, {471, 338}, {440, 318},
    };
    // Every vegetable is picked, let go outside the drop window and followed home. At 0.29 s it
    // must still be on its way and at 0.3 s exactly on its return point, which fixes the length of
    // the glide.
    for (int i = 0; i < FreezerCleaningView::kVegetables; ++i) {
        SCOPED_TRACE(i);
        ZelImage* vegetable = f->fetchVegetable(i);
        const long before = timesPlayed("Button.ogg");
        pick(i);
        EXPECT_EQ(state(i), FreezerCleaningView::kHeld);
        EXPECT_EQ(timesPlayed("Button.ogg"), before + 1);
        // A raised order keeps the held vegetable drawn above siblings of lower order while it is
        // dragged.
        EXPECT_EQ(vegetable->getLocalZOrder(), 50);
        EXPECT_EQ(imageOf(f->fetchDustbin()), "Floor_dustbin_-Open.png");
        driver->move(600, 650);
        const double released = driver->seconds();
        driver->release(600, 650);
        EXPECT_EQ(state(i), FreezerCleaningView::kInPlace);
        driver->advanceTo(released + 0.29);
        EXPECT_NE(vegetable->getPosition(), returns[i]);
        driver->advanceTo(released + 0.3);
        EXPECT_EQ(vegetable->getPosition(), returns[i]);
        driver->advance(0.1);
    }
    // The hint hand left at the first pick and does not come back.
    EXPECT_EQ(f->fetchHintHand()->getPosition(), engine::Vec2(100000, 1000000));
}

TEST_F(Vegetables, AThrowJumpsIntoTheBinWhichStaysOpenUntilThen) {
    FreezerCleaningView* f = reachVegetables();
    ZelImage* bin = f->fetchDustbin();
    EXPECT_EQ(imageOf(bin), "Floor_dustbin-Off.png");

    // A pick let go outside the window leaves the lid open.
    pick(0);
    driver->move(600, 600);
    driver->release(600, 600);
    driver->advance(2.0);
    EXPECT_EQ(imageOf(bin), "Floor_dustbin_-Open.png");

    pick(2);  // a carrot
    driver->move(kIntoTheBin.x, kIntoTheBin.y);
    // The throw dates from the move into the window, so the times below do not depend on when the
    // finger lifts.
    const double thrown = driver->seconds();
    driver->release(kIntoTheBin.x, kIntoTheBin.y);
    ZelImage* carrot = f->fetchVegetable(2);
    EXPECT_DOUBLE_EQ(playedAt("throw in dust bin.mp3"), thrown);
    driver->advanceTo(thrown + 0.29);
    EXPECT_TRUE(carrot->isVisible());
    EXPECT_FALSE(f->fetchThrowParticle()->isActive());
    // Landing does several things at one moment, 0.3 s after the throw: the carrot is hidden at
    // (214, 208) at half size and the particle starts. The lid follows about 0.3 s later.
    driver->advanceTo(thrown + 0.3);
    EXPECT_FALSE(carrot->isVisible());
    EXPECT_EQ(carrot->getPosition(), engine::Vec2(214, 208));
    EXPECT_FLOAT_EQ(carrot->getScale(), 0.5f);
    EXPECT_TRUE(f->fetchThrowParticle()->isActive());
    driver->advanceTo(thrown + 0.59);
    EXPECT_EQ(imageOf(bin), "Floor_dustbin_-Open.png");
    driver->advanceTo(thrown + 0.61);
    EXPECT_EQ(imageOf(bin), "Floor_dustbin-Off.png");

    // Only carrots shrink.
    throwIntoBin(0);
    driver->advance(0.7);
    EXPECT_FLOAT_EQ(f->fetchVegetable(0)->getScale(), 1.0f);
}

TEST_F(Vegetables, ThrownVegetableIsOutOfPlay) {
    FreezerCleaningView* f = reachVegetables();
    throwIntoBin(0);
    driver->advance(1.0);
    ZelImage* tomato = f->fetchVegetable(0);
    // The touches below mean something only if the jump has ended and the tomato is hidden.
    ASSERT_FALSE(tomato->isVisible());
    const engine::Vec2 inBin = tomato->getPosition();

    // Its hidden box still lies by the dustbin: a touch there picks nothing,
    // throws nothing, and moves nothing.
    const long clicks = timesPlayed("Button.ogg");
    pressOn(tomato);
    EXPECT_EQ(timesPlayed("Button.ogg"), clicks);
    EXPECT_EQ(imageOf(f->fetchDustbin()), "Floor_dustbin-Off.png");
    // Dragging into the window and out again tries both wrong outcomes: a second throw on the way
    // in, and a tomato that follows the finger on the way out.
    driver->move(kIntoTheBin.x, kIntoTheBin.y);
    driver->move(600, 600);
    driver->release(600, 600);
    driver->advance(1.0);
    EXPECT_EQ(plays("throw in dust bin.mp3").size(), 1u);
    EXPECT_EQ(state(0), FreezerCleaningView::kThrown);
    EXPECT_EQ(tomato->getPosition(), inBin);

    // The rest still finish the fridge.
    for (int i = 1; i < FreezerCleaningView::kVegetables; ++i) {
        // Seven more throws make eight with the tomato, so the refused touch must not have been
        // counted. The 0.7 s of the last round and the 1.5 s below reach past the completion flag,
        // which is set 1.5 s after the last throw.
        throwIntoBin(i);
        driver->advance(0.7);
    }
    EXPECT_EQ(f->fetchCleaningStep(), 6);
    driver->advance(1.5);
    EXPECT_EQ(isCompleteStage[1], 1);
}

TEST_F(Vegetables, EachSmellGoesWithTheLastOfItsKind) {
    FreezerCleaningView* f = reachVegetables();
    const engine::Vec2 places[3] = {{666, 580}, {562, 555}, {461, 442}};
    // Tomatoes (0, 1) under smell 0, carrots (2..4) under 1, onions (5..7) under 2.
    struct Step {
        int vegetable;
        bool gone[3];
    };
    // Kinds are mixed so that a mere count of throws cannot pass. Onion 7 is the seventh throw and
    // takes smell 2 away while smell 1 stays, because carrot 4 is still in place; carrot 4 then
    // takes smell 1.
    const Step steps[] = {
        {0, {false, false, false}}, {1, {true, false, false}}, {5, {true, false, false}},
        {6, {true, false, false}},  {2, {true, false, false}}, {3, {true, false, false}},
        {7, {true, false, true}},   {4, {true, true, true}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.vegetable);
        throwIntoBin(s.vegetable);
        for (int k = 0; k < 3; ++k) {
            ZelImage* smell = f->fetchVegetableSmoke(k);
            if (s.gone[k]) {
                EXPECT_EQ(smell->getPosition(), engine::Vec2(10000, 10000)) << k;
                // Moving the smell away is not enough: its running action must have stopped as
                // well.
                EXPECT_EQ(smell->getNumberOfRunningActions(), 0u) << k;
            } else {
                EXPECT_EQ(smell->getPosition(), places[k]) << k;
                EXPECT_EQ(smell->getNumberOfRunningActions(), 1u) << k;
            }
        }
        driver->advance(0.7);
    }
}

TEST_F(Vegetables, TheEighthThrowFinishesTheFridge) {
    FreezerCleaningView* f = reachVegetables();
    for (int i = 0; i < 7; ++i) {
        throwIntoBin(i);
        driver->advance(0.7);
    }
    EXPECT_EQ(f->fetchCleaningStep(), 5);
    const long sparkles = timesPlayed("Sound Particle.ogg");

    // Done in single steps, and not with throwIntoBin, so that the finger can stay down after the
    // throw.
    pick(7);
    driver->move(kIntoTheBin.x, kIntoTheBin.y);
    const double thrown = driver->seconds();
    EXPECT_EQ(f->fetchCleaningStep(), 6);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(f->fetchDustbinEye(i)->getPosition(), engine::Vec2(100000, 100000));
    // The finger stays down a moment: the final particle counts from the lift.
    driver->advanceTo(thrown + 0.2);
    const engine::Vec2 p = fridge()->fetchTouchPoint();
    driver->release(p.x, p.y);
    EXPECT_TRUE(f->fetchCompletionParticleScheduled());

    struct Mark {
        double after;
        bool voice, dustbinGone, flag, doorClosed, finalParticle;
    };
    // Voice, dustbin, flag and door count from the throw: 0.5, 0.8, 1.5 and 2.0 s. The particle
    // counts from the lift at 0.2 s, and 0.2 + 3.0 gives 3.2 s. Counted from the throw it would
    // come at 3.0 s and fail the row at 3.19.
    const Mark marks[] = {
        {0.49, false, false, false, false, false}, {0.5, true, false, false, false, false},
        {0.8, true, true, false, false, false},    {1.49, true, true, false, false, false},
        {1.5, true, true, true, false, false},     {1.99, true, true, true, false, false},
        {2.0, true, true, true, true, false},      {3.19, true, true, true, true, false},
        {3.2, true, true, true, true, true},
    };
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.after);
        driver->advanceTo(thrown + m.after);
        EXPECT_EQ(plays("aha now its bit better.ogg").size(), m.voice ? 1u : 0u);
        EXPECT_EQ(f->fetchDustbin()->getPosition(), m.dustbinGone ? engine::Vec2(184, -2000) : engine::Vec2(184, 138));
        EXPECT_EQ(isCompleteStage[1], m.flag ? 1 : 0);
        EXPECT_EQ(timesPlayed("setting button.mp3"), m.flag ? 1 : 0);
        EXPECT_EQ(imageOf(f->fetchFridgeDoor()), m.doorClosed ? "Off-Freeze.png" : "Open-Freeze.png");
        EXPECT_EQ(f->fetchFan(0)->getPosition(), m.doorClosed ? engine::Vec2(10000, 10000) : engine::Vec2(559, 604));
        // Earlier stages have played this sound too, so the count is taken against the number
        // noted before the last throw.
        EXPECT_EQ(timesPlayed("Sound Particle.ogg"), sparkles + (m.finalParticle ? 1 : 0));
    }
    EXPECT_TRUE(f->fetchCompletionParticle()->isActive());

    // Once only, whatever is touched afterwards.
    tapAt(kIntoTheBin);
    tapNode(f->fetchVegetable(3));
    // Longer than the three seconds between lift and particle, so a particle scheduled again by
    // these taps would show in the count.
    driver->advance(4.0);
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), sparkles + 1);
    EXPECT_EQ(timesPlayed("setting button.mp3"), 1);
    EXPECT_EQ(f->fetchCleaningStep(), 6);
}

TEST_F(Vegetables, TheHubShowsTheFinishedFridgeClean) {
    FreezerCleaningView* f = reachVegetables();
    // No time passes between these throws, so the completion has to cope with several vegetables
    // still in the air.
    for (int i = 0; i < FreezerCleaningView::kVegetables; ++i) throwIntoBin(i);
    driver->advance(1.5);
    ASSERT_EQ(isCompleteStage[1], 1);

    f->ActionNextButton();
    driver->advance(0.02);
    ASSERT_EQ(driver->sceneName(), "MainRepairingView");
    for (const char* dust : {"MAIN_Dust_Freez1.png", "MAIN_Dust_Freez2.png", "MAIN_Dust_Freez3.png"})
        EXPECT_EQ(driver->findByImage(dust)->getPosition(), engine::Vec2(10000, 10000)) << dust;
    tapNode(driver->layer<MainRepairingView>()->fetchFridgeHotspot());
    // With the stage complete, a tap on the fridge in the hub must not start the level change.
    EXPECT_EQ(timesPlayed("Level Changing.mp3"), 0);
}

TEST_F(Vegetables, LeavingBeforeTheEndDropsWhatWasPending) {
    FreezerCleaningView* f = reachVegetables();
    for (int i = 0; i < FreezerCleaningView::kVegetables; ++i) throwIntoBin(i);
    // Before the earliest follow-up, the voice at 0.5 s, so the voice and the completion flag are
    // both still pending when the menu button is tapped.
    driver->advance(0.2);
    tapNode(f->fetchMenuButton());
    // Outlasts the whole completion sequence, so anything that survived the change of scene would
    // have had time to happen.
    driver->advance(5.0);
    EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
    EXPECT_EQ(timesPlayed("other button.mp3"), 1);
    EXPECT_TRUE(plays("aha now its bit better.ogg").empty());
    EXPECT_EQ(timesPlayed("setting button.mp3"), 0);
    EXPECT_EQ(isCompleteStage[1], 0);
}

}  // namespace
