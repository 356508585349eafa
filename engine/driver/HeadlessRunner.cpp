/*
 * Plays one simulated session from a set of options and reduces it to an exit code. The script is
 * parsed before a driver exists; then the driver is configured and booted, and the commands go
 * through runPlayCommand() in order, stopping at the first failure.
 */
#include "engine/driver/HeadlessRunner.h"

#include <cmath>
#include <ostream>

#include "engine/driver/HeadlessDriver.h"
#include "engine/driver/PlayScript.h"
#include "engine/platform/Application.h"

namespace engine {

int HeadlessRunner::run(const RunOptions& options, const ApplicationFactory& makeApp) {
    PlayScript script;
    if (!options.playFile.empty() && !script.load(options.playFile)) {
        err_ << "kitchen: " << options.playFile << ": " << script.error() << '\n';
        return 2;
    }

    DriverOptions d;
    // Microseconds per frame: 100 frames per second give 10000. The floor of 1 keeps a frame from
    // having no length.
    d.frameLength = std::max<Micros>(1, std::llround(1e6 / options.framesPerSecond));
    if (!options.assetsDir.empty()) d.assetFolders = {options.assetsDir};
    d.writableFolder = options.dataDir;
    d.echoLog = true;  // the engine's log goes to standard error, the events to `out`
    d.firstScene = firstSceneOf(options);

    HeadlessDriver driver(d);
    // Set before boot() so that events raised during the launch are printed as well.
    driver.events().setListener([this](const DriverEvent& e) { out_ << e.line() << '\n' << std::flush; });
    if (!driver.boot(makeApp())) {
        err_ << "kitchen: the game did not launch\n";
        return 1;
    }

    if (options.playFile.empty()) {
        driver.advance(kSecondsWithoutScript);
        return 0;
    }
    for (const PlayCommand& c : script.commands()) {
        std::string error;
        if (!runPlayCommand(driver, c, error)) {
            err_ << "kitchen: " << options.playFile << ": " << error << '\n';
            return 1;
        }
    }
    return 0;
}

}  // namespace engine
