// What each scene's build asks of the host and of the sound effects, in
// the event log's order: the skeleton's start calls as the scene's own
// table orders them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "tests/title/GameFixture.h"

namespace {

using title_test::GameFixture;

// The log lines that are start calls, by a short name.
std::vector<std::string> startCalls(const std::vector<std::string>& lines) {
    static const std::map<std::string, std::string> kCalls = {
        {"host AppActivity.hideMore ()V", "hide more"},
        {"host AppActivity.mainScreenFalse ()V", "popup off"},
        {"host AppActivity.adhide ()V", "banner off"},
        {"sound stop all", "stop effects"},
    };
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        const std::string event = line.substr(line.find(' ') + 1);  // without the time
        if (auto it = kCalls.find(event); it != kCalls.end()) out.push_back(it->second);
    }
    return out;
}

using Calls = std::vector<std::string>;
const Calls kSkeletonDefault = {"hide more", "popup off", "stop effects"};

// Every scene a run can start at. A scene whose own order differs from the
// skeleton's default says so here.
const std::map<std::string, Calls> kExpected = {
    {"SplashScreen", {"hide more"}},
    {"HelloWorld", {"stop effects"}},
    {"LevelSelectionView", {"popup off", "stop effects"}},
    {"MainKitchen", {"popup off", "hide more", "stop effects"}},
    {"BurgerView", kSkeletonDefault},
    {"FrankieView", kSkeletonDefault},
    {"MilkShakeView", {"hide more", "popup off", "stop effects"}},  // its own build stops the effects
    {"PastaView", kSkeletonDefault},
    {"PizzaView", kSkeletonDefault},
    {"CuttingVegetable", {"popup off", "hide more", "stop effects"}},
    {"VegetableSaladView", {"stop effects", "popup off", "hide more"}},
    {"EatingView", {"hide more", "popup off"}},
    {"MainRepairingView", kSkeletonDefault},
    {"FreezerCleaningView", kSkeletonDefault},
    {"BulbRepairingView", kSkeletonDefault},
    {"StoveRepairingView", {"popup off", "hide more", "stop effects"}},  // the pop-up first
    {"OvenRepairingView", kSkeletonDefault},
    {"TableChairRepairingView", {"popup off", "hide more", "stop effects"}},
    {"PlatformRepairingView", {"banner off", "hide more", "popup off", "stop effects"}},
    {"DishWashingView", kSkeletonDefault},
};

class StartOrder : public GameFixture {};

TEST_F(StartOrder, EachSceneMakesItsStartCallsInItsOwnOrder) {
    for (const NamedScene& scene : gameScenes()) {
        SCOPED_TRACE(scene.name);
        fresh();
        driver->runScene(scene.make());
        ASSERT_EQ(driver->sceneName(), scene.name);
        const auto expected = kExpected.find(scene.name);
        ASSERT_NE(expected, kExpected.end()) << "a scene without a row";
        EXPECT_EQ(startCalls(driver->events().lines()), expected->second);
    }
    EXPECT_EQ(gameScenes().size(), kExpected.size());
}

}  // namespace
