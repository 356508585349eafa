#pragma once
// How the kitchen binary runs the game: headless (HeadlessRunner) or, where
// a display exists, in a desktop window (added with the desktop backend).

#include <functional>
#include <memory>
#include <string>

#include "engine/driver/RunOptions.h"

namespace engine {

class Application;
class Scene;

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;
// A new scene by its class name, or null (what --scene starts at).
using SceneByName = std::function<Scene*(const std::string& name)>;

class Runner {
public:
    virtual ~Runner() = default;
    // Runs the game to the end; returns the process exit code.
    virtual int run(const RunOptions& options, const ApplicationFactory& makeApp) = 0;
    // Where options.startScene names its scene; without it the option is ignored.
    void setSceneFactory(SceneByName makeScene) { makeScene_ = std::move(makeScene); }

protected:
    // The first scene a run asks for, for DriverOptions::firstScene (empty: the launch's own).
    std::function<Scene*()> firstSceneOf(const RunOptions& options) const {
        if (options.startScene.empty() || !makeScene_) return {};
        return [make = makeScene_, name = options.startScene] { return make(name); };
    }
    SceneByName makeScene_;
};

}  // namespace engine
