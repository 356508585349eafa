// The dish washer's play, as a person runs it (placeholder art): from the
// scene's start through the loading, the wash and the unloading to the
// done flag, and out through the menu button.
#include <map>
#include <string>
#include <vector>

#include "tests/dish_washing/DishWashFixture.h"

namespace {

using dish_test::DishWashFixture;

class DishWashPlay : public DishWashFixture {
protected:
    void SetUp() override {
        art.clear();
        fresh();
    }
};

TEST_F(DishWashPlay, FromTheStartToCleanUtensilsAndOut) {
    startDish();
    // The step each picture shows.
    const std::map<std::string, int> stepAt = {
        {"dish-washing-start", 0},      {"dish-washing-open", 1},     {"dish-washing-cutlery-in", 7},
        {"dish-washing-loaded", 11},    {"dish-washing-washing", 12}, {"dish-washing-washed", 14},
        {"dish-washing-unloading", 15}, {"dish-washing-done", 25},
    };
    std::vector<std::string> shots;
    runPlay(KITCHEN_PLAYS_DIR "/dish-washing.play", [&](const std::string& name) {
        const std::string stage = name.substr(0, name.find('.'));
        shots.push_back(stage);
        SCOPED_TRACE(stage);
        if (const auto it = stepAt.find(stage); it != stepAt.end()) {
            ASSERT_NE(dish(), nullptr);
            EXPECT_EQ(step(), it->second);
        }
        if (stage == "dish-washing-washing") {
            EXPECT_EQ(clockText(), " 00:05   min ");
        }
        if (stage == "dish-washing-done") {
            EXPECT_EQ(isCompleteStage[9], 1);
            for (dish_test::Utensil u : dish_test::kAll)
                EXPECT_EQ(item(u)->getPosition(), outline(u)->getPosition()) << dish_test::nameOf(u);
        }
        if (stage == "dish-washing-selection") {
            EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
        }
    });
    EXPECT_EQ(shots.size(), 9u);
    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> DishWashingView",
                                "21.510 scene DishWashingView -> LevelSelectionView via TransitionFade 0.100",
                            }));
    EXPECT_EQ(timesPlayed("Button.ogg"), 12);  // 5 picks in, the basket, the door, 5 picks out
    EXPECT_EQ(timesPlayed("good.ogg"), 1);
    EXPECT_EQ(timesPlayed("dish washer.ogg"), 1);
    EXPECT_EQ(timesPlayed("hey all the utensils are clean now.ogg"), 1);  // the play's coin
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), 1);
}

}  // namespace
