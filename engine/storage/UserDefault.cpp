/*
 * Keeps typed settings in a sorted map and mirrors them to a tab-separated text file. The
 * constructor fixes the path and loads the file; setters go through store(), which changes memory
 * and tells the observer, and only flush() writes to disk. load() and flush() are two halves of
 * one format, so type letters, escapes, header and end line must change together. A file that
 * load() rejects goes to keepAside(), which renames it or, failing that, clears writable_, and
 * flush() then refuses to overwrite it.
 */
#include "engine/storage/UserDefault.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

// load() compares the whole first line with this, so changing it makes existing files count as
// corrupt and get set aside.
constexpr std::string_view kHeader = "kitchen-settings 1";

// Leaves no raw tab or line feed in the output, which is what lets load() split lines and fields
// by plain searching. Byte 0x1B, for example, becomes \x1B.
void escapeInto(std::string& out, std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative, pass the c < 0x20 test and
        // index hex out of range. The cast keeps UTF-8 text unescaped.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += "\\x";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
}

// Accepts lower case too, although escapeInto writes capitals.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reverses escapeInto. An unknown escape or a lone backslash at the end gives false, and out then
// holds just the part decoded so far.
bool unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i >= text.size()) return false;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 'x': {
                // i stands on the 'x', so both digits must exist at i + 1 and i + 2; "\x4" is
                // refused here.
                if (i + 2 >= text.size()) return false;
                const int hi = hexDigit(text[i + 1]);
                const int lo = hexDigit(text[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                // Leaves i on the second digit; the loop's own increment steps past it.
                i += 2;
                break;
            }
            default: return false;
        }
    }
    return true;
}

// Without a format argument std::to_chars writes a floating-point number in its shortest exact
// form, regardless of locale. 64 bytes are ample for the types used here, so the result code is
// not looked at.
template <class T>
void numberInto(std::string& out, T v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// The whole field must be the number: an empty field, trailing characters or a value too large for
// T all fail.
template <class T>
bool parseNumber(std::string_view s, T& v) {
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool readWhole(const std::string& path, std::string& out, int& err) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) {
        // Saved at once, before another call can change errno; load() needs it to tell a missing
        // file from an unreadable one.
        err = errno;
        return false;
    }
    char buf[16384];
    for (;;) {
        const std::size_t n = std::fread(buf, 1, sizeof buf, f.get());
        out.append(buf, n);
        // A short read means either end of file or an error, and ferror below tells them apart. A
        // file of exactly 16384 bytes takes a second read that returns nothing.
        if (n < sizeof buf) break;
    }
    if (std::ferror(f.get())) {
        err = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

// Converts a stored number to T. On false, for a string or a number that an int cannot hold, out
// is untouched; the getters rely on this by putting the caller's default there first.
template <class T>
bool numericAs(const std::variant<bool, int, float, double, std::string>& v, T& out) {
    if (const auto* b = std::get_if<bool>(&v)) {
        out = static_cast<T>(*b ? 1 : 0);
        return true;
    }
    if (const auto* i = std::get_if<int>(&v)) {
        out = static_cast<T>(*i);
        return true;
    }
    double d = 0;
    if (const auto* f = std::get_if<float>(&v))
        d = *f;
    else if (const auto* dd = std::get_if<double>(&v))
        d = *dd;
    else
        return false;
    // Casting a NaN or an out-of-range double to int is undefined, so those are refused. The cast
    // drops the fraction, hence the open limits one beyond the int range: 2147483647.9 still
    // becomes 2147483647, while 2147483648.0 is refused.
    if constexpr (std::is_same_v<T, int>) {
        if (!std::isfinite(d) || d >= 2147483648.0 || d <= -2147483649.0) return false;
    }
    out = static_cast<T>(d);
    return true;
}

}  // namespace

UserDefault* UserDefault::getInstance() { return &Engine::current().service<UserDefault>(); }

UserDefault::UserDefault() : path_(FileUtils::getInstance()->getWritablePath() + kFileName) { load(); }

// Parses into a local map and replaces values_ only once the whole file has been accepted, so a
// damaged file contributes no values at all. why is both the stop flag and the reason that gets
// logged.
void UserDefault::load() {
    // What saves cut short by a kill left behind (the store loads before the game writes anything).
    FileUtils::removeStaleTemporaries(FileUtils::getInstance()->getWritablePath());
    std::string text;
    int err = 0;
    if (!readWhole(path_, text, err)) {
        // Nothing needs keeping aside, and writable_ stays true, so the first flush creates the
        // file.
        if (err == ENOENT) return;  // first launch
        logPrint(LogPriority::Error, "settings", "cannot read \"%s\": %s", path_.c_str(), std::strerror(err));
        keepAside("unreadable");
        return;
    }

    std::map<std::string, Stored> parsed;
    std::size_t pos = 0;
    std::size_t lineNo = 0;
    bool ended = false;
    const char* why = nullptr;
    while (pos < text.size() && why == nullptr) {
        const std::size_t nl = text.find('\n', pos);
        // flush() ends each line with a line feed, the last one included, so text without one was
        // not fully written.
        if (nl == std::string::npos) {
            why = "last line cut short";
            break;
        }
        // These views point into text, which must stay unchanged while the loop runs.
        const std::string_view line(text.data() + pos, nl - pos);
        pos = nl + 1;
        ++lineNo;
        if (ended) {
            why = "data after the end line";
            break;
        }
        if (lineNo == 1) {
            if (line != kHeader) why = "unknown header";
            continue;
        }
        const std::size_t t1 = line.find('\t');
        if (t1 == std::string_view::npos) {
            why = "line without fields";
            break;
        }
        const std::string_view type = line.substr(0, t1);
        if (type == "end") {
            std::size_t count = 0;
            // Repeated keys stop the loop, so the size of parsed equals the number of key lines
            // read so far.
            if (!parseNumber(line.substr(t1 + 1), count) || count != parsed.size())
                why = "wrong count on the end line";
            ended = true;
            // Goes on instead of leaving the loop, so that the next pass can catch anything after
            // the end line.
            continue;
        }
        // A tab inside a key is stored as \t, so the second raw tab really does end the key.
        const std::size_t t2 = line.find('\t', t1 + 1);
        if (t2 == std::string_view::npos) {
            why = "line without a value";
            break;
        }
        std::string key;
        if (!unescape(line.substr(t1 + 1, t2 - t1 - 1), key)) {
            why = "bad escape in a key";
            break;
        }
        const std::string_view raw = line.substr(t2 + 1);
        Stored value;
        bool ok = true;
        // The type letter selects the variant alternative by name, so each value returns with the
        // type it was saved with. A failed parse may leave a placeholder in value, but it is
        // dropped with the line.
        if (type == "b") {
            ok = raw == "0" || raw == "1";
            value.emplace<bool>(raw == "1");
        } else if (type == "i") {
            int v = 0;
            ok = parseNumber(raw, v);
            value.emplace<int>(v);
        } else if (type == "f") {
            float v = 0;
            ok = parseNumber(raw, v);
            value.emplace<float>(v);
        } else if (type == "d") {
            double v = 0;
            ok = parseNumber(raw, v);
            value.emplace<double>(v);
        } else if (type == "s") {
            std::string v;
            ok = unescape(raw, v);
            value.emplace<std::string>(std::move(v));
        } else {
            ok = false;
        }
        if (!ok) {
            why = "bad value";
            break;
        }
        // emplace does not replace an existing entry; its false result reveals the duplicate.
        if (!parsed.emplace(std::move(key), std::move(value)).second) why = "key given twice";
    }
    // Tested before the missing end line, which would also be true of an empty file but says less.
    if (why == nullptr && lineNo == 0) why = "empty file";
    if (why == nullptr && !ended) why = "no end line";
    if (why != nullptr) {
        logPrint(LogPriority::Error, "settings", "\"%s\" is corrupt (%s, line %zu)", path_.c_str(), why, lineNo);
        keepAside(why);
        return;
    }
    values_ = std::move(parsed);
}

// Moves the rejected file to the first unused numbered name: with corrupt-1 present, corrupt-2 is
// tried. rename would silently replace an existing target, hence the check first, and lstat also
// counts a dangling symbolic link as taken.
void UserDefault::keepAside(const char* why) {
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = path_ + ".corrupt-" + std::to_string(n);
        struct stat st {};
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (std::rename(path_.c_str(), aside.c_str()) == 0) {
            logPrint(LogPriority::Warn, "settings", "kept the %s file as \"%s\"; using defaults", why, aside.c_str());
            return;
        }
        // A failed rename is not retried under other numbers; it ends in the refusal below, as
        // does running out of numbers after 9999.
        break;
    }
    // Nothing sets this back to true, so saving stays off for the life of this object.
    writable_ = false;
    logPrint(LogPriority::Error, "settings", "cannot move \"%s\" aside; settings will not be saved", path_.c_str());
}

const UserDefault::Stored* UserDefault::find(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() ? &it->second : nullptr;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    bool v = defaultValue;
    if (const Stored* s = find(key)) {
        double d = 0;
        // Any nonzero number counts as true, so 0.5 does as well; a stored string leaves the
        // default.
        if (numericAs(*s, d)) v = d != 0;
    }
    return v;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    int v = defaultValue;
    // The result can be ignored because a failed conversion leaves the default in v. A stored 2.9
    // reads as 2, and a stored 3e9 gives the default.
    if (const Stored* s = find(key)) numericAs(*s, v);
    return v;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    float v = defaultValue;
    if (const Stored* s = find(key)) numericAs(*s, v);
    return v;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    double v = defaultValue;
    if (const Stored* s = find(key)) numericAs(*s, v);
    return v;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    if (const Stored* s = find(key))
        if (const auto* str = std::get_if<std::string>(s)) return *str;
    return defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    // Naming the alternative fixes the stored type, and with it the letter that flush() writes,
    // instead of leaving it to conversion rules.
    store(key, Stored(std::in_place_type<bool>, value));
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    store(key, Stored(std::in_place_type<int>, value));
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    store(key, Stored(std::in_place_type<float>, value));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    store(key, Stored(std::in_place_type<double>, value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    store(key, Stored(std::in_place_type<std::string>, value));
}

// Replaces the type along with the value, so a key has one entry whatever setters were used on it.
// The observer runs after the change and can already read the new value.
void UserDefault::store(const std::string& key, Stored value) {
    values_.insert_or_assign(key, std::move(value));
    if (observer_) observer_(key);
}

bool UserDefault::flush() {
    // Counted before the refusal below, so refused and failed flushes are included.
    ++flushes_;
    if (!writable_) {
        logOnce("settings not writable " + path_, LogPriority::Error, "settings",
                "settings not saved: \"" + path_ + "\" could not be moved aside");
        return false;
    }
    // The whole file is built in memory first. Since the map is sorted, equal contents give
    // identical bytes: a single float key "volume" of 0.5 gives the header, "f", "volume" and
    // "0.5" parted by tabs, then "end" and 1.
    std::string out(kHeader);
    out += '\n';
    for (const auto& [key, value] : values_) {
        std::visit(
            [&out](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // These letters must match the ones load() tests for.
                if constexpr (std::is_same_v<T, bool>) out += 'b';
                if constexpr (std::is_same_v<T, int>) out += 'i';
                if constexpr (std::is_same_v<T, float>) out += 'f';
                if constexpr (std::is_same_v<T, double>) out += 'd';
                if constexpr (std::is_same_v<T, std::string>) out += 's';
            },
            value);
        out += '\t';
        escapeInto(out, key);
        out += '\t';
        std::visit(
            [&out](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // bool needs its own branch because std::to_chars has no usable overload for it.
                if constexpr (std::is_same_v<T, bool>)
                    out += v ? '1' : '0';
                else if constexpr (std::is_same_v<T, std::string>)
                    escapeInto(out, v);
                else
                    numberInto(out, v);
            },
            value);
        out += '\n';
    }
    out += "end\t";
    numberInto(out, values_.size());
    out += '\n';
    // A failed write leaves values_ and writable_ as they were, so a later flush can try again
    // with everything.
    if (!FileUtils::writeFileAtomically(path_, out.data(), out.size(), beforeRename_)) {
        logPrint(LogPriority::Error, "settings", "cannot save \"%s\"", path_.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
