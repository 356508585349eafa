#pragma once
// The factory set that each kit menu of several items offers, for a menu
// class Self built on Base (an engine menu). Items end at the first null.

#include <vector>

#include "engine/menu/Menu.h"
#include "kit/ZelMenuItems.h"

template <class Self, class Base>
class ZelMenuFactories : public Base {
public:
    // The items, at (x, y), added to parent at local z 0.
    template <kit_detail::MenuItemArg... Items>
    static Self* btnAdd(engine::Node* parent, float x, float y, Items... items) {
        Self* menu = createWithArray(kit_detail::itemsUpToNull(items...));
        if (menu == nullptr) return nullptr;
        menu->setPosition(x, y);
        if (parent != nullptr) parent->addChild(menu);
        return menu;
    }
    // Neither positioned nor added; no items (or a null first) gives an empty menu.
    template <kit_detail::MenuItemArg... Items>
    static Self* create(Items... items) {
        return createWithArray(kit_detail::itemsUpToNull(items...));
    }
    // first followed by a prepared list.
    static Self* createWithItems(engine::MenuItem* first, const std::vector<engine::MenuItem*>& rest) {
        std::vector<engine::MenuItem*> all{first};
        all.insert(all.end(), rest.begin(), rest.end());
        return createWithArray(kit_detail::itemsUpToNull(std::move(all)));
    }
    // Null when initialisation fails.
    static Self* createWithArray(const std::vector<engine::MenuItem*>& items) {
        return engine::Menu::createWithArrayOf<Self>(items);
    }

protected:
    using Base::Base;
};
