#pragma once
// The plain menu: a window-sized layer of menu items with its own touch
// listener.
//
// Its position is its lower-left corner (window centre by default), so item
// positions are offsets from the window centre. Colour and opacity cascade
// to the items. A touch is refused while the menu tracks another one, when
// the menu is disabled, or when it or any ancestor is hidden. Items are
// hit-tested in their own space (scale included, so an item at scale 0 is
// never hit), skipping hidden and disabled ones, topmost (last drawn) first.
// The item under the finger is selected at touch began and follows the
// moves; it fires at touch end if the finger is still on it. The listener
// swallows claimed touches.
//
// Subclasses may replace the four touch callbacks and initWithArray, choose
// not to swallow (swallowsTouches), and read the state, the selected item
// and the enabled flag.

#include <initializer_list>
#include <vector>

#include "engine/menu/MenuItem.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Layer.h"

namespace engine {

class Menu : public Layer {
public:
    enum class State { Waiting, TrackingTouch };
    enum class HitOrder { TopmostFirst, FirstChildFirst };

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    // The same for a subclass M (which may override initWithArray).
    template <class M>
    static M* createWithArrayOf(const std::vector<MenuItem*>& items) {
        return createInitialised<M>([&](M& menu) { return menu.initWithArray(items); });
    }

    bool init() override { return initWithArray({}); }
    // Enabled, ignores the anchor for position, anchor (0.5, 0.5), window
    // size, window centre, items at z 0, 1, 2 ... in order (nulls skipped),
    // waiting, cascading colour and opacity, listener registered.
    virtual bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    State getState() const { return state_; }
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }
    EventListenerTouchOneByOne* getTouchListener() const { return touchListener_.get(); }

    // Lays the children out in a column (first on top) or a row (first on
    // the left), padding apart, centred on the menu's origin. Sizes are
    // scaled sizes. The plain forms use a padding of 5.
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    // Leaving the stage drops a touch being tracked (its end would never arrive).
    void onExit() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    // The visible, enabled item under a world point (GL design units), or null.
    MenuItem* itemAt(Vec2 worldPoint, HitOrder order = HitOrder::TopmostFirst) const;
    MenuItem* itemForTouch(Touch* touch, HitOrder order = HitOrder::TopmostFirst) const;
    // Waiting, enabled, and neither the menu nor any ancestor hidden.
    bool canTakeTouch() const;
    // Visible, and so is every ancestor.
    bool isVisibleOnStage() const;

    Menu() = default;

protected:
    // Whether the listener made by initWithArray swallows the touches it claims.
    virtual bool swallowsTouches() const { return true; }

    State state_ = State::Waiting;
    RefPtr<MenuItem> selectedItem_;
    bool enabled_ = false;
    RefPtr<EventListenerTouchOneByOne> touchListener_;
};

}  // namespace engine
