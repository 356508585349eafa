/*
 * Turns play text into a list of commands and carries them out on a HeadlessDriver. parse() takes
 * the text line by line, looks the first word up in a grammar table and checks the arguments
 * against that row. runPlayCommand() relies on those checks and indexes the arguments without
 * testing them again. A new command therefore needs both a row in the table and a case in the
 * switch.
 */
#include "engine/driver/PlayScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/driver/HeadlessDriver.h"
#include "engine/platform/Random.h"

namespace engine {

namespace {

// One row per command word. A numbers value of zero or more is the exact argument count, without
// the finger; negative values are the markers declared below the table. usage is quoted in error
// messages.
struct Grammar {
    const char* word;
    PlayCommand::Kind kind;
    int numbers;
    const char* usage;
    bool touch;  // may end with "finger N"
};

// The -1 and -2 entries are kName and kSomeNumbers, so a change to either constant has to be made
// here too.
constexpr Grammar kGrammar[] = {
    {"wait", PlayCommand::Kind::Wait, 1, "wait SECONDS", false},
    {"tap", PlayCommand::Kind::Tap, 2, "tap X Y [finger N]", true},
    {"press", PlayCommand::Kind::Press, 2, "press X Y [finger N]", true},
    {"move", PlayCommand::Kind::Move, 2, "move X Y [finger N]", true},
    {"release", PlayCommand::Kind::Release, 2, "release X Y [finger N]", true},
    {"cancel", PlayCommand::Kind::Cancel, 2, "cancel X Y [finger N]", true},
    {"drag", PlayCommand::Kind::Drag, 5, "drag X1 Y1 X2 Y2 SECONDS [finger N]", true},
    {"back", PlayCommand::Kind::Back, 0, "back", false},
    {"background", PlayCommand::Kind::Background, 0, "background", false},
    {"foreground", PlayCommand::Kind::Foreground, 0, "foreground", false},
    {"shot", PlayCommand::Kind::Shot, -1, "shot NAME.png", false},
    {"random", PlayCommand::Kind::Random, -2, "random N [N ...]", false},
};

constexpr int kName = -1;        // the rest of the line is a name
constexpr int kSomeNumbers = -2;  // one or more whole numbers

// Kinds whose last argument is a duration. parse() reads it with args.back(), so a new timed
// command must put its seconds last.
bool timed(PlayCommand::Kind k) { return k == PlayCommand::Kind::Wait || k == PlayCommand::Kind::Drag; }

// A draw of the 32-bit random source, written as a whole number.
bool isDraw(double v) { return v >= 0 && v <= 4294967295.0 && std::floor(v) == v; }

// The whole word has to be a number: for "1.5s" strtod stops at the s, end falls short of the
// word's end and the result is false. errno is cleared first because strtod sets it on a range
// error but does not reset it on success. isfinite refuses "inf" and "nan", which strtod accepts.
bool parseNumber(const std::string& word, double& out) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    return errno == 0 && end == word.c_str() + word.size() && std::isfinite(out);
}

// The carriage return is stripped too, so a script with CRLF line ends parses the same although
// load() reads it in binary mode.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The line without its comment.
std::string stripComment(const std::string& line) {
    // A '#' inside a word is kept: "shot a#1.png # title" is cut at the second '#', leaving
    // a#1.png as the name.
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

}  // namespace

bool PlayScript::parse(const std::string& text) {
    commands_.clear();
    error_.clear();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    double total = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        ++lineNo;
        const std::string line = trim(stripComment(raw));
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string word;
        words >> word;
        const Grammar* g = nullptr;
        for (const Grammar& cand : kGrammar)
            if (word == cand.word) g = &cand;
        // Drops the commands gathered so far, so a failed parse leaves an empty list and not the
        // first part of a play.
        auto fail = [&](const std::string& why) {
            error_ = "line " + std::to_string(lineNo) + ": " + why + ": \"" + line + "\"";
            commands_.clear();
            return false;
        };
        if (g == nullptr) return fail("unknown command '" + word + "'");
        PlayCommand cmd;
        cmd.kind = g->kind;
        cmd.line = lineNo;
        if (g->numbers == kName) {
            // Cut from the line instead of read from the word stream, so spaces inside the name
            // survive: "shot my pic.png" gives "my pic.png".
            cmd.name = trim(line.substr(word.size()));
            if (cmd.name.empty()) return fail(std::string("expected ") + g->usage);
        } else {
            std::string arg;
            bool fingerGiven = false;
            while (words >> arg) {
                // The finger has to come last: once it is given, any further word fails below,
                // even a number or a second "finger".
                if (g->touch && arg == "finger" && !fingerGiven) {
                    std::string id;
                    double v = -1;
                    if (!(words >> id) || !parseNumber(id, v) || v < 0 || v > kMaxFinger || std::floor(v) != v)
                        return fail("expected a finger from 0 to " + std::to_string(kMaxFinger) + ", expected " +
                                    g->usage);
                    cmd.finger = static_cast<int>(v);
                    fingerGiven = true;
                    continue;
                }
                double v = 0;
                if (fingerGiven || !parseNumber(arg, v))
                    return fail("not a number '" + arg + "', expected " + g->usage);
                cmd.args.push_back(v);
            }
            if (g->numbers == kSomeNumbers) {
                if (cmd.args.empty()) return fail(std::string("expected ") + g->usage);
                for (double v : cmd.args)
                    if (!isDraw(v)) return fail("not a whole number from 0 to 4294967295, expected " + std::string(g->usage));
            } else if (static_cast<int>(cmd.args.size()) != g->numbers) {
                return fail(std::string("expected ") + g->usage);
            }
            // The argument count was checked just above, so back() exists: the only number of a
            // wait, the fifth of a drag.
            if (timed(cmd.kind)) {
                const double t = cmd.args.back();
                if (t < 0) return fail("negative time");
                if (t > kMaxCommandSeconds)
                    return fail("time over the " + std::to_string(static_cast<int>(kMaxCommandSeconds)) +
                                " s one command may take");
                total += t;
                // Reaching the limit exactly is allowed: 24 waits of 3600 s make 86400 and pass,
                // and any further positive time fails.
                if (total > kMaxPlaySeconds)
                    return fail("the play's times add up to over " +
                                std::to_string(static_cast<int>(kMaxPlaySeconds)) + " s");
            }
            if (g->touch) {
                // A drag's fifth argument is its duration, already checked above, so only the
                // first four are coordinates.
                const std::size_t coordinates = cmd.kind == PlayCommand::Kind::Drag ? 4 : 2;
                for (std::size_t i = 0; i < coordinates; ++i)
                    if (std::fabs(cmd.args[i]) > kMaxCoordinate)
                        return fail("coordinate beyond " + std::to_string(static_cast<int>(kMaxCoordinate)));
            }
        }
        commands_.push_back(std::move(cmd));
    }
    return true;
}

bool PlayScript::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        commands_.clear();
        error_ = "cannot read play script " + path;
        return false;
    }
    std::ostringstream text;
    // An empty file inserts nothing and leaves str() empty, which parse() accepts as a play
    // without commands.
    text << in.rdbuf();
    return parse(text.str());
}

// Expects a command that parse() accepted, since the argument indexes are used unchecked. error is
// written only when a screenshot fails; the other kinds end in true.
bool runPlayCommand(HeadlessDriver& driver, const PlayCommand& c, std::string& error) {
    auto f = [&](std::size_t i) { return static_cast<float>(c.args[i]); };
    switch (c.kind) {
        case PlayCommand::Kind::Wait: driver.advance(c.args[0]); break;
        case PlayCommand::Kind::Tap: driver.tap(f(0), f(1), c.finger); break;
        case PlayCommand::Kind::Press: driver.press(f(0), f(1), c.finger); break;
        case PlayCommand::Kind::Move: driver.move(f(0), f(1), c.finger); break;
        case PlayCommand::Kind::Release: driver.release(f(0), f(1), c.finger); break;
        case PlayCommand::Kind::Cancel: driver.cancel(f(0), f(1), c.finger); break;
        case PlayCommand::Kind::Drag: driver.drag(f(0), f(1), f(2), f(3), c.args[4], c.finger); break;
        case PlayCommand::Kind::Back: driver.back(); break;
        case PlayCommand::Kind::Background: driver.background(); break;
        case PlayCommand::Kind::Foreground: driver.foreground(); break;
        case PlayCommand::Kind::Random: {
            std::vector<std::uint32_t> draws;
            // The cast is exact because parse() admitted only whole numbers that fit 32 bits.
            for (double v : c.args) draws.push_back(static_cast<std::uint32_t>(v));
            driver.random().script(draws);
            break;
        }
        case PlayCommand::Kind::Shot: {
            // Plays keep their pictures together, e.g. "build/plays/pizza-oven.png".
            const std::filesystem::path folder = std::filesystem::path(c.name).parent_path();
            std::error_code ec;
            // The error code overload keeps a failure here from throwing. ec is not read; the
            // result of screenshot() decides whether the command failed.
            if (!folder.empty()) std::filesystem::create_directories(folder, ec);
            if (!driver.screenshot(c.name)) {
                error = "line " + std::to_string(c.line) + ": could not save screenshot " + c.name;
                return false;
            }
            // Noted after the save, so the event log names only pictures that were written.
            driver.note("shot", c.name);
            break;
        }
    }
    return true;
}

}  // namespace engine
