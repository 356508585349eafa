#include "engine/base/Engine.h"

#include <algorithm>

namespace engine {

namespace {
// The one process-wide pointer: which engine instance the getInstance()
// functions answer for. Set by the Engine constructor, restored by its destructor.
Engine* g_current = nullptr;
}  // namespace

Engine::Engine() : previous_(g_current) { g_current = this; }

Engine::~Engine() {
    shuttingDown_ = true;
    pool_.drain();
    std::vector<Service*> order;
    for (auto& s : services_) order.push_back(s.service.get());
    std::stable_sort(order.begin(), order.end(),
                     [](Service* a, Service* b) { return a->shutdownOrder() < b->shutdownOrder(); });
    for (Service* s : order) {
        s->shutdown();
        pool_.drain();
    }
    // Services made late go first, since they may use earlier ones.
    while (!services_.empty()) {
        auto last = std::move(services_.back().service);
        services_.pop_back();
        last.reset();
        pool_.drain();
    }
    pool_.drain();
    g_current = previous_;
}

Engine& Engine::current() {
    if (g_current == nullptr) {
        // Made on first use and never destroyed: a process without an
        // explicit engine keeps this one until exit.
        static Engine* fallback = new Engine();
        g_current = fallback;
    }
    return *g_current;
}

bool Engine::hasCurrent() { return g_current != nullptr; }

void Engine::add(ServiceKey key, std::unique_ptr<Service> s) { services_.push_back(Slot{key, std::move(s)}); }

void Engine::replace(ServiceKey key, std::unique_ptr<Service> s) {
    for (auto& slot : services_) {
        if (slot.key == key) {
            slot.service = std::move(s);
            return;
        }
    }
    add(key, std::move(s));
}

}  // namespace engine
