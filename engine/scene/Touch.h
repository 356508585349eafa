#pragma once
// One finger on the screen. Locations "in view" are design units with y
// down, as the platform reports them; getLocation() is the same point in GL
// coordinates (y up), which is also what "window coordinates" means here.

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

class Touch : public Ref {
public:
    static Touch* create(int id, Vec2 viewLocation);

    int getID() const { return id_; }
    Vec2 getLocationInView() const { return location_; }
    Vec2 getPreviousLocationInView() const { return previous_; }
    Vec2 getStartLocationInView() const { return start_; }
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }

    // Called by the dispatcher as the finger moves.
    void moveTo(Vec2 viewLocation) {
        previous_ = location_;
        location_ = viewLocation;
    }
    bool init(int id, Vec2 viewLocation) {
        id_ = id;
        location_ = previous_ = start_ = viewLocation;
        return true;
    }

private:
    int id_ = 0;
    Vec2 location_, previous_, start_;
};

// What a listener's callback is told besides the touch; a listener may stop
// the event from reaching listeners after it.
class Event {
public:
    enum class Type { Touch, Keyboard };
    explicit Event(Type t) : type_(t) {}
    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Type type_;
    bool stopped_ = false;
};

// Key codes the game uses.
enum class KeyCode : int { None = 0, Back = 6 };

}  // namespace engine
