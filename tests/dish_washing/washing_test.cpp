// The wash: the basket shuts the door, the clock counts ten seconds with
// its exact texts (blanks kept), every touch is ignored meanwhile, and the
// door opens only after the tenth tick, onto the clean utensils.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/dish_washing/DishWashFixture.h"

namespace {

using dish_test::DishWashFixture;
using dish_test::kAll;
using dish_test::nameOf;
using dish_test::Utensil;

// These tests follow the step from 11 (all loaded) to 12 (door shut, clock running), 14 (tenth
// tick) and 15 (door open again). Times are measured from t, read right after shut(), and most
// checks come in pairs just before and at the moment of a change.
class Washing : public DishWashFixture {};

TEST_F(Washing, TheBasketShutsTheDoorOverTheDirtyUtensils) {
    DishWashingView* d = startDish();
    loadAll();
    driver->advance(0.5);
    // Only the basket shuts it (the utensils lie in its box).
    tapNode(d->fetchBackground());
    // Neither the background nor the closed door takes the tap, so the step stays at 11 and no
    // door sound plays.
    tapNode(d->fetchClosedDoor());
    EXPECT_EQ(d->fetchWashStep(), 11);
    EXPECT_TRUE(plays("dish washer close.ogg").empty());

    shut();
    // Taken before any time is advanced, so it is the very moment the door shut.
    const double t = driver->seconds();
    EXPECT_EQ(d->fetchWashStep(), 12);
    EXPECT_DOUBLE_EQ(playedAt("dish washer close.ogg"), t);
    EXPECT_TRUE(d->fetchClosedDoor()->isVisible());
    for (const engine::Node* n : {d->fetchOpenDoor(), d->fetchOpenInterior(), d->fetchBasket()})
        EXPECT_FALSE(n->isVisible());
    for (Utensil u : kAll) {
        SCOPED_TRACE(nameOf(u));
        // Utensils and dirt are hidden one by one along with the basket.
        EXPECT_FALSE(item(u)->isVisible());
        EXPECT_FALSE(dirt(u)->isVisible());
    }
    EXPECT_TRUE(d->fetchTimerPanel()->isVisible());
    EXPECT_TRUE(d->fetchClockLabel()->isVisible());
    EXPECT_EQ(d->fetchPointerHand()->getPosition(), engine::Vec2(10000, 10000));

    // The washing loop starts 0.3 s after the door shut, and runs on.
    driver->advanceTo(t + 0.29);
    EXPECT_TRUE(plays("dish washer.ogg").empty());
    driver->advanceTo(t + 0.3);
    const std::vector<std::string> loop = plays("dish washer.ogg");
    ASSERT_EQ(loop.size(), 1u);
    // The event line begins with its time, which stod reads, stopping at the first character that
    // is not part of a number.
    EXPECT_DOUBLE_EQ(std::stod(loop[0]), t + 0.3);
    EXPECT_NE(loop[0].find(" loop"), std::string::npos) << loop[0];
}

TEST_F(Washing, TheClockCountsTenSecondsInItsOwnTexts) {
    DishWashingView* d = startDish();
    loadAll();
    shut();
    const double t = driver->seconds();
    // Just before the first tick the label still shows its starting text, which is written
    // differently from those the ticks set.
    driver->advanceTo(t + 0.99);
    EXPECT_EQ(clockText(), "00:10   min");  // no blanks at its ends
    for (int tick = 1; tick <= 10; ++tick) {
        SCOPED_TRACE(tick);
        char expected[32];
        // One digit is enough, as 10 - tick runs from 9 to 0: tick 1 gives " 00:09   min " and
        // tick 10 gives " 00:00   min ".
        std::snprintf(expected, sizeof expected, " 00:0%d   min ", 10 - tick);
        const std::string before = clockText();
        // A hundredth of a second before the tick the old text must still stand, which pins every
        // tick to its whole second.
        driver->advanceTo(t + tick - 0.01);
        EXPECT_EQ(clockText(), before);
        EXPECT_EQ(d->fetchWashStep(), 12);
        driver->advanceTo(t + tick);
        EXPECT_EQ(clockText(), expected);
    }
    // The tenth tick moves the step on from 12 to 14, and it alone does, since the loop still
    // found 12 just before it.
    EXPECT_EQ(d->fetchWashStep(), 14);
    // The count ends one below the 0 on the label.
    EXPECT_EQ(d->fetchClockCount(), -1);
    // The pointer hand, parked since the door shut, comes back when the door may be opened.
    EXPECT_EQ(d->fetchPointerHand()->getPosition(), engine::Vec2(716, 191));

    // The clock stops there, and its label pulses.
    driver->advanceTo(t + 10.3);
    EXPECT_NEAR(d->fetchClockLabel()->getScale(), 0.8, 0.01);
    driver->advanceTo(t + 10.6);
    EXPECT_NEAR(d->fetchClockLabel()->getScale(), 1.0, 0.01);
    // Three more seconds would bring three more ticks if the clock were still running; the text
    // and the count show that it is not.
    driver->advanceTo(t + 13);
    EXPECT_EQ(clockText(), " 00:00   min ");
    EXPECT_EQ(d->fetchClockCount(), -1);
}

TEST_F(Washing, EveryTouchIsIgnoredUntilTheTenthTick) {
    DishWashingView* d = startDish();
    loadAll();
    shut();
    const double t = driver->seconds();
    const long clicks = timesPlayed("Button.ogg");

    // Goes through each kind of touch the game knows: the door, the basket, and a full pick, drag
    // and release of every utensil.
    auto tryEverything = [&] {
        openDoor();
        shut();
        for (Utensil u : kAll) {
            pick(u);
            driver->move(300, 400);
            driver->release(300, 400);
        }
    };
    driver->advanceTo(t + 5);
    tryEverything();
    // As late as possible before the tenth tick, to show that the block does not end early.
    driver->advanceTo(t + 9.99);
    tryEverything();
    EXPECT_EQ(d->fetchWashStep(), 12);
    EXPECT_EQ(timesPlayed("Button.ogg"), clicks);
    EXPECT_TRUE(d->fetchClosedDoor()->isVisible());

    driver->advanceTo(t + 10);
    // The same helper that did nothing before now opens the door, so the earlier taps were refused
    // and had not simply missed.
    openDoor();
    EXPECT_EQ(d->fetchWashStep(), 15);
}

TEST_F(Washing, TheDoorOpensOntoTheCleanUtensilsInTheBasket) {
    DishWashingView* d = startDish();
    reachWashed();
    // Marks the end of the log so far, so that the loop below collects just the sounds caused by
    // opening the door.
    const std::size_t before = driver->events().size();
    openDoor();
    const double t = driver->seconds();

    // The click, then every effect stopped (the loop and the click with
    // it), then the door's own sound.
    std::vector<std::string> sounds;
    const auto& events = driver->events().events();
    for (std::size_t i = before; i < events.size(); ++i)
        if (events[i].kind == "sound") sounds.push_back(events[i].detail);
    ASSERT_GE(sounds.size(), 3u);
    // rfind with position 0 can match only at the start of the string, so a result of 0 means that
    // the line begins with this text.
    EXPECT_EQ(sounds.front().rfind("play \"Button.ogg\"", 0), 0u) << sounds.front();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "stop all"), sounds.end());
    EXPECT_EQ(sounds.back().rfind("play \"dish washer open.ogg\"", 0), 0u) << sounds.back();
    // The order matters: if the stop came after the door's sound, it would silence that too and
    // nothing would be left sounding.
    EXPECT_EQ(driver->audio().soundingEffects().size(), 1u);  // the door alone

    EXPECT_FALSE(d->fetchClosedDoor()->isVisible());
    for (const engine::Node* n : {d->fetchOpenDoor(), d->fetchOpenInterior(), d->fetchBasket()})
        EXPECT_TRUE(n->isVisible());
    struct Spot {
        Utensil utensil;
        engine::Vec2 basket;
    };
    const Spot spots[] = {{Utensil::Spoon, {373, 156}},     {Utensil::SecondSpoon, {505, 155}},
                          {Utensil::Knife, {445, 160}},     {Utensil::GreenDish, {713, 160}},
                          {Utensil::WhiteDish, {644, 164}}};
    // These are the same basket places to which a short release returns a utensil during the
    // unloading.
    for (const Spot& s : spots) {
        SCOPED_TRACE(nameOf(s.utensil));
        EXPECT_TRUE(item(s.utensil)->isVisible());
        EXPECT_EQ(item(s.utensil)->getPosition(), s.basket);
        EXPECT_FALSE(dirt(s.utensil)->isVisible());  // clean for good
        EXPECT_TRUE(outline(s.utensil)->isVisible());
    }
    // The panel and the label are moved far away, so it is their position and not their visibility
    // that is checked.
    EXPECT_EQ(d->fetchTimerPanel()->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_EQ(d->fetchClockLabel()->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_EQ(d->fetchPointerHand()->getPosition(), engine::Vec2(10000, 10000));
    // The marker hand over the spoon, the first to come out.
    driver->advanceTo(t + 0.01);
    ZelImage* marker = d->fetchHintHand();
    EXPECT_EQ(marker->getPosition(), engine::Vec2(380, 150));
    EXPECT_FLOAT_EQ(marker->getScale(), 1);
    EXPECT_TRUE(marker->isVisible());
}

}  // namespace
