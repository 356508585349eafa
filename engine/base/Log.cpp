/*
 * Turns printf-style calls into text and hands it to the current engine's LogSink, which cuts it,
 * echoes it to standard error and keeps it in a bounded queue. Plain text takes the same path
 * without formatting. Once-only logging first asks a second service about its key, so kept lines
 * and used keys both last as long as one engine.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <set>

namespace engine {

namespace {

const char* priorityName(LogPriority p) {
    switch (p) {
        case LogPriority::Verbose: return "V";
        case LogPriority::Debug: return "D";
        case LogPriority::Info: return "I";
        case LogPriority::Warn: return "W";
        case LogPriority::Error: return "E";
    }
    return "?";
}

// The first pass runs on a copy, because vsnprintf uses up its list and args is still needed if
// the text outgrows the buffer. A 600-byte result gets a 601-byte string, leaving room for the
// terminator, then shrinks to 600.
std::string vformat(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    char small[512];
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return std::string();
    if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, static_cast<std::size_t>(n));
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, args);
    out.resize(static_cast<std::size_t>(n));
    return out;
}

class OnceKeys : public Service {
public:
    bool first(const std::string& key) {
        if (key.size() <= LogSink::kMaxLineBytes) return seen_.insert(key).second;
        // The hash covers the whole key, so long keys with the same start are still told apart.
        const std::string shortKey =
            key.substr(0, LogSink::kMaxLineBytes) + "#" + std::to_string(std::hash<std::string>{}(key));
        return seen_.insert(shortKey).second;
    }

private:
    std::set<std::string> seen_;
};

}  // namespace

// The note comes on top of maxBytes. With maxBytes 4, "abc" plus a two-byte character backs up
// from 4 to 3 and reports 2 bytes cut.
std::string cutForLog(std::string text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t cut = maxBytes;
    // Back to the start of a character, so the kept part stays valid UTF-8.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    const std::size_t dropped = text.size() - cut;
    text.resize(cut);
    text += " ... (" + std::to_string(dropped) + " bytes cut)";
    return text;
}

void LogSink::write(LogPriority p, const char* tag, std::string text) {
    text = cutForLog(std::move(text), kMaxLineBytes);
    if (echo_) std::fprintf(stderr, "%s/%s: %s\n", priorityName(p), tag, text.c_str());
    // Moves text away, so the echo has to come first.
    lines_.push_back(LogLine{p, tag, std::move(text)});
    while (lines_.size() > kKeptLines) lines_.pop_front();
}

bool LogSink::contains(const std::string& fragment) const { return count(fragment) > 0; }

// Counts matching lines, not occurrences, among those still kept.
std::size_t LogSink::count(const std::string& fragment) const {
    std::size_t n = 0;
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void logPrint(LogPriority p, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    Engine::current().service<LogSink>().write(p, tag, std::move(text));
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    Engine::current().service<LogSink>().write(LogPriority::Debug, "engine", std::move(text));
}

void logText(LogPriority p, const char* tag, const std::string& text) {
    Engine::current().service<LogSink>().write(p, tag, text);
}

void logOnce(const std::string& key, LogPriority p, const char* tag, const std::string& text) {
    if (Engine::current().service<OnceKeys>().first(key)) logText(p, tag, text);
}

}  // namespace engine
