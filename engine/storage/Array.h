#pragma once
// The engine's array of engine objects. Holding an object retains it;
// removing it or destroying the array releases it.

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Array : public Ref {
public:
    // An empty, autoreleased array.
    static Array* create();

    // Null objects are not added.
    void addObject(Ref* object);
    std::size_t count() const { return objects_.size(); }
    // Null when index is out of range.
    Ref* getObjectAtIndex(std::size_t index) const;
    Ref* getLastObject() const;
    bool containsObject(const Ref* object) const;
    void removeObjectAtIndex(std::size_t index);
    void removeAllObjects() { objects_.clear(); }

    bool init() { return true; }

    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

private:
    std::vector<RefPtr<Ref>> objects_;
};

}  // namespace engine
