/*
 * Keeps frames in a map from name to counted reference; lookups hand out plain pointers.
 */
#include "engine/sprite/SpriteFrameCache.h"

namespace engine {

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr) return;
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of one is the map's own reference, so nobody else holds it.
    std::erase_if(frames_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
