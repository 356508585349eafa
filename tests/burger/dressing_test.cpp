// After Next: the sauce bottles, the shakers, the top bun, the pattern
// pop-up and the hint hand.
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/particle/ParticleSystem.h"
#include "tests/burger/BurgerFixture.h"

namespace {

using burger_test::BurgerFixture;
using burger_test::kOnBun;
using burger_test::kPourPoint;
using engine::Vec2;
using Sauce = BurgerView::Sauce;
using Shaker = BurgerView::Shaker;

// Plays the second half of the scene in its fixed order: two sauces, two seasonings, the top bun,
// a pattern from the pop-up, then the photo. Each test starts with three fillings on the bun and
// Next enabled but not yet pressed, so it presses Next itself or calls restart(), which does. A
// step opens only when the one before is complete, which is why the later tests replay the earlier
// steps through the fixture's helpers. Times are measured from the action that starts a sequence.
class BurgerDressing : public BurgerFixture {
protected:
    void SetUp() override {
        BurgerFixture::SetUp();
        startToNext();
    }
    // Three picks are the least that enable Next: the counter starts at 1 with the dish, two picks
    // take it to 3, and the third pick finds it at 3.
    void startToNext() {
        startBurger();
        cutBun();
        for (Filling f : {Filling::Cabbage, Filling::Tomato, Filling::Cheese}) dragPiece(f, kOnBun);
        // A failed ASSERT leaves only this function, so a test that came here through restart()
        // would still run on.
        ASSERT_TRUE(burger->fetchNextMenu()->isEnabled());
    }
    // Goes one step further than SetUp by pressing Next, so a loop that calls it must not press
    // Next again.
    void restart() {
        fresh();
        startToNext();
        pressNext();
    }
    engine::Sprite* hand() { return burger->fetchHintHand(); }
    Vec2 handAt() { return at(hand()); }
};

TEST_F(BurgerDressing, NextPutsTheDishAwayAndBringsTheSauceTray) {
    // Read before the tap, since the prompt and the tray are timed from it.
    const double t = driver->seconds();
    tapNode(burger->fetchNextItem());
    EXPECT_EQ(played().back(), "selection .mp3");
    EXPECT_FALSE(burger->fetchDish()->isVisible());
    EXPECT_EQ(burger->fetchDishState(), 2);
    EXPECT_FALSE(burger->fetchNextMenu()->isEnabled());
    EXPECT_EQ(burger->fetchNextItem()->getDisplayedOpacity(), 0);

    driver->advanceTo(t + 0.29);
    EXPECT_TRUE(timesOf("put some tomato sauce.mp3").empty());
    driver->advanceTo(t + 0.3);
    EXPECT_EQ(timesOf("put some tomato sauce.mp3").size(), 1u);
    driver->advanceTo(t + 1.0);
    EXPECT_EQ(at(burger->fetchTray()), Vec2(1019, 164));
    EXPECT_EQ(at(burger->fetchBottle(BurgerView::Tomato)), Vec2(893, 344));
    EXPECT_EQ(at(burger->fetchBottle(BurgerView::Chilli)), Vec2(948, 214));

    // The bowls and the swipe are done with.
    const long sounds = timesPlayed("Button.ogg");
    // This is the cabbage bowl's centre with the dish at rest, and the swipe below is 450 long,
    // which would have turned the dish by 450 / 5 = 90 degrees. With the dish state at 2 neither
    // has an effect.
    tapAt({516, 209});
    stroke({200, 250}, {{650, 250}});
    // A turn takes 1 s, so one started by mistake would show in the rotation by now.
    driver->advance(1.0);
    EXPECT_EQ(timesPlayed("Button.ogg"), sounds);
    EXPECT_EQ(burger->fetchDish()->getRotation(), 0);
}

// Either bottle first; the second pour brings the shakers.
TEST_F(BurgerDressing, SaucesInEitherOrder) {
    for (bool tomatoFirst : {true, false}) {
        SCOPED_TRACE(tomatoFirst ? "tomato first" : "chilli first");
        restart();
        const Sauce first = tomatoFirst ? BurgerView::Tomato : BurgerView::Chilli;
        const Sauce second = tomatoFirst ? BurgerView::Chilli : BurgerView::Tomato;
        pour(first);
        EXPECT_EQ(burger->fetchSauceState(first), 2);
        EXPECT_EQ(burger->fetchSauceState(second), 0);
        // A pour switches touch off for a while, so the second bottle can't be taken straight
        // away.
        driver->advance(1.5);
        pour(second);
        // The helper ends one 0.01 s step after the move that pours, so that step is taken off to
        // get the moment of pouring.
        const double t = driver->seconds() - 0.01;  // poured on the last move
        // The tomato's state also records that both sauces are done: it ends at 3 whichever bottle
        // came last, while the chilli stays at 2. Salt and pepper follow the same pattern.
        EXPECT_EQ(burger->fetchSauceState(BurgerView::Tomato), 3);
        EXPECT_EQ(burger->fetchSauceState(BurgerView::Chilli), 2);
        EXPECT_EQ(timesPlayed("ketchup bottle press.mp3"), 2);

        driver->advanceTo(t + 0.8);
        EXPECT_EQ(burger->fetchSauce(BurgerView::Tomato)->getScale(), 1);
        EXPECT_EQ(burger->fetchSauce(BurgerView::Chilli)->getScale(), 1);
        driver->advanceTo(t + 1.5);
        // At 1.5 s the tray is still in place, as its way down only begins now.
        EXPECT_EQ(at(burger->fetchTray()), Vec2(1019, 164));
        driver->advanceTo(t + 2.29);
        EXPECT_LT(at(burger->fetchTray()).y, 0) << "the sauce tray goes down from 1.5 s";
        EXPECT_EQ(at(burger->fetchShaker(BurgerView::Salt)), Vec2(1019, -200));
        EXPECT_TRUE(timesOf("add  some pepper and salt .mp3").empty());
        driver->advanceTo(t + 2.3);
        EXPECT_EQ(timesOf("add  some pepper and salt .mp3").size(), 1u);
        // The same tray sprite comes up again, now with the shakers at the places the bottles had,
        // (893, 344) and (948, 214). The bottles stay below the screen at y -200.
        driver->advanceTo(t + 3.3);
        EXPECT_EQ(at(burger->fetchTray()), Vec2(1019, 164));
        EXPECT_EQ(at(burger->fetchShaker(BurgerView::Salt)), Vec2(893, 344));
        EXPECT_EQ(at(burger->fetchShaker(BurgerView::Pepper)), Vec2(948, 214));
        EXPECT_EQ(at(burger->fetchBottle(BurgerView::Tomato)), Vec2(893, -200));
        EXPECT_EQ(at(burger->fetchBottle(BurgerView::Chilli)), Vec2(948, -200));
    }
}

TEST_F(BurgerDressing, PouringTipsTheBottleThenPutsItBack) {
    pressNext();
    engine::Sprite* bottle = burger->fetchBottle(BurgerView::Tomato);
    pour(BurgerView::Tomato);
    const double t = driver->seconds() - 0.01;  // poured on the last move
    // The bottle jumps to a fixed pouring spot, whatever point inside the window the finger had
    // reached.
    EXPECT_EQ(at(bottle), Vec2(655, 520));
    EXPECT_EQ(at(burger->fetchTaskParticle()), Vec2(561, 462));
    EXPECT_EQ(hand()->getPosition(), Vec2(10000, 10000));
    EXPECT_FALSE(burger->isTouchEnabled());
    driver->advanceTo(t + 0.3);
    EXPECT_EQ(bottle->getRotation(), -130);
    driver->advanceTo(t + 1.1);
    EXPECT_EQ(bottle->getRotation(), 0);
    driver->advanceTo(t + 1.4);
    EXPECT_EQ(at(bottle), Vec2(893, 344));
    // The bottle is back at 1.4 s; touch is checked at 2.0 s, when it must be on again.
    driver->advanceTo(t + 2.0);
    EXPECT_TRUE(burger->isTouchEnabled());
}

// A bottle let go outside the window glides off: the tomato to (815, 376),
// not to its tray place; the chilli back to its own. Either can be taken again.
TEST_F(BurgerDressing, ABottleLetGoGoesBackAndCanBeTakenAgain) {
    struct Case {
        Sauce sauce;
        Vec2 handFrom;
        Vec2 lands;
    };
    const Case cases[] = {{BurgerView::Tomato, {330, 474}, {815, 376}}, {BurgerView::Chilli, {330, 494}, {948, 214}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sauce == BurgerView::Tomato ? "tomato" : "chilli");
        // The pour at the end of a case is final, so the next bottle needs a new scene.
        restart();
        engine::Sprite* bottle = burger->fetchBottle(c.sauce);
        driver->press(at(bottle).x, at(bottle).y);
        EXPECT_EQ(burger->fetchSauceState(c.sauce), 1);
        EXPECT_EQ(handAt(), c.handFrom);
        EXPECT_EQ(hand()->getRotation(), 180);
        EXPECT_EQ(hand()->getLocalZOrder(), 1000000);
        driver->step();
        driver->move(400, 300);
        EXPECT_EQ(at(bottle), Vec2(400, 300));
        EXPECT_EQ(bottle->getLocalZOrder(), 10000);
        driver->step();
        driver->release(400, 300);
        EXPECT_EQ(burger->fetchSauceState(c.sauce), 0);
        // After a release the hand is parked at y 100000, while a pour parks it at y 10000, so the
        // two checks use different points.
        EXPECT_EQ(hand()->getPosition(), Vec2(10000, 100000));
        driver->advance(0.3);
        EXPECT_EQ(at(bottle), c.lands);
        // The tomato is now at (815, 376), so this pour also shows that it can be picked up away
        // from its tray place.
        pour(c.sauce);
        EXPECT_EQ(burger->fetchSauceState(c.sauce), 2);
    }
}

// The grains show only while they shake; either shaker first; the second
// sprinkle opens the top bun and starts the hint hand 2 s later.
TEST_F(BurgerDressing, SeasoningInEitherOrder) {
    for (bool saltFirst : {true, false}) {
        SCOPED_TRACE(saltFirst ? "salt first" : "pepper first");
        restart();
        pourBoth();
        const Shaker first = saltFirst ? BurgerView::Salt : BurgerView::Pepper;
        const Shaker second = saltFirst ? BurgerView::Pepper : BurgerView::Salt;
        engine::Sprite* grains = burger->fetchGrains(first);
        EXPECT_FALSE(grains->isVisible());
        sprinkle(first);
        const double t = driver->seconds() - 0.01;
        EXPECT_EQ(burger->fetchShakerState(first), 2);
        EXPECT_EQ(played().back(), "salt and pepper sprinkle.mp3");
        EXPECT_TRUE(grains->isVisible());
        // The grains are made visible at scale 0 and then grow, so visibility alone doesn't mean
        // there is anything to see yet.
        EXPECT_EQ(grains->getScale(), 0);
        driver->advanceTo(t + 0.3);
        EXPECT_EQ(grains->getScale(), 1);
        driver->advanceTo(t + 1.49);
        EXPECT_TRUE(grains->isVisible());
        driver->advanceTo(t + 1.5);
        EXPECT_FALSE(grains->isVisible());
        driver->advanceTo(t + 2.1);
        EXPECT_EQ(at(burger->fetchShaker(first)), saltFirst ? Vec2(893, 344) : Vec2(948, 214));
        // Salt reaches 2 by its own sprinkle and 3 once both are done. With pepper first it is
        // still untouched here, at 0.
        EXPECT_EQ(burger->fetchShakerState(BurgerView::Salt), saltFirst ? 2 : 0);

        sprinkle(second);
        const double u = driver->seconds() - 0.01;
        EXPECT_EQ(burger->fetchShakerState(BurgerView::Salt), 3);
        EXPECT_EQ(burger->fetchShakerState(BurgerView::Pepper), 2);
        // The swing has already run for a step, so x is a little past 321 and needs a tolerance; y
        // doesn't change.
        EXPECT_NEAR(handAt().x, 321, 0.2) << "swinging from 321 to 331";
        EXPECT_EQ(handAt().y, 464);
        EXPECT_EQ(hand()->getRotation(), 0);
        // The hand waits in place at scale 0, swinging unseen until it is shown at 2.0 s.
        driver->advanceTo(u + 1.99);
        EXPECT_EQ(hand()->getScale(), 0);
        driver->advanceTo(u + 2.0);
        EXPECT_EQ(hand()->getScale(), 1);
        // The shakers start down at 2.5 s and take 1 s.
        driver->advanceTo(u + 3.5);
        EXPECT_EQ(at(burger->fetchShaker(BurgerView::Salt)), Vec2(893, -200));
        EXPECT_EQ(at(burger->fetchShaker(BurgerView::Pepper)), Vec2(948, -200));
    }
}

// 0.5 s after the shakers start to leave, a second, faster swing joins the
// hand's running one.
TEST_F(BurgerDressing, HandGetsASecondSwingAfterTheShakersLeave) {
    pressNext();
    pourBoth();
    sprinkle(BurgerView::Salt);
    // The first shaker is back in its place 2.1 s after its sprinkle, so 2.2 s leaves it settled
    // before the second one is taken.
    driver->advance(2.2);
    sprinkle(BurgerView::Pepper);
    const double u = driver->seconds() - 0.01;
    driver->advanceTo(u + 2.99);
    // Only the first swing is running now. The count of 2 below shows that the second is added
    // without stopping it.
    EXPECT_EQ(hand()->getNumberOfRunningActions(), 1u);
    driver->advanceTo(u + 3.0);
    EXPECT_EQ(hand()->getNumberOfRunningActions(), 2u);
}

TEST_F(BurgerDressing, TopBunWaitsForBothSeasoningsAndGlidesBackWhenLetGo) {
    pressNext();
    pourBoth();
    engine::Sprite* bun = burger->fetchTopBun();
    ASSERT_EQ(at(bun), Vec2(167, 467));
    sprinkle(BurgerView::Salt);
    driver->advance(2.2);
    const long sounds = timesPlayed("Button.ogg");
    // One seasoning isn't enough: the tap neither takes the bun nor makes a sound.
    tapNode(bun);
    EXPECT_EQ(burger->fetchTopBunState(), 0);
    EXPECT_EQ(timesPlayed("Button.ogg"), sounds);

    sprinkle(BurgerView::Pepper);
    driver->advance(2.2);
    driver->press(at(bun).x, at(bun).y);
    EXPECT_EQ(burger->fetchTopBunState(), 1);
    EXPECT_EQ(bun->getLocalZOrder(), 10000);
    // Taking the bun moves the hint from beside the bun to (801, 531).
    EXPECT_EQ(handAt(), Vec2(801, 531));
    driver->step();
    driver->move(700, 300);
    EXPECT_EQ(at(bun), Vec2(700, 300));
    driver->step();
    driver->release(700, 300);
    EXPECT_EQ(burger->fetchTopBunState(), 0);
    EXPECT_EQ(handAt(), Vec2(321, 464)) << "the hint starts again";
    driver->advance(0.2);
    // The bun glides to (164, 458), not quite the (167, 467) where it stood after the cut.
    EXPECT_EQ(at(bun), Vec2(164, 458));
}

// The second seasoning's hint grows only after 2 s; a bun taken before
// that still shows the hand swinging by the bun's place.
TEST_F(BurgerDressing, BunTakenBeforeTheHintGrowsShowsTheHand) {
    pressNext();
    pourBoth();
    sprinkle(BurgerView::Salt);
    driver->advance(2.2);
    sprinkle(BurgerView::Pepper);
    // Only 0.5 s of the 2 s wait has passed, so the hand is still at scale 0 when the bun is
    // taken.
    driver->advance(0.5);
    engine::Sprite* bun = burger->fetchTopBun();
    driver->press(at(bun).x, at(bun).y);
    ASSERT_EQ(burger->fetchTopBunState(), 1);
    driver->advance(0.1);
    EXPECT_EQ(hand()->getScale(), 1);
    EXPECT_EQ(hand()->getOpacity(), 255);
    // The hand is in mid-swing, so the check allows a distance instead of asking for an exact
    // point.
    EXPECT_LT(handAt().distance({801, 531}), 21.0f);
}

TEST_F(BurgerDressing, TopBunPlacedOpensThePopUp) {
    pressNext();
    pourBoth();
    sprinkleBoth();
    engine::Sprite* bun = burger->fetchTopBun();
    // The second point places the bun, which then snaps to (547, 492) and doesn't stay at the
    // finger's (550, 480).
    stroke(at(bun), {{350, 480}, {550, 480}});
    const double t = driver->seconds() - 0.01;
    EXPECT_EQ(burger->fetchTopBunState(), 2);
    EXPECT_EQ(at(bun), Vec2(547, 492));
    EXPECT_EQ(played().back(), "mayonnaise pop menu.mp3");
    EXPECT_EQ(at(burger->fetchTaskParticle()), Vec2(547, 492));
    driver->advanceTo(t + 0.3);
    // The plate slides 1000 to the left, from x 161 to x -839, which clears the screen for the
    // pop-up.
    EXPECT_EQ(at(burger->fetchPlate()), Vec2(161 - 1000, 461));
    EXPECT_NEAR(bun->getScale(), 0.8f, 1e-4);
    driver->advanceTo(t + 0.5);
    EXPECT_EQ(timesOf("oh lets decorate with cheesy sauce.ogg").size(), 1u);
    driver->advanceTo(t + 0.59);
    EXPECT_EQ(burger->fetchPopUpState(), 0);
    driver->advanceTo(t + 0.6);
    EXPECT_EQ(burger->fetchPopUpState(), 1);
    driver->advanceTo(t + 0.9);
    EXPECT_EQ(burger->fetchPopUpPanel()->getScale(), 1);
    // The thumbs start to grow only after the panel has reached full size at 0.9 s, and all are
    // full size by 1.4 s.
    EXPECT_EQ(burger->fetchThumb(1)->getScale(), 0);
    driver->advanceTo(t + 1.4);
    for (int n = 1; n <= BurgerView::kPatternCount; ++n) EXPECT_EQ(burger->fetchThumb(n)->getScale(), 1);
}

// The thumb tapped is the pattern drawn; the rest stay at scale 0.
TEST_F(BurgerDressing, EachThumbDrawsItsPattern) {
    // Thumbs are numbered from 1, so thumb n is at index n - 1. The table must hold at least
    // kPatternCount centres.
    const Vec2 thumbs[] = {{303, 520}, {717, 520}, {534, 365}, {303, 248}, {717, 248}};
    for (int n = 1; n <= BurgerView::kPatternCount; ++n) {
        SCOPED_TRACE(n);
        restart();
        makeUpToThePopUpAfterNext();
        ASSERT_EQ(at(burger->fetchThumb(n)), thumbs[n - 1]);
        tapAt(thumbs[n - 1]);
        const double t = driver->seconds();
        EXPECT_EQ(burger->fetchPopUpState(), 2);
        // Kept in a local so that both iterators below come from the same vector.
        const std::vector<std::string> sounds = played();
        EXPECT_EQ(std::vector<std::string>(sounds.end() - 2, sounds.end()),
                  (std::vector<std::string>{"Button.ogg", "mayonnaise slection.mp3"}));
        driver->advanceTo(t + 0.5);
        EXPECT_EQ(burger->fetchPopUpPanel()->getScale(), 0);
        for (int k = 1; k <= BurgerView::kPatternCount; ++k) EXPECT_EQ(burger->fetchThumb(k)->getScale(), 0);
        driver->advanceTo(t + 1.0);
        for (int k = 1; k <= BurgerView::kPatternCount; ++k) {
            EXPECT_EQ(burger->fetchPattern(k)->getScale(), k == n ? 1 : 0);
            // The chosen pattern makes one full turn as it grows, and the rotation stays at 360
            // instead of going back to 0.
            EXPECT_EQ(burger->fetchPattern(k)->getRotation(), k == n ? 360 : 0);
        }
    }
}

TEST_F(BurgerDressing, PopUpIgnoresTapsOutsideTheThumbsAndASecondChoice) {
    pressNext();
    makeUpToThePopUpAfterNext();
    tapAt({534, 600});
    tapAt({100, 100});
    EXPECT_EQ(burger->fetchPopUpState(), 1);
    EXPECT_EQ(timesPlayed("mayonnaise slection.mp3"), 0);

    tapAt({303, 520});
    // This is the centre of thumb 5. The choice of thumb 1 has already moved the pop-up state on
    // from 1, so the tap is ignored.
    tapAt({717, 248});
    driver->advance(1.0);
    EXPECT_EQ(timesPlayed("mayonnaise slection.mp3"), 1);
    EXPECT_EQ(burger->fetchPattern(1)->getScale(), 1);
    EXPECT_EQ(burger->fetchPattern(5)->getScale(), 0);
}

class BurgerOverlappingThumbs : public BurgerDressing {
protected:
    void SetUp() override {
        // Thumb 1 spans x 103..503, y 370..670; thumb 3 x 334..734, y 215..515.
        art = {{"Burger_popup_thumb1.png", 400, 300}, {"Burger_popup_thumb3.png", 400, 300}};
        // The art must be set before this call, because the base SetUp builds the scene that uses
        // it.
        BurgerDressing::SetUp();
    }
};

TEST_F(BurgerOverlappingThumbs, TheFirstThumbInOrderWins) {
    pressNext();
    makeUpToThePopUpAfterNext();
    // The two thumbs share x 334..503, y 370..515, and this point lies inside that area.
    tapAt({420, 440});
    driver->advance(1.0);
    EXPECT_EQ(burger->fetchPattern(1)->getScale(), 1);
    EXPECT_EQ(burger->fetchPattern(3)->getScale(), 0);
}

// The end of the road: the prompt, the effects stop, the photo and the eating scene.
TEST_F(BurgerDressing, AChoiceEndsTheSceneWithThePhoto) {
    pressNext();
    makeUpToThePopUpAfterNext();
    tapAt({534, 365});
    // No step is taken off here: the choice falls on the time read after the tap, and the exact
    // match at 0.9 s depends on that.
    const double t = driver->seconds();
    // Log lines begin with their time, so the expected time is formatted as the log does it and
    // compared with the start of the line.
    const std::string at09 = engine::EventLog::formatTime(engine::secondsToMicros(t + 0.9));
    driver->advanceTo(t + 1.4);
    EXPECT_EQ(linesWith("sound stop all").back().substr(0, at09.size()), at09);
    EXPECT_EQ(played().back(), "perfect.ogg");
    // The photo must not be written at 1.4 s. It is written at 1.5 s with this scene still
    // running, and the eating scene takes over one step later.
    EXPECT_TRUE(linesWith("file write Burger.png").empty());
    driver->advanceTo(t + 1.5);
    EXPECT_EQ(linesWith("file write Burger.png").size(), 1u);
    EXPECT_EQ(driver->sceneName(), "BurgerView");
    driver->advanceTo(t + 1.51);
    EXPECT_EQ(driver->sceneName(), "EatingView");
    // Leaving for the eating scene keeps the value that starting the burger gave it.
    EXPECT_EQ(IsMaking, 1);
}

}  // namespace
