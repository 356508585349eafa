#pragma once
// The pool that autoreleased objects wait in until the end of the frame.

#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    AutoreleasePool() = default;
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;
    ~AutoreleasePool();

    void add(Ref* obj);
    // Releases every object added so far, including ones added by the
    // destructors it triggers.
    void drain();
    std::size_t size() const { return objects_.size(); }
    bool contains(const Ref* obj) const;

private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
