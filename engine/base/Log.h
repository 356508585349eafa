#pragma once
// The engine's log: printf-style lines with a priority and a tag, written to
// standard error and kept by the current engine for tests to read.
//
// The format is always a literal checked by the compiler; outside text is
// passed as an argument ("%s"), never as the format.

#include <string>
#include <vector>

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
    void write(LogPriority p, const char* tag, std::string text);
    const std::vector<LogLine>& lines() const { return lines_; }
    void clear() { lines_.clear(); }
    // Whether lines also go to standard error (on by default).
    void setEcho(bool on) { echo_ = on; }
    bool contains(const std::string& fragment) const;
    std::size_t count(const std::string& fragment) const;

private:
    std::vector<LogLine> lines_;
    bool echo_ = true;
};

void logPrint(LogPriority p, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// The engine's general log call (priority Debug, tag "engine").
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Logs text as it stands.
void logText(LogPriority p, const char* tag, const std::string& text);

// Logs text once per engine instance for a given key (e.g. a missing file name).
void logOnce(const std::string& key, LogPriority p, const char* tag, const std::string& text);

}  // namespace engine
