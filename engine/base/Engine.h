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
#include <typeindex>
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
        if (Service* s = find(typeid(T))) return static_cast<T&>(*s);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        add(typeid(T), std::move(owned));
        return ref;
    }
    // The service if it was made already, else null.
    template <class T>
    T* existing() {
        return static_cast<T*>(find(typeid(T)));
    }
    // Installs a given implementation (e.g. a recording backend) before first use.
    template <class T>
    T& install(std::unique_ptr<T> s) {
        T& ref = *s;
        replace(typeid(T), std::move(s));
        return ref;
    }

    bool shuttingDown() const { return shuttingDown_; }

private:
    Service* find(std::type_index t) const;
    void add(std::type_index t, std::unique_ptr<Service> s);
    void replace(std::type_index t, std::unique_ptr<Service> s);

    struct Slot {
        std::type_index type;
        std::unique_ptr<Service> service;
    };
    AutoreleasePool pool_;
    std::vector<Slot> services_;
    Engine* previous_ = nullptr;
    bool shuttingDown_ = false;
};

}  // namespace engine
