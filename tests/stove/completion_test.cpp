// The whole stove: finished at the end of the touch that finishes the second
// close-up, in either order; its flag, its completion signal and its two
// closing voices, once per visit and only while the flag is 0.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/menu/MenuItemSprite.h"
#include "tests/stove/StoveFixture.h"

namespace {

using stove_test::StoveFixture;

class StoveCompletion : public StoveFixture {
protected:
    // The time of the line's first event with the fragment, or -1.
    double firstTime(const std::string& fragment) {
        const auto lines = linesWith(fragment);
        return lines.empty() ? -1 : std::stod(lines.front().substr(0, lines.front().find(' ')));
    }
};

TEST_F(StoveCompletion, FinishesAtTheTouchEndOfTheSecondTaskInEitherOrder) {
    struct Order {
        const char* name;
        std::function<void()> firstTask;
        // The second task up to, not including, its last release.
        std::function<void()> secondTaskBeforeLift;
    };
    const Order orders[] = {
        {"burner, then pipe",
         [this] {
             openPin();
             pokeAll();
         },
         [this] {
             openPipe();
             layPiece(2);
             layPiece(3);
             pressOn(piece(1));
             move(stove_test::kIntoSlot[0]);
         }},
        {"pipe, then burner",
         [this] {
             openPipe();
             layPipe();
         },
         [this] {
             openPin();
             pressOn(nodes().pin);
             for (std::size_t i : {0u, 1u, 3u, 4u}) poke(i);
         }},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        fresh();
        open();
        ASSERT_NO_FATAL_FAILURE(reachCloseUps());
        order.firstTask();
        wait(1.0);
        EXPECT_EQ(isCompleteStage[4], 0);
        order.secondTaskBeforeLift();
        wait(0.5);
        EXPECT_EQ(isCompleteStage[4], 0);

        release(finger());
        const double t = driver->seconds();
        EXPECT_EQ(isCompleteStage[4], 1);
        const long bursts = timesPlayed("Sound Particle.ogg");

        // The completion signal 1.5 s later: its burst sound, then the click.
        wait(1.49);
        EXPECT_EQ(timesPlayed("setting button.mp3"), 0);
        wait(0.01);
        EXPECT_EQ(timesPlayed("setting button.mp3"), 1);
        EXPECT_EQ(timesPlayed("Sound Particle.ogg"), bursts + 1);
        // Then the two closing voices, 2 and 4 s after the finish.
        wait(0.49);
        EXPECT_EQ(timesPlayed("now the gas stove is ready to use.mp3"), 0);
        wait(0.01);
        EXPECT_EQ(timesPlayed("now the gas stove is ready to use.mp3"), 1);
        EXPECT_NEAR(firstTime("now the gas stove is ready to use.mp3") - t, 2.0, 1e-6);
        wait(1.99);
        EXPECT_EQ(timesPlayed("good work.ogg"), 0);
        wait(0.01);
        EXPECT_EQ(timesPlayed("good work.ogg"), 1);
        EXPECT_NEAR(firstTime("good work.ogg") - t, 4.0, 1e-6);
        wait(3.0);
        EXPECT_EQ(timesPlayed("good work.ogg"), 1);
    }
}

TEST_F(StoveCompletion, FinishesOncePerVisit) {
    open();
    ASSERT_NO_FATAL_FAILURE(finishStove());
    wait(5.0);
    // Later touches end with the same test; it finds the flag set.
    tapNode(nodes().knob);
    dragNodeTo(nodes().pin, engine::Vec2{600, 300}, 0.2);
    tapNode(nodes().mainPipe);
    wait(5.0);
    EXPECT_EQ(isCompleteStage[4], 1);
    EXPECT_EQ(timesPlayed("setting button.mp3"), 1);
    EXPECT_EQ(timesPlayed("now the gas stove is ready to use.mp3"), 1);
    EXPECT_EQ(timesPlayed("good work.ogg"), 1);
}

TEST_F(StoveCompletion, AFlagAlreadySetMakesNoSecondFinish) {
    isCompleteStage[4] = 1;
    open();
    ASSERT_NO_FATAL_FAILURE(finishStove());
    wait(5.0);
    // Both close-ups are done all the same.
    EXPECT_EQ(stove->fetchPinState(), 2);
    EXPECT_EQ(stove->fetchPieceState(2), 3);
    EXPECT_EQ(timesPlayed("setting button.mp3"), 0);
    EXPECT_EQ(timesPlayed("now the gas stove is ready to use.mp3"), 0);
    EXPECT_EQ(isCompleteStage[4], 1);
}

TEST_F(StoveCompletion, TheMenuButtonLeavesForTheFamilySelection) {
    open();
    ASSERT_NO_FATAL_FAILURE(finishStove());
    wait(1.0);
    tapNode(stove->fetchMenuButton());
    wait(0.2);
    EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
    EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), 1);
    // The selection clears every flag, this one with the rest.
    EXPECT_EQ(isCompleteStage[4], 0);
}

}  // namespace
