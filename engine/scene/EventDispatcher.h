#pragma once
// Delivers touches and keys to listeners.
//
// Scene-graph listeners hear in reverse drawing order (top first), then
// fixed-priority ones by priority. A listener whose node is not running
// (covered scene, scene not yet started, node removed) hears nothing.
// Listeners may be added or removed while an event is being delivered.
// The dispatcher switch blocks every touch and key.

#include <map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/EventListener.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    // Touch input, in view locations (design units, y down).
    void touchBegan(int id, Vec2 viewLocation);
    void touchMoved(int id, Vec2 viewLocation);
    void touchEnded(int id, Vec2 viewLocation);
    void touchCancelled(int id, Vec2 viewLocation);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    // Ends every touch in progress as cancelled (scene changes and transitions).
    void cancelAllTouches();
    std::size_t listenerCount() const { return listeners_.size(); }
    std::size_t activeTouchCount() const { return touches_.size(); }

    // Set by the director while a transition plays: input waits until it ends.
    void setBlockedByTransition(bool on) { blockedByTransition_ = on; }

private:
    std::vector<RefPtr<EventListener>> orderedListeners(EventListener::Kind kind) const;
    bool hears(const EventListener* l) const;
    bool accepting() const { return enabled_ && !blockedByTransition_; }
    void deliverToClaimers(int id, Vec2 viewLocation, int phase);
    void endWhileOff(int id, Vec2 viewLocation);

    struct ActiveTouch {
        RefPtr<Touch> touch;
        std::vector<RefPtr<EventListener>> claimers;
    };
    std::vector<RefPtr<EventListener>> listeners_;
    std::map<int, ActiveTouch> touches_;
    bool enabled_ = true;
    bool blockedByTransition_ = false;
};

}  // namespace engine
