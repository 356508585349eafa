// The sparkle: one draw a second from the engine's random source, shown
// over the picked spot unless that spot is finished or there is none.
#include <optional>

#include "engine/platform/Random.h"
#include "tests/repair_hub/HubFixture.h"

namespace {

using hub_test::HubFixture;

// Scripts the random source, moves the clock over whole seconds and reads back the sparkle's
// position, whether it emits and how many particles live. A draw modulo 9 gives the pick; a pick
// with no spot, or whose spot is finished, leaves the sparkle as it was. Draws are scripted after
// startHub() and before 1.0 s, when the first one is taken.
class HubSparkle : public HubFixture {
protected:
    engine::ParticleSystem* sparkle() { return driver->layer<MainRepairingView>()->fetchSparkle(); }
};

TEST_F(HubSparkle, EachDrawPicksASpotOrNothing) {
    struct Case {
        std::uint32_t draw;
        std::optional<engine::Vec2> at;  // none: the pick is skipped
    };
    // Picks 2, 5 and 7 belong to no spot. 15 % 9 is 6, the table, and 4294967295 % 9 is 3, the
    // platform; taken as a signed number that last draw would be -1 and miss.
    const Case cases[] = {
        {0, engine::Vec2(474, 658)},  // oven
        {1, engine::Vec2(656, 687)},  // bulb
        {2, std::nullopt},
        {3, engine::Vec2(332, 465)},  // platform
        {4, engine::Vec2(142, 463)},  // stove
        {5, std::nullopt},
        {6, engine::Vec2(816, 227)},  // table and chairs
        {7, std::nullopt},
        {8, engine::Vec2(923, 451)},  // fridge
        {9 + 6, engine::Vec2(816, 227)},
        {4294967295u, engine::Vec2(332, 465)},  // the draw is reduced unsigned: 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        fresh();
        startHub();
        driver->random().script({c.draw});
        // Just short of the second, to show that the hub neither draws while being built nor
        // early.
        driver->advanceTo(0.99);
        EXPECT_EQ(driver->random().drawCount(), 0u);
        driver->advanceTo(1.0);
        EXPECT_EQ(driver->random().drawCount(), 1u);
        if (c.at) {
            EXPECT_EQ(sparkle()->getPosition(), *c.at);
            EXPECT_TRUE(sparkle()->isActive());
            driver->advance(0.1);
            EXPECT_GT(sparkle()->getParticleCount(), 0u);
        } else {
            // Still at the origin: a skipped pick does not even move the sparkle.
            EXPECT_EQ(sparkle()->getPosition(), engine::Vec2(0, 0));
            EXPECT_FALSE(sparkle()->isActive());
        }
    }
}

TEST_F(HubSparkle, OneDrawEverySecondAndEachShownPickStartsAfresh) {
    startHub();
    driver->random().script({0, 2, 8});
    driver->advanceTo(1.0);
    EXPECT_EQ(sparkle()->getPosition(), engine::Vec2(474, 658));
    driver->advanceTo(1.5);
    // The burst has to be over here, or the active sparkle at 3.0 s would not prove a fresh start.
    EXPECT_FALSE(sparkle()->isActive());  // the burst is over
    driver->advanceTo(2.0);               // a skipped pick is not drawn again
    EXPECT_EQ(driver->random().drawCount(), 2u);
    EXPECT_EQ(sparkle()->getPosition(), engine::Vec2(474, 658));
    EXPECT_FALSE(sparkle()->isActive());
    driver->advanceTo(3.0);
    EXPECT_EQ(driver->random().drawCount(), 3u);
    EXPECT_EQ(sparkle()->getPosition(), engine::Vec2(923, 451));
    EXPECT_TRUE(sparkle()->isActive());
    driver->advanceTo(10.0);
    // Counts the timer's draws, which go on after the three scripted values are used up.
    EXPECT_EQ(driver->random().drawCount(), 10u);
}

TEST_F(HubSparkle, FinishedSpotNeverSparkles) {
    struct Case {
        int flag;
        std::uint32_t pick;
    };
    // Each flag is paired with the pick of its own spot: flag 5 finishes the oven, which is pick
    // 0.
    const Case cases[] = {{5, 0}, {3, 1}, {7, 3}, {4, 4}, {6, 6}, {1, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.flag);
        freshWithFlags({c.flag});
        startHub();
        driver->random().script({c.pick});
        driver->advanceTo(1.05);
        EXPECT_EQ(driver->random().drawCount(), 1u);
        EXPECT_FALSE(sparkle()->isActive());
        EXPECT_EQ(sparkle()->getParticleCount(), 0u);
    }
    // All six done: every pick is skipped, the timer still draws.
    freshWithFlags({1, 3, 4, 5, 6, 7});
    startHub();
    driver->random().script({0, 1, 2, 3, 4, 5, 6, 7, 8});
    for (int second = 1; second <= 9; ++second) {
        // The extra 0.05 s gives a wrongly started burst time to show particles.
        driver->advanceTo(second + 0.05);
        EXPECT_FALSE(sparkle()->isActive()) << second;
        EXPECT_EQ(sparkle()->getParticleCount(), 0u) << second;
    }
    EXPECT_EQ(driver->random().drawCount(), 9u);
}

TEST_F(HubSparkle, HitStopsTheTimerAndLetsTheBurstFinish) {
    startHub();
    driver->random().script({4});
    driver->advanceTo(1.1);
    ASSERT_TRUE(sparkle()->isActive());
    driver->tap(125, 460);  // the stove
    EXPECT_FALSE(sparkle()->isActive());
    driver->step();
    EXPECT_GT(sparkle()->getParticleCount(), 0u);  // in flight, they finish
    // Still before the activity opens, about 2.1 s, so the hub is there to be asked.
    driver->advanceTo(1.9);
    EXPECT_EQ(sparkle()->getParticleCount(), 0u);
    // No second draw was due before 2.0 s, so the count alone proves little; the schedule check
    // below shows that the timer has stopped.
    EXPECT_EQ(driver->random().drawCount(), 1u);
    EXPECT_FALSE(driver->layer<MainRepairingView>()->isScheduled(&MainRepairingView::RandomParticle));
}

}  // namespace
