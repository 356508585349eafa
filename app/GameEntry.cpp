// The kitchen binary's way into the game.
#include "engine/driver/GameEntry.h"

#include "app/AppDelegate.h"
#include "app/GameGlobals.h"
#include "app/SceneRegistry.h"
#include "engine/driver/HeadlessDriver.h"

std::unique_ptr<engine::Application> createGameApplication() {
    // Every later driver starts the game from a fresh process's globals.
    engine::HeadlessDriver::addResetHook("game globals", &resetGameGlobals);
    return std::make_unique<AppDelegate>();
}

std::vector<std::string> gameSceneNames() {
    std::vector<std::string> names;
    for (const NamedScene& s : gameScenes()) names.emplace_back(s.name);
    return names;
}

engine::Scene* createGameScene(const std::string& name) {
    for (const NamedScene& s : gameScenes())
        if (name == s.name) return s.make();
    return nullptr;
}
