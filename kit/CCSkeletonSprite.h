#pragma once
// A sprite that follows a bone of a skeleton node, as the skeleton node's
// child: each frame it takes the bone's world position (plus an offset),
// its rotation (the offset minus the bone's counter-clockwise turn) and its
// scale (axes crossed: x from the bone's y scale and the other way round),
// each part only while its update flag is on.
//
// Naming a bone the skeleton lacks is logged and leaves the sprite alone.
// The skeleton is not retained: the sprite is its child, and follows it
// only while it still is.

#include <string>
#include <vector>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprite/Sprite.h"

class CCSkeletonSprite : public engine::Sprite {
public:
    // Made from the file and added to the skeleton (local z 0); null on failure.
    static CCSkeletonSprite* create(const std::string& file, engine::SkeletonAnimation* skeleton);
    static CCSkeletonSprite* create(const std::string& file, const engine::Rect& rect,
                                    engine::SkeletonAnimation* skeleton);
    // A plain sprite of this class, attached to nothing.
    static CCSkeletonSprite* create();

    using Sprite::initWithFile;
    // Texture through the texture cache, the whole of it or rect; schedules
    // the per-frame update.
    virtual bool initWithFile(const std::string& file, engine::SkeletonAnimation* skeleton);
    virtual bool initWithFile(const std::string& file, const engine::Rect& rect, engine::SkeletonAnimation* skeleton);

    void AttachBone(const char* name);
    void AttachBone(const char* name, float x, float y);
    void AttachBone(const char* name, float x, float y, float scaleX, float scaleY, float rotation);

    void SetOffsetPosition(float x, float y) {
        offsetX_ = x;
        offsetY_ = y;
    }
    void SetOffsetRotation(float r) { offsetRotation_ = r; }
    void SetOffsetScaleX(float s) { offsetScaleX_ = s; }
    void SetOffsetScaleY(float s) { offsetScaleY_ = s; }
    float GetOffsetX() const { return offsetX_; }
    float GetOffsetY() const { return offsetY_; }
    float GetOffsetRotation() const { return offsetRotation_; }
    float GetOffsetScaleX() const { return offsetScaleX_; }
    float GetOffsetScaleY() const { return offsetScaleY_; }

    void CanUpdateScaling(bool b) { updateScaling_ = b; }
    void CanUpdateRotation(bool b) { updateRotation_ = b; }
    void CanUpdatePosition(bool b) { updatePosition_ = b; }
    bool GetAttachedScaling() const { return updateScaling_; }
    bool GetAttachedRotation() const { return updateRotation_; }
    bool GetAttachedPosition() const { return updatePosition_; }

    // Stored only.
    void SetForcedVisibility(bool b) { forcedVisibility_ = b; }
    bool GetForcedVisibility() const { return forcedVisibility_; }
    void SetTrack(int t) { track_ = t; }
    int GetTrack() const { return track_; }

    engine::SkeletonBone* GetBone() const { return bone_; }
    engine::SkeletonAnimation* getSkeletonNode() const { return skeleton_; }
    // Empty until a bone is attached.
    const std::string& GetBoneName() const { return boneName_; }
    void ExcludedAnimationInList(const char* name);
    const std::vector<std::string>& GetExcludedAnimations() const { return excluded_; }

    void update(float dt) override;

    CCSkeletonSprite() = default;

private:
    int track_ = 0;
    engine::SkeletonAnimation* skeleton_ = nullptr;
    std::string boneName_;
    float offsetX_ = 0, offsetY_ = 0;
    float offsetScaleX_ = 0, offsetScaleY_ = 0;
    float offsetRotation_ = 0;
    bool updateScaling_ = true;
    bool updateRotation_ = true;
    bool updatePosition_ = true;
    bool forcedVisibility_ = false;
    std::vector<std::string> excluded_;
    engine::SkeletonBone* bone_ = nullptr;
};
