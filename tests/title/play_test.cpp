// The demo play, end to end from launch, as the README's command runs it.
#include <string>
#include <vector>

#include "tests/title/GameFixture.h"

namespace {

using title_test::GameFixture;

class DemoPlay : public GameFixture {};

TEST_F(DemoPlay, FromLaunchToTheTitleAgain) {
    ASSERT_NO_FATAL_FAILURE(bootGame());
    ASSERT_NO_FATAL_FAILURE(runPlay(KITCHEN_DEMO_PLAY));  // pictures are the binary's business

    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> SplashScreen",
                                "0.510 scene SplashScreen -> HelloWorld",
                                "11.010 scene HelloWorld -> LevelSelectionView",
                                "13.510 scene LevelSelectionView -> MainKitchen",
                                "14.510 scene MainKitchen -> LevelSelectionView via TransitionFade 0.100",
                                "17.010 scene LevelSelectionView -> MainRepairingView",
                                "18.010 scene MainRepairingView -> LevelSelectionView via TransitionFade 0.100",
                                "19.510 scene LevelSelectionView -> HelloWorld",
                            }));
    // One advertisement request per menu button, just before its fade.
    EXPECT_EQ(linesWith("showInterstitialAd"),
              (std::vector<std::string>{"14.500 host ZelActivity.showInterstitialAd ()V",
                                        "18.000 host ZelActivity.showInterstitialAd ()V"}));
    // The banner, 1.8 s after each selection was shown.
    EXPECT_EQ(linesWith("adshow"),
              (std::vector<std::string>{"12.810 host AppActivity.adshow ()V", "16.310 host AppActivity.adshow ()V"}));
    // The front screens' and the menu buttons' sounds (the hubs have prompts of their own).
    std::vector<std::string> frontSounds;
    for (const std::string& line : linesWith("sound play"))
        for (const char* file : {"\"selection .mp3\"", "\"Pancrumb .mp3\"", "\"other button.mp3\""})
            if (line.find(file) != std::string::npos) frontSounds.push_back(line.substr(0, line.find(" id=")));
    EXPECT_EQ(frontSounds,
              (std::vector<std::string>{
                  "1.000 sound play \"selection .mp3\"",  // PLAY
                  "1.510 sound play \"Pancrumb .mp3\"",   // the title's jingle
                  "13.500 sound play \"other button.mp3\"",
                  "14.500 sound play \"other button.mp3\"",
                  "17.000 sound play \"other button.mp3\"",
                  "18.000 sound play \"other button.mp3\"",
                  "19.000 sound play \"selection .mp3\"",  // home
              }));
    EXPECT_EQ(linesWith("kv set Scale_Ratio 0.85"),
              (std::vector<std::string>{"0.510 kv set Scale_Ratio 0.85", "19.510 kv set Scale_Ratio 0.85"}));
}

}  // namespace
