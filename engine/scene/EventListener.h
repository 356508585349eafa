#pragma once
// Listeners: one-by-one touch and keyboard. A listener registered with
// scene-graph priority belongs to a node and hears events only while that
// node runs; nodes drawn on top hear first.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Touch.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Kind { TouchOneByOne, Keyboard };
    Kind getKind() const { return kind_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    Node* getNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }

protected:
    explicit EventListener(Kind k) : kind_(k) {}

private:
    friend class EventDispatcher;
    Kind kind_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }

    // Only a listener whose onTouchBegan returned true hears that touch's
    // moves and end. A cancelled touch goes to onTouchCancelled, or to
    // onTouchEnded where no cancelled callback is bound.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // A swallowing listener that claims a touch keeps it from those after it.
    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }

    EventListenerTouchOneByOne() : EventListener(Kind::TouchOneByOne) {}

private:
    bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    bool init() { return true; }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    EventListenerKeyboard() : EventListener(Kind::Keyboard) {}
};

}  // namespace engine
