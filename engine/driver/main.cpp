// The kitchen binary: runs the game in a window where a display exists,
// else headless. See RunOptions.h for the command line.

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>
#include <filesystem>
#include <iostream>
#include <memory>

#include "engine/base/Engine.h"
#include "engine/desktop/WindowRunner.h"
#include "engine/driver/GameEntry.h"
#include "engine/driver/HeadlessRunner.h"
#include "engine/driver/RunOptions.h"
#include "engine/platform/Application.h"

namespace {

namespace fs = std::filesystem;

// "assets" beside the binary, else the source tree's.
std::string defaultAssets() {
    // The error code overloads keep a failed lookup from throwing. If the link cannot be read or
    // no such folder lies beside the binary, the path built into the binary is used.
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path beside = exe.parent_path() / "assets";
        if (fs::is_directory(beside, ec)) return beside.string();
    }
    return KITCHEN_SOURCE_ASSETS;
}

std::unique_ptr<engine::Runner> chooseRunner(const engine::RunOptions& options) {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as no display, the same as an unset one.
    if (!options.headless && display != nullptr && *display != '\0')
        return std::make_unique<engine::WindowRunner>(std::cout, std::cerr);
    return std::make_unique<engine::HeadlessRunner>(std::cout, std::cerr);
}

std::string sceneList() {
    std::string out = "scenes for --scene:";
    for (const std::string& name : gameSceneNames()) out += " " + name;
    return out + "\n";
}

bool isGameScene(const std::string& name) {
    // Held in a local so that begin() and end() belong to the same vector.
    const std::vector<std::string> names = gameSceneNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Bad arguments and unknown scene names end with exit code 2 before a runner is made; otherwise
// the runner's result is the exit code. Help is answered before the scene name is checked, so
// --help works beside a wrong --scene, though not beside an argument the parser refuses.
int main(int argc, char** argv) {
    engine::RunOptions options;
    std::string error;
    if (!engine::parseRunOptions(argc, argv, options, error)) {
        std::cerr << "kitchen: " << error << '\n' << engine::runUsage();
        return 2;
    }
    if (options.help) {
        std::cout << engine::runUsage() << sceneList();
        return 0;
    }
    if (!options.startScene.empty() && !isGameScene(options.startScene)) {
        std::cerr << "kitchen: --scene: no scene named '" << options.startScene << "'\n" << sceneList();
        return 2;
    }
    // Filled in before run(), which takes the options as const.
    if (options.assetsDir.empty()) options.assetsDir = defaultAssets();
    std::unique_ptr<engine::Runner> runner = chooseRunner(options);
    // Has to come before run(): without a factory firstSceneOf() returns an empty function and the
    // scene option has no effect.
    runner->setSceneFactory([](const std::string& name) { return createGameScene(name); });
    return runner->run(options, [] { return createGameApplication(); });
}
