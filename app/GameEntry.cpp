// The kitchen binary's way into the game.
#include "engine/driver/GameEntry.h"

#include "app/AppDelegate.h"
#include "app/GameGlobals.h"
#include "engine/driver/HeadlessDriver.h"

std::unique_ptr<engine::Application> createGameApplication() {
    // Every later driver starts the game from a fresh process's globals.
    engine::HeadlessDriver::addResetHook("game globals", &resetGameGlobals);
    return std::make_unique<AppDelegate>();
}
