#pragma once
// The apply…/fetch… helpers that the kit's sprites, menu items and menus
// share. They are plain one-line forwards to the engine node, named the way
// the scenes call them; a kit class mixes them in over its engine base.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace kit_detail {

// Opacity and colour channels: callers pass 0..255; anything outside is
// clamped rather than wrapped, and the fraction is dropped.
inline std::uint8_t toByte(double v) {
    if (!(v > 0)) return 0;  // also NaN
    if (v >= 255) return 255;
    return static_cast<std::uint8_t>(v);
}

}  // namespace kit_detail

template <class Base>
class ZelNodeOps : public Base {
public:
    void applyPosition(float x, float y) { this->setPosition(x, y); }
    void applyPosition(const engine::Node* other) { this->setPosition(other->getPosition()); }
    void applyPositionX(float x) { this->setPositionX(x); }
    void applyPositionY(float y) { this->setPositionY(y); }
    void applyRotation(float degrees) { this->setRotation(degrees); }
    void applyTag(int tag) { this->setTag(tag); }
    void applyScale(float s) { this->setScale(s); }
    void applyScaleX(float s) { this->setScaleX(s); }
    void applyScaleY(float s) { this->setScaleY(s); }
    // true hides, false shows.
    void applyHidden(bool hidden) { this->setVisible(!hidden); }
    // 0..255; the fraction is dropped (128.7 gives 128).
    void applyAlpha(float a) { this->setOpacity(kit_detail::toByte(a)); }
    void applyAnchorPoint(float x, float y) { this->setAnchorPoint(engine::Vec2(x, y)); }
    // Stores the negation: true means "use the anchor for positioning".
    void applyIgnoreAnchorePoint(bool b) { this->setIgnoreAnchorPointForPosition(!b); }
    void applyReorder(engine::Node* child, int z) { this->reorderChild(child, z); }
    void addObject(engine::Node* child) { this->addChild(child); }
    engine::Action* applyAction(engine::Action* action) { return this->runAction(action); }

    float fetchPositionX() const { return this->getPositionX(); }
    float fetchPositionY() const { return this->getPositionY(); }
    float fetchScale() const { return this->getScale(); }
    float fetchScaleX() const { return this->getScaleX(); }
    float fetchScaleY() const { return this->getScaleY(); }
    float fetchRotation() const { return this->getRotation(); }
    int fetchTag() const { return this->getTag(); }
    float fetchAlpha() const { return static_cast<float>(this->getOpacity()); }
    // The engine's flag itself, i.e. the negation of applyIgnoreAnchorePoint's argument.
    bool fetchIgnoreAnchorePoint() const { return this->isIgnoreAnchorPointForPosition(); }
    // Content size, unscaled.
    float fetchWidth() const { return this->getContentSize().width; }
    float fetchHeight() const { return this->getContentSize().height; }
    int fetchRunAction() const { return static_cast<int>(this->getNumberOfRunningActions()); }

protected:
    using Base::Base;
};

// Sprites and menu items also answer where they are and whether they show.
template <class Base>
class ZelViewOps : public ZelNodeOps<Base> {
public:
    engine::Vec2 fetchPosition() const { return this->getPosition(); }
    bool fetchHidden() const { return !this->isVisible(); }

protected:
    using ZelNodeOps<Base>::ZelNodeOps;
};
