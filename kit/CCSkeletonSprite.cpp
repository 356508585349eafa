/*
 * Makes sprites that copy a bone's transform every frame. A create call loads the texture, stores
 * the skeleton and adds the sprite to it; AttachBone then looks the name up once and keeps the
 * bone pointer for update to read. The skeleton must therefore be set before a bone is attached.
 */
#include "kit/CCSkeletonSprite.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

namespace {

// Runs after initialisation, so a failed sprite is passed on as null and never added. With a null
// skeleton the sprite is returned without a parent.
CCSkeletonSprite* addToSkeleton(CCSkeletonSprite* sprite, engine::SkeletonAnimation* skeleton) {
    if (sprite != nullptr && skeleton != nullptr) skeleton->addChild(sprite, 0);
    return sprite;
}

}  // namespace

CCSkeletonSprite* CCSkeletonSprite::create(const std::string& file, engine::SkeletonAnimation* skeleton) {
    return addToSkeleton(engine::createInitialised<CCSkeletonSprite>(
                             [&](CCSkeletonSprite& s) { return s.initWithFile(file, skeleton); }),
                         skeleton);
}

CCSkeletonSprite* CCSkeletonSprite::create(const std::string& file, const engine::Rect& rect,
                                           engine::SkeletonAnimation* skeleton) {
    return addToSkeleton(engine::createInitialised<CCSkeletonSprite>(
                             [&](CCSkeletonSprite& s) { return s.initWithFile(file, rect, skeleton); }),
                         skeleton);
}

// Neither sets a skeleton nor schedules update, so attaching a named bone to such a sprite only
// logs.
CCSkeletonSprite* CCSkeletonSprite::create() { return engine::createAutoreleased<CCSkeletonSprite>(); }

// Fetches the texture here just for its size; the overload below asks the cache for it again.
bool CCSkeletonSprite::initWithFile(const std::string& file, engine::SkeletonAnimation* skeleton) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) return false;
    return initWithFile(file, engine::Rect(engine::Vec2(), texture->getContentSize()), skeleton);
}

bool CCSkeletonSprite::initWithFile(const std::string& file, const engine::Rect& rect,
                                    engine::SkeletonAnimation* skeleton) {
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) return false;
    // Set only once the texture is there, so a missing file leaves the sprite's skeleton
    // unchanged.
    skeleton_ = skeleton;
    scheduleUpdate();
    return initWithTexture(texture, rect);
}

// A null or empty name detaches the sprite, which then keeps its last transform. Otherwise the
// name is stored even if no bone is found, so GetBoneName can be set while GetBone is null.
void CCSkeletonSprite::AttachBone(const char* name) {
    boneName_ = name != nullptr ? name : "";
    bone_ = nullptr;
    if (boneName_.empty()) return;
    if (skeleton_ == nullptr) {
        engine::logOnce("skeleton sprite without skeleton " + boneName_, engine::LogPriority::Warn, "skeleton",
                        "bone \"" + boneName_ + "\" attached to a sprite without a skeleton; ignored");
        return;
    }
    bone_ = skeleton_->findBone(boneName_);
}

void CCSkeletonSprite::AttachBone(const char* name, float x, float y) {
    AttachBone(name);
    SetOffsetPosition(x, y);
}

// The shorter overloads leave scale and rotation offsets alone, so values set here survive a later
// call to them.
void CCSkeletonSprite::AttachBone(const char* name, float x, float y, float scaleX, float scaleY, float rotation) {
    AttachBone(name, x, y);
    offsetScaleX_ = scaleX;
    offsetScaleY_ = scaleY;
    offsetRotation_ = rotation;
}

void CCSkeletonSprite::ExcludedAnimationInList(const char* name) { excluded_.emplace_back(name != nullptr ? name : ""); }

void CCSkeletonSprite::update(float) {
    // The bone lives in the skeleton; a sprite taken off it no longer follows.
    if (boneName_.empty() || bone_ == nullptr || skeleton_ == nullptr || getParent() != skeleton_) return;
    if (updateScaling_) {
        // Offsets are added, not multiplied: a bone scale of 1 with an offset of 0.5 gives 1.5,
        // and the default 0 keeps the bone's scale.
        setScaleX(bone_->scaleY + offsetScaleY_);
        setScaleY(bone_->scaleX + offsetScaleX_);
    }
    // With an offset of 90 and a bone rotation of 30 the sprite is set to 60.
    if (updateRotation_) setRotation(offsetRotation_ - bone_->rotation);
    if (updatePosition_) setPosition(bone_->getWorldX() + offsetX_, bone_->getWorldY() + offsetY_);
}
