/*
 * Wraps menu items in an autoreleased ZelButton and, where a parent is given, adds the menu to it.
 * A null parent is allowed: the menu is returned unattached.
 */
#include "kit/ZelButton.h"

ZelButton* ZelButton::addPositioned(engine::MenuItem* item, engine::Node* parent, float x, float y) {
    ZelButton* menu = engine::Menu::createWithArrayOf<ZelButton>({item});
    if (menu == nullptr) return nullptr;
    menu->setPosition(x, y);
    if (parent != nullptr) parent->addChild(menu);
    return menu;
}

ZelButton* ZelButton::btnAdd(engine::MenuItem* item, engine::Node* parent) {
    ZelButton* menu = engine::Menu::createWithArrayOf<ZelButton>({item});
    if (menu != nullptr && parent != nullptr) parent->addChild(menu);
    return menu;
}

// Takes the same two arguments in the other order and gives the same result.
ZelButton* ZelButton::btnAdd(engine::Node* parent, engine::MenuItem* item) { return btnAdd(item, parent); }

ZelButton* ZelButton::btnAddWithArray(const std::vector<engine::MenuItem*>& items) {
    return engine::Menu::createWithArrayOf<ZelButton>(items);
}
