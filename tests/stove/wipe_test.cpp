// The stove's opening and its towel: the two opening voices, the towel's
// slide in, the patches' opacity steps, where the wipe probe lies, the rub
// loop of each towel touch, and what a release does with dust left or none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stove/StoveFixture.h"

namespace {

using stove_test::StoveFixture;

class StoveOpening : public StoveFixture {};

TEST_F(StoveOpening, SpeaksTwiceAndSlidesTheTowelIn) {
    open();
    EXPECT_EQ(linesWith("oh there is something wrong with gas stove.mp3").size(), 1u);
    driver->advanceTo(2.29);
    EXPECT_TRUE(linesWith("wipe off the gas stove properly.ogg").empty());
    driver->advanceTo(2.3);
    ASSERT_EQ(linesWith("wipe off the gas stove properly.ogg").size(), 1u);
    EXPECT_EQ(linesWith("wipe off the gas stove properly.ogg")[0].substr(0, 5), "2.300");

    driver->advanceTo(2.49);
    EXPECT_NE(nodes().towel->getPosition(), engine::Vec2(888, 190));
    driver->advanceTo(2.5);
    EXPECT_EQ(nodes().towel->getPosition(), engine::Vec2(888, 190));
    EXPECT_EQ(nodes().towelHintHand->getPosition(), engine::Vec2(910, 203));

    // Everything of the later tasks waits unseen.
    EXPECT_FALSE(nodes().hintHand->isVisible());
    EXPECT_FALSE(nodes().mainPipe->isVisible());
    EXPECT_FALSE(nodes().pinLayer->isVisible());
    EXPECT_FALSE(nodes().pipeLayer->isVisible());
    for (const ZelImage* speck : nodes().holeSpecks) EXPECT_FALSE(speck->isVisible());
    EXPECT_EQ(nodes().burnerSpecks[2]->getOpacity(), 0);
    EXPECT_EQ(nodes().burnerSpecks[0]->getOpacity(), 255);
}

class StoveWipe : public StoveFixture {
protected:
    void SetUp() override {
        StoveFixture::SetUp();
        open();
        waitForTowel();
    }
    std::vector<int> opacities() const {
        std::vector<int> out;
        for (const ZelImage* patch : nodes().stoveDust) out.push_back(patch->getOpacity());
        return out;
    }
};

TEST_F(StoveWipe, EachHitTakesAHundredOffOnePatchAndNothingEverRises) {
    takeTowel();
    std::vector<int> seen;
    for (int k = 0; k < 5; ++k) {
        stroke(1);
        seen.push_back(nodes().stoveDust[1]->getOpacity());
    }
    // 55 goes to 0, not below; a clean patch stays clean.
    EXPECT_EQ(seen, (std::vector<int>{155, 55, 0, 0, 0}));
    EXPECT_EQ(opacities(), (std::vector<int>{255, 0, 255, 255, 255}));
    release(finger());
    // The next touch goes on where this one stopped.
    wait(0.5);
    takeTowel();
    stroke(1);
    stroke(3, 2);
    EXPECT_EQ(opacities(), (std::vector<int>{255, 0, 255, 55, 255}));
}

TEST_F(StoveWipe, TheProbeIsASquareUpAndRightOfTheTowelsCentre) {
    // The probe: 20 x 20 with its lower-left corner on the towel's centre,
    // which the finger holds. Edges that touch count.
    const engine::Rect patch = worldBox(nodes().stoveDust[2]);
    const float midY = patch.getMidY();
    struct Case {
        const char* name;
        engine::Vec2 towelCentre;
        bool hits;
    };
    const Case cases[] = {
        {"probe ends on the left edge", {patch.getMinX() - 20, midY}, true},
        {"probe ends just short of it", {patch.getMinX() - 20.5f, midY}, false},
        {"probe starts on the right edge", {patch.getMaxX(), midY}, true},
        {"probe starts just past it", {patch.getMaxX() + 0.5f, midY}, false},
        {"probe ends on the bottom edge", {patch.getMidX(), patch.getMinY() - 20}, true},
        {"probe just below", {patch.getMidX(), patch.getMinY() - 20.5f}, false},
        {"probe starts on the top edge", {patch.getMidX(), patch.getMaxY()}, true},
        {"probe just above", {patch.getMidX(), patch.getMaxY() + 0.5f}, false},
        // The towel's own picture overlapping is not enough.
        {"towel over it, probe beside", {patch.getMinX() - 40, midY}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        open();
        waitForTowel();
        takeTowel();
        move(c.towelCentre);
        ASSERT_EQ(nodes().towel->getPosition(), c.towelCentre);
        EXPECT_EQ(nodes().stoveDust[2]->getOpacity(), c.hits ? 155 : 255);
        release(c.towelCentre);
    }
}

TEST_F(StoveWipe, EveryTowelTouchHasItsOwnRubLoopSilentUntilItMoves) {
    takeTowel();
    const unsigned first = stove->fetchRubSoundId();
    const std::string id = "id=" + std::to_string(first);
    EXPECT_EQ(linesWith("sound play \"cloth rub.mp3\" " + id + " loop").size(), 1u);
    EXPECT_EQ(linesWith("sound pause " + id).size(), 1u);
    EXPECT_TRUE(linesWith("sound resume " + id).empty());
    move({500, 600});  // over no patch
    EXPECT_EQ(linesWith("sound resume " + id).size(), 1u);
    release(finger());
    EXPECT_EQ(linesWith("sound stop " + id).size(), 1u);

    wait(0.5);
    takeTowel();
    EXPECT_NE(stove->fetchRubSoundId(), first);
    EXPECT_EQ(timesPlayed("cloth rub.mp3"), 2);
}

TEST_F(StoveWipe, ReleaseWithDustLeftSendsTheTowelBack) {
    takeTowel();
    for (std::size_t i = 0; i < 4; ++i) stroke(i, 3);
    stroke(4, 2);  // the last patch at 55
    const engine::Vec2 at = finger();
    release(at);
    EXPECT_EQ(step(), 0);
    wait(0.49);
    EXPECT_NE(nodes().towel->getPosition(), engine::Vec2(888, 190));
    wait(0.01);
    EXPECT_EQ(nodes().towel->getPosition(), engine::Vec2(888, 190));
    EXPECT_EQ(nodes().towelHintHand->getPosition(), engine::Vec2(910, 203));
    EXPECT_FALSE(nodes().hintHand->isVisible());

    // The towel is taken again where it rests; one hit finishes the patch.
    takeTowel();
    EXPECT_EQ(step(), 1);
    stroke(4);
    release(finger());
    EXPECT_EQ(step(), 2);
}

TEST_F(StoveWipe, ReleaseRightAfterTheLastPatchMovesOnWithoutTheBurst) {
    wipeAll();
    EXPECT_EQ(step(), 2);
    EXPECT_TRUE(nodes().hintHand->isVisible());
    EXPECT_FALSE(stove->fetchWipeRewardShown());
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), 0);
    // The towel and its hand rest a moment, then leave to the right.
    wait(0.5);
    EXPECT_EQ(nodes().towel->getPosition(), engine::Vec2(888, 190));
    wait(0.5);
    EXPECT_EQ(nodes().towel->getPosition(), engine::Vec2(1300, 190));
    EXPECT_EQ(nodes().towelHintHand->getPosition(), engine::Vec2(1300, 203));
}

TEST_F(StoveWipe, AStrokeOverACleanPatchOnceAllAreCleanEarnsOneBurst) {
    takeTowel();
    for (std::size_t i = 0; i < 5; ++i) stroke(i, 3);
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), 0);
    stroke(0);
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), 1);
    EXPECT_TRUE(stove->fetchWipeRewardShown());
    wait(0.05);
    EXPECT_GT(nodes().stageParticle->getParticleCount(), 0u);
    stroke(2, 3);
    release(finger());
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), 1);
    EXPECT_EQ(step(), 2);
}

TEST_F(StoveWipe, TouchesAwayFromTheTowelDoNothing) {
    const engine::Rect towel = worldBox(nodes().towel);
    press({towel.getMinX() - 1, towel.getMidY()});
    stroke(0, 3);
    release(finger());
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(nodes().stoveDust[0]->getOpacity(), 255);
    EXPECT_EQ(timesPlayed("cloth rub.mp3"), 0);
    EXPECT_EQ(nodes().towel->getPosition(), engine::Vec2(888, 190));
}

}  // namespace
