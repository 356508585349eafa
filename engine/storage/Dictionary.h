#pragma once
// The engine's dictionary object: a property-list map held by a
// reference-counted engine object, e.g. a language table kept for the
// whole run.

#include <string>

#include "engine/base/Ref.h"
#include "engine/storage/Value.h"

namespace engine {

class Dictionary : public Ref {
public:
    // Autoreleased; empty.
    static Dictionary* create();
    // Autoreleased; the dict of a property list file (asset name or path),
    // empty (and logged) when the file is missing or malformed. Never null.
    static Dictionary* createWithContentsOfFile(const std::string& nameOrPath);

    std::size_t count() const { return values_.size(); }
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    // The value for key, or a null value.
    const Value& valueForKey(const std::string& key) const;
    void setValue(const std::string& key, Value value) { values_[key] = std::move(value); }
    void removeValue(const std::string& key) { values_.erase(key); }
    const ValueMap& values() const { return values_; }

    bool init() { return true; }
    bool init(ValueMap values) {
        values_ = std::move(values);
        return true;
    }

private:
    ValueMap values_;
};

}  // namespace engine
