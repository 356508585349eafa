/*
 * Builds sprites from an image file or a sprite frame and attaches them where a parent is given.
 * The file factories share one helper, and the lookup by frame name hands its result to the frame
 * factory, so a failure at either step comes back as null.
 */
#include "kit/ZelImage.h"

#include <new>

#include "engine/render/TextureCache.h"
#include "engine/sprite/SpriteFrameCache.h"

namespace {

ZelImage* makeFromFile(const std::string& path) {
    return engine::createInitialised<ZelImage>([&](ZelImage& s) { return s.initWithFile(path); });
}

}  // namespace

ZelImage* ZelImage::imageAdd(engine::Node* parent, const std::string& path, float x, float y) {
    ZelImage* s = makeFromFile(path);
    if (s == nullptr) return nullptr;
    s->setPosition(x, y);
    if (parent != nullptr) parent->addChild(s);
    return s;
}

ZelImage* ZelImage::imageAdd(engine::Node* parent, const std::string& path) {
    ZelImage* s = makeFromFile(path);
    if (s != nullptr && parent != nullptr) parent->addChild(s);
    return s;
}

ZelImage* ZelImage::imageAdd(const std::string& path) { return makeFromFile(path); }

ZelImage* ZelImage::imageAddWithSpriteFrame(engine::SpriteFrame* frame) {
    if (frame == nullptr) return nullptr;
    return engine::createInitialised<ZelImage>([&](ZelImage& s) { return s.initWithSpriteFrame(frame); });
}

ZelImage* ZelImage::imageAddWithSpriteFrameName(const std::string& name) {
    // A null from the cache needs no test here, because the callee returns null for it.
    return imageAddWithSpriteFrame(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

void ZelImage::imageChange(const std::string& path) { setTexture(engine::TextureCache::getInstance()->addImage(path)); }

void ZelImage::applyColor(int r, int g, int b) {
    // Clamping comes before narrowing: 300 becomes 255, where a bare cast would wrap it to 44.
    setColor(engine::Color3B(kit_detail::toByte(r), kit_detail::toByte(g), kit_detail::toByte(b)));
}
