#include "engine/menu/MenuItem.h"

namespace engine {

MenuItem::MenuItem() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

MenuItem* MenuItem::create() { return createAutoreleased<MenuItem>(); }

MenuItem* MenuItem::create(Callback callback) {
    return createInitialised<MenuItem>([&](MenuItem& item) { return item.initWithCallback(std::move(callback)); });
}

bool MenuItem::initWithCallback(Callback callback) {
    callback_ = std::move(callback);
    enabled_ = true;
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may drop the last other reference to this item (or replace
    // its own callback), so both are kept for the call.
    RefPtr<MenuItem> keep(this);
    Callback cb = callback_;
    cb(this);
}

bool MenuItem::hitTest(Vec2 worldPoint) const {
    const Size& s = getContentSize();
    const AffineTransform toWorld = nodeToWorldTransform();
    if (toWorld.determinant() == 0) return false;
    return Rect(0, 0, s.width, s.height).containsPoint(toWorld.inverse().apply(worldPoint));
}

}  // namespace engine
