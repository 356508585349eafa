// The frankie play, as the README's command runs it (placeholder art).
#include "app/GameGlobals.h"
#include "cooking/FrankieView.h"
#include "tests/support/SceneFixture.h"

namespace {

class FrankiePlay : public test::SceneFixture {};

TEST_F(FrankiePlay, FromTheDoughToTheEatingScene) {
    FrankieView* view = start<FrankieView>();
    runPlay(KITCHEN_PLAYS_DIR "/frankie.play");

    const std::vector<std::string> scenes = sceneLines();
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0], "0.000 scene none -> FrankieView");
    EXPECT_NE(scenes[1].find("scene FrankieView -> EatingView"), std::string::npos) << scenes[1];
    EXPECT_EQ(driver->sceneName(), "EatingView");
    EXPECT_EQ(linesWith("file write Frankie.png").size(), 1u);
    EXPECT_EQ(IsMaking, 3);
    (void)view;  // released with its scene

    // Every stage was reached, in order.
    const char* prompts[] = {
        "lets make a frankie.ogg",
        "take some dough and make round .mp3",
        "and capsicum.ogg",
        "add tomato and carrot.ogg",
        "add the chilli sause and tomato sause.ogg",
        "add some salt and pepper.mp3",
        "now carefully fold the frankie.mp3",
        "put it in to oven.mp3",
        "turn on the oven.ogg",
        "microwave oven start stop.mp3",
        "hey it is ready to have.ogg",
    };
    const std::vector<std::string> files = played();
    auto from = files.begin();
    for (const char* prompt : prompts) {
        SCOPED_TRACE(prompt);
        from = std::find(from, files.end(), prompt);
        ASSERT_NE(from, files.end());
    }
    EXPECT_EQ(timesPlayed("ketchup bottle press.mp3"), 2);
    EXPECT_EQ(timesPlayed("salt and pepper sprinkle.mp3"), 2);
}

}  // namespace
