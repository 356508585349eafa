// The towel stages: the outer and inner dust, the towel's wiping corner,
// the rub sound and its region, lifting the finger, and the door.
#include "tests/fridge/FridgeFixture.h"

namespace {

using fridge_test::FridgeFixture;
using engine::SoundState;

// These tests take the towel through the cleaning steps: 0 towel offered, 1 wiping outside, 2
// handle offered, 3 towel offered again, 4 wiping inside, 5 vegetables. Moves made with the towel
// held lower the opacity of the dust, and the dust in turn moves the step on. Positions are worked
// out from the boxes of the nodes, so they follow the art sizes set by the fixture. Where the
// towel has to slide back or away, the clock must be advanced before the next grab or tap.
class Towel : public FridgeFixture {};

TEST_F(Towel, OuterDustNeedsEightyHitsAndTheSmellStaysFaint) {
    FreezerCleaningView* f = startFridge();
    grabTowel();
    ZelImage* first = f->fetchOuterDust(0);
    ZelImage* second = f->fetchOuterDust(1);
    ZelImage* smell = f->fetchOuterSmoke();

    // 3 off per hit while at 21 or more, then gone at once.
    struct Mark {
        int hits;  // in all so far
        int dust;
        int smell;
    };
    // The numbers follow 255 - 3 x hits: 78 hits leave 21, which still allows a step of 3, and 79
    // leave 18. Being under 21, that drops straight to 0 on hit 80. The smell goes down with the
    // first patch but skips this last drop, so it stays at 18.
    const Mark marks[] = {{1, 252, 252}, {78, 21, 21}, {79, 18, 18}, {80, 0, 18}};
    int done = 0;
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.hits);
        // The marks hold running totals, so only the difference is rubbed: 1, 77, 1 and 1 moves.
        rub(first, m.hits - done);
        done = m.hits;
        EXPECT_EQ(opacity(first), m.dust);
        EXPECT_EQ(opacity(smell), m.smell);
        EXPECT_EQ(opacity(second), 255);
        EXPECT_EQ(f->fetchCleaningStep(), 1);
    }
    // Further hits on a patch that is gone must leave it at 0 and not wrap below it.
    rub(first, 5);
    EXPECT_EQ(opacity(first), 0);

    // The second patch does not move the smell; the outside is clean with it.
    rub(second, 79);
    EXPECT_EQ(opacity(second), 18);
    EXPECT_EQ(f->fetchCleaningStep(), 1);
    rub(second, 1);
    EXPECT_EQ(opacity(second), 0);
    EXPECT_EQ(f->fetchCleaningStep(), 2);
    lift();
    driver->advance(5);
    EXPECT_EQ(opacity(smell), 18);
}

TEST_F(Towel, InnerDustGoesToTenThenFiveAndTheInsideIsCleanAtTen) {
    FreezerCleaningView* f = reachInsideWipe();
    ASSERT_EQ(f->fetchCleaningStep(), 4);

    ZelImage* patch = f->fetchInnerDust(0);
    // Inner dust loses 5 per hit: 255 - 48 x 5 = 15, then 10, then 5, where it stops.
    rub(patch, 48);
    EXPECT_EQ(opacity(patch), 15);
    rub(patch, 1);
    EXPECT_EQ(opacity(patch), 10);
    rub(patch, 1);
    EXPECT_EQ(opacity(patch), 5);
    rub(patch, 10);
    EXPECT_EQ(opacity(patch), 5);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(opacity(f->fetchInnerDust(i)), 255) << i;

    rub(f->fetchInnerDust(1), 49);
    rub(f->fetchInnerDust(2), 49);
    // Patch 0 is now at 5, patches 1 and 2 at 10 and patch 3 at 15. The one patch above 10 is
    // enough to hold the step at 4, and its next hit finishes the inside.
    rub(f->fetchInnerDust(3), 48);
    EXPECT_EQ(f->fetchCleaningStep(), 4);
    rub(f->fetchInnerDust(3), 1);
    EXPECT_EQ(opacity(f->fetchInnerDust(3)), 10);
    EXPECT_EQ(f->fetchCleaningStep(), 5);
}

TEST_F(Towel, OneMoveLowersEveryPatchUnderTheCornerOnce) {
    // Two inner patches big enough to meet under the towel's corner.
    art.push_back({"Freezer_dust_1.png", 300, 300});  // x 458..758, y 379..679
    // The fixture's list already has a smaller entry for each of these two names, so the test
    // relies on the later entry winning. The overlap assertion below stops the test if it does
    // not.
    art.push_back({"Freezer_dust_3.png", 300, 300});  // x 712..1012, y 413..713
    // SetUp has already built a game with the old sizes, so a new one is needed for the added art
    // to count.
    fresh();
    FreezerCleaningView* f = reachInsideWipe();

    const engine::Rect a = worldBox(f->fetchInnerDust(0));
    const engine::Rect b = worldBox(f->fetchInnerDust(2));
    ASSERT_TRUE(a.intersectsRect(b));
    const float half = worldBox(f->fetchTowel()).size.width / 2;
    // The corner over the strip both patches share.
    const engine::Vec2 p{(b.getMinX() + a.getMaxX()) / 2 - 10 + half, 500};
    // The shared strip runs from x 712 to 758 with its middle at 735. The finger at 725 + 50 = 775
    // puts the corner on x 725..745 and y 500..520, inside both patches. One move must then take 5
    // off each of them.
    driver->move(p.x, p.y);
    EXPECT_EQ(opacity(f->fetchInnerDust(0)), 250);
    EXPECT_EQ(opacity(f->fetchInnerDust(2)), 250);
    EXPECT_EQ(opacity(f->fetchInnerDust(1)), 255);
    EXPECT_EQ(opacity(f->fetchInnerDust(3)), 255);
}

TEST_F(Towel, OnlyTheTowelsLeftMiddleCornerWipes) {
    FreezerCleaningView* f = startFridge();
    grabTowel();
    ZelImage* patch = f->fetchOuterDust(0);
    const engine::Rect d = worldBox(patch);
    const engine::Rect t = worldBox(f->fetchTowel());
    const float half = t.size.width / 2, halfH = t.size.height / 2;

    struct Case {
        const char* name;
        engine::Vec2 at;  // where the finger puts the towel's centre
        bool wipes;
    };
    // Touching edges count as a hit. With the towel's left edge at 20 left of the patch, the
    // corner's right side lies exactly on the patch's edge and wipes; at 21 it falls one unit
    // short. The top and bottom pairs test the same limit: the corner starts at the finger's
    // height and ends 20 above it.
    const Case cases[] = {
        // The corner is the 20 x 20 square from (left edge, middle) up.
        {"corner touches the patch's left edge", {d.getMinX() - 20 + half, d.getMidY()}, true},
        {"corner just left of the patch", {d.getMinX() - 21 + half, d.getMidY()}, false},
        {"corner touches the patch's top edge", {d.getMidX() + half, d.getMaxY()}, true},
        {"towel's lower half on the patch, corner above it", {d.getMidX() + half, d.getMaxY() + 1}, false},
        {"corner touches the patch's bottom edge", {d.getMidX() + half, d.getMinY() - 20}, true},
        {"towel's upper half on the patch, corner below it", {d.getMidX() + half, d.getMinY() - 21}, false},
        {"towel's right part on the patch, corner left of it", {d.getMinX() - 25 + half, d.getMidY()}, false},
    };
    ASSERT_LT(halfH, 40);  // the towel's upper half reaches the patch in the "below" case
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The patch is not reset between cases, so each one compares with the opacity just before
        // its own move. The three wiping cases together take it from 255 to 246.
        const int before = opacity(patch);
        driver->move(c.at.x, c.at.y);
        // The towel itself overlaps the patch in every case, so where nothing is wiped, the corner
        // is the reason and not a towel that missed.
        EXPECT_TRUE(worldBox(f->fetchTowel()).intersectsRect(d));
        EXPECT_EQ(opacity(patch), c.wipes ? before - 3 : before);
    }
}

TEST_F(Towel, RubSoundOnlyWhileTheTowelIsOverTheFridge) {
    FreezerCleaningView* f = startFridge();
    grabTowel();
    const std::vector<std::string> rubs = plays("cloth rub.mp3");
    // An assertion, because the next line reads the first entry.
    ASSERT_EQ(rubs.size(), 1u);
    EXPECT_NE(rubs[0].find(" loop"), std::string::npos) << rubs[0];
    EXPECT_EQ(rubState(), SoundState::Paused);  // paused as soon as it starts

    const engine::Rect t = worldBox(f->fetchTowel());
    const float half = t.size.width / 2, halfH = t.size.height / 2;
    struct Case {
        const char* name;
        float left, bottom;  // the towel box's left and bottom edges
        SoundState outside;  // wiping the outside (region x 330..730)
        SoundState inside;   // wiping the inside (region x 330..1030)
    };
    // The region is tested against the whole towel box, and a shared edge still counts as over the
    // fridge. The towel is 100 wide, so a right edge on x 330 means a left edge at 230. Only the
    // row at x 731 differs between the two stages, since the inside region reaches further right.
    const Case cases[] = {
        {"well inside", 500, 300, SoundState::Playing, SoundState::Playing},
        {"left edge on x 730", 730, 300, SoundState::Playing, SoundState::Playing},
        {"left edge at x 731", 731, 300, SoundState::Paused, SoundState::Playing},
        {"bottom edge on y 730", 500, 730, SoundState::Playing, SoundState::Playing},
        {"bottom edge at y 731", 500, 731, SoundState::Paused, SoundState::Paused},
        {"right edge on x 330", 330 - 2 * half, 300, SoundState::Playing, SoundState::Playing},
        {"right edge at x 329", 329 - 2 * half, 300, SoundState::Paused, SoundState::Paused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("outside, ") + c.name);
        // The finger holds the towel by its centre, so half the size is added to the wanted edges:
        // left 730 and bottom 300 become the point (780, 325).
        driver->move(c.left + half, c.bottom + halfH);
        EXPECT_EQ(rubState(), c.outside);
    }
    lift();

    // The lifted towel needs 0.6 s to slide back, and cleanOutside() begins by grabbing it again.
    driver->advance(1.0);
    cleanOutside();
    driver->advance(1.0);
    openDoor();
    driver->advance(1.0);
    grabTowel();
    EXPECT_EQ(rubState(), SoundState::Paused);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("inside, ") + c.name);
        driver->move(c.left + half, c.bottom + halfH);
        EXPECT_EQ(rubState(), c.inside);
    }
}

TEST_F(Towel, WipingWorksAwayFromTheRubRegion) {
    // A patch tall enough to reach above the region's top (y 730).
    art.push_back({"Freezer_dust_on_01.png", 120, 500});  // y 300..800
    fresh();
    FreezerCleaningView* f = startFridge();
    grabTowel();
    const engine::Rect t = worldBox(f->fetchTowel());
    // This puts the towel's bottom edge at 731, one unit above the region, so the rub sound stays
    // paused. The corner then covers y 756 to 776, which is still on the patch, and the dust must
    // go down all the same.
    const engine::Vec2 p{centreOf(f->fetchOuterDust(0)).x + t.size.width / 2 - 10, 731 + t.size.height / 2};
    driver->move(p.x, p.y);
    EXPECT_EQ(rubState(), SoundState::Paused);
    EXPECT_EQ(opacity(f->fetchOuterDust(0)), 252);
}

TEST_F(Towel, LiftingKeepsTheDustAndANewGrabStartsANewRub) {
    FreezerCleaningView* f = startFridge();
    ZelImage* patch = f->fetchOuterDust(0);
    grabTowel();
    const unsigned firstRub = f->fetchRubSoundId();
    rub(patch, 30);
    ASSERT_EQ(opacity(patch), 165);

    // Taken before the finger lifts, since the slide back is timed from that moment.
    const double liftedAt = driver->seconds();
    lift();
    EXPECT_EQ(rubState(), SoundState::Stopped);
    // The step falls back from 1 to 0, so the towel is on offer again while the dust keeps what
    // was wiped.
    EXPECT_EQ(f->fetchCleaningStep(), 0);
    EXPECT_EQ(opacity(patch), 165);
    EXPECT_EQ(opacity(f->fetchOuterSmoke()), 165);

    driver->advanceTo(liftedAt + 0.59);
    EXPECT_NE(f->fetchTowel()->getPosition(), engine::Vec2(874, 407));
    driver->advanceTo(liftedAt + 0.6);
    EXPECT_EQ(f->fetchTowel()->getPosition(), engine::Vec2(874, 407));
    EXPECT_EQ(f->fetchTowelHintHand()->getPosition(), engine::Vec2(909, 419));

    // Not held: moving over the dust without the towel wipes nothing.
    driver->press(100, 700);
    // The finger is down but started away from the towel. If these ten moves wiped, the patch
    // would fall from 165 to 135.
    rub(patch, 10);
    driver->release(100, 700);
    EXPECT_EQ(opacity(patch), 165);

    grabTowel();
    EXPECT_EQ(plays("cloth rub.mp3").size(), 2u);
    EXPECT_NE(f->fetchRubSoundId(), firstRub);
    EXPECT_EQ(rubState(), SoundState::Paused);
    // Hits from before the lift still count: 165 - 49 x 3 = 18, and one more clears the patch,
    // which makes 30 + 49 + 1 = 80 in all.
    rub(patch, 49);
    EXPECT_EQ(opacity(patch), 18);
    rub(patch, 1);
    EXPECT_EQ(opacity(patch), 0);
}

TEST_F(Towel, OutsideCleanOffersTheHandle) {
    FreezerCleaningView* f = startFridge();
    grabTowel();
    rub(f->fetchOuterDust(0), 80);
    rub(f->fetchOuterDust(1), 80);
    // The clock has not moved since the last hit, so this is the moment the outside became clean,
    // and the delays below are measured from it.
    const double clean = driver->seconds();
    EXPECT_EQ(f->fetchCleaningStep(), 2);
    EXPECT_TRUE(f->fetchCompletionParticle()->isActive());
    EXPECT_TRUE(f->fetchHintHand()->isVisible());
    // Checked before lift(): finishing the outside ends the rub sound even though the finger is
    // still down.
    EXPECT_EQ(rubState(), SoundState::Stopped);
    EXPECT_DOUBLE_EQ(playedAt("Sound Particle.ogg"), clean);
    lift();

    driver->advanceTo(clean + 0.29);
    EXPECT_TRUE(plays("it is a rotten smell in side.ogg").empty());
    driver->advanceTo(clean + 0.3);
    EXPECT_DOUBLE_EQ(playedAt("it is a rotten smell in side.ogg"), clean + 0.3);

    // Towel and pointer go back to rest, then off to the right.
    driver->advanceTo(clean + 0.9);
    EXPECT_EQ(f->fetchTowel()->getPosition(), engine::Vec2(1300, 407));
    EXPECT_EQ(f->fetchTowelHintHand()->getPosition(), engine::Vec2(1300, 419));
    // The hint hand swings by the handle.
    const float x = f->fetchHintHand()->getPositionX();
    EXPECT_GE(x, 294);
    EXPECT_LE(x, 301);
}

TEST_F(Towel, HandleOpensTheDoorAndTheTowelComesBack) {
    FreezerCleaningView* f = startFridge();
    cleanOutside();
    // Gives the towel time to finish leaving before the door is opened. The next test covers the
    // tap that comes sooner.
    driver->advance(1.0);
    const double opened = driver->seconds();
    openDoor();
    EXPECT_EQ(f->fetchCleaningStep(), 3);
    EXPECT_EQ(imageOf(f->fetchFridgeDoor()), "Open-Freeze.png");
    EXPECT_EQ(f->fetchHintHand()->getPosition(), engine::Vec2(10000, 10000));
    // The last play is used here because playedAt() gives -1 unless the file was played exactly
    // once, and this click may be heard more than once.
    EXPECT_DOUBLE_EQ(lastPlayedAt("Button.ogg"), opened);
    EXPECT_DOUBLE_EQ(playedAt("refrigerator open.mp3"), opened);
    // The contents must be fully visible as soon as the door opens, with no time advanced in
    // between.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(opacity(f->fetchInnerDust(i)), 255) << "dust " << i;
    for (int i = 0; i < FreezerCleaningView::kVegetables; ++i)
        EXPECT_EQ(opacity(f->fetchVegetable(i)), 255) << "vegetable " << i;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(opacity(f->fetchFan(i)), 255) << "fan " << i;
        EXPECT_EQ(opacity(f->fetchVegetableSmoke(i)), 255) << "smoke " << i;
    }

    driver->advanceTo(opened + 0.29);
    EXPECT_TRUE(plays("oh the vegetable are rotten.ogg").empty());
    driver->advanceTo(opened + 0.3);
    EXPECT_EQ(plays("oh the vegetable are rotten.ogg").size(), 1u);
    driver->advanceTo(opened + 0.8);
    EXPECT_EQ(f->fetchTowel()->getPosition(), engine::Vec2(874, 407));
    EXPECT_EQ(f->fetchTowelHintHand()->getPosition(), engine::Vec2(909, 419));

    grabTowel();
    EXPECT_EQ(f->fetchCleaningStep(), 4);
    // One play for each grab: the first outside, the second here.
    EXPECT_EQ(plays("cloth rub.mp3").size(), 2u);
}

TEST_F(Towel, DoorOpenedWhileTheTowelIsLeavingStillBringsItBack) {
    FreezerCleaningView* f = startFridge();
    cleanOutside();
    // The towel is on its way off; a quick tap on the handle.
    driver->advance(0.05);
    // The towel is not off screen until 0.9 s after the outside is clean, so its earlier moves are
    // still running at this point. If they were not given up for the return, they could still
    // carry it away to x 1300.
    openDoor();
    driver->advance(1.0);
    EXPECT_EQ(f->fetchTowel()->getPosition(), engine::Vec2(874, 407));
    EXPECT_EQ(f->fetchTowelHintHand()->getPosition(), engine::Vec2(909, 419));
    grabTowel();
    EXPECT_EQ(f->fetchCleaningStep(), 4);
}

TEST_F(Towel, EachTapAnswersOnlyInItsOwnStep) {
    enum Target { Handle, Tomato, TowelRest };
    struct Case {
        const char* name;
        int reach;  // the step reached first
        Target target;
    };
    const Case cases[] = {
        {"handle while the towel is offered", 0, Handle},
        {"tomato while the towel is offered", 0, Tomato},
        {"tomato while the handle is offered", 2, Tomato},
        {"handle while the towel is offered again", 3, Handle},
        {"tomato while the towel is offered again", 3, Tomato},
        {"handle during the vegetables", 5, Handle},
        {"towel's resting place during the vegetables", 5, TowelRest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        FreezerCleaningView* f = startFridge();
        // Noted while the towel lies at rest, because the last case taps this spot when the towel
        // is no longer on offer.
        const engine::Vec2 towelRest = centreOf(f->fetchTowel());
        // The conditions build up: a case that reaches step 5 passes through all three blocks, and
        // one with reach 0 through none.
        if (c.reach >= 2) cleanOutside();
        if (c.reach >= 3) {
            driver->advance(1.0);
            openDoor();
            driver->advance(1.0);
        }
        if (c.reach >= 5) {
            grabTowel();
            wipeInside();
            lift();
            driver->advance(1.0);
        }
        // If the setup stopped at another step, the tap below would be testing the wrong thing.
        ASSERT_EQ(f->fetchCleaningStep(), c.reach);
        // Opening the door on the way here also plays this click, so the check is that the count
        // does not change, not that it is zero.
        const long clicks = timesPlayed("Button.ogg");
        switch (c.target) {
            case Handle:
                tapNode(f->fetchHandleArea());
                break;
            case Tomato:
                tapNode(f->fetchVegetable(0));
                break;
            case TowelRest:
                tapAt(towelRest);
                break;
        }
        EXPECT_EQ(f->fetchCleaningStep(), c.reach);
        EXPECT_EQ(timesPlayed("Button.ogg"), clicks);
        EXPECT_EQ(f->fetchVegetableState(0), FreezerCleaningView::kInPlace);
    }
}

}  // namespace
