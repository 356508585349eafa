#pragma once
// How the kitchen binary runs the game: headless (HeadlessRunner) or, where
// a display exists, in a desktop window (added with the desktop backend).

#include <functional>
#include <memory>

#include "engine/driver/RunOptions.h"

namespace engine {

class Application;

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

class Runner {
public:
    virtual ~Runner() = default;
    // Runs the game to the end; returns the process exit code.
    virtual int run(const RunOptions& options, const ApplicationFactory& makeApp) = 0;
};

}  // namespace engine
