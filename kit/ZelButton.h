#pragma once
// Menus of one item, the way the scenes wrap each button. ZelButton is a
// plain engine menu (it swallows the touches it claims and fires an item at
// touch end); its factories return autoreleased menus, the Add ones also
// added to the parent at local z 0.

#include <vector>

#include "engine/menu/Menu.h"
#include "kit/ZelMenuItems.h"
#include "kit/ZelNodeOps.h"

class ZelButton : public ZelNodeOps<engine::Menu> {
public:
    // A menu of item alone at (x, y), added to parent. Further arguments
    // are accepted and ignored (they stay unattached).
    template <class... Ignored>
    static ZelButton* btnAdd(engine::MenuItem* item, engine::Node* parent, float x, float y, Ignored&&...) {
        return addPositioned(item, parent, x, y);
    }
    // Without positioning: the menu stays at the window centre.
    static ZelButton* btnAdd(engine::MenuItem* item, engine::Node* parent);
    static ZelButton* btnAdd(engine::Node* parent, engine::MenuItem* item);
    // A menu of all the items, added nowhere.
    static ZelButton* btnAddWithArray(const std::vector<engine::MenuItem*>& items);

    // The menu's own flag: a disabled menu ignores touches.
    void applyEnabled(bool b) { setEnabled(b); }
    bool fetchEnable() const { return isEnabled(); }
    // The layer-level switch; it gates no listener.
    void applyTouchEnabled(bool b) { setTouchEnabled(b); }
    bool fetchTouchEnable() const { return isTouchEnabled(); }

    // These do nothing: a kit menu keeps its items where they were put.
    void alignItemsHorizontally() {}
    void alignItemsHorizontallyWithPadding(float) {}
    void alignItemsVertically() {}
    void alignItemsVerticallyWithPadding(float) {}

    ZelButton() = default;

private:
    static ZelButton* addPositioned(engine::MenuItem* item, engine::Node* parent, float x, float y);
};
