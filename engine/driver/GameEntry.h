#pragma once
// What the game gives the kitchen binary: its application object.
//
// Exactly one file of the build defines createGameApplication(): the game's
// app/GameEntry.cpp when it exists, else the stand-in EmptyGame.cpp, which
// boots an empty scene. The caller owns the application; the engine
// instance it runs in must already exist when it is called.

#include <memory>

namespace engine {
class Application;
}

std::unique_ptr<engine::Application> createGameApplication();
