#pragma once
// Named sprite frames, one cache per engine. Frames are added under a name
// and found again by it; the cache holds a reference to each.

#include <map>
#include <string>

#include "engine/base/Engine.h"
#include "engine/base/Ref.h"
#include "engine/sprite/Sprite.h"

namespace engine {

class SpriteFrameCache : public Service {
public:
    static SpriteFrameCache* getInstance() { return &Engine::current().service<SpriteFrameCache>(); }

    // Replaces a frame held under the same name; a null frame is ignored.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }
    void removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }
    void removeSpriteFrames() { frames_.clear(); }
    // Drops the frames nothing but the cache holds.
    void removeUnusedSpriteFrames();
    std::size_t frameCount() const { return frames_.size(); }

    void shutdown() override { removeSpriteFrames(); }

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
