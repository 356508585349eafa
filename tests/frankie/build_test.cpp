// The frankie scene as it is built: the dish it hands on, its first two
// prompts, the dough's three taps, and its own settings-column animation.
#include "app/GameGlobals.h"
#include "kit/ZelButton.h"
#include "tests/frankie/FrankieFixture.h"

namespace {

using frankie_test::FrankieFixture;

// Plays the start of the frankie scene on a clock that the test moves by hand, and checks
// pictures, positions and sounds at exact moments. Each test calls startFrankie() first, then taps
// or calls the view, moves the driver's clock and reads the result. Times are read in milliseconds
// through ms() and nowMs() but handed to the driver in seconds. The first test also needs the
// global IsMaking still at 4, so nothing in the process may have started a frankie before it.
class FrankieBuild : public FrankieFixture {};

TEST_F(FrankieBuild, HandsTheFrankieToTheEatingSceneAndGreetsTheChild) {
    ASSERT_EQ(IsMaking, 4) << "a fresh process starts with the milkshake";
    startFrankie();
    EXPECT_EQ(IsMaking, 3);
    EXPECT_EQ(I5_Height, 0);
    EXPECT_EQ(ms(playedAt("lets make a frankie.ogg")), (std::vector<long>{0}));
    // Looking 10 ms before the due time and again on it pins the prompt to 2.00 s. The later five
    // seconds reach 7 s, so a repeat every 2 s would show as extra plays.
    driver->advanceTo(1.99);
    EXPECT_TRUE(playedAt("take some dough and make round .mp3").empty());
    driver->advanceTo(2.0);
    EXPECT_EQ(ms(playedAt("take some dough and make round .mp3")), (std::vector<long>{2000}));
    driver->advance(5);
    EXPECT_EQ(playedAt("take some dough and make round .mp3").size(), 1u) << "scheduled with no repeat";
    EXPECT_EQ(playedAt("lets make a frankie.ogg").size(), 1u);
}

TEST_F(FrankieBuild, ThreeDoughTapsFlattenItAndBringTheStrip) {
    startFrankie();
    // Read before any tap, because the first two hand positions are offsets from it (+20, then
    // +40), while the third is a fixed point.
    const engine::Vec2 handAtStart = n().hintHand->getPosition();
    struct Tap {
        const char* image;
        engine::Vec2 hand;
        int step;
    };
    const Tap taps[] = {
        {"roti_after_2.png", {handAtStart.x + 20, handAtStart.y}, 0},
        {"roti_after_3.png", {handAtStart.x + 40, handAtStart.y}, 0},
        {"roti_after_4.png", {202, 450}, 1},
    };
    // A tap beside the dough does nothing.
    tapAt({600, 244});
    EXPECT_EQ(imageOf(n().dough), "roti_after_1.png");
    EXPECT_EQ(s().doughTaps, 0);

    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.image);
        tapNode(n().dough);
        EXPECT_EQ(imageOf(n().dough), tap.image);
        EXPECT_EQ(n().hintHand->getPosition(), tap.hand);
        EXPECT_EQ(s().step, tap.step);
    }
    EXPECT_EQ(timesPlayed("selection .mp3"), 3);

    // The third tap: the strip and its backdrops come in, the hand waits unseen.
    EXPECT_TRUE(s().stripPhase);
    for (const engine::Sprite* panel : n().panels) EXPECT_TRUE(panel->isVisible());
    for (const engine::Sprite* runner : n().runners) EXPECT_TRUE(runner->isVisible());
    EXPECT_EQ(n().hintHand->getScale(), 0);
    EXPECT_EQ(n().hintHand->getRotation(), 70);
    EXPECT_EQ(n().strip->getPositionX(), 2000);
    // Taken before the ignored fourth tap, so the offsets below count from the third.
    const long tapped = nowMs();

    // A fourth tap changes nothing.
    tapNode(n().dough);
    EXPECT_EQ(imageOf(n().dough), "roti_after_4.png");
    EXPECT_EQ(timesPlayed("selection .mp3"), 3);

    driver->advance(1.0);
    EXPECT_EQ(n().strip->getPosition(), engine::Vec2(0, 0));
    // Dividing by 1000.0 keeps the milliseconds: with tapped at 5000 this gives 6.19 s, where an
    // integer division would give 6.
    driver->advanceTo((tapped + 1190) / 1000.0);
    EXPECT_EQ(n().hintHand->getScale(), 0);
    driver->advanceTo((tapped + 1200) / 1000.0);
    EXPECT_EQ(n().hintHand->getScale(), 1) << "the swipe hint starts 1.2 s after the third tap";
    driver->advance(2.0);
    EXPECT_NEAR(n().hintHand->getPositionX(), 956, 10) << "swiping across the strip";
    EXPECT_EQ(n().hintHand->getPositionY(), 450);
}

TEST_F(FrankieBuild, ItsOwnColumnAnimationOpensFromX75ToX60AndTakesThePhoto) {
    startFrankie();
    const std::vector<ZelButton*>& menus = view->fetchSettingMenus();
    // An ASSERT, since the indexing below would run past a shorter list.
    ASSERT_EQ(menus.size(), 4u);
    EXPECT_EQ(menus[0]->getPosition(), engine::Vec2(60, 470)) << "the Setting menu's column point";

    const long before = timesPlayed("selection .mp3");
    view->ButtonAnimation();
    EXPECT_EQ(timesPlayed("selection .mp3"), before + 1);
    EXPECT_EQ(timesPlayed("setting button.mp3"), 0);
    for (std::size_t k = 1; k < 4; ++k) EXPECT_EQ(menus[k]->getPosition(), engine::Vec2(75, 470));
    driver->advance(0.6);
    const float openY[] = {400, 310, 220};
    for (std::size_t k = 1; k < 4; ++k) EXPECT_EQ(menus[k]->getPosition(), engine::Vec2(60, openY[k - 1]));
    EXPECT_EQ(view->fetchSettingsOpen(), 1);

    // Open: the same sound, and a shake.
    view->ButtonAnimation();
    EXPECT_EQ(timesPlayed("selection .mp3"), before + 2);

    // Read after the second ButtonAnimation() call. The photo is due 3.0 s from here; counted from
    // the first call, 0.6 s earlier, it would already be written at the 2.99 check.
    const double called = driver->seconds();
    driver->advanceTo(called + 2.99);
    EXPECT_TRUE(linesWith("file write Frankie.png").empty());
    driver->advanceTo(called + 3.0);
    EXPECT_EQ(linesWith("file write Frankie.png").size(), 1u);
    driver->step();
    EXPECT_EQ(driver->sceneName(), "EatingView");
}

}  // namespace
