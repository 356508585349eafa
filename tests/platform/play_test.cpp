// The activity's play, as a person runs it: from launch through the
// selection and the hub into the activity, to its end and back; and the
// Next way back to the hub, which draws the laid designs.
#include "kit/ZelButtonImage.h"
#include "repairing/MainRepairingView.h"
#include "tests/platform/PlatformFixture.h"

namespace {

using platform_test::PlatformFixture;

const std::array<int, 6> kPlayedDesigns = {3, 2, 3, 4, 5, 2};

class PlatformPlay : public PlatformFixture {
protected:
    // The play from launch, with particle files that emit; atShot gets each
    // screenshot's name where the play would take it.
    void runPlatformPlay(const std::function<void(const std::string&)>& atShot) {
        writeParticles();
        bootGame();
        runPlay(KITCHEN_PLAYS_DIR "/platform.play", atShot);
    }
};

TEST_F(PlatformPlay, FromLaunchToTheLaidPlatformAndBack) {
    std::vector<std::string> shots;
    runPlatformPlay([&](const std::string& name) {
        SCOPED_TRACE(name);
        shots.push_back(name);
        auto* p = driver->layer<PlatformRepairingView>();
        if (name == "platform-hub-again.png") {
            ASSERT_NE(driver->layer<MainRepairingView>(), nullptr);
            return;
        }
        ASSERT_NE(p, nullptr);
        if (name == "platform-broken.png") {
            EXPECT_EQ(p->drillerState, 0);
        }
        if (name == "platform-drilling.png") {
            EXPECT_EQ(p->brokenTile[2]->getPosition(), engine::Vec2(10000, 10000));
            EXPECT_EQ(p->brokenTile[0]->getPosition(), engine::Vec2(10000, 10000));
            EXPECT_EQ(p->brokenTile[1]->getOpacity(), 255);
        }
        if (name == "platform-drilled.png") {
            EXPECT_EQ(p->drillerState, 2);
        }
        if (name == "platform-cement.png") {
            EXPECT_EQ(p->trowelState, 2);
            EXPECT_GT(p->cementLayer->getScale(), 0);
            EXPECT_LT(p->cementLayer->getScale(), 1);
        }
        if (name == "platform-panel.png") {
            EXPECT_EQ(p->tilePanelOpen, 1);
        }
        if (name == "platform-five.png") {
            EXPECT_EQ(isCompleteStage[7], 0);
        }
        if (name == "platform-done.png") {
            EXPECT_EQ(isCompleteStage[7], 1);
            EXPECT_EQ(PlatformSequence, kPlayedDesigns);
            EXPECT_EQ(p->tileDragState, 2);
        }
    });
    EXPECT_EQ(shots.size(), 8u);
    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> SplashScreen",
                                "0.510 scene SplashScreen -> HelloWorld",
                                "11.010 scene HelloWorld -> LevelSelectionView",
                                "13.510 scene LevelSelectionView -> MainRepairingView",
                                "15.010 scene MainRepairingView -> PlatformRepairingView",
                                "43.010 scene PlatformRepairingView -> LevelSelectionView via TransitionFade 0.100",
                                "45.010 scene LevelSelectionView -> MainRepairingView",
                            }));
    // The three opening prompts, four drill runs, the cement, the panel, the end.
    for (const char* voice : {"lets cook something now.ogg", "oh the platform is broken.mp3", "get a driller.mp3",
                              "put on the cement.mp3", "hey choose your tiles .ogg", "its looking nice now.ogg"})
        EXPECT_EQ(timesPlayed(voice), 1) << voice;
    EXPECT_EQ(timesPlayed("driller.mp3"), 4);
    EXPECT_EQ(timesPlayed("cement apply.mp3"), 1);
    // The banner: hidden as the activity was built, back before the advertisement.
    EXPECT_EQ(linesWith("host AppActivity.adhide").size(), 1u);
    EXPECT_EQ(linesWith("43.000 host AppActivity.adshow").size(), 1u);
    // The selection clears the flags; the designs stay for the next finish.
    EXPECT_EQ(isCompleteStage[7], 0);
    EXPECT_EQ(PlatformSequence, kPlayedDesigns);
    EXPECT_FALSE(driver->layer<MainRepairingView>()->fetchPlatformTiles()[0]->isVisible());
}

// The settings group's Next item (never seen: it is built at scale 0) is
// the way from the finished activity to a hub that shows it finished. The
// test takes it where the play pictures the finished platform; the rest of
// the play then taps where the hub has no spot.
TEST_F(PlatformPlay, NextLeadsToTheHubShowingTheLaidTiles) {
    bool checked = false;
    runPlatformPlay([&](const std::string& name) {
        if (name != "platform-done.png") return;
        auto* p = driver->layer<PlatformRepairingView>();
        ASSERT_NE(p, nullptr);
        ZelButtonImage* next = nullptr;
        for (ZelButtonImage* item : p->fetchSettingItems())
            if (item->getTag() == 1002) next = item;
        ASSERT_NE(next, nullptr);
        p->ClickSettingButton(next);
        driver->advance(0.52);
        ASSERT_EQ(driver->sceneName(), "MainRepairingView");
        EXPECT_EQ(sceneLines().back().substr(sceneLines().back().find(' ')),
                  " scene PlatformRepairingView -> MainRepairingView");

        auto* hub = driver->layer<MainRepairingView>();
        const char* expected[9] = {"Third_1.png", "Second_2.png", "Third_3.png",  "Third_4.png", "Second_5.png",
                                   "Third_6.png", "Fourth_7.png", "Fifth_8.png", "Second_9.png"};
        for (std::size_t i = 0; i < 9; ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_TRUE(hub->fetchPlatformTiles()[i]->isVisible());
            EXPECT_EQ(imageOf(hub->fetchPlatformTiles()[i]), expected[i]);
        }
        EXPECT_EQ(hub->fetchBrokenTilesSprite()->getPosition(), engine::Vec2(100000, 100000));
        checked = true;
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(driver->sceneName(), "MainRepairingView");
    EXPECT_EQ(isCompleteStage[7], 1);
}

}  // namespace
