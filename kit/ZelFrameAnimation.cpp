/*
 * Turns a list of image file names into a one-pass frame animation, and drops textures from the
 * engine's shared cache: all of them, the unused ones, or one by key.
 */
#include "kit/ZelFrameAnimation.h"

#include <vector>

#include "engine/action/Animation.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/String.h"

engine::Animate* ZelFrameAnimation::applyFrame(float delay, engine::Array* names) {
    std::vector<std::string> files;
    // A null list is treated like an empty one: the animation is still created, from no files.
    if (names != nullptr) {
        for (const auto& object : *names)
            if (const auto* s = dynamic_cast<const engine::String*>(object.get())) files.push_back(s->getString());
    }
    return engine::Animate::create(engine::Animation::create(files, delay, 1));
}

void ZelMemoryManagement::releaseAllImageCatch() { engine::TextureCache::getInstance()->removeAllTextures(); }

void ZelMemoryManagement::releaseUnusedImageCatch() { engine::TextureCache::getInstance()->removeUnusedTextures(); }

void ZelMemoryManagement::releaseImageCatchForName(const std::string& name) {
    engine::TextureCache::getInstance()->removeTextureForKey(name);
}
