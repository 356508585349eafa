// The chair's leg: taken only while it lies under the chair, a leg let go
// outside its window stays held where it fell, and the move that fits it
// finishes the activity.
#include <array>
#include <cstdint>

#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Random.h"
#include "repairing/MainRepairingView.h"
#include "tests/table_chairs/TableChairsFixture.h"

namespace {

using table_test::kLegHome;
using table_test::kLegWindow;
using table_test::kNowhere;
using table_test::TableChairsFixture;

// Plays the activity up to its last stage and then tests the chair leg in its three states: at
// home, held and placed. A press on the leg takes it, a move carries it or fits it, and a lift
// does not return it. The fitting move swaps the pictures, sets entry 6 of isCompleteStage and
// starts two delayed calls, which the later tests wait out, or cut off by leaving the scene. Tests
// that loop over cases call fresh() first, because a placed leg cannot be taken again.
const engine::Vec2 kParked{100000000, 100000000};

class Chair : public TableChairsFixture {
protected:
    // The table and then the bowl must be finished first, since the leg does not answer before the
    // chair stage. The half second lets the effects of the last bowl piece run on before a test
    // begins.
    void openAtChair() {
        open();
        fixTable();
        fixBowl();
        wait(0.5);
    }
};

TEST_F(Chair, FixedOnlyStrictlyInsideTheWindow) {
    struct Case {
        engine::Vec2 finger;
        bool fixes;
    };
    // The window spans x 260 to 320 and y 50 to 120 with its borders excluded. The first four
    // points sit on the middle of one border each; the last two lie half a unit inside opposite
    // corners, so (260.5, 50.5) fits while (260, 85) does not.
    const Case cases[] = {
        {{260, 85}, false},        {{320, 85}, false},          {{290, 50}, false},
        {{290, 120}, false},       {{260.5f, 50.5f}, true},     {{319.5f, 119.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.finger.x << ", " << c.finger.y);
        fresh();
        openAtChair();
        grab(view->fetchChairLeg());
        moveTo(c.finger);
        // Read before the finger lifts, because the move itself does the fitting and the release
        // plays no part in it.
        EXPECT_EQ(view->fetchLegState(), c.fixes ? View::kPlaced : View::kHeld);
        EXPECT_EQ(isCompleteStage[6], c.fixes ? 1 : 0);
        if (!c.fixes) {
            EXPECT_EQ(view->fetchChairLeg()->getPosition(), c.finger);
        }
        release(c.finger);
    }
}

TEST_F(Chair, TakingTheLegTurnsItAndSendsTheHandAway) {
    // The box is centred on the leg's home at (200, 100): half of 40 gives 180 to 220, half of 120
    // gives 40 to 160.
    art = {{"chir-leg.png", 40, 120}};  // x 180..220, y 40..160
    fresh();
    openAtChair();
    // Taking the earlier pieces has clicked already, so the test compares against this count
    // instead of expecting exactly one.
    const long clicks = timesPlayed("Button.ogg");
    driver->press(179.5f, 100);
    EXPECT_EQ(view->fetchLegState(), View::kAtHome) << "outside its box";
    driver->release(179.5f, 100);
    // The leg's box includes its borders, unlike the window it is fitted into, which excludes
    // them.
    driver->press(180, 160);  // its corner counts
    EXPECT_EQ(view->fetchLegState(), View::kHeld);
    EXPECT_EQ(timesPlayed("Button.ogg"), clicks + 1);
    EXPECT_EQ(view->fetchChairLeg()->getRotation(), 70);
    EXPECT_EQ(view->fetchHintHand()->getPosition(), engine::Vec2(10000, 10000));
    // A bob still running would shift the hand away from its parking place within this second.
    wait(1);
    EXPECT_EQ(view->fetchHintHand()->getPosition(), engine::Vec2(10000, 10000)) << "it no longer bobs";
}

TEST_F(Chair, LetGoOutsideTheLegStaysHeldAndJumpsToTheNextMovingFinger) {
    openAtChair();
    grab(view->fetchChairLeg());
    moveTo(kNowhere);
    release(kNowhere);
    EXPECT_EQ(menuAt(), engine::Vec2(70, 650));
    // Longer than the 0.3 s in which the loose table piece glides home, so a similar glide would
    // show.
    wait(1);
    EXPECT_EQ(view->fetchChairLeg()->getPosition(), kNowhere) << "no glide home";
    EXPECT_EQ(view->fetchChairLeg()->getRotation(), 70);
    EXPECT_EQ(view->fetchLegState(), View::kHeld);

    // A touch on it does not take it again...
    const long clicks = timesPlayed("Button.ogg");
    // A tap has no move between press and lift, so the leg stays put, and being held already it
    // gives no second click.
    driver->tap(kNowhere.x, kNowhere.y);
    EXPECT_EQ(timesPlayed("Button.ogg"), clicks);

    // ...but any later touch's move brings it to the finger, wherever that
    // touch began, with the menu button out of the way until the lift.
    driver->press(900, 700);
    EXPECT_EQ(menuAt(), engine::Vec2(70, 650)) << "a touch that only begins moves nothing";
    moveTo({800, 600});
    EXPECT_EQ(view->fetchChairLeg()->getPosition(), engine::Vec2(800, 600));
    EXPECT_EQ(menuAt(), kParked);
    release({800, 600});
    EXPECT_EQ(menuAt(), engine::Vec2(70, 650));

    // The leg now lies at (800, 600), so this press lands on its empty home. The move still fits
    // it, because a held leg follows whichever touch moves.
    driver->press(kLegHome.x, kLegHome.y);
    moveTo(kLegWindow.middle());
    EXPECT_EQ(view->fetchLegState(), View::kPlaced);
    EXPECT_EQ(isCompleteStage[6], 1);
}

TEST_F(Chair, TheFixingMoveFinishesTheActivity) {
    struct Draw {
        std::uint32_t value;
        const char* prompt;
    };
    // The lowest bit of the draw picks the praise: even gives "good work", odd gives "fantastic
    // work". The two largest 32-bit values guard the unsigned arithmetic: read as a signed int,
    // 4294967295 would be -1, whose remainder by 2 is -1 and not 1.
    const Draw draws[] = {{0, "good work.ogg"}, {1, "fantastic work.ogg"}, {4294967294u, "good work.ogg"},
                          {4294967295u, "fantastic work.ogg"}};
    for (const Draw& d : draws) {
        SCOPED_TRACE(d.value);
        fresh();
        openAtChair();
        grab(view->fetchChairLeg());
        // Scripted right before the fitting move, so the earlier stages cannot use the value up.
        driver->random().script({d.value});
        const double t = driver->seconds();
        driver->move(kLegWindow.middle().x, kLegWindow.middle().y);

        // At once, in the move itself.
        EXPECT_EQ(isCompleteStage[6], 1);
        EXPECT_EQ(isCompleteStage, (std::array<int, 10>{0, 0, 0, 0, 0, 0, 1, 0, 0, 0})) << "its own entry alone";
        EXPECT_FALSE(view->fetchBrokenChair()->isVisible());
        EXPECT_FALSE(view->fetchChairLeg()->isVisible());
        EXPECT_TRUE(view->fetchWholeChair()->isVisible());
        EXPECT_EQ(view->fetchPlaceParticle()->getPosition(), engine::Vec2(286, 101));
        EXPECT_TRUE(view->fetchPlaceParticle()->isActive());
        EXPECT_TRUE(view->fetchCompletionParticle()->isActive());
        EXPECT_EQ(view->fetchCompletionParticle()->getPosition(), engine::Vec2(512, 384));
        const std::vector<std::string> heard = played();
        // The iterator end() - 2 below is valid only with at least two entries.
        ASSERT_GE(heard.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(heard.end() - 2, heard.end()),
                  (std::vector<std::string>{"Sound Particle.ogg", "chair.mp3"}));

        // The closing prompt 0.8 s later, the completion signal 1.0 s later.
        driver->advanceTo(t + 0.79);
        EXPECT_EQ(timesPlayed(d.prompt), 0);
        driver->advanceTo(t + 0.80);
        EXPECT_EQ(timesPlayed(d.prompt), 1);
        driver->advanceTo(t + 0.99);
        EXPECT_EQ(timesPlayed("setting button.mp3"), 0);
        EXPECT_EQ(view->fetchSettingsOpen(), 0);
        driver->advanceTo(t + 1.00);
        EXPECT_EQ(timesPlayed("setting button.mp3"), 1);
        EXPECT_EQ(view->fetchSettingsOpen(), 1) << "the unseen settings column opens";
        // The finger stays down until both delayed calls have come, which shows that they count
        // from the move and not from the lift.
        release(kLegWindow.middle());
        driver->advanceTo(t + 5);
        EXPECT_EQ(timesPlayed("good work.ogg") + timesPlayed("fantastic work.ogg"), 1);
        EXPECT_EQ(isCompleteStage[6], 1);
    }
}

TEST_F(Chair, OnceFixedNoTouchActsAndTheHubShowsItRepaired) {
    openAtChair();
    fixChair();
    wait(2);
    // Taken after 2 s, when the calls due at 0.8 s and 1.0 s have already made their sounds and
    // cannot raise the count later.
    const std::size_t heard = played().size();
    const engine::Vec2 chairAt = view->fetchWholeChair()->getPosition();
    for (const engine::Node* node : {static_cast<const engine::Node*>(view->fetchChairLeg()),
                                     static_cast<const engine::Node*>(view->fetchWholeChair()),
                                     static_cast<const engine::Node*>(piece(0))}) {
        // The drags end in the middle of the leg's window, the very place where a leg that was
        // still held would be fitted again.
        dragNodeTo(node, kLegWindow.middle(), 0.2);
    }
    wait(1);
    EXPECT_EQ(played().size(), heard);
    EXPECT_EQ(view->fetchWholeChair()->getPosition(), chairAt);
    EXPECT_EQ(step(), View::kChairStage);

    // The settings Next leads to the hub, which finds the flag.
    view->ActionNextButton();
    // The scene change requested by the handler takes effect in the next frame.
    driver->step();
    ASSERT_EQ(driver->sceneName(), "MainRepairingView");
    for (const char* mended : {"Complete_Table_.png", "Complete_Bowl.png", "Chair_.png"})
        EXPECT_TRUE(driver->findByImage(mended)->isVisible()) << mended;
    EXPECT_EQ(driver->findByImage("Table_part_1.png")->getPositionX(), 10000);
    tapNode(driver->layer<MainRepairingView>()->fetchTableSpot());
    EXPECT_EQ(driver->layer<MainRepairingView>()->fetchActivityCode(), 0);
}

TEST_F(Chair, LeavingRightAfterTheFixDropsThePendingCalls) {
    openAtChair();
    fixChair();
    tapNode(view->fetchMenuButton());
    // Runs well past 0.8 s and 1.0 s, when the praise and the completion signal would have come.
    driver->advance(3);
    EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
    EXPECT_EQ(timesPlayed("setting button.mp3"), 0);
    EXPECT_EQ(timesPlayed("good work.ogg") + timesPlayed("fantastic work.ogg"), 0);
    EXPECT_EQ(isCompleteStage[6], 0) << "the selection clears every flag";
}

}  // namespace
