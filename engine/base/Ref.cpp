/*
 * Counts references and deletes an object when its last one goes; the pool holds borrowed pointers
 * and owes one release for each add.
 */
#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Engine.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    assert(refs_ > 0);
    ++refs_;
}

void Ref::release() {
    assert(refs_ > 0);
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    Engine::current().autoreleasePool().add(this);
    return this;
}

AutoreleasePool::~AutoreleasePool() { drain(); }

void AutoreleasePool::add(Ref* obj) { objects_.push_back(obj); }

void AutoreleasePool::drain() {
    // Releasing can destroy objects whose destructors autorelease others.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        // Releases run over a swapped-out batch, since a destructor that autoreleases appends to
        // objects_ and could invalidate the loop's iterators.
        batch.swap(objects_);
        for (Ref* obj : batch) obj->release();
    }
}

bool AutoreleasePool::contains(const Ref* obj) const {
    for (const Ref* o : objects_)
        if (o == obj) return true;
    return false;
}

}  // namespace engine
