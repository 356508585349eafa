// Stands in for the game until app/ defines createGameApplication(): an
// application that runs one empty scene.

#include <memory>

#include "engine/driver/GameEntry.h"
#include "engine/platform/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {

class EmptyGame : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

}  // namespace

std::unique_ptr<engine::Application> createGameApplication() { return std::make_unique<EmptyGame>(); }

std::vector<std::string> gameSceneNames() { return {}; }

engine::Scene* createGameScene(const std::string&) { return nullptr; }
