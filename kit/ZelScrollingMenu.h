#pragma once
// The menu inside the drag-scroll list. Like ZelBeganMenu it fires an item
// when the finger lands on it and never swallows touches; its second firing
// at lift-off follows its own rule, made for a list that moves under the
// finger (see onTouchEnded).

#include "engine/math/Geometry.h"
#include "engine/menu/Menu.h"
#include "kit/ZelMenuFactories.h"

class ZelScrollingMenu : public ZelMenuFactories<ZelScrollingMenu, engine::Menu> {
public:
    bool initWithArray(const std::vector<engine::MenuItem*>& items) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // With bx the began x, mx the last moved x and ex the end x, the item
    // fires again when
    //   mx > bx, ex - bx < 15 and ex is in the centre band, or
    //   mx < bx, ex - bx > -15 and ex is in the centre band, or
    //   mx == bx (band not tested).
    // The centre band is W/2 -+ 200 W/1024 (312 < ex < 712 at 1024 wide).
    // mx keeps the value of the latest move of any touch (0 before the first).
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    float fetchBeganX() const { return beganX_; }
    float fetchLastMovedX() const { return lastMovedX_; }

    ZelScrollingMenu() = default;

protected:
    bool swallowsTouches() const override { return false; }

private:
    engine::Vec2 lastTouch_;
    engine::Vec2 endTouch_;
    float beganX_ = 0;
    float endX_ = 0;
    float lastMovedX_ = 0;
    engine::Size winSize_;
};
