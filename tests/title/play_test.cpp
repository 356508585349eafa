// The demo play, end to end from launch, as the README's command runs it.
#include "engine/driver/PlayScript.h"
#include "tests/title/GameFixture.h"

namespace {

using title_test::GameFixture;

class DemoPlay : public GameFixture {};

std::vector<std::string> withPrefix(const std::vector<std::string>& lines, const std::string& needle) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (line.find(needle) != std::string::npos) out.push_back(line);
    return out;
}

TEST_F(DemoPlay, FromLaunchToTheTitleAgain) {
    engine::PlayScript script;
    ASSERT_TRUE(script.load(KITCHEN_DEMO_PLAY)) << script.error();
    ASSERT_TRUE(driver->boot(std::make_unique<AppDelegate>()));
    for (const engine::PlayCommand& command : script.commands()) {
        if (command.kind == engine::PlayCommand::Kind::Shot) continue;  // pictures are the binary's business
        std::string error;
        ASSERT_TRUE(engine::runPlayCommand(*driver, command, error)) << error;
    }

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
    const std::vector<std::string> lines = driver->events().lines();
    // One advertisement request per menu button, just before its fade.
    EXPECT_EQ(withPrefix(lines, "showInterstitialAd"),
              (std::vector<std::string>{"14.500 host ZelActivity.showInterstitialAd ()V",
                                        "18.000 host ZelActivity.showInterstitialAd ()V"}));
    // The banner, 1.8 s after each selection was shown.
    EXPECT_EQ(withPrefix(lines, "adshow"), (std::vector<std::string>{"12.810 host AppActivity.adshow ()V",
                                                                     "16.310 host AppActivity.adshow ()V"}));
    // The front screens' and the menu buttons' sounds (the hubs have prompts of their own).
    std::vector<std::string> frontSounds;
    for (const std::string& line : withPrefix(lines, "sound play"))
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
    EXPECT_EQ(withPrefix(lines, "kv set Scale_Ratio 0.85"),
              (std::vector<std::string>{"0.510 kv set Scale_Ratio 0.85", "19.510 kv set Scale_Ratio 0.85"}));
}

}  // namespace
