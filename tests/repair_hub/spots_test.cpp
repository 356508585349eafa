// The spots: which one a touch hits, what a hit does, the one-second wait
// before the activity opens, and leaving during that wait.
#include "tests/repair_hub/HubFixture.h"

namespace {

using hub_test::HubFixture;

// Spot art of distinct sizes, so each box follows its own image.
const std::vector<test::ArtSize> kSpotArt = {
    {"Complete_MAIN_Small_Bulb_6.png", 40, 80},  // x 634.673..674.673, y 620..700
    {"Full Oven.png", 120, 90},                  // x 405..525, y 631..721
    {"Table_part_1.png", 100, 60},               // x 770..870, y 108..168
    {"Broken_Tiles.png", 90, 40},                // x 296..386, y 441..481
    {"0 Opacity Off-Freeze.png", 140, 300},      // x 881..1021, y 302..602
};

constexpr engine::Vec2 kInsideStove{125, 460};

struct SpotCase {
    const char* name;
    ZelImage* (MainRepairingView::*sprite)() const;  // null: the stove's box
    int flag;
    int code;
    const char* activity;
};

const SpotCase kSpots[] = {
    {"bulb", &MainRepairingView::fetchBulbSprite, 3, 4, "BulbRepairingView"},
    {"stove", nullptr, 4, 5, "StoveRepairingView"},
    {"oven", &MainRepairingView::fetchOvenSprite, 5, 6, "OvenRepairingView"},
    {"table and chairs", &MainRepairingView::fetchTableSpot, 6, 7, "TableChairRepairingView"},
    {"platform", &MainRepairingView::fetchBrokenTilesSprite, 7, 8, "PlatformRepairingView"},
    {"fridge", &MainRepairingView::fetchFridgeHotspot, 1, 2, "FreezerCleaningView"},
};

class HubSpots : public HubFixture {
protected:
    void SetUp() override {
        art = kSpotArt;
        fresh();
    }
    MainRepairingView* hub() { return driver->layer<MainRepairingView>(); }
    bool sparkleTimerOn() { return hub()->isScheduled(&MainRepairingView::RandomParticle); }
    void tapSpot(const SpotCase& c) {
        if (c.sprite == nullptr)
            tapAt(kInsideStove);
        else
            tapNode((hub()->*c.sprite)());
    }
};

TEST_F(HubSpots, EachSpotOpensItsActivityOneSecondAfterTheHit) {
    for (const SpotCase& c : kSpots) {
        SCOPED_TRACE(c.name);
        fresh();
        startHub();
        driver->advanceTo(0.3);
        tapSpot(c);
        EXPECT_EQ(hub()->fetchActivityCode(), c.code);
        EXPECT_EQ(played(), std::vector<std::string>{"Level Changing.mp3"});
        EXPECT_FALSE(sparkleTimerOn());
        driver->advanceTo(1.29);
        EXPECT_EQ(driver->sceneName(), "MainRepairingView");
        driver->advanceTo(3.0);
        EXPECT_EQ(laterSceneLines(),
                  std::vector<std::string>{std::string("1.310 scene MainRepairingView -> ") + c.activity});
        EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), 0);
    }
}

TEST_F(HubSpots, FinishedSpotAnswersNothing) {
    for (const SpotCase& c : kSpots) {
        SCOPED_TRACE(c.name);
        freshWithFlags({c.flag});
        startHub();
        tapSpot(c);
        EXPECT_EQ(hub()->fetchActivityCode(), 0);
        EXPECT_TRUE(played().empty());
        EXPECT_TRUE(sparkleTimerOn());
        driver->advance(2.0);
        EXPECT_TRUE(laterSceneLines().empty());
    }
    // With all six finished, no spot does anything.
    freshWithFlags({1, 3, 4, 5, 6, 7});
    startHub();
    for (const SpotCase& c : kSpots) tapSpot(c);
    driver->advance(2.0);
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(laterSceneLines().empty());
}

TEST_F(HubSpots, TouchOnNoSpotChangesNothing) {
    startHub();
    for (engine::Vec2 p : {engine::Vec2(20, 20), engine::Vec2(600, 400), engine::Vec2(1000, 740)}) tapAt(p);
    // Dirt is not a spot: the floor dust has neither spot nor sparkle.
    tapNode(sprite("MAIN_Dust_1.png"));
    EXPECT_EQ(hub()->fetchActivityCode(), 0);
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(sparkleTimerOn());
    // Run by hand with no code stored, the scene change does nothing.
    hub()->MoveToReparingView();
    driver->advance(2.0);
    EXPECT_TRUE(laterSceneLines().empty());
}

// The stove's fixed box leaves its edges out; sprite boxes take theirs in.
TEST_F(HubSpots, BoxEdges) {
    struct Case {
        engine::Vec2 p;
        int code;
    };
    const Case cases[] = {
        // stove: 50 < x < 200, 441 < y < 480
        {{50, 460}, 0},
        {{50.5f, 460}, 5},
        {{200, 460}, 0},
        {{199.5f, 460}, 5},
        {{125, 441}, 0},
        {{125, 441.5f}, 5},
        {{125, 480}, 0},
        {{125, 479.5f}, 5},
        // oven: x 405..525, y 631..721, edges in
        {{405, 631}, 6},
        {{525, 721}, 6},
        {{405, 721}, 6},
        {{525, 631}, 6},
        {{404.5f, 676}, 0},
        {{525.5f, 676}, 0},
        {{465, 630.5f}, 0},
        {{465, 721.5f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.p.x << ", " << c.p.y << ")");
        fresh();
        startHub();
        tapAt(c.p);
        EXPECT_EQ(hub()->fetchActivityCode(), c.code);
        EXPECT_EQ(timesPlayed("Level Changing.mp3"), c.code == 0 ? 0 : 1);
    }
}

// Every spot covers one point: the first unfinished one in test order wins.
TEST_F(HubSpots, OverlappingSpotsGoInTestOrder) {
    // Each spot's box reaches over the point in the stove's box.
    art = {{"Complete_MAIN_Small_Bulb_6.png", 1100, 440},
           {"Full Oven.png", 700, 440},
           {"Table_part_1.png", 1400, 680},
           {"Broken_Tiles.png", 440, 20},
           {"0 Opacity Off-Freeze.png", 1660, 40}};
    struct Case {
        std::vector<int> finished;
        int code;
    };
    const Case cases[] = {
        {{}, 4},                  // bulb
        {{3}, 5},                 // stove
        {{3, 4}, 6},              // oven
        {{3, 4, 5}, 7},           // table and chairs
        {{3, 4, 5, 6}, 8},        // platform
        {{3, 4, 5, 6, 7}, 2},     // fridge
        {{3, 4, 5, 6, 7, 1}, 0},  // nothing left
        {{4, 5, 6, 7, 1}, 4},     // the bulb alone left still wins
        {{3, 5, 6, 7, 1}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "expect code " << c.code);
        freshWithFlags(c.finished);
        startHub();
        tapAt(kInsideStove);
        EXPECT_EQ(hub()->fetchActivityCode(), c.code);
    }
}

// A second hit in the wait picks the activity; the wait still ends one
// second after the first hit.
TEST_F(HubSpots, SecondHitDuringTheWaitChangesOnlyTheActivity) {
    startHub();
    driver->advanceTo(0.2);
    tapNode(hub()->fetchOvenSprite());
    driver->advanceTo(0.7);
    tapNode(hub()->fetchFridgeHotspot());
    EXPECT_EQ(hub()->fetchActivityCode(), 2);
    EXPECT_EQ(played(), (std::vector<std::string>{"Level Changing.mp3", "Level Changing.mp3"}));
    driver->advanceTo(3.0);
    EXPECT_EQ(laterSceneLines(), std::vector<std::string>{"1.210 scene MainRepairingView -> FreezerCleaningView"});
}

TEST_F(HubSpots, SecondTouchOnAFinishedSpotOrNothingKeepsTheFirstChoice) {
    isCompleteStage[1] = 1;  // the fridge is done
    startHub();
    driver->advanceTo(0.2);
    tapAt(kInsideStove);
    driver->advanceTo(0.5);
    tapNode(hub()->fetchFridgeHotspot());
    tapAt({20, 20});
    EXPECT_EQ(hub()->fetchActivityCode(), 5);
    EXPECT_EQ(timesPlayed("Level Changing.mp3"), 1);
    driver->advanceTo(3.0);
    EXPECT_EQ(laterSceneLines(), std::vector<std::string>{"1.210 scene MainRepairingView -> StoveRepairingView"});
}

// The menu button in the wait leaves for the family selection, and the
// activity chosen before it never opens.
TEST_F(HubSpots, MenuButtonDuringTheWaitCancelsTheActivity) {
    for (double after : {0.0, 0.5, 0.99}) {
        SCOPED_TRACE(testing::Message() << "menu " << after << " s after the hit");
        fresh();
        startHub();
        driver->advanceTo(0.2);
        tapNode(hub()->fetchOvenSprite());
        driver->advanceTo(0.2 + after);
        MainRepairingView* leaving = hub();
        driver->tap(70, 650);
        // Cancelled by the hub itself, not only by the fade freezing it.
        EXPECT_FALSE(leaving->isScheduled(&MainRepairingView::MoveToReparingView));
        const std::string at = engine::EventLog::formatTime(driver->now() + driver->frameLength());
        driver->advance(3.0);
        EXPECT_EQ(
            laterSceneLines(),
            std::vector<std::string>{at + " scene MainRepairingView -> LevelSelectionView via TransitionFade 0.100"});
        EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
        EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), 1);
    }
}

}  // namespace
