// The trowel: it waits for the drilling, goes back to its tray when let go
// low, and once above y 350 spreads the cement for its full 3 s.
#include "tests/platform/PlatformFixture.h"

namespace {

using platform_test::PlatformFixture;

class Trowel : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        startPlatform();
    }
    // The cement lump rides 43 left of and 90 below the held trowel.
    void expectLumpOnTrowel() {
        EXPECT_EQ(platform->trowelCement->getPosition(), platform->movingTrowel->getPosition() - engine::Vec2(43, 90));
    }
};

TEST_F(Trowel, WaitsUntilEveryTileIsOut) {
    for (int tilesOut = 0; tilesOut <= 3; ++tilesOut) {
        SCOPED_TRACE(tilesOut);
        if (tilesOut > 0) drillGrab(static_cast<std::size_t>(tilesOut - 1), 50);
        const long buttons = timesPlayed("Button.ogg");
        pressOn(platform->trowel);
        driver->move(600, 500);
        driver->release(600, 500);
        EXPECT_EQ(platform->trowelState, 0);
        EXPECT_EQ(timesPlayed("Button.ogg"), buttons);
        EXPECT_FALSE(platform->movingTrowel->isVisible());
        EXPECT_EQ(platform->cementLayer->getScale(), 0);
    }
}

// Let go at y 350 or below, the trowel is back in its tray and can be taken
// again; taken again, it shows where it was let go until the finger moves.
TEST_F(Trowel, LetGoLowItGoesBackAndCanBeTakenAgain) {
    drillAll();
    pressOn(platform->trowel);
    EXPECT_EQ(platform->trowelState, 1);
    EXPECT_TRUE(platform->movingTrowel->isVisible());
    EXPECT_EQ(platform->movingTrowel->getPosition(), engine::Vec2(642, 129));
    expectLumpOnTrowel();
    driver->step();
    EXPECT_TRUE(platform->trowelCement->isVisible());
    EXPECT_FALSE(platform->trowel->isVisible());

    driver->move(500, 350);  // the line itself does not count
    EXPECT_EQ(platform->movingTrowel->getPosition(), engine::Vec2(500, 350));
    expectLumpOnTrowel();
    EXPECT_EQ(platform->trowelState, 1);
    EXPECT_TRUE(playTimes("cement apply.mp3").empty());
    EXPECT_EQ(platform->fetchMenuButtonMenu()->getPosition(), engine::Vec2(100000000, 100000000));

    driver->release(500, 350);
    EXPECT_EQ(platform->fetchMenuButtonMenu()->getPosition(), engine::Vec2(974, 650));
    EXPECT_EQ(platform->trowelState, 0);
    driver->step();
    EXPECT_TRUE(platform->trowel->isVisible());
    EXPECT_FALSE(platform->movingTrowel->isVisible());
    EXPECT_FALSE(platform->trowelCement->isVisible());

    pressOn(platform->trowel);
    EXPECT_EQ(platform->trowelState, 1);
    driver->step();
    EXPECT_EQ(platform->movingTrowel->getPosition(), engine::Vec2(500, 350));
    EXPECT_TRUE(platform->trowelCement->isVisible());
    expectLumpOnTrowel();
}

// One finger lets go and another takes the trowel in the same frame: the
// held trowel is seen, not hidden by the release.
TEST_F(Trowel, TakenAgainInTheFrameItIsLetGoItStaysInSight) {
    drillAll();
    pressOn(platform->trowel);
    driver->move(500, 300);
    const engine::Vec2 tray = centreOf(platform->trowel);
    driver->release(500, 300);
    driver->press(tray.x, tray.y, 1);
    ASSERT_EQ(platform->trowelState, 1);
    driver->step();
    EXPECT_TRUE(platform->movingTrowel->isVisible());
    EXPECT_TRUE(platform->trowelCement->isVisible());
    EXPECT_FALSE(platform->trowel->isVisible());
    driver->release(tray.x, tray.y, 1);
}

// Above y 350 the cement loop starts and the trowel sweeps the platform for
// 3 s whatever the finger does; then every effect stops, the completion
// burst plays and the trowel is back in its tray for good.
TEST_F(Trowel, AboveTheLineTheSpreadRunsItsThreeSeconds) {
    drillAll();
    driver->advanceTo(2.0);
    pressOn(platform->trowel);
    driver->move(500, 350.5f);
    EXPECT_EQ(platform->trowelState, 2);
    EXPECT_EQ(playTimes("cement apply.mp3"), std::vector<std::string>{at(2.0)});
    EXPECT_NE(linesWith("sound play \"cement apply.mp3\"")[0].find(" loop"), std::string::npos);
    EXPECT_EQ(platform->movingTrowel->getPosition(), engine::Vec2(890, 360));
    EXPECT_EQ(platform->trowelCement->getPosition(), engine::Vec2(847, 270));

    // The finger wanders and lets go: nothing of it counts now.
    driver->step();
    driver->move(100, 100);
    driver->release(100, 100);
    EXPECT_EQ(platform->trowelState, 2);
    EXPECT_EQ(timesPlayed("cement apply.mp3"), 1);

    driver->advanceTo(3.5);
    EXPECT_GT(platform->cementLayer->getScale(), 0.3f);
    EXPECT_LT(platform->cementLayer->getScale(), 0.7f);
    EXPECT_FALSE(platform->trowel->isVisible());
    EXPECT_TRUE(platform->movingTrowel->isVisible());

    driver->advanceTo(4.99);
    EXPECT_TRUE(linesWith(at(4.99) + " sound stop all").empty());
    EXPECT_TRUE(playTimes("Sound Particle.ogg").size() == 1u);  // the drilling's own
    driver->advanceTo(5.0);
    EXPECT_EQ(linesWith(at(5.0) + " sound stop all").size(), 1u);
    EXPECT_EQ(playTimes("Sound Particle.ogg").back(), at(5.0));
    EXPECT_EQ(driver->audio().effectState(effectId("cement apply.mp3")), engine::SoundState::Stopped);

    driver->advanceTo(5.02);
    EXPECT_EQ(platform->cementLayer->getScale(), 1);
    EXPECT_FALSE(platform->movingTrowel->isVisible());
    EXPECT_EQ(platform->movingTrowel->getPosition(), engine::Vec2(231, 731));
    EXPECT_EQ(platform->trowelCement->getPosition(), engine::Vec2(274, 661));
    EXPECT_EQ(platform->trowelCement->getScale(), 0);
    EXPECT_TRUE(platform->trowel->isVisible());

    // Spread once: the trowel is not taken up again.
    const long buttons = timesPlayed("Button.ogg");
    pressOn(platform->trowel);
    driver->move(500, 500);
    driver->release(500, 500);
    EXPECT_EQ(timesPlayed("Button.ogg"), buttons);
    EXPECT_EQ(timesPlayed("cement apply.mp3"), 1);
}

}  // namespace
