/*
 * Fills a RunOptions from the command line in one pass, stopping at the first argument it cannot
 * use. Only the form of the arguments is checked here; whether a file or scene exists is left to
 * the caller. An option given twice keeps its last value.
 */
#include "engine/driver/RunOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace engine {

std::string runUsage() {
    return "usage: kitchen [--play FILE] [--scene NAME] [--data DIR] [--assets DIR] [--headless] [--frames-per-second N]\n";
}

bool parseRunOptions(int argc, const char* const* argv, RunOptions& out, std::string& error) {
    out = RunOptions{};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value. Advancing i keeps the loop from reading
        // that value as an option of its own.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "--play") {
            if (!value(out.playFile)) return false;
        } else if (arg == "--scene") {
            if (!value(out.startScene)) return false;
        } else if (arg == "--data") {
            if (!value(out.dataDir)) return false;
        } else if (arg == "--assets") {
            if (!value(out.assetsDir)) return false;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--frames-per-second") {
            std::string text;
            if (!value(text)) return false;
            errno = 0;
            char* end = nullptr;
            const double fps = std::strtod(text.c_str(), &end);
            // Empty text passes the end test with a value of 0 and is refused by fps <= 0. The
            // upper bound of 1e6 matches a frame of one microsecond, the shortest HeadlessRunner
            // uses.
            if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(fps) || fps <= 0 || fps > 1e6) {
                error = "--frames-per-second needs a positive number, not '" + text + "'";
                return false;
            }
            out.framesPerSecond = fps;
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else {
            error = "unknown argument '" + arg + "'";
            return false;
        }
    }
    return true;
}

}  // namespace engine
