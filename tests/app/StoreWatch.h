#pragma once
// Sees each flush of the key-value store: the keys whose values changed
// since the one before, so a test can check what was written and that a
// flush followed each write.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/UserDefault.h"

class StoreWatch {
public:
    explicit StoreWatch(engine::UserDefault& store) : store_(store) {
        seen_ = snapshot();
        store_.setBeforeRenameHook([this] {
            std::map<std::string, std::string> now = snapshot();
            std::set<std::string> changed;
            for (const auto& [key, value] : now) {
                auto it = seen_.find(key);
                if (it == seen_.end() || it->second != value) changed.insert(key);
            }
            flushes_.push_back(changed);
            seen_ = std::move(now);
            return true;
        });
    }
    ~StoreWatch() { store_.setBeforeRenameHook({}); }

    // One entry per flush: the keys it wrote.
    const std::vector<std::set<std::string>>& flushes() const { return flushes_; }

private:
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> out;
        static const std::string absent("\x01" "absent");
        for (const std::string& key : store_.keys()) {
            const std::string s = store_.getStringForKey(key, absent);
            out[key] = s != absent ? "s:" + s : "n:" + std::to_string(store_.getDoubleForKey(key));
        }
        return out;
    }

    engine::UserDefault& store_;
    std::map<std::string, std::string> seen_;
    std::vector<std::set<std::string>> flushes_;
};
