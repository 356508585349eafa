#pragma once
// A tappable entry of a menu. The menu tells it when the finger is on it
// (selected / unselected) and when it fires (activate). An item centres on
// its position, like a sprite.

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create();
    static MenuItem* create(Callback callback);
    // fn is called on target with the item as sender. The target is not retained.
    template <class T, class U>
    static MenuItem* create(T* target, void (U::*fn)(Ref*)) {
        return create(bind(target, fn));
    }
    bool init() override { return initWithCallback(nullptr); }
    bool initWithCallback(Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    template <class T, class U>
    void setCallback(T* target, void (U::*fn)(Ref*)) {
        callback_ = bind(target, fn);
    }
    template <class T, class U>
    static Callback bind(T* target, void (U::*fn)(Ref*)) {
        static_assert(std::is_base_of_v<U, T>, "the operation must belong to the target's class");
        if (target == nullptr || fn == nullptr) return nullptr;
        return [target, fn](Ref* sender) { (target->*fn)(sender); };
    }

    // Runs the callback with this item as sender, only while enabled.
    virtual void activate();
    // Shown while the finger is on the item.
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    // The item's box in its parent's (the menu's) space: its bounding box,
    // so scale and rotation count and an item at scale 0 has an empty rect.
    Rect rect() const { return getBoundingBox(); }
    // Whether a world point (GL design units) lies on the item's content
    // rectangle, tested in the item's own space through every ancestor's
    // transform. An item of size 0 or at scale 0 is never hit.
    bool hitTest(Vec2 worldPoint) const;

    MenuItem();

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
