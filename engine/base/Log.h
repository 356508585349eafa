#pragma once
// The engine's log: printf-style lines with a priority and a tag, written to
// standard error and kept by the current engine for tests to read.
//
// The format is always a literal checked by the compiler; outside text is
// passed as an argument ("%s"), never as the format.
//
// A game runs for hours and logs what the host hands it, so the log is
// bounded: it keeps the latest kKeptLines lines, and a line longer than
// kMaxLineBytes is cut there (on a character boundary) with a note of how
// much was left out, on standard error as in the kept lines.

#include <cstddef>
#include <deque>
#include <string>

#include "engine/base/Engine.h"

namespace engine {

enum class LogPriority { Verbose, Debug, Info, Warn, Error };

struct LogLine {
    LogPriority priority;
    std::string tag;
    std::string text;
};

class LogSink : public Service {
public:
    static constexpr std::size_t kKeptLines = 5000;
    static constexpr std::size_t kMaxLineBytes = 1024;

    void write(LogPriority p, const char* tag, std::string text);
    // The latest lines, oldest first.
    const std::deque<LogLine>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    // Whether lines also go to standard error (on by default).
    void setEcho(bool on) { echo_ = on; }
    bool contains(const std::string& fragment) const;
    std::size_t count(const std::string& fragment) const;

private:
    std::deque<LogLine> lines_;
    bool echo_ = true;
};

void logPrint(LogPriority p, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// The engine's general log call (priority Debug, tag "engine").
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Logs text as it stands.
void logText(LogPriority p, const char* tag, const std::string& text);

// Logs text once per engine instance for a given key (e.g. a missing file
// name). A long key is remembered by its start and a hash of the rest.
void logOnce(const std::string& key, LogPriority p, const char* tag, const std::string& text);

// text cut to at most maxBytes bytes on a UTF-8 character boundary, with
// " ... (N bytes cut)" after it; text itself when it fits.
std::string cutForLog(std::string text, std::size_t maxBytes);

}  // namespace engine
