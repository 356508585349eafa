#pragma once
// Play scripts: what a player does, one command per line, from launch.
//
//   # a comment (a '#' starting a word comments out the rest of a line)
//   wait 1.5                  advance 1.5 s of simulated time
//   tap 512 121               press and release at once (design units, y up)
//   press 100 200             a finger goes down ...
//   move 150 200              ... moves ...
//   release 150 200           ... and lifts
//   cancel 150 200            ... or the system takes the touch away
//   drag 100 200 400 200 0.5  press, move along the line for 0.5 s, release
//   press 300 200 finger 1    any touch command may end with "finger N"
//                             (0 to 9; 0 when left out) for a second finger
//   back                      the back key
//   background                the host sends the game to the background ...
//   foreground                ... and brings it back
//   shot title.png            save a screenshot (the rest of the line is the name;
//                             missing folders of the path are made)
//   random 3 0                the random source's next draws, before its own
//                             (whole numbers, 0 to 4294967295; the game
//                             reduces them itself, e.g. modulo n)
//
// Blank lines are ignored. Anything else is an error naming its line, and
// so is a time over kMaxCommandSeconds, a play whose times add up to more
// than kMaxPlaySeconds, or a coordinate beyond +-kMaxCoordinate.

#include <string>
#include <vector>

namespace engine {

class HeadlessDriver;

// An hour for one command, a day for a whole play: far beyond any real
// play, and far within the clock.
constexpr double kMaxCommandSeconds = 3600;
constexpr double kMaxPlaySeconds = 86400;
constexpr double kMaxCoordinate = 100000;
constexpr int kMaxFinger = 9;

struct PlayCommand {
    enum class Kind { Wait, Tap, Press, Move, Release, Cancel, Drag, Back, Background, Foreground, Shot, Random };
    Kind kind = Kind::Wait;
    std::vector<double> args;  // seconds, or x y, or x1 y1 x2 y2 seconds, or draws
    std::string name;          // shot file name
    int finger = 0;            // touch id of a touch command
    int line = 0;              // 1-based line in the script
};

class PlayScript {
public:
    // Parses the whole text; false with error() set ("line 3: ...") on the
    // first malformed line.
    bool parse(const std::string& text);
    bool load(const std::string& path);

    const std::vector<PlayCommand>& commands() const { return commands_; }
    const std::string& error() const { return error_; }

private:
    std::vector<PlayCommand> commands_;
    std::string error_;
};

// Carries out one command on a driver. A shot's relative name is taken from
// the current folder; the shot is noted in the event log ("shot NAME"), or
// an error is returned.
bool runPlayCommand(HeadlessDriver& driver, const PlayCommand& command, std::string& error);

}  // namespace engine
