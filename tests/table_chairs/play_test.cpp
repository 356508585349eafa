// The table-and-chairs play, as the README's command runs it: from launch
// through the selection and the hub into the activity, every task, the
// flag, and out through the menu button.
#include <string>
#include <vector>

#include "tests/table_chairs/TableChairsFixture.h"

namespace {

// Runs a recorded play from a file against the whole game and checks it at the moments when the
// play asks for a picture. The callback receives the picture's name, notes it and compares the
// activity's progress with what that picture should show. When the play has ended, the test
// compares the collected names, the scene changes with their times and the sound counts, so a play
// that goes astray between two pictures is still noticed.
class TableChairsPlay : public test::SceneFixture {};

TEST_F(TableChairsPlay, FromLaunchThroughEveryRepairAndOut) {
    bootGame();
    std::vector<std::string> shots;
    // What each picture shows, instead of the picture.
    ASSERT_NO_FATAL_FAILURE(runPlay(KITCHEN_PLAYS_DIR "/table-chairs.play", [&](const std::string& shot) {
        // Noted before the checks, so the name is kept even if one of them fails. A failed ASSERT
        // leaves just this callback; the macro around runPlay then ends the test.
        shots.push_back(shot);
        // The hub and selection pictures have no branch below, since another scene is on show
        // there and the activity's view is not needed.
        auto* view = driver->layer<TableChairRepairingView>();
        if (shot == "table-chairs-start.png") {
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->fetchRepairStep(), TableChairRepairingView::kTableOffered);
        } else if (shot == "table-chairs-table.png") {
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->fetchRepairStep(), TableChairRepairingView::kBowlStage);
        } else if (shot == "table-chairs-bowl-three.png") {
            ASSERT_NE(view, nullptr);
            for (int i = 0; i < 3; ++i) EXPECT_EQ(view->fetchBowlState(i), TableChairRepairingView::kPlaced);
            EXPECT_EQ(view->fetchBowlState(3), TableChairRepairingView::kAtHome);
        } else if (shot == "table-chairs-bowl.png") {
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->fetchRepairStep(), TableChairRepairingView::kChairStage);
            // Finishing the table and the bowl does not set the flag; that is left to the chair.
            EXPECT_EQ(isCompleteStage[6], 0);
        } else if (shot == "table-chairs-chair.png" || shot == "table-chairs-done.png") {
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->fetchLegState(), TableChairRepairingView::kPlaced);
            EXPECT_EQ(isCompleteStage[6], 1);
        }
    }));
    // The exact list matters because a renamed picture would match no branch above and skip its
    // checks silently.
    EXPECT_EQ(shots, (std::vector<std::string>{"table-chairs-hub.png", "table-chairs-start.png",
                                               "table-chairs-table.png", "table-chairs-bowl-three.png",
                                               "table-chairs-bowl.png", "table-chairs-chair.png",
                                               "table-chairs-done.png", "table-chairs-selection.png"}));
    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> SplashScreen",
                                "0.510 scene SplashScreen -> HelloWorld",
                                "11.010 scene HelloWorld -> LevelSelectionView",
                                "13.510 scene LevelSelectionView -> MainRepairingView",
                                "15.010 scene MainRepairingView -> TableChairRepairingView",
                                "23.110 scene TableChairRepairingView -> LevelSelectionView via TransitionFade 0.100",
                            }));
    // Every prompt of the way, each once; the odd draw's praise.
    for (const char* prompt : {"oh whats wrong here.mp3", "oh the table is also broken.mp3",
                               "you need ti fix the casserole.ogg", "oh the chair is broken.mp3",
                               "fantastic work.ogg", "table.mp3", "chair.mp3", "Sound Particle.ogg"})
        EXPECT_EQ(timesPlayed(prompt), 1) << prompt;
    // One sound for each of the four bowl pieces.
    EXPECT_EQ(timesPlayed("bowl.mp3"), 4);
    EXPECT_EQ(timesPlayed("good work.ogg"), 0);
    EXPECT_EQ(isCompleteStage[6], 0) << "the selection clears the flags again";
}

}  // namespace
