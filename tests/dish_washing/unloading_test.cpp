// The unloading and the end: the fixed unload order, the landing when the
// boxes meet (touching edges count), a short release jumping back with the
// marker 20 lower, a landing that a release cannot undo, the marker that
// never swings or spins, and the end during the drag with its flag, burst
// and voice.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Random.h"
#include "tests/dish_washing/DishWashFixture.h"

namespace {

using dish_test::DishWashFixture;
using dish_test::kAll;
using dish_test::kUnloadOrder;
using dish_test::nameOf;
using dish_test::Utensil;

// The tests lean on one step count: 15 + 2k while utensil k waits in the basket, 16 + 2k while it
// is held, 17 + 2k once it has landed. With five utensils that runs from 15 to 25, and 25 is the
// end. Tests start the scene, run reachUnloading() to get to step 15, then pick, move and release.
class Unloading : public DishWashFixture {
protected:
    // The finger's point that puts the utensil's box just against the
    // right edge of its outline's box, `gap` beyond it.
    engine::Vec2 besideOutline(Utensil u, float gap) {
        // Half the item's width is added because a held item sits with its middle on the finger.
        // With an outline ending at x = 300 and an item 80 wide, gap 0 gives x = 340, so the
        // item's left edge lies exactly on 300; gap 0.5 gives 340.5 and leaves the boxes apart.
        // Just the item's size is used, so it makes no difference where the item is at the time of
        // the call.
        const engine::Rect o = worldBox(outline(u));
        const engine::Rect i = worldBox(item(u));
        return {o.getMaxX() + i.size.width / 2 + gap, o.getMidY()};
    }
};

TEST_F(Unloading, UtensilsComeOutOnlyInTheirOrder) {
    DishWashingView* d = startDish();
    reachUnloading();
    // The marker hand's x over each utensil still to come out.
    const int markerX[] = {380, 455, 490, 682, 800};
    // k indexes both the unload order and markerX, so the two lists must stay in the same order
    // and of the same length.
    for (std::size_t k = 0; k < kUnloadOrder.size(); ++k) {
        const Utensil next = kUnloadOrder[k];
        SCOPED_TRACE(nameOf(next));
        // The marker is read one step after the state changed, not at once.
        driver->step();
        expectAt(d->fetchHintHand(), {static_cast<float>(markerX[k]), 150});
        // Counting the clicks before the wrong taps shows that a refused utensil makes no sound,
        // and later that the right one adds exactly one.
        const long clicks = timesPlayed("Button.ogg");
        for (Utensil other : kAll) {
            // The others include both the utensils still waiting and those already out, so a
            // landed one is shown to refuse a second pick as well.
            if (other == next) continue;
            tapNode(item(other));
            EXPECT_EQ(d->fetchWashStep(), static_cast<int>(15 + 2 * k)) << nameOf(other);
        }
        EXPECT_EQ(timesPlayed("Button.ogg"), clicks);

        pick(next);
        EXPECT_EQ(d->fetchWashStep(), static_cast<int>(16 + 2 * k));
        EXPECT_EQ(timesPlayed("Button.ogg"), clicks + 1);
        // While a utensil is held the marker is parked far outside the scene.
        expectAt(d->fetchHintHand(), {10000, 10000});
        const engine::Vec2 to = centreOf(outline(next));
        // Putting the middle of the item on the middle of the outline surely makes the boxes meet,
        // so this move is what lands it.
        driver->move(to.x, to.y);
        driver->release(to.x, to.y);
        // For the last utensil 17 + 2 * 4 is 25, the end step, which is checked after the loop.
        if (k + 1 < kUnloadOrder.size()) {
            EXPECT_EQ(d->fetchWashStep(), static_cast<int>(17 + 2 * k));
        }
    }
    EXPECT_EQ(d->fetchWashStep(), 25);
}

TEST_F(Unloading, TheDishesComeOutInFrontAndTheWhiteOneCoversItsOutline) {
    DishWashingView* d = startDish();
    reachUnloading();
    // The first three in the order are the cutlery, which leaves the two dishes in the basket.
    for (std::size_t k = 0; k < 3; ++k) unload(kUnloadOrder[k]);
    for (Utensil u : {Utensil::Spoon, Utensil::Knife, Utensil::SecondSpoon}) {
        SCOPED_TRACE(nameOf(u));
        // The cutlery's outlines stay visible under the landed items, unlike the dish's outline
        // further down.
        EXPECT_TRUE(outline(u)->isVisible());
        EXPECT_EQ(item(u)->getPosition(), outline(u)->getPosition());
    }
    pick(Utensil::WhiteDish);
    EXPECT_EQ(item(Utensil::WhiteDish)->getLocalZOrder(), 1000);
    const engine::Vec2 to = centreOf(outline(Utensil::WhiteDish));
    driver->move(to.x, to.y);
    // Checked before the release, because the outline goes as soon as the dish lands.
    EXPECT_FALSE(outline(Utensil::WhiteDish)->isVisible());
    driver->release(to.x, to.y);
    pick(Utensil::GreenDish);
    // One above the white dish's 1000, so the dish taken out later has the higher z.
    EXPECT_EQ(item(Utensil::GreenDish)->getLocalZOrder(), 1001);
    // 24 is 16 + 2 * 4: the green dish is held and has not landed.
    EXPECT_EQ(d->fetchWashStep(), 24);
}

TEST_F(Unloading, AUtensilLandsWhenItsBoxMeetsItsOutlinesTouchingEdgesCount) {
    DishWashingView* d = startDish();
    reachUnloading();
    engine::Menu* menu = d->fetchMenuButtonMenu();
    // The last utensil is left out because its landing ends the scene; the test of the end covers
    // it.
    for (std::size_t k = 0; k + 1 < kUnloadOrder.size(); ++k) {
        const Utensil u = kUnloadOrder[k];
        SCOPED_TRACE(nameOf(u));
        pick(u);
        const engine::Vec2 near = besideOutline(u, 0.5f);
        driver->move(near.x, near.y);
        expectAt(item(u), near);  // follows the finger, not landed
        // The menu button's menu is parked out of reach during a drag, and the release below
        // brings it back.
        expectAt(menu, {100000000, 100000000});
        EXPECT_EQ(d->fetchWashStep(), static_cast<int>(16 + 2 * k));

        // Gap 0 makes the two edges equal, so this fails if the overlap test becomes a strict one.
        const engine::Vec2 touching = besideOutline(u, 0);
        driver->move(touching.x, touching.y);
        EXPECT_EQ(d->fetchWashStep(), static_cast<int>(17 + 2 * k));  // before any release
        expectAt(item(u), outline(u)->getPosition());
        // The rest of the drag and the release leave it there.
        driver->move(400, 300);
        driver->release(400, 300);
        expectAt(item(u), outline(u)->getPosition());
        expectAt(menu, {70, 650});
        EXPECT_EQ(d->fetchWashStep(), static_cast<int>(17 + 2 * k));
    }
}

TEST_F(Unloading, AShortReleaseJumpsBackWithTheMarker20Lower) {
    DishWashingView* d = startDish();
    reachUnloading();
    ZelImage* marker = d->fetchHintHand();
    struct Case {
        Utensil utensil;
        // Where the utensil lies in the basket, and so where a short release must put it back.
        engine::Vec2 basket;
        float markerX;
    };
    const Case cases[] = {
        {Utensil::Spoon, {373, 156}, 380},      {Utensil::Knife, {445, 160}, 455},
        {Utensil::SecondSpoon, {505, 155}, 490}, {Utensil::WhiteDish, {644, 164}, 682},
        {Utensil::GreenDish, {713, 160}, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.utensil));
        // The waiting step is noted before the pick, since picking raises it by one and a short
        // release has to undo exactly that.
        const int waiting = d->fetchWashStep();
        pick(c.utensil);
        // A point where none of the five boxes meets its outline; the test depends on that, as a
        // landing here would raise the step.
        driver->move(500, 400);
        driver->release(500, 400);
        EXPECT_EQ(d->fetchWashStep(), waiting);
        expectAt(item(c.utensil), c.basket);  // at once, no glide
        driver->step();
        // 130 is the usual 150 less 20. The x stays that of the utensil still waiting.
        expectAt(marker, {c.markerX, 130});
        EXPECT_FLOAT_EQ(marker->getScale(), 1);

        // The marker stands still and keeps its turn, however often it is placed.
        driver->advance(2.0);
        // Two seconds on, the place is unchanged, so the 20 is taken off once and does not add up
        // with time.
        expectAt(marker, {c.markerX, 130});
        EXPECT_FLOAT_EQ(marker->getRotation(), 50);

        // Unloading the green dish would end the scene, so the loop stops with it back in the
        // basket, at step 23.
        if (c.utensil == Utensil::GreenDish) break;
        unload(c.utensil);
        // One step for the pick and one for the landing.
        EXPECT_EQ(d->fetchWashStep(), waiting + 2);
        driver->step();
        EXPECT_FLOAT_EQ(marker->getPositionY(), 150);  // back up after a landing
        EXPECT_FLOAT_EQ(marker->getRotation(), 50);
    }
    EXPECT_EQ(d->fetchWashStep(), 23);
}

TEST_F(Unloading, TheEndComesDuringTheDragAndNothingActsAfter) {
    DishWashingView* d = startDish();
    reachUnloading();
    for (std::size_t k = 0; k + 1 < kUnloadOrder.size(); ++k) unload(kUnloadOrder[k]);
    EXPECT_EQ(isCompleteStage[9], 0);

    pick(Utensil::GreenDish);
    const engine::Vec2 to = centreOf(outline(Utensil::GreenDish));
    driver->move(to.x, to.y);
    // Read after the move and before any time is advanced, so the sounds compared with t must have
    // started within the move itself, with the finger still down.
    const double t = driver->seconds();
    EXPECT_EQ(d->fetchWashStep(), 25);
    EXPECT_EQ(isCompleteStage[9], 1);
    expectAt(item(Utensil::GreenDish), outline(Utensil::GreenDish)->getPosition());
    EXPECT_EQ(item(Utensil::GreenDish)->getLocalZOrder(), 1001);
    EXPECT_FALSE(outline(Utensil::GreenDish)->isVisible());
    // The scene shows the machine shut again, with the open door, its interior and the basket
    // gone.
    EXPECT_TRUE(d->fetchClosedDoor()->isVisible());
    for (const engine::Node* n : {d->fetchOpenDoor(), d->fetchOpenInterior(), d->fetchBasket()})
        EXPECT_FALSE(n->isVisible());
    EXPECT_TRUE(d->fetchCompletionParticle()->isActive());
    EXPECT_DOUBLE_EQ(playedAt("setting button.mp3"), t);  // the settings column's signal
    EXPECT_DOUBLE_EQ(playedAt("Sound Particle.ogg"), t);
    // The voice is drawn at random, so the sum is checked: one of the two plays, and not both.
    EXPECT_EQ(plays("good job.ogg").size() + plays("hey all the utensils are clean now.ogg").size(), 1u);

    // The release only brings the menu button back.
    driver->move(300, 300);
    expectAt(item(Utensil::GreenDish), outline(Utensil::GreenDish)->getPosition());
    driver->release(300, 300);
    expectAt(d->fetchMenuButtonMenu(), {70, 650});
    expectAt(item(Utensil::GreenDish), outline(Utensil::GreenDish)->getPosition());

    // The whole event log is counted, not just the clicks, so any logged sound or call caused by
    // the touches below makes the test fail.
    const std::size_t events = driver->events().size();
    driver->advance(1.0);
    openDoor();
    for (Utensil u : kAll) {
        pick(u);
        driver->move(500, 170);
        driver->release(500, 170);
    }
    driver->advance(1.0);
    EXPECT_EQ(driver->events().size(), events);  // not a sound more
    EXPECT_EQ(d->fetchWashStep(), 25);
    for (Utensil u : kAll) expectAt(item(u), outline(u)->getPosition());
}

TEST_F(Unloading, TheEndVoiceIsACoinOfTheRandomSource) {
    struct Case {
        std::uint32_t draw;
        const char* voice;
    };
    // Even draws give the first voice and odd draws the second. The two large values check that
    // the draw is taken as unsigned: 0xffffffff read as a signed -1 would leave a remainder of -1,
    // not 1, when divided by 2.
    const Case cases[] = {
        {0, "good job.ogg"},
        {1, "hey all the utensils are clean now.ogg"},
        {0xfffffffeu, "good job.ogg"},
        {0xffffffffu, "hey all the utensils are clean now.ogg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        // A new scene for every draw, since the end can be reached once per run and played() must
        // hold this run's sounds.
        fresh();
        startDish();
        reachUnloading();
        for (std::size_t k = 0; k + 1 < kUnloadOrder.size(); ++k) unload(kUnloadOrder[k]);
        // Scripted just before the last landing, so that nothing drawn earlier in the run can use
        // up the value.
        driver->random().script({c.draw});
        unload(Utensil::GreenDish);
        const std::vector<std::string> files = played();
        ASSERT_FALSE(files.empty());
        // The voice, then the particle's sound.
        ASSERT_GE(files.size(), 2u);
        // Counted from the back of the list, because the number of sounds before the end does not
        // matter here.
        EXPECT_EQ(files[files.size() - 2], c.voice);
        EXPECT_EQ(files.back(), "Sound Particle.ogg");
        EXPECT_EQ(dish()->fetchVoiceStep(), c.voice == std::string("good job.ogg") ? 3 : 4);
    }
}

TEST_F(Unloading, TheMenuButtonLeavesForTheSelectionWhichClearsTheFlag) {
    DishWashingView* d = startDish();
    reachUnloading();
    for (Utensil u : kUnloadOrder) unload(u);
    // Without this the final check for 0 could pass on a flag that had never been set.
    ASSERT_EQ(isCompleteStage[9], 1);
    tapNode(d->fetchMenuButton());
    // Time for the change of scene to happen before the scene's name is read.
    driver->advance(0.5);
    EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), 1);
    EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
    EXPECT_EQ(isCompleteStage[9], 0);
}

}  // namespace
