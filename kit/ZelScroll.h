#pragma once
// A one-axis list of equal-sized tappable pictures: a layer holding a
// ZelScrollingMenu of the items in a column or a row. A drag that begins in
// the list's band moves the menu along the axis with the finger; a release
// snaps it back to the end it was dragged past, or flings it on after a
// quick last step. Any item can show a lock picture. The list's listener
// claims every touch but never swallows, so the scene hears them too.

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/menu/MenuItem.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Layer.h"
#include "kit/ZelScrollingMenu.h"

enum SlideDirection1 : int {
    SlideVertical = 0,
    SlideHorizontal = 1,
};

class ZelScroll : public engine::Layer {
public:
    // Most items a list holds.
    static constexpr std::size_t kCapacity = 200;

    // Lays the items out (a column centred on origin.x whose first item
    // starts at the top of the window, or a row centred on origin.y starting
    // at the left) with spacing between them. Null when more than kCapacity
    // items are given or initialisation fails. Any direction but
    // SlideHorizontal lays out a column.
    static ZelScroll* create(const std::vector<engine::MenuItem*>& items, int spacing, engine::Vec2 origin,
                             SlideDirection1 direction);
    bool init(const std::vector<engine::MenuItem*>& items, int spacing, engine::Vec2 origin,
              SlideDirection1 direction);

    // 0.1 s plain moves of the menu to its end / start position.
    void moveToNextPage();
    void moveToPreviousPage();
    // The start position in 0.001 s.
    void resetPosition();
    // Blocks dragging; also sets the menu's layer-level switch to !b (which
    // gates nothing).
    void touchOff(bool b);
    // Blocks dragging and the release handling.
    void offScrolling(bool b);
    void applyHidden(bool h);
    int fetchCount() const { return static_cast<int>(itemCount_); }
    // Shows the locks of items from..to, counted from 1, both included;
    // indices outside the list are left out.
    void addLock(int from, int to);
    // Hides the lock of item i, counted from 0; outside the list nothing happens.
    void removeLock(int i);
    void removeLocks();

    ZelScrollingMenu* fetchMenu() const { return menu_; }
    engine::MenuItem* fetchLock(int i) const;
    float fetchItemWidth() const { return itemWidth_; }
    float fetchItemHeight() const { return itemHeight_; }
    float fetchHalfWidth() const { return halfWidth_; }
    float fetchHalfHeight() const { return halfHeight_; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Listens again if an earlier exit dropped the listener.
    void onEnter() override;
    // Drops the list's own listener (not its children's), then leaves.
    void onExit() override;

    ZelScroll() = default;

private:
    bool isColumn() const { return direction_ != SlideHorizontal; }
    engine::Vec2 startPosition() const;
    engine::Vec2 endPosition() const;
    void moveMenuTo(engine::Vec2 target, double seconds);

    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    std::vector<engine::RefPtr<engine::MenuItem>> locks_;  // by item index
    engine::Vec2 lastTouch_;
    engine::Vec2 origin_;
    SlideDirection1 direction_ = SlideVertical;
    ZelScrollingMenu* menu_ = nullptr;  // child of the list
    float itemWidth_ = 0;
    float itemHeight_ = 0;
    float spacing_ = 0;
    float itemCount_ = 0;
    float halfWidth_ = 0;
    float halfHeight_ = 0;
    float bandLow_ = 0;
    float bandHigh_ = 0;
    bool touchOff_ = false;
    bool inBand_ = false;
    bool scrollingOff_ = false;
    engine::Vec2 lastDelta_;
};
