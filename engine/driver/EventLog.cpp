/*
 * Keeps the driver's events in the order they were added and renders them as text. Each text form
 * is built from DriverEvent::line(), so printed lines, filtered lines and the full text agree. The
 * static helpers supply the time format and the names that events use for nodes and scenes.
 */
#include "engine/driver/EventLog.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/Layer.h"
#include "engine/scene/Transition.h"

namespace engine {

std::string DriverEvent::line() const {
    std::string s = EventLog::formatTime(time);
    s += ' ';
    s += kind;
    if (!detail.empty()) {
        s += ' ';
        s += detail;
    }
    return s;
}

void EventLog::add(Micros time, std::string kind, std::string detail) {
    events_.push_back(DriverEvent{time, std::move(kind), std::move(detail)});
    // The event is stored first, and the listener gets a reference into events_ that holds only
    // until the vector next grows or is cleared.
    if (listener_) listener_(events_.back());
}

std::vector<std::string> EventLog::lines() const {
    std::vector<std::string> out;
    out.reserve(events_.size());
    for (const auto& e : events_) out.push_back(e.line());
    return out;
}

std::vector<std::string> EventLog::lines(const std::string& kind) const {
    std::vector<std::string> out;
    for (const auto& e : events_)
        if (e.kind == kind) out.push_back(e.line());
    return out;
}

std::string EventLog::text() const {
    std::string s;
    for (const auto& e : events_) {
        s += e.line();
        s += '\n';
    }
    return s;
}

std::uint64_t EventLog::hash() const {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text()) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string EventLog::formatTime(Micros t) {
    // Rounded to the millisecond without going through floating point.
    const bool negative = t < 0;
    // Works on the magnitude, so halves round away from zero: 1234567 gives 1235067 / 1000 = 1235,
    // printed as 1.235. The sign is printed separately because -500000 has zero whole seconds and
    // would lose it.
    const Micros ms = ((negative ? -t : t) + 500) / 1000;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%lld.%03lld", negative ? "-" : "", static_cast<long long>(ms / 1000),
                  static_cast<long long>(ms % 1000));
    return buf;
}

std::string EventLog::className(const Node* node) {
    if (node == nullptr) return "none";
    // Dereferencing makes typeid report the object's actual class instead of Node.
    const char* mangled = typeid(*node).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    // Drop namespaces (and enclosing classes), but not those inside template arguments.
    int depth = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') cut = i + 2;
    }
    return name.substr(cut);
}

std::string EventLog::sceneName(const Scene* scene) {
    if (scene == nullptr) return "none";
    // A transition is named by the scene it leads to, recursively in case that is a transition as
    // well.
    if (auto* t = dynamic_cast<const TransitionScene*>(scene)) return sceneName(t->getInScene());
    const auto& children = scene->getChildren();
    if (children.empty()) return className(scene);
    return className(children.front());
}

}  // namespace engine
