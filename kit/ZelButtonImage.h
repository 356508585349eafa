#pragma once
// Image menu items as the scenes make them. A selector bound here receives
// the tapped item typed as ZelButtonImage, so handlers can call the helpers
// on it. Items are returned autoreleased and added nowhere.

#include <string>
#include <type_traits>

#include "engine/menu/MenuItemSprite.h"
#include "kit/ZelNodeOps.h"

class ZelButtonImage : public ZelViewOps<engine::MenuItemImage> {
public:
    using Callback = std::function<void(ZelButtonImage*)>;

    template <class T, class U>
    static ZelButtonImage* imageAdd(const std::string& normal, const std::string& selected, T* target,
                                    void (U::*selector)(ZelButtonImage*)) {
        return make(normal, selected, std::string(), bindSelector(target, selector));
    }
    template <class T, class U>
    static ZelButtonImage* imageAdd(const std::string& normal, const std::string& selected,
                                    const std::string& disabled, T* target,
                                    void (U::*selector)(ZelButtonImage*)) {
        return make(normal, selected, disabled, bindSelector(target, selector));
    }
    static ZelButtonImage* imageAdd(const std::string& normal, const std::string& selected, Callback callback);
    static ZelButtonImage* imageAdd(const std::string& normal, const std::string& selected);
    // With a disabled image; null if the item cannot be made.
    static ZelButtonImage* imageAdd(const std::string& normal, const std::string& selected,
                                    const std::string& disabled);

    // Replace the picture by a new sprite of the file.
    void changeNormalImage(const std::string& path) { setNormalImage(path); }
    void changeSelectedImage(const std::string& path) { setSelectedImage(path); }

    // A disabled item ignores taps.
    void applyEnabled(bool b) { setEnabled(b); }
    bool fetchEnable() const { return isEnabled(); }
    // Channels clamped to 0..255.
    void applyColor(float r, float g, float b);

    ZelButtonImage() = default;

private:
    template <class T, class U>
    static Callback bindSelector(T* target, void (U::*selector)(ZelButtonImage*)) {
        static_assert(std::is_base_of_v<U, T>, "the selector must belong to the target's class");
        if (target == nullptr || selector == nullptr) return nullptr;
        return [target, selector](ZelButtonImage* item) { (target->*selector)(item); };
    }
    static ZelButtonImage* make(const std::string& normal, const std::string& selected, const std::string& disabled,
                                Callback callback);
};
