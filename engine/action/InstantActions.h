/*
 * Declares the actions that change a node's visibility or position in a single fire() call. The
 * node is touched only there; create() and init() just prepare the action.
 */
#pragma once
// Instant actions: each acts once, at its first step (never inside
// runAction), or when a sequence reaches it.

#include "engine/math/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void fire() override;
    Show* clone() const override { return create(); }
    // Typed as the base class because the result is a Hide, which is not a Show.
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void fire() override;
    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool init() { return true; }
    void fire() override;
    ToggleVisibility* clone() const override { return create(); }
    // A toggle undoes a toggle, so the reverse is simply another one.
    ToggleVisibility* reverse() const override { return create(); }
};

// Sets the position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position) {
        position_ = position;
        return true;
    }
    void fire() override;
    Place* clone() const override { return create(position_); }

private:
    // Held by value, so the vector passed to create() need not outlive the call.
    Vec2 position_;
};

}  // namespace engine
