#pragma once
// The persistent key-value store of the current engine, kept in the file
// "UserDefault.txt" in the writable directory and loaded on first use.
//
// Loading first removes the temporary files that saves cut short (by a kill)
// left in the writable folder, the store's and any other atomic write's.
//
// Setters change the values in memory; flush() writes them all. Every flush
// replaces the file atomically (temporary file, fsync, rename), so a crash
// leaves either the previous or the new file, never a mix.
//
// A file that cannot be read or parsed gives the defaults; it is logged and
// renamed to "UserDefault.txt.corrupt-N" (the first free N from 1) so that the
// next flush cannot overwrite it. If it cannot even be renamed, flushes are
// refused for this engine.
//
// File format (UTF-8 text, lines end in "\n", fields separated by one tab):
//
//     kitchen-settings 1
//     <type>\t<key>\t<value>        one line per key, keys sorted bytewise
//     end\t<number of key lines>
//
// <type> is b (bool, "0" or "1"), i (int, decimal), f (float), d (double) or
// s (string). Floats and doubles are written in the shortest decimal form that
// reads back to the same bits (0.85f is "0.85"; also "inf", "-inf", "nan").
// In keys and strings a backslash, tab, line feed and carriage return are
// written as \\, \t, \n and \r, other bytes below 0x20 and 0x7F as \xHH; all
// other bytes stand as they are. A missing header, a bad line, a missing or
// wrong end line, or anything after it makes the file corrupt, so a file cut
// short is never taken for a complete one.
//
// Getters return the caller's default for an absent key. A key stored with
// another numeric type is converted (bool, int, float and double among
// themselves); a string is never read as a number nor a number as a string.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Engine.h"

namespace engine {

class UserDefault : public Service {
public:
    static constexpr const char* kFileName = "UserDefault.txt";

    static UserDefault* getInstance();

    // Loads the file of the current writable directory.
    UserDefault();

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string()) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes every value; false (and logged) when the file could not be replaced.
    bool flush();

    // Every stored key, sorted bytewise.
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        out.reserve(values_.size());
        for (const auto& entry : values_) out.push_back(entry.first);
        return out;
    }

    const std::string& filePath() const { return path_; }
    // Flushes asked for so far, whether they succeeded or not.
    std::uint64_t flushCount() const { return flushes_; }
    // Told the key of every set, in call order (the headless event log).
    void setWriteObserver(std::function<void(const std::string& key)> fn) { observer_ = std::move(fn); }

    // Tests only: runs inside each flush before the rename; returning false
    // stops that flush there, as a crash would.
    void setBeforeRenameHook(std::function<bool()> hook) { beforeRename_ = std::move(hook); }

private:
    using Stored = std::variant<bool, int, float, double, std::string>;

    void load();
    void keepAside(const char* why);
    const Stored* find(const std::string& key) const;
    void store(const std::string& key, Stored value);

    std::string path_;
    std::map<std::string, Stored> values_;
    std::function<bool()> beforeRename_;
    std::function<void(const std::string&)> observer_;
    std::uint64_t flushes_ = 0;
    bool writable_ = true;
};

}  // namespace engine
