#pragma once
// Plain engine menus of several items with the kit's factories: they
// swallow the touches they claim and fire an item once, at touch end, if the
// finger is still on it.

#include "kit/ZelButton.h"
#include "kit/ZelMenuFactories.h"

class ZelMenuPanel : public ZelMenuFactories<ZelMenuPanel, ZelButton> {
public:
    ZelMenuPanel() = default;
};

class ZelMoveMenu : public ZelMenuFactories<ZelMoveMenu, ZelButton> {
public:
    // Note the order: the first item comes before the parent.
    template <kit_detail::MenuItemArg... Items>
    static ZelMoveMenu* btnAdd(engine::MenuItem* first, engine::Node* parent, float x, float y, Items... rest) {
        ZelMoveMenu* menu = createWithArray(kit_detail::itemsUpToNull(first, rest...));
        if (menu == nullptr) return nullptr;
        menu->setPosition(x, y);
        if (parent != nullptr) parent->addChild(menu);
        return menu;
    }

    ZelMoveMenu() = default;
};
