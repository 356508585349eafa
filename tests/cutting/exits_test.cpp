// Leaving the board early: the menu button (the one exit a child sees)
// and the settings items (at scale 0, so called as the scene's own code
// would). Every exit takes the scene that pushed the board with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/ZelButtonImage.h"
#include "tests/cutting/CuttingFixture.h"

namespace {

using cutting_test::Beneath;
using cutting_test::CuttingFixture;

class Exits : public CuttingFixture {
protected:
    static ZelButtonImage* item(CuttingVegetable* board, int tag) {
        for (ZelButtonImage* i : board->fetchSettingItems())
            if (i->getTag() == tag) return i;
        return nullptr;
    }
    static std::size_t sceneCount() { return engine::Director::getInstance()->getSceneCount(); }
};

// Round after round, the menu button while cutting leaves one scene on the
// stack, the family selection, and the scene beneath is released.
TEST_F(Exits, TheMenuButtonLeavesNoSceneBehind) {
    driver->runScene(Beneath::scene());
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        if (round > 0) {
            engine::Director::getInstance()->replaceScene(Beneath::scene());
            driver->step();
        }
        bool released = false;
        driver->layer<Beneath>()->released = &released;
        selectedCuttingItem = {6, 3};
        ZelNavigation::pushView(CuttingVegetable::scene());
        driver->step();
        CuttingVegetable* board = driver->layer<CuttingVegetable>();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(sceneCount(), 2u);
        driver->step();
        cutOnce(board);  // in the middle of cutting

        const std::size_t sounds = played().size();
        const double t = driver->seconds();
        tapNode(board->fetchMenuButton());
        EXPECT_EQ(playedSince(sounds), std::vector<std::string>{"other button.mp3"});
        driver->step();
        EXPECT_EQ(sceneLines().back(), engine::EventLog::formatTime(engine::secondsToMicros(t + 0.01)) +
                                           " scene CuttingVegetable -> LevelSelectionView via TransitionFade 0.100");
        EXPECT_EQ(sceneCount(), 1u);
        EXPECT_TRUE(released) << "the scene that pushed the board is let go";
        driver->advance(0.2);
        EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
        EXPECT_EQ(sceneCount(), 1u);
    }
    EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), 3);
}

TEST_F(Exits, EachSettingsItemActsAtOnceWithItsSound) {
    struct Case {
        const char* name;
        int tag;
        const char* sound;
        const char* lands;  // null: stays
        bool advertises;
    };
    const Case cases[] = {
        {"Setting", 1000, "selection .mp3", nullptr, false},
        {"Home", 1001, "setting button.mp3", "MainKitchen", false},
        {"Sound", 1002, "setting button.mp3", nullptr, false},
        {"Menu", 1003, "setting button.mp3", "LevelSelectionView", true},
    };
    bool released = false;  // outlives every driver of the loop
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        released = false;
        CuttingVegetable* board = pushBoard(4, 5);
        beneath->released = &released;
        const std::size_t sounds = played().size();
        board->ClickSettingButton(item(board, c.tag));
        std::vector<std::string> heard{c.sound};
        if (c.tag == 1001) heard.push_back("aaa what shell we it.ogg");  // the hub's first prompt, as it is built
        EXPECT_EQ(playedSince(sounds), heard);
        EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), c.advertises ? 1 : 0);
        driver->step();
        if (c.lands == nullptr) {
            EXPECT_EQ(driver->sceneName(), "CuttingVegetable");
            EXPECT_EQ(sceneCount(), 2u);
        } else {
            EXPECT_EQ(driver->sceneName(), c.lands);
            EXPECT_EQ(sceneCount(), 1u);
            EXPECT_TRUE(released);
        }
        EXPECT_EQ(isPlaySound, c.tag == 1002 ? 0 : 1);
    }
}

}  // namespace
