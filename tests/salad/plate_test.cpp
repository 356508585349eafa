// The plate: the lettuce leaves (always 4, 3, 2, 1), then the two bowls of
// pieces, each tappable only once it is enabled and only once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/salad/SaladFixture.h"

namespace {

using engine::Vec2;
using salad_test::SaladFixture;
using V = VegetableSaladView;

class Plate : public SaladFixture {
protected:
    void reachTheLettuce() {
        startSalad();
        chooseKinds(V::Meat, V::Onion);
        cutOnTheBoard();
        driver->advanceTo(returnedAt + 1.3);
    }
};

TEST_F(Plate, WhicheverLeafIsTouchedTheNextOfFourThreeTwoOneFlies) {
    reachTheLettuce();
    struct Step {
        int touched;  // leaf whose box is touched
        int flies;    // leaf that flies, or 0
    };
    const Step steps[] = {
        {1, 4},  // the first touch, on leaf 1, tosses leaf 4
        {4, 0},  // leaf 4 is on the plate now
        {2, 3}, {3, 0}, {2, 2}, {2, 0}, {4, 0}, {1, 1},
        {1, 0},  // all four on the plate
    };
    int count = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("touch leaf " + std::to_string(s.touched));
        const long sounds = timesPlayed("selection .mp3");
        tapNode(salad->fetchLeaf(s.touched));
        if (s.flies != 0) ++count;
        EXPECT_EQ(salad->fetchLettuceCount(), count);
        EXPECT_EQ(timesPlayed("selection .mp3"), sounds + (s.flies != 0 ? 1 : 0));
        if (s.flies != 0) {
            engine::Sprite* leaf = salad->fetchLeaf(s.flies);
            EXPECT_EQ(leaf->getLocalZOrder(), 5);
            EXPECT_EQ(leaf->getScale(), 1.2f);
        }
        driver->advance(0.5);
    }

    struct Landing {
        int leaf;
        Vec2 at;
        float rotation;
    };
    const Landing landings[] = {{4, {100, 287}, -90}, {3, {326, 390}, 0}, {2, {342, 148}, -180}, {1, {570, 287}, 90}};
    for (const Landing& l : landings) {
        EXPECT_EQ(salad->fetchLeaf(l.leaf)->getPosition(), l.at) << l.leaf;
        EXPECT_EQ(salad->fetchLeaf(l.leaf)->getRotation(), l.rotation) << l.leaf;
    }
    // Each toss set the small burst at its leaf; the last one's was leaf 1's.
    EXPECT_EQ(salad->fetchTaskParticle()->getPosition(), Vec2(570, 287));
}

TEST_F(Plate, TheBowlsComeAndGoAndEachEmptiesOnceWhenEnabled) {
    reachTheLettuce();
    const double fourth = tossLettuce();
    EXPECT_EQ(salad->fetchSaladStep(), 1);
    const long bursts = timesPlayed("Sound Particle.ogg");  // the board's two included

    // The lettuce bowl leaves from 0.5 s to 1.0 s; the first bowl comes from 1.3 s to 1.8 s.
    driver->advanceTo(fourth + 1.0);
    EXPECT_EQ(salad->fetchBowlBack()->getPosition(), Vec2(1300, 292));
    driver->advanceTo(fourth + 1.8);
    EXPECT_EQ(salad->fetchBowlBack()->getPosition(), Vec2(827, 345));
    const Vec2 firstBowl[] = {{740, 388}, {840, 388}, {930, 388}, {750, 356}, {788, 365},
                              {894, 364}, {761, 335}, {841, 333}, {804, 318}};
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(salad->fetchFirstPieces()[i]->getPosition(), firstBowl[i]) << i;

    // Not yet enabled.
    driver->advanceTo(fourth + 1.99);
    tapNode(salad->fetchBowlBack());
    EXPECT_EQ(timesPlayed("selection .mp3"), 4);
    driver->advanceTo(fourth + 2.0);
    EXPECT_EQ(salad->fetchSaladStep(), 2);
    tapNode(salad->fetchBowlBack());
    const double first = driver->seconds();
    EXPECT_EQ(timesPlayed("selection .mp3"), 5);
    EXPECT_EQ(salad->fetchBowlFront()->getLocalZOrder(), 7);
    tapNode(salad->fetchBowlBack());
    EXPECT_EQ(timesPlayed("selection .mp3"), 5) << "a bowl empties once";

    // Five pieces land on the plate, four leave in the bowl.
    driver->advanceTo(first + 2.0);
    const Vec2 tossed[] = {{338, 274}, {476, 378}, {469, 203}, {177, 179}, {195, 336}};  // pieces 4 to 8
    for (std::size_t i = 0; i < 9; ++i) {
        engine::Sprite* piece = salad->fetchFirstPieces()[i];
        if (i < 4) {
            EXPECT_EQ(piece->getPositionX(), 1300) << i;
        } else {
            EXPECT_EQ(piece->getPosition(), tossed[i - 4]) << i;
            EXPECT_EQ(piece->getLocalZOrder(), 6) << i;
        }
    }
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), bursts + 1);
    EXPECT_EQ(salad->fetchStageParticle()->getPosition(), Vec2(512, 384));

    // The second bowl is in by 2.6 s and can be tapped from 3.0 s.
    driver->advanceTo(first + 2.99);
    EXPECT_EQ(salad->fetchBowlBack()->getPosition(), Vec2(827, 345));
    tapNode(salad->fetchBowlBack());
    EXPECT_EQ(salad->fetchSaladStep(), 2);
    driver->advanceTo(first + 3.0);
    tapNode(salad->fetchBowlBack());
    const double second = driver->seconds();
    EXPECT_EQ(salad->fetchSaladStep(), 4);
    EXPECT_EQ(salad->fetchBowlFront()->getLocalZOrder(), 11);
    tapNode(salad->fetchBowlBack());
    EXPECT_EQ(timesPlayed("selection .mp3"), 6);

    // Six land, above the first bowl's; three leave.
    driver->advanceTo(second + 2.0);
    const Vec2 tossed2[] = {{433, 269}, {239, 274}, {320, 393}, {578, 299}, {346, 152}, {96, 290}};  // 3 to 8
    for (std::size_t i = 0; i < 9; ++i) {
        engine::Sprite* piece = salad->fetchSecondPieces()[i];
        if (i < 3) {
            EXPECT_EQ(piece->getPositionX(), 1300) << i;
        } else {
            EXPECT_EQ(piece->getPosition(), tossed2[i - 3]) << i;
            EXPECT_GT(piece->getLocalZOrder(), salad->fetchFirstPieces()[8]->getLocalZOrder()) << i;
        }
    }
    EXPECT_EQ(salad->fetchBowlBack()->getPositionX(), 1300);
    EXPECT_EQ(timesPlayed("add some olive oil.ogg"), 1);
    driver->advanceTo(second + 2.3);
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), bursts + 2);
}

}  // namespace
