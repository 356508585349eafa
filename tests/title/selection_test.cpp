// The activity-family selection.
#include "app/HelloWorld.h"
#include "app/LevelSelectionView.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelButton.h"
#include "tests/title/GameFixture.h"

namespace {

using title_test::GameFixture;

// Covers the selection screen around one moment, 1.8 s after it starts, when the banner is
// requested and the family buttons begin to answer. Most tests run the screen directly and tap or
// press back on one side of that moment, then read the scene name, the sounds and the host calls.
// Others inspect what building the screen does to the shared globals isCompleteStage and
// I5_Height. The last goes through the real launch, since the inset differs between the first
// selection and a later one.
class Selection : public GameFixture {
protected:
    // Asks the driver anew at each call, because a test that leaves and returns gets a different
    // layer and an earlier pointer would be stale.
    LevelSelectionView* selection() { return driver->layer<LevelSelectionView>(); }
};

TEST_F(Selection, FamilyButtonsWaitForTheBannerRequest) {
    struct Case {
        const char* name;
        engine::Vec2 button;
        std::vector<double> taps;  // seconds after the selection starts
        const char* lands;
    };
    // The limit itself counts: a tap at 1.79 is ignored and one at 1.8 opens the family. In the
    // row with two taps the early one is neither remembered nor does it block the later one.
    const Case cases[] = {
        {"cooking at 1.0", {300, 300}, {1.0}, "LevelSelectionView"},
        {"cooking at 2.0", {300, 300}, {2.0}, "MainKitchen"},
        {"cooking at 1.79", {300, 300}, {1.79}, "LevelSelectionView"},
        {"cooking at 1.8", {300, 300}, {1.8}, "MainKitchen"},
        {"cooking at 1.0 then 2.0", {300, 300}, {1.0, 2.0}, "MainKitchen"},
        {"repairing at 1.0", {756, 300}, {1.0}, "LevelSelectionView"},
        {"repairing at 2.0", {756, 300}, {2.0}, "MainRepairingView"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        driver->runLayer<LevelSelectionView>();
        for (double t : c.taps) {
            driver->advanceTo(t);
            driver->tap(c.button.x, c.button.y);
        }
        driver->advance(0.05);
        EXPECT_EQ(driver->sceneName(), c.lands);
        const bool opened = std::string(c.lands) != "LevelSelectionView";
        EXPECT_EQ(timesPlayed("other button.mp3"), opened ? 1 : 0);
        EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), 0);
    }
}

TEST_F(Selection, BannerIsRequestedAt1_8s) {
    driver->runLayer<LevelSelectionView>();
    driver->advanceTo(1.79);
    EXPECT_EQ(timesCalled("AppActivity.adshow"), 0);
    driver->advanceTo(1.8);
    EXPECT_EQ(timesCalled("AppActivity.adshow"), 1);
    // Five more seconds show that the request is made once and not repeated.
    driver->advance(5);
    EXPECT_EQ(timesCalled("AppActivity.adshow"), 1);
}

TEST_F(Selection, HomeDuringTheBannerDelayShowsTheTitleHalfASecondLater) {
    driver->runLayer<LevelSelectionView>();
    driver->advanceTo(0.5);
    driver->tap(52, 580);
    EXPECT_EQ(played(), std::vector<std::string>{"selection .mp3"});
    EXPECT_FALSE(selection()->fetchHomeMenu()->isEnabled());
    // With the menu off this tap is lost; otherwise the sound count at the end would be 2.
    driver->tap(52, 580);  // the menu is off now
    driver->advanceTo(0.99);
    EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
    driver->advanceTo(1.01);
    EXPECT_EQ(driver->sceneName(), "HelloWorld");
    // Well past 1.8 s, when a request left over from the abandoned screen would have appeared.
    driver->advanceTo(3.0);
    EXPECT_EQ(timesCalled("AppActivity.adshow"), 0);  // the screen went before 1.8 s
    EXPECT_EQ(timesPlayed("selection .mp3"), 1);
}

TEST_F(Selection, BackKeyDuringTheBannerDelayShowsTheTitleAtOnce) {
    driver->runLayer<LevelSelectionView>();
    driver->advanceTo(0.5);
    driver->back();
    driver->step();
    EXPECT_EQ(driver->sceneName(), "HelloWorld");
    EXPECT_TRUE(played().empty());
    driver->advanceTo(3.0);
    EXPECT_EQ(timesCalled("AppActivity.adshow"), 0);
}

TEST_F(Selection, BuildClearsTheRepairFlagsAndTheEdgeInset) {
    // Both globals start with values other than 0, so that clearing them can be seen.
    isCompleteStage.fill(1);
    I5_Height = 44;
    driver->runLayer<LevelSelectionView>();
    for (int flag : isCompleteStage) EXPECT_EQ(flag, 0);
    EXPECT_EQ(I5_Height, 0);
    // The box stands at 960 plus the inset, here 960 + 44 = 1004. It must therefore be placed
    // before the build sets I5_Height to 0; the other way round it would stand at 960.
    EXPECT_EQ(selection()->fetchSecondBox()->getPositionX(), 1004.0f);
    EXPECT_EQ(engine::HeadlessDriver::worldPosition(selection()->fetchHomeItem()), engine::Vec2(52, 580));
    EXPECT_EQ(selection()->fetchHomeMenu()->getLocalZOrder(), 1000000);
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"AppActivity.showMore", "AppActivity.mainScreenFalse"}));
}

TEST_F(Selection, ShowsTheLowerSceneryFromTheFirstFrame) {
    driver->runLayer<LevelSelectionView>();
    EXPECT_EQ(selection()->fetchContainer()->getPosition(), engine::Vec2(0, 730));
    engine::MenuItemImage* cooking = selection()->fetchCookingItem();
    EXPECT_EQ(engine::HeadlessDriver::worldPosition(cooking), engine::Vec2(300, 300));
    EXPECT_EQ(cooking->getScaleX(), 0.4f);
    EXPECT_EQ(cooking->getScaleY(), 0.6f);
    EXPECT_EQ(engine::HeadlessDriver::worldPosition(selection()->fetchRepairingItem()), engine::Vec2(756, 300));
}

// Through the game: the first selection after launch still sees the
// launch's inset of 44, every later one 0.
TEST_F(Selection, SecondBoxAt1004OnTheFirstSelectionAnd960Later) {
    bootToTitle();
    tapNode(driver->layer<HelloWorld>()->fetchPlayImage());
    // From 0.51 s this reaches 11.01 s, the time at which the selection replaces the title.
    driver->advance(10.5);
    ASSERT_EQ(driver->sceneName(), "LevelSelectionView");
    EXPECT_EQ(selection()->fetchSecondBox()->getPositionX(), 1004.0f);

    // Passes the 1.8 s during which the family buttons do not answer.
    driver->advance(2.0);
    driver->tap(300, 300);
    driver->advance(0.5);
    ASSERT_EQ(driver->sceneName(), "MainKitchen");
    // Set by hand so that the return to the selection has a flag to clear.
    isCompleteStage[4] = 1;
    driver->tap(70, 650);
    driver->advance(0.5);
    ASSERT_EQ(driver->sceneName(), "LevelSelectionView");
    // The first selection has set the inset to 0, so this time the sum is 960 + 0.
    EXPECT_EQ(selection()->fetchSecondBox()->getPositionX(), 960.0f);
    EXPECT_EQ(isCompleteStage[4], 0);
}

}  // namespace
