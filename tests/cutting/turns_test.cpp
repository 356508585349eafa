// Whose turn it is: the two ids read when the board is built (bad and
// repeated ones included), the exchange of boards and the pop, and the
// knife's rules (what a touch on or off it does in each state).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "tests/cutting/CuttingFixture.h"

namespace {

using cutting_test::CuttingFixture;
using engine::Vec2;

class Turns : public CuttingFixture {
protected:
    // Cuts the active vegetable to its end; returns the time of the last cut.
    double cutAll(CuttingVegetable* board, int cuts) {
        for (int k = 0; k < cuts; ++k) {
            if (k > 0) driver->advance(0.1);
            cutOnce(board);
        }
        return driver->seconds();
    }
    std::vector<std::string> popLines() { return linesWith("CuttingVegetable -> Beneath pop"); }
    static std::string at(double t) {
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", t);
        return text;
    }
};

TEST_F(Turns, TheIdsDecideWhatIsCutAndABadOneNeverLeavesTheBoardStuck) {
    struct Case {
        const char* name;
        int first, second;
        int active;  // slot, or -1
        int queued;  // slot, or -1
        int cuts;    // of the one vegetable cut, for the single cases
    };
    const Case cases[] = {
        {"meat then onion", 4, 5, cutting_test::Meat, cutting_test::Onion, 0},
        {"tomato then carrot", 6, 3, cutting_test::Tomato, cutting_test::Carrot, 0},
        {"the same twice is cut once", 5, 5, cutting_test::Onion, -1, 8},
        {"a bad second is not queued", 4, 9, cutting_test::Meat, -1, 7},
        {"a bad first lets the second be cut at once", 0, 2, cutting_test::Capsicum, -1, 5},
        {"two bad ids", 7, 7, -1, -1, 0},
        {"nothing to cut", 0, -3, -1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        CuttingVegetable* board = pushBoard(c.first, c.second);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(sceneLines().back(), "0.010 scene Beneath -> CuttingVegetable push");
        for (int slot = 0; slot < 6; ++slot) {
            const int expected = slot == c.active   ? CuttingVegetable::Active
                                 : slot == c.queued ? CuttingVegetable::Queued
                                                    : CuttingVegetable::NotChosen;
            EXPECT_EQ(board->fetchTurnState(slot), expected) << "slot " << slot;
            EXPECT_EQ(board->fetchBoard(slot)->getPosition(), slot == c.active ? Vec2(0, 0) : Vec2(0, -1000))
                << "slot " << slot;
        }
        if (c.active < 0) {
            // With nothing to cut the scene goes on its first frame.
            driver->step();
            EXPECT_EQ(sceneLines().back(), "0.020 scene CuttingVegetable -> Beneath pop");
            EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
            continue;
        }
        driver->step();
        EXPECT_TRUE(board->fetchKnife()->isVisible());
        EXPECT_TRUE(board->fetchCutGuide()->isVisible());
        if (c.cuts == 0) continue;

        // One vegetable only: it is cut, and the scene pops a second later.
        const double last = cutAll(board, c.cuts);
        driver->advanceTo(last + 1.0);
        EXPECT_TRUE(popLines().empty());
        driver->advanceTo(last + 1.01);
        EXPECT_EQ(popLines(), std::vector<std::string>{at(last + 1.01) + " scene CuttingVegetable -> Beneath pop"});
        EXPECT_EQ(driver->sceneName(), "Beneath");
    }
}

TEST_F(Turns, TheFirstCutLineOfEachVegetable) {
    struct Case {
        int item;
        Vec2 target;
        Vec2 guideWhenBuilt;
    };
    const Case cases[] = {
        {6, {500, 391}, {500, 391}}, {3, {477, 443}, {477, 443}}, {2, {425, 332}, {425, 332}},
        {1, {691, 340}, {691, 340}}, {4, {624, 350}, {624, 350}}, {5, {464, 396}, {466, 396}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        fresh();
        driver->runScene(cutting_test::Beneath::scene());
        selectedCuttingItem = {c.item, 0};
        engine::Scene* scene = CuttingVegetable::scene();
        auto* board = dynamic_cast<CuttingVegetable*>(scene->getChildren().front());
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->fetchCutTarget()->getPosition(), c.target);
        EXPECT_EQ(board->fetchCutGuide()->getPosition(), c.guideWhenBuilt);
        EXPECT_FALSE(board->fetchCutGuide()->isVisible()) << "the guide shows once the board runs";
        ZelNavigation::pushView(scene);
        driver->step();
        EXPECT_TRUE(board->fetchCutGuide()->isVisible());
        EXPECT_TRUE(board->fetchKnife()->isVisible());
    }
}

// Meat first, onion second: the onion's knife is live at the exchange,
// its board comes a second later (as the meat's leaves), its guide a
// second after that; the scene pops one second after the onion's last cut.
TEST_F(Turns, TheExchangeAndThePopKeepTheirTimes) {
    CuttingVegetable* board = pushBoard(4, 5);
    driver->step();
    const double meatDone = cutAll(board, 7);
    EXPECT_EQ(board->fetchTurnState(cutting_test::Meat), CuttingVegetable::Done);
    EXPECT_EQ(board->fetchFinishedSlot(), cutting_test::Meat);

    driver->advanceTo(meatDone + 0.99);
    EXPECT_EQ(board->fetchTurnState(cutting_test::Onion), CuttingVegetable::Queued);
    driver->advanceTo(meatDone + 1.0);
    EXPECT_EQ(board->fetchTurnState(cutting_test::Onion), CuttingVegetable::Active);
    EXPECT_TRUE(board->fetchSecondStarted());
    EXPECT_EQ(board->fetchKnife()->getPosition(), Vec2(881, 339));
    EXPECT_TRUE(board->fetchKnife()->isVisible());
    EXPECT_EQ(board->fetchCutTarget()->getPosition(), Vec2(464, 396));
    EXPECT_EQ(board->fetchCutGuide()->getPosition(), Vec2(464, 396));
    EXPECT_EQ(board->fetchCutGuide()->getScaleY(), 1);
    EXPECT_FALSE(board->fetchCutGuide()->isVisible());

    // The onion can be picked up before its board is in view.
    tapNode(board->fetchKnife());
    EXPECT_EQ(board->fetchKnifeState(cutting_test::Onion), CuttingVegetable::Dragging);
    EXPECT_EQ(timesPlayed("Button.ogg"), 8);

    driver->advanceTo(meatDone + 1.99);
    EXPECT_EQ(board->fetchBoard(cutting_test::Meat)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(board->fetchBoard(cutting_test::Onion)->getPosition(), Vec2(0, -1000));
    driver->advanceTo(meatDone + 2.01);
    EXPECT_EQ(board->fetchBoard(cutting_test::Meat)->getPosition(), Vec2(0, 1000));
    EXPECT_EQ(board->fetchBoard(cutting_test::Onion)->getPosition(), Vec2(0, 0));
    driver->advanceTo(meatDone + 2.99);
    EXPECT_FALSE(board->fetchCutGuide()->isVisible());
    driver->advanceTo(meatDone + 3.01);
    EXPECT_TRUE(board->fetchCutGuide()->isVisible());

    // The knife is still held from the tap above: drag it on from anywhere.
    const Vec2 finger = fingerOnTarget(board);
    driver->drag(100, 100, finger.x, finger.y, 0.05);
    tapNode(board->fetchKnife());
    const double onionDone = cutAll(board, 7);
    EXPECT_EQ(board->fetchTurnState(cutting_test::Onion), CuttingVegetable::Done);
    EXPECT_EQ(timesPlayed("onion chop.mp3"), 8);
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), 2);
    driver->advanceTo(onionDone + 1.0);
    EXPECT_TRUE(popLines().empty());
    EXPECT_EQ(board->fetchTurnState(cutting_test::Onion), CuttingVegetable::Done);
    driver->advanceTo(onionDone + 1.01);
    EXPECT_EQ(popLines(), std::vector<std::string>{at(onionDone + 1.01) + " scene CuttingVegetable -> Beneath pop"});
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
}

TEST_F(Turns, NoKnifeIsPickedUpWhileNothingIsActive) {
    // Between the first vegetable's last cut and the exchange.
    CuttingVegetable* board = pushBoard(2, 6);
    driver->step();
    cutAll(board, 5);
    driver->advance(0.5);
    const long picks = timesPlayed("Button.ogg");
    tapNode(board->fetchKnife());
    placeKnife(board);
    EXPECT_EQ(timesPlayed("Button.ogg"), picks);
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(board->fetchKnifeState(slot), CuttingVegetable::Idle);

    // After the second vegetable, before the pop.
    driver->advance(0.6);
    cutAll(board, 8);
    driver->advance(0.5);
    tapNode(board->fetchKnife());
    EXPECT_EQ(board->fetchKnifeState(cutting_test::Tomato), CuttingVegetable::Idle);
    EXPECT_EQ(timesPlayed("Button.ogg"), picks + 8);

    // A board run on its own with nothing to cut stays (there is nothing to
    // pop back to) and takes no touch on its hidden knife.
    fresh();
    selectedCuttingItem = {0, 0};
    board = start<CuttingVegetable>();
    driver->advance(0.1);
    EXPECT_FALSE(board->fetchKnife()->isVisible());
    tapNode(board->fetchKnife());
    EXPECT_EQ(timesPlayed("Button.ogg"), 0);
    EXPECT_EQ(driver->sceneName(), "CuttingVegetable");
}

TEST_F(Turns, TouchesOffTheKnifeDoNothing) {
    CuttingVegetable* board = pushBoard(6, 0);
    driver->step();
    const engine::Rect box = worldBox(board->fetchKnife());
    const Vec2 beside{box.origin.x - 5, box.origin.y + box.size.height / 2};

    // Idle: no pick-up.
    tapAt(beside);
    EXPECT_EQ(board->fetchKnifeState(cutting_test::Tomato), CuttingVegetable::Idle);

    // Placed: a touch beginning off it neither cuts nor moves it.
    placeKnife(board);
    const Vec2 placed = board->fetchKnife()->getPosition();
    const engine::Rect placedBox = worldBox(board->fetchKnife());
    driver->drag(placedBox.origin.x - 5, placedBox.origin.y, 700, 600, 0.1);
    EXPECT_EQ(board->fetchKnifeState(cutting_test::Tomato), CuttingVegetable::Placed);
    EXPECT_EQ(board->fetchKnife()->getPosition(), placed);
    EXPECT_EQ(board->fetchCutCount(cutting_test::Tomato), 0);

    // A touch on its very edge cuts at touch-down; the rest of that drag leaves it be.
    driver->drag(placedBox.origin.x, placedBox.origin.y, 700, 600, 0.1);
    EXPECT_EQ(board->fetchCutCount(cutting_test::Tomato), 1);
    EXPECT_EQ(board->fetchKnife()->getPosition(), placed);
}

TEST_F(Turns, AHeldKnifeFollowsEveryLaterMoveAndTheMenuButtonStepsAside) {
    CuttingVegetable* board = pushBoard(4, 5);
    driver->step();
    engine::Menu* menu = board->fetchMenuButtonMenu();

    // Moves with nothing held leave the menu button where it is.
    driver->press(300, 600);
    driver->move(310, 600);
    EXPECT_EQ(menu->getPosition(), Vec2(70, 650));
    driver->release(310, 600);

    tapNode(board->fetchKnife());  // picked up and let go at once
    EXPECT_EQ(board->fetchKnifeState(cutting_test::Meat), CuttingVegetable::Dragging);
    driver->press(200, 600);
    driver->move(210, 610);
    EXPECT_EQ(board->fetchKnife()->getPosition(), Vec2(210, 610));
    EXPECT_EQ(board->fetchKnifeProbe()->getPosition(), Vec2(200, 660));
    EXPECT_EQ(menu->getPosition(), Vec2(100000000, 100000000));
    driver->release(210, 610);
    EXPECT_EQ(menu->getPosition(), Vec2(70, 650));
    EXPECT_EQ(board->fetchKnifeState(cutting_test::Meat), CuttingVegetable::Dragging);
}

// The probe, not the knife, meets the target: it hangs 10 left of the
// finger and 50 above it.
TEST_F(Turns, TheProbeBesideTheFingerMeetsTheTarget) {
    art = {{"dummyIntersect.png", 20, 20}, {"DryerIntersect.png", 20, 20}};
    fresh();
    CuttingVegetable* board = pushBoard(4, 0);
    driver->step();
    const Vec2 target = centreOf(board->fetchCutTarget());
    tapNode(board->fetchKnife());
    driver->press(target.x, target.y);
    driver->move(target.x, target.y);
    EXPECT_EQ(board->fetchKnifeState(cutting_test::Meat), CuttingVegetable::Dragging) << "the finger on the target";
    driver->move(target.x + 10 + 21, target.y - 50);
    EXPECT_EQ(board->fetchKnifeState(cutting_test::Meat), CuttingVegetable::Dragging) << "one unit too far";
    driver->move(target.x + 10 + 20, target.y - 50);
    EXPECT_EQ(board->fetchKnifeState(cutting_test::Meat), CuttingVegetable::Placed) << "edges touching";
    EXPECT_EQ(board->fetchKnife()->getPosition(), Vec2(653, 264));
    driver->move(500, 500);
    EXPECT_EQ(board->fetchKnife()->getPosition(), Vec2(653, 264)) << "the rest of the drag";
    driver->release(500, 500);
}

// Most vegetables show the next line as soon as the cut is made (it moved
// at the snap); the carrot's moves on the tap. The aubergine's first line
// stands apart from its target.
TEST_F(Turns, WhenTheNextCutLineMoves) {
    struct Case {
        int item;
        Vec2 guideAtSnap;
        Vec2 targetAtSnap;
        Vec2 guideAfterTap;
        Vec2 targetAfterTap;
    };
    const Case cases[] = {
        {6, {409, 391}, {409, 298}, {409, 391}, {409, 298}},
        {3, {477, 443}, {477, 443}, {792, 391}, {792, 391}},
        {1, {610, 391}, {662, 298}, {610, 391}, {662, 298}},
        {2, {370, 334}, {370, 334}, {370, 334}, {370, 334}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        fresh();
        CuttingVegetable* board = pushBoard(c.item, 0);
        driver->step();
        placeKnife(board);
        EXPECT_EQ(board->fetchCutGuide()->getPosition(), c.guideAtSnap);
        EXPECT_EQ(board->fetchCutTarget()->getPosition(), c.targetAtSnap);
        EXPECT_FALSE(board->fetchCutGuide()->isVisible());
        tapNode(board->fetchKnife());
        EXPECT_EQ(board->fetchCutGuide()->getPosition(), c.guideAfterTap);
        EXPECT_EQ(board->fetchCutTarget()->getPosition(), c.targetAfterTap);
        EXPECT_TRUE(board->fetchCutGuide()->isVisible());
    }
}

// The tomato's turn: the strips gather and vanish by 1.6 s as the turned
// tomato shows; the guide, stretched, comes back at 1.8 s on the new line.
TEST_F(Turns, TheTomatoTurns) {
    CuttingVegetable* board = pushBoard(6, 0);
    driver->step();
    for (int k = 0; k < 4; ++k) cutOnce(board);
    placeKnife(board);
    tapNode(board->fetchKnife());
    const double turn = driver->seconds();
    EXPECT_FALSE(board->wholeOf(cutting_test::Tomato)->isVisible());
    EXPECT_FALSE(board->fetchCutGuide()->isVisible());
    EXPECT_EQ(board->fetchCutTarget()->getPosition(), Vec2(514, 528));
    EXPECT_EQ(board->fetchCutGuide()->getScaleY(), 2);

    driver->advanceTo(turn + 1.59);
    EXPECT_TRUE(board->piecesOf(cutting_test::Tomato)[0]->isVisible());
    EXPECT_FALSE(board->turnedOf(cutting_test::Tomato)->isVisible());
    driver->advanceTo(turn + 1.61);
    for (ZelImage* strip : board->piecesOf(cutting_test::Tomato)) EXPECT_FALSE(strip->isVisible());
    EXPECT_TRUE(board->turnedOf(cutting_test::Tomato)->isVisible());
    driver->advanceTo(turn + 1.79);
    EXPECT_FALSE(board->fetchCutGuide()->isVisible());
    driver->advanceTo(turn + 1.81);
    EXPECT_TRUE(board->fetchCutGuide()->isVisible());
    EXPECT_EQ(board->fetchCutGuide()->getPosition(), Vec2(514, 400));

    // The next snap moves the guide's x only.
    placeKnife(board);
    EXPECT_EQ(board->fetchCutGuide()->getPosition(), Vec2(450, 400));
    EXPECT_EQ(board->fetchKnife()->getPosition(), Vec2(531, 344));
}

// The cube cuts made before the turned tomato has shown: it stays hidden
// when the last cut has taken it away.
TEST_F(Turns, CutsFasterThanTheTurnLeaveNoTurnedTomato) {
    CuttingVegetable* board = pushBoard(6, 3);  // the carrot next keeps the board up
    driver->step();
    for (int k = 0; k < 5; ++k) cutOnce(board);
    const double turn = driver->seconds();
    while (board->fetchCutCount(cutting_test::Tomato) < 8) cutOnce(board);
    ASSERT_LT(driver->seconds(), turn + 1.6);
    driver->advanceTo(turn + 2.5);
    EXPECT_FALSE(board->turnedOf(cutting_test::Tomato)->isVisible());
}

// A knife snapped while a turned or exchanged board still waits to show its
// line keeps the line hidden, on the next cut, until that cut is made.
TEST_F(Turns, ASnapBeforeTheLineShowsKeepsItHiddenOnTheNextCut) {
    CuttingVegetable* board = pushBoard(6, 0);
    driver->step();
    for (int k = 0; k < 4; ++k) cutOnce(board);
    placeKnife(board);
    tapNode(board->fetchKnife());
    const double turn = driver->seconds();
    driver->advanceTo(turn + 0.6);
    placeKnife(board);
    EXPECT_EQ(board->fetchCutGuide()->getPosition(), Vec2(450, 400));
    driver->advanceTo(turn + 2.5);
    EXPECT_FALSE(board->fetchCutGuide()->isVisible());
    EXPECT_EQ(board->fetchCutGuide()->getPosition(), Vec2(450, 400));
    tapNode(board->fetchKnife());
    EXPECT_TRUE(board->fetchCutGuide()->isVisible());
}

}  // namespace
