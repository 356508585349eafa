// Each vegetable cut from its first cut to its last by the knife, with the
// knife, probe and target at several sizes: the sound and the picture of
// every cut, and how the pieces lie at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cutting/CuttingFixture.h"

namespace {

using cutting_test::CuttingFixture;
using engine::Vec2;

struct Vegetable {
    const char* name;
    int item;
    int slot;
    const char* sound;
    std::vector<std::string> wholeImages;   // the whole vegetable's picture after each cut, up to the turn
    std::vector<std::string> turnedImages;  // then the turned vegetable's
    std::vector<Vec2> pieceEnds;            // strips, slices or rings that stay in view, by index
    std::vector<float> cubeColumns;         // x of each row of five cubes
};

std::vector<std::string> frames(const std::string& stem, int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(stem + (i < 10 ? "0" : "") + std::to_string(i) + ".png");
    return out;
}

const std::vector<Vegetable>& vegetables() {
    static const std::vector<Vegetable> table = {
        {"tomato", 6, cutting_test::Tomato, "tomato chop.mp3", frames("cutting_tomato_", 2, 6),
         frames("cutting_tomato_", 9, 11), {}, {833, 673, 553}},
        {"carrot", 3, cutting_test::Carrot, "carrot cut.mp3", frames("cutting_Carrot_", 2, 2),
         frames("cutting_Carrot_", 4, 13),
         {{905, 393}, {850, 393}, {795, 393}, {740, 393}, {685, 393}, {630, 393}, {575, 393}, {530, 393},
          {480, 393}, {420, 393}},
         {}},
        {"capsicum", 2, cutting_test::Capsicum, "tomato chop.mp3", frames("capsicum_cutting_", 2, 6), {},
         {{853, 375}, {803, 375}, {753, 375}, {703, 375}, {653, 375}, {600, 375}}, {}},
        {"aubergine", 1, cutting_test::Aubergine, "aubergine cut.mp3", frames("began_", 2, 8), frames("began_", 11, 13),
         {}, {833, 673, 581}},
        {"meat", 4, cutting_test::Meat, "tomato chop.mp3", frames("cutting_meat_", 2, 8), {},
         {{802, 590}, {802, 530}, {802, 500}, {802, 470}, {802, 440}, {802, 410}, {802, 380}}, {}},
        {"onion", 5, cutting_test::Onion, "onion chop.mp3", frames("cutting_onion_", 2, 6),
         frames("cutting_onion_", 9, 11), {}, {833, 673, 553}},
    };
    return table;
}

// Knife, probe and target as the art may come: placeholders, a long knife
// with a small probe and a tall target, and a small probe on a small target.
const std::vector<std::vector<test::ArtSize>> kArtSets = {
    {},
    {{"pasta_Knif.png", 300, 60}, {"dummyIntersect.png", 20, 20}, {"DryerIntersect.png", 30, 140}},
    {{"pasta_Knif.png", 120, 40}, {"dummyIntersect.png", 6, 6}, {"DryerIntersect.png", 6, 6}},
};

class Cuts : public CuttingFixture {};

TEST_F(Cuts, EveryVegetableFromItsFirstCutToItsArrangement) {
    for (std::size_t set = 0; set < kArtSets.size(); ++set) {
        for (const Vegetable& v : vegetables()) {
            SCOPED_TRACE(std::string(v.name) + ", art set " + std::to_string(set));
            art = kArtSets[set];
            fresh();
            CuttingVegetable* board = pushBoard(v.item, 0);
            ASSERT_NE(board, nullptr);
            ASSERT_EQ(board->fetchTurnState(v.slot), CuttingVegetable::Active);
            driver->step();  // the knife shows

            const std::size_t cuts = v.wholeImages.size() + v.turnedImages.size();
            for (std::size_t k = 0; k < cuts; ++k) {
                SCOPED_TRACE("cut " + std::to_string(k));
                std::size_t mark = played().size();
                placeKnife(board);
                ASSERT_EQ(board->fetchKnifeState(v.slot), CuttingVegetable::Placed);
                EXPECT_EQ(playedSince(mark), std::vector<std::string>{"Button.ogg"});
                EXPECT_FALSE(board->fetchCutGuide()->isVisible()) << "the guide goes while the knife is on the line";

                mark = played().size();
                tapNode(board->fetchKnife());
                const bool last = k + 1 == cuts;
                std::vector<std::string> expected{v.sound};
                if (last) expected.push_back("Sound Particle.ogg");
                EXPECT_EQ(playedSince(mark), expected);
                EXPECT_EQ(board->fetchCutCount(v.slot), static_cast<int>(k + 1));
                if (k < v.wholeImages.size())
                    EXPECT_EQ(imageOf(board->wholeOf(v.slot)), v.wholeImages[k]);
                else
                    EXPECT_EQ(imageOf(board->turnedOf(v.slot)), v.turnedImages[k - v.wholeImages.size()]);
                // A child's pause between cuts: the turns take up to 2.2 s.
                driver->advance(last ? 0.6 : 0.8);
            }
            EXPECT_EQ(board->fetchTurnState(v.slot), CuttingVegetable::Done);
            EXPECT_EQ(board->fetchStageParticle()->getPosition(), Vec2(512, 384));

            // The arrangement, while the board is still there (the scene goes 1 s after the last cut).
            const auto pieces = board->piecesOf(v.slot);
            if (!v.pieceEnds.empty()) {
                ASSERT_EQ(pieces.size(), v.pieceEnds.size());
                for (std::size_t i = 0; i < pieces.size(); ++i) {
                    EXPECT_EQ(pieces[i]->getPosition(), v.pieceEnds[i]) << "piece " << i;
                    EXPECT_TRUE(pieces[i]->isVisible()) << "piece " << i;
                }
                EXPECT_FALSE(board->wholeOf(v.slot)->isVisible());
            } else {
                for (std::size_t i = 0; i < pieces.size(); ++i)
                    EXPECT_FALSE(pieces[i]->isVisible()) << "strip " << i << " gathered and gone";
            }
            const auto cubes = board->cubesOf(v.slot);
            ASSERT_EQ(cubes.size(), v.cubeColumns.size() * 5);
            const float cubeY[] = {583, 476, 363, 235, 120};
            for (std::size_t i = 0; i < cubes.size(); ++i)
                EXPECT_EQ(cubes[i]->getPosition(), Vec2(v.cubeColumns[i / 5], cubeY[i % 5])) << "cube " << i;
            // Nothing of the vegetable is left in view but its pieces.
            if (ZelImage* turned = board->turnedOf(v.slot); turned != nullptr && v.slot != cutting_test::Carrot) {
                const engine::Rect screen(0, 0, 1024, 768);
                EXPECT_TRUE(!turned->isVisible() || !screen.intersectsRect(worldBox(turned)));
            }
        }
    }
}

// The carrot's last cut takes the turned carrot off to the left and lays
// the knife aside; the cubes of each set lie turned by their table.
TEST_F(Cuts, TheCarrotLeavesAndTheCubesLieTurned) {
    CuttingVegetable* board = pushBoard(3, 0);
    driver->step();
    for (int k = 0; k < 11; ++k) {
        cutOnce(board);
        driver->advance(0.6);
    }
    EXPECT_EQ(board->turnedOf(cutting_test::Carrot)->getPosition(), Vec2(473 - 2000, 385));
    EXPECT_EQ(board->fetchKnife()->getPosition(), Vec2(154, 293));
    EXPECT_FALSE(board->wholeOf(cutting_test::Carrot)->isVisible());

    const float turns[15] = {0, 30, 70, 180, 270, 0, 30, 70, 180, 270, 0, 0, 0, 0, 0};
    for (int slot : {cutting_test::Tomato, cutting_test::Aubergine, cutting_test::Onion}) {
        const auto cubes = board->cubesOf(slot);
        for (std::size_t i = 0; i < cubes.size(); ++i) EXPECT_EQ(cubes[i]->getRotation(), turns[i]) << slot << " " << i;
    }
}

}  // namespace
