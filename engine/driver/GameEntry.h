#pragma once
// What the game gives the kitchen binary: its application object.
//
// Exactly one file of the build defines createGameApplication(): the game's
// app/GameEntry.cpp when it exists, else the stand-in EmptyGame.cpp, which
// boots an empty scene. The caller owns the application; the engine
// instance it runs in must already exist when it is called.

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Application;
class Scene;
}  // namespace engine

std::unique_ptr<engine::Application> createGameApplication();

// The scenes a run can start at (--scene), by the class names the event log
// writes; and a new scene of such a name (null for any other name). Both
// belong to the same file as createGameApplication().
std::vector<std::string> gameSceneNames();
engine::Scene* createGameScene(const std::string& name);
