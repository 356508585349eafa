/*
 * Every imageAdd overload ends in make(), which builds the item and adapts its callback from the
 * engine's general sender to the typed item. A missing disabled image is passed as an empty path.
 */
#include "kit/ZelButtonImage.h"

#include <new>

ZelButtonImage* ZelButtonImage::make(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    return engine::createInitialised<ZelButtonImage>([&](ZelButtonImage& item) {
        // Stays empty when no callback was given. Otherwise it holds the item by plain pointer on
        // purpose: the item owns this function, so a retaining pointer would make it keep itself
        // alive for good.
        engine::MenuItem::Callback forward;
        if (callback) {
            // The sender is always this item, so the narrowing cast is safe.
            forward = [self = &item, cb = std::move(callback)](engine::Ref*) { cb(self); };
        }
        return item.initWithNormalImage(normal, selected, disabled, std::move(forward));
    });
}

ZelButtonImage* ZelButtonImage::imageAdd(const std::string& normal, const std::string& selected, Callback callback) {
    return make(normal, selected, std::string(), std::move(callback));
}

ZelButtonImage* ZelButtonImage::imageAdd(const std::string& normal, const std::string& selected) {
    return make(normal, selected, std::string(), nullptr);
}

ZelButtonImage* ZelButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                         const std::string& disabled) {
    return make(normal, selected, disabled, nullptr);
}

void ZelButtonImage::applyColor(float r, float g, float b) {
    setColor(engine::Color3B(kit_detail::toByte(r), kit_detail::toByte(g), kit_detail::toByte(b)));
}
