#pragma once
// The kitchen binary's command line:
//
//   kitchen [--play FILE] [--scene NAME] [--data DIR] [--assets DIR]
//           [--headless] [--frames-per-second N]
//
//   --play FILE              run a play script from launch (see PlayScript.h)
//                            and exit at its end
//   --scene NAME             start at that scene right after the launch, in
//                            place of the splash (names as the event log
//                            writes them; --help lists them)
//   --data DIR               the writable folder (default: a temporary one,
//                            deleted at exit, so every run starts fresh)
//   --assets DIR             the asset folder (default: "assets" beside the
//                            binary, else the source tree's assets)
//   --headless               no window even where a display exists
//   --frames-per-second N    frame rate of the simulated clock (default 100,
//                            i.e. 10 ms frames, so every time the game uses
//                            falls on a frame)

#include <string>

namespace engine {

struct RunOptions {
    std::string playFile;
    std::string startScene;
    std::string dataDir;
    std::string assetsDir;
    bool headless = false;
    double framesPerSecond = 100;
    bool help = false;
};

// Parses argv; false with a message in error on a bad or unknown argument.
bool parseRunOptions(int argc, const char* const* argv, RunOptions& out, std::string& error);
std::string runUsage();

}  // namespace engine
