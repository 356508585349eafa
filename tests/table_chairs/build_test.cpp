// The activity as it opens: its furniture where the layout puts it, the two
// opening prompts, and the hint hand beside the loose table piece.
#include <array>

#include "tests/table_chairs/TableChairsFixture.h"

namespace {

using table_test::TableChairsFixture;

// Opens the activity through the shared fixture and describes it before a finger has touched
// anything. One test walks a table of nodes, comparing image, place, visibility and stacking, then
// checks the bursts, the menu button and the progress states. The other two move the driver's
// clock: one reads the sound log just before and at a due time, the other follows the hand through
// its swing.
class Opening : public TableChairsFixture {};

TEST_F(Opening, FurnitureStandsWhereTheLayoutPutsIt) {
    open();
    struct Placed {
        const char* name;
        const ZelImage* node;
        const char* image;
        engine::Vec2 at;
        bool shown;
    };
    // The rows stand in drawing order, which the loop checks, so a new node belongs at its place
    // in the stack rather than at the end of the list. The whole chair is the one row expected to
    // be hidden.
    const Placed placed[] = {
        {"background", view->fetchBackground(), "Table_I-pad_BG.png", {512, 384}, true},
        {"cracked table", view->fetchBrokenTable(), "Crek_Tebal.png", {766, 221}, true},
        {"table piece", view->fetchTablePiece(), "Crek_Tebal-2.png", {493, 277}, true},
        {"chair", view->fetchBrokenChair(), "chair_crek_Chair.png", {254, 241}, true},
        {"chair leg", view->fetchChairLeg(), "chir-leg.png", {200, 100}, true},
        {"whole chair", view->fetchWholeChair(), "Origional _chair.png", {352, 320}, false},
        {"bowl outline", view->fetchBowlOutline(), "Crek-Bawl_Dot_Dot.png", {730, 429}, true},
        {"bowl piece 1", piece(0), "Table_Bowl_01.png", {880, 331}, true},
        {"bowl piece 2", piece(1), "Bowl_02.png", {545, 397}, true},
        {"bowl piece 3", piece(2), "Bowl_03.png", {983, 365}, true},
        {"bowl piece 4", piece(3), "Bowl_04.png", {950, 448}, true},
        {"hint hand", view->fetchHintHand(), "Table_Hand.png", {374, 234}, true},
    };
    // Drawn in this order, all at z 0.
    const engine::Node* previous = nullptr;
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.name);
        // A fatal check, because the lines below dereference the node.
        ASSERT_NE(p.node, nullptr);
        EXPECT_EQ(imageOf(p.node), p.image);
        EXPECT_EQ(p.node->getPosition(), p.at);
        EXPECT_EQ(p.node->isVisible(), p.shown);
        EXPECT_EQ(p.node->getLocalZOrder(), 0);
        EXPECT_FLOAT_EQ(p.node->getScale(), 1);
        EXPECT_EQ(p.node->getParent(), view);
        // At equal z, arrival decides what covers what, so it must rise strictly from row to row.
        // The first row has no predecessor to compare with.
        if (previous != nullptr) {
            EXPECT_GT(p.node->getOrderOfArrival(), previous->getOrderOfArrival());
        }
        previous = p.node;
    }
    EXPECT_EQ(view->fetchHintHand()->getRotation(), 180);

    // The particles wait, silent, above everything.
    struct Burst {
        const engine::ParticleSystem* system;
        engine::Vec2 at;
    };
    // The place burst starts at the table's spot; fitting the chair leg later moves it to (286,
    // 101).
    const Burst bursts[] = {{view->fetchPlaceParticle(), {527, 349}}, {view->fetchCompletionParticle(), {512, 384}}};
    for (const Burst& b : bursts) {
        EXPECT_EQ(b.system->getPosition(), b.at);
        EXPECT_EQ(b.system->getLocalZOrder(), 1000);
        EXPECT_FALSE(b.system->isActive());
    }
    EXPECT_EQ(menuAt(), engine::Vec2(70, 650));
    EXPECT_EQ(view->fetchMenuButtonMenu()->getLocalZOrder(), 100);
    EXPECT_EQ(step(), View::kTableOffered);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(view->fetchBowlState(i), View::kAtHome);
    EXPECT_EQ(view->fetchLegState(), View::kAtHome);
    EXPECT_EQ(isCompleteStage, (std::array<int, 10>{}));
}

TEST_F(Opening, AsksWhatIsWrongThenPointsAtTheTable) {
    open();
    EXPECT_EQ(timesOf("oh whats wrong here.mp3"), std::vector<std::string>{"0.000"});
    // One 10 ms frame before the prompt is due, so a delay that is a frame short fails here.
    driver->advanceTo(1.49);
    EXPECT_TRUE(timesOf("oh the table is also broken.mp3").empty());
    driver->advanceTo(1.5);
    EXPECT_EQ(timesOf("oh the table is also broken.mp3"), std::vector<std::string>{"1.500"});
    driver->advanceTo(5);
    // Running on to 5 s shows that neither prompt repeats and no third one follows while the
    // player does nothing.
    EXPECT_EQ(played(), (std::vector<std::string>{"oh whats wrong here.mp3", "oh the table is also broken.mp3"}));
}

TEST_F(Opening, HintHandBobsBesideTheTablePiece) {
    open();
    wait(0.1);
    // The swing is 10 units along x, from 374 to 384, with y unchanged.
    const Sweep s = sweepHand();
    EXPECT_EQ(s.lo, engine::Vec2(374, 234));
    EXPECT_EQ(s.hi, engine::Vec2(384, 234));
}

}  // namespace
