/*
 * Shows one of up to three child nodes as the face of a menu item, chosen from the item's enabled
 * and selected state. Both init functions end in the three image setters, which hand their slot to
 * replaceImage; that swaps the child and has updateImagesVisibility choose again. Changes of state
 * take the same last step once the base class has stored the new flag.
 */
#include "engine/menu/MenuItemSprite.h"

#include "engine/sprite/Sprite.h"

namespace engine {

namespace {
Node* spriteFor(const std::string& filename) {
    return filename.empty() ? nullptr : Sprite::create(filename);
}
}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback) {
    return createInitialised<MenuItemSprite>([&](MenuItemSprite& item) {
        return item.initWithNormalSprite(normal, selected, disabled, std::move(callback));
    });
}

// An image passed for two states is refused the second time, because it already has the item as
// its parent; that slot stays empty and the normal image stands in for it.
bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!initWithCallback(std::move(callback))) return false;
    // The images show the item's own opacity and tint, and a menu's that cascades.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// slot refers to one of the three image members, so assigning it changes the item itself. A
// refused image leaves the old one in place.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    if (image == slot) return;
    if (image != nullptr) {
        if (image->getParent() != nullptr) {
            logPrint(LogPriority::Error, "menu", "menu item image already has a parent; ignored");
            return;
        }
        // The image covers the item's content rectangle.
        image->setAnchorPoint(Vec2(0, 0));
        image->setPosition(Vec2(0, 0));
        addChild(image, 0);
    }
    // Removal may destroy the old image, so slot must be overwritten before updateImagesVisibility
    // goes through the three pointers.
    if (slot != nullptr) removeChild(slot, true);
    slot = image;
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image);
    // Measures normal_ rather than image, because after a refusal the old image is still the one
    // in use.
    setContentSize(normal_ ? normal_->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selected_, image); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normal_;
    // Disabled wins over selected: a disabled item without a disabled image shows the normal one
    // even while the finger is on it.
    if (!isEnabled()) {
        if (disabled_ != nullptr) shown = disabled_;
    } else if (isSelected() && selected_ != nullptr) {
        shown = selected_;
    }
    for (Node* image : {normal_, selected_, disabled_})
        if (image != nullptr) image->setVisible(image == shown);
}

MenuItemImage* MenuItemImage::create() { return createAutoreleased<MenuItemImage>(); }

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback callback) {
    return create(normal, selected, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    return createInitialised<MenuItemImage>([&](MenuItemImage& item) {
        return item.initWithNormalImage(normal, selected, disabled, std::move(callback));
    });
}

bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, Callback callback) {
    return initWithNormalSprite(spriteFor(normal), spriteFor(selected), spriteFor(disabled), std::move(callback));
}

// spriteFor returns a Node*, which selects the inherited overload; this one is not called again.
void MenuItemImage::setNormalImage(const std::string& filename) { setNormalImage(spriteFor(filename)); }
void MenuItemImage::setSelectedImage(const std::string& filename) { setSelectedImage(spriteFor(filename)); }
void MenuItemImage::setDisabledImage(const std::string& filename) { setDisabledImage(spriteFor(filename)); }

}  // namespace engine
