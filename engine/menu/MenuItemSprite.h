#pragma once
// Menu items drawn with images: one node shown normally, one while
// selected, one while disabled. Missing selected or disabled images fall
// back to the normal one. The item's content size is its normal image's.
//
// MenuItemImage builds the images from file names; an empty name gives no
// image, so an item with an empty normal name is a valid empty item of
// size 0 that is never hit.

#include <string>

#include "engine/menu/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  Callback callback = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback) {
        return create(normal, selected, nullptr, std::move(callback));
    }
    template <class T, class U>
    static MenuItemSprite* create(Node* normal, Node* selected, T* target, void (U::*fn)(Ref*)) {
        return create(normal, selected, nullptr, bind(target, fn));
    }
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback);

    // Each replaces the image shown in that state (the old one is removed);
    // a new normal image also sets the item's content size.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool on) override;

    MenuItemSprite() = default;

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    // Children of the item (kept alive by the tree).
    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create();
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 Callback callback = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Callback callback = nullptr);
    template <class T, class U>
    static MenuItemImage* create(const std::string& normal, const std::string& selected, T* target,
                                 void (U::*fn)(Ref*)) {
        return create(normal, selected, std::string(), bind(target, fn));
    }
    template <class T, class U>
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, T* target, void (U::*fn)(Ref*)) {
        return create(normal, selected, disabled, bind(target, fn));
    }
    bool init() override { return initWithNormalImage("", "", "", nullptr); }
    bool initWithNormalImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, Callback callback);

    // Replace an image with a new sprite of that file (an empty name clears it).
    void setNormalImage(const std::string& filename);
    void setSelectedImage(const std::string& filename);
    void setDisabledImage(const std::string& filename);
    using MenuItemSprite::setDisabledImage;
    using MenuItemSprite::setNormalImage;
    using MenuItemSprite::setSelectedImage;

    MenuItemImage() = default;
};

}  // namespace engine
