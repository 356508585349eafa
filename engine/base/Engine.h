#pragma once
// One engine instance: the autorelease pool and the services (director,
// texture cache, audio, key-value store, ...) that the game reaches through
// their getInstance() functions.
//
// Exactly one engine is current at a time. The game and the desktop runner
// make one for the whole process; the headless test driver makes a fresh one
// per test, so no state leaks from one test into the next. If nothing made
// one, current() makes a default engine on first use.

#include <memory>
#include <vector>

#include "engine/base/AutoreleasePool.h"

namespace engine {

// A per-engine service, made on first use and destroyed with its engine.
class Service {
public:
    virtual ~Service() = default;
    // Called on every service, lowest order first, before any is destroyed:
    // the director releases its scenes here while the others still exist.
    virtual void shutdown() {}
    virtual int shutdownOrder() const { return 0; }
};

// A service type's key: the address of a tag that exists once per type in
// the program. Looking a service up compares these addresses, never the
// type names (which type_info may compare as strings).
using ServiceKey = const void*;
template <class T>
struct ServiceKeyOf {
    static constexpr char tag = 0;
};
template <class T>
constexpr ServiceKey serviceKey() {
    return &ServiceKeyOf<T>::tag;
}

class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Shuts services down, drains the pool, destroys services, and makes the
    // previously current engine current again.
    ~Engine();

    static Engine& current();
    static bool hasCurrent();

    AutoreleasePool& autoreleasePool() { return pool_; }

    // The service of type T, made with T's default constructor on first use.
    template <class T>
    T& service() {
        if (Service* s = find(serviceKey<T>())) return static_cast<T&>(*s);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        add(serviceKey<T>(), std::move(owned));
        return ref;
    }
    // The service if it was made already, else null.
    template <class T>
    T* existing() {
        return static_cast<T*>(find(serviceKey<T>()));
    }
    // Installs a given implementation (e.g. a recording backend) before first use.
    template <class T>
    T& install(std::unique_ptr<T> s) {
        T& ref = *s;
        replace(serviceKey<T>(), std::move(s));
        return ref;
    }

    bool shuttingDown() const { return shuttingDown_; }

private:
    Service* find(ServiceKey key) const {
        for (const Slot& s : services_)
            if (s.key == key) return s.service.get();
        return nullptr;
    }
    void add(ServiceKey key, std::unique_ptr<Service> s);
    void replace(ServiceKey key, std::unique_ptr<Service> s);

    struct Slot {
        ServiceKey key;
        std::unique_ptr<Service> service;
    };
    AutoreleasePool pool_;
    std::vector<Slot> services_;
    Engine* previous_ = nullptr;
    bool shuttingDown_ = false;
};

}  // namespace engine
