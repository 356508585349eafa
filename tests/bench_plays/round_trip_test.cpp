// The headless benchmark's round trip, played over and over as the
// benchmark plays it: each time from the title through the selection and
// both hubs back to the title, on the same beat, with no screenshot.

#include "engine/driver/EventLog.h"
#include "engine/driver/PlayScript.h"
#include "tests/support/SceneFixture.h"

namespace {

class RoundTripPlay : public test::SceneFixture {};

TEST_F(RoundTripPlay, ComesBackToTheTitleEveryTimeOnTheSameBeat) {
    engine::PlayScript script;
    ASSERT_TRUE(script.load(KITCHEN_ROUND_TRIP_PLAY)) << script.error();
    for (const engine::PlayCommand& c : script.commands()) EXPECT_NE(c.kind, engine::PlayCommand::Kind::Shot);

    bootGame();
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) runPlay(KITCHEN_ROUND_TRIP_PLAY);

    // One round trip lasts 20.5 s; the splash only comes at launch.
    const struct {
        double at;
        const char* change;
    } kRound[] = {
        {11.01, "HelloWorld -> LevelSelectionView"},
        {13.51, "LevelSelectionView -> MainKitchen"},
        {14.51, "MainKitchen -> LevelSelectionView via TransitionFade 0.100"},
        {17.01, "LevelSelectionView -> MainRepairingView"},
        {18.01, "MainRepairingView -> LevelSelectionView via TransitionFade 0.100"},
        {19.51, "LevelSelectionView -> HelloWorld"},
    };
    std::vector<std::string> want = {"0.000 scene none -> SplashScreen", "0.510 scene SplashScreen -> HelloWorld"};
    for (int round = 0; round < kRounds; ++round)
        for (const auto& step : kRound)
            want.push_back(engine::EventLog::formatTime(engine::secondsToMicros(step.at + 20.5 * round)) + " scene " +
                           step.change);
    EXPECT_EQ(sceneLines(), want);
    EXPECT_DOUBLE_EQ(driver->seconds(), 20.5 * kRounds);
}

}  // namespace
