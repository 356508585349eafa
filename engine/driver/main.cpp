// The kitchen binary: runs the game in a window where a display exists,
// else headless. See RunOptions.h for the command line.

#include <unistd.h>

#include <cstdlib>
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
    if (!options.headless && display != nullptr && *display != '\0')
        return std::make_unique<engine::WindowRunner>(std::cout, std::cerr);
    return std::make_unique<engine::HeadlessRunner>(std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
    engine::RunOptions options;
    std::string error;
    if (!engine::parseRunOptions(argc, argv, options, error)) {
        std::cerr << "kitchen: " << error << '\n' << engine::runUsage();
        return 2;
    }
    if (options.help) {
        std::cout << engine::runUsage();
        return 0;
    }
    if (options.assetsDir.empty()) options.assetsDir = defaultAssets();
    return chooseRunner(options)->run(options, [] { return createGameApplication(); });
}
