#pragma once
// Menus that fire an item the moment the finger lands on it, and once more
// when the finger lifts close to where it was last seen inside the
// window's central band (so a plain tap there fires twice). Items are tested
// first child first. The listener claims touches that hit an item but never
// swallows them, so the scene's own listener sees every touch too.

#include "engine/math/Geometry.h"
#include "kit/ZelButton.h"
#include "kit/ZelMenuFactories.h"

class ZelBeganMenu : public ZelMenuFactories<ZelBeganMenu, ZelButton> {
public:
    bool initWithArray(const std::vector<engine::MenuItem*>& items) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Window coordinates of the touch at its began and at each move.
    engine::Vec2 fetchLastTouchLocation() const { return lastTouch_; }

    ZelBeganMenu() = default;

protected:
    bool swallowsTouches() const override { return false; }

private:
    engine::Vec2 lastTouch_;
};

// A second class with the same behaviour.
class ZelBeganMenu2 : public ZelMenuFactories<ZelBeganMenu2, ZelBeganMenu> {
public:
    ZelBeganMenu2() = default;
};
