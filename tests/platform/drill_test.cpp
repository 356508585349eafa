// The driller: its looped sound half a second after it is taken up, the bit
// that takes 5 of a tile's opacity per move, tiles drilled out and parked,
// counts carried across grabs, and the end of the drilling.
#include "tests/platform/PlatformFixture.h"

namespace {

using platform_test::PlatformFixture;

class Drill : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        startPlatform();
    }
};

TEST_F(Drill, SoundStartsHalfASecondAfterTheDrillerIsTakenUpAndStopsWithTheRelease) {
    driver->advanceTo(2);
    pressOn(platform->driller);
    EXPECT_EQ(playTimes("Button.ogg"), std::vector<std::string>{at(2)});
    driver->advanceTo(2.49);
    EXPECT_TRUE(playTimes("driller.mp3").empty());
    driver->advanceTo(2.5);
    EXPECT_EQ(linesWith("sound play \"driller.mp3\"").size(), 1u);
    EXPECT_NE(linesWith("sound play \"driller.mp3\"")[0].find(" loop"), std::string::npos);
    const unsigned id = effectId("driller.mp3");
    EXPECT_EQ(platform->drillSoundId, id);
    EXPECT_EQ(driver->audio().effectState(id), engine::SoundState::Playing);
    driver->advanceTo(3);
    driver->release(0, 0);
    EXPECT_EQ(driver->audio().effectState(id), engine::SoundState::Stopped);
}

TEST_F(Drill, ReleasedWithinHalfASecondTheSoundNeverStarts) {
    for (double held : {0.0, 0.2, 0.49}) {
        SCOPED_TRACE(held);
        pressOn(platform->driller);
        driver->advance(held);
        driver->release(0, 0);
        driver->advance(1.0);
    }
    EXPECT_TRUE(playTimes("driller.mp3").empty());
    EXPECT_EQ(platform->drillerState, 0);
}

// Each move with the bit on a tile: 5 less opacity, a shake, the drill
// burst under the driller; at 9 or less the tile is out: a burst where it
// was, and it is parked for good.
TEST_F(Drill, FiftyMovesDrillATileOut) {
    pressOn(platform->driller);
    const engine::Vec2 finger = fingerForBitAt(centreOf(platform->brokenTile[0]));
    driver->move(finger.x, finger.y);
    EXPECT_EQ(platform->brokenTile[0]->getOpacity(), 250);
    EXPECT_TRUE(platform->drillParticle->isActive());
    EXPECT_EQ(platform->drillParticle->getPosition(), finger - engine::Vec2(0, 120));
    EXPECT_EQ(platform->movingDriller->getPosition(), finger);
    EXPECT_TRUE(platform->movingDriller->isVisible());

    // Frames between the moves, so each shake runs.
    for (int i = 2; i <= 49; ++i) {
        driver->step();
        driver->move(finger.x, finger.y);
    }
    EXPECT_EQ(platform->brokenTile[0]->getOpacity(), 10);
    EXPECT_FALSE(platform->tileParticle->isActive());

    driver->step();
    const engine::Vec2 before = platform->brokenTile[0]->getPosition();
    EXPECT_LT(before.distance({343, 549}), 20.0f);  // shaken about its place
    driver->move(finger.x, finger.y);
    EXPECT_EQ(platform->brokenTile[0]->getOpacity(), 5);
    EXPECT_EQ(platform->brokenTile[0]->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_TRUE(platform->tileParticle->isActive());
    EXPECT_EQ(platform->tileParticle->getPosition(), before);
    // The shake that was running does not bring it back.
    driver->advance(0.5);
    EXPECT_EQ(platform->brokenTile[0]->getPosition(), engine::Vec2(10000, 10000));

    // The empty place takes no more hits.
    driver->move(finger.x, finger.y);
    EXPECT_EQ(platform->brokenTile[0]->getOpacity(), 5);
    EXPECT_FALSE(platform->drillParticle->isActive());
    for (std::size_t t = 1; t < 4; ++t) EXPECT_EQ(platform->brokenTile[t]->getOpacity(), 255);
    EXPECT_EQ(platform->drillerState, 1);
}

// Moves come faster than a shake ends; each shake starts from the tile's
// own place, so a half-drilled tile is back on it once the finger is lifted.
TEST_F(Drill, ShakesNeverWalkATileAway) {
    pressOn(platform->driller);
    const engine::Vec2 finger = fingerForBitAt(centreOf(platform->brokenTile[0]));
    for (int i = 0; i < 25; ++i) {
        driver->move(finger.x, finger.y);
        driver->advance(0.02);
        EXPECT_LE(platform->brokenTile[0]->getPosition().distance({343, 549}), 2.9f) << i;
    }
    driver->release(finger.x, finger.y);
    driver->advance(0.3);
    EXPECT_EQ(platform->brokenTile[0]->getOpacity(), 255 - 25 * 5);
    EXPECT_EQ(platform->brokenTile[0]->getPosition(), engine::Vec2(343, 549));
}

// Let go with tiles left, the driller goes back to its tray and the tiles
// keep what was taken of them; the next grab goes on from there, and the
// held driller shows where it was let go until the finger moves.
TEST_F(Drill, CountsCarryAcrossGrabs) {
    drillGrab(2, 30);
    EXPECT_EQ(platform->drillerState, 0);
    EXPECT_EQ(platform->brokenTile[2]->getOpacity(), 105);
    EXPECT_TRUE(platform->driller->isVisible());
    EXPECT_FALSE(platform->movingDriller->isVisible());
    EXPECT_FALSE(platform->drillParticle->isActive());
    const engine::Vec2 letGo = platform->movingDriller->getPosition();
    EXPECT_GT(letGo.distance({425, 123}), 100.0f);

    pressOn(platform->driller);
    EXPECT_EQ(platform->drillerState, 1);
    EXPECT_TRUE(platform->movingDriller->isVisible());
    driver->step();
    EXPECT_EQ(platform->movingDriller->getPosition(), letGo);
    EXPECT_FALSE(platform->driller->isVisible());
    drillMoves(2, 19);
    EXPECT_EQ(platform->brokenTile[2]->getOpacity(), 10);
    drillMoves(2, 1);
    EXPECT_EQ(platform->brokenTile[2]->getPosition(), engine::Vec2(10000, 10000));
    driver->release(0, 0);
    EXPECT_EQ(platform->drillerState, 0);  // three tiles are left
}

// The drilling ends at the release after the fourth tile is out, not before.
TEST_F(Drill, DrillingEndsAtTheReleaseAfterTheLastTile) {
    pressOn(platform->driller);
    for (std::size_t t = 0; t < 4; ++t) drillMoves(t, 50);
    for (const ZelImage* tile : platform->brokenTile) EXPECT_EQ(tile->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_EQ(platform->drillerState, 1);
    EXPECT_TRUE(playTimes("put on the cement.mp3").empty());

    driver->advanceTo(1.0);
    driver->release(0, 0);
    EXPECT_EQ(platform->drillerState, 2);
    EXPECT_TRUE(platform->completionParticle->isActive());
    EXPECT_EQ(playTimes("Sound Particle.ogg"), std::vector<std::string>{at(1.0)});
    EXPECT_EQ(playTimes("put on the cement.mp3"), std::vector<std::string>{at(1.0)});
    EXPECT_EQ(driver->audio().effectState(effectId("driller.mp3")), engine::SoundState::Stopped);

    // The driller is done with: it is not taken up again.
    driver->step();
    const long buttons = timesPlayed("Button.ogg");
    pressOn(platform->driller);
    driver->move(300, 300);
    EXPECT_EQ(timesPlayed("Button.ogg"), buttons);
    EXPECT_FALSE(platform->movingDriller->isVisible());
    EXPECT_EQ(platform->drillerState, 2);
}

// The bit is a 20 x 20 square whose lower left corner is the middle of the
// held driller's lower edge; it meets a tile when the boxes touch.
TEST_F(Drill, BitMeetsATileWhenTheBoxesTouch) {
    art = {{"Move_Driller_1.png", 40, 100}, {"platform_tile_01.png", 100, 60}};
    struct Case {
        const char* what;
        engine::Vec2 bitFromTileCorner;  // the bit's lower left corner from the tile box's lower left
        bool hits;
    };
    // Tile box 100 x 60; the bit 20 x 20.
    const Case cases[] = {
        {"touching the left edge", {-20, 30}, true},  {"short of the left edge", {-20.5f, 30}, false},
        {"touching the right edge", {100, 30}, true}, {"past the right edge", {100.5f, 30}, false},
        {"touching the top", {50, 60}, true},         {"above the top", {50, 60.5f}, false},
        {"touching the bottom", {50, -20}, true},     {"below the bottom", {50, -20.5f}, false},
        {"inside", {40, 20}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        startPlatform();
        const engine::Rect tile = worldBox(platform->brokenTile[0]);
        ASSERT_EQ(tile.size.width, 100);
        const engine::Vec2 finger = fingerForBitAt(tile.origin + c.bitFromTileCorner);
        pressOn(platform->driller);
        driver->move(finger.x, finger.y);
        EXPECT_EQ(platform->brokenTile[0]->getOpacity(), c.hits ? 250 : 255);
        EXPECT_EQ(platform->drillParticle->isActive(), c.hits);
    }
}

}  // namespace
