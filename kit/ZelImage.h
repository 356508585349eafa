#pragma once
// Sprites as the scenes make and adjust them. The factories return
// autoreleased sprites typed as ZelImage; the Add factories also add the
// sprite to the parent at local z 0.

#include <string>

#include "engine/sprite/Sprite.h"
#include "kit/ZelNodeOps.h"

class ZelImage : public ZelViewOps<engine::Sprite> {
public:
    // Sprite from the image file at (x, y), added to parent. A sprite that
    // cannot be made gives null and nothing is added.
    static ZelImage* imageAdd(engine::Node* parent, const std::string& path, float x, float y);
    // As above, left at (0, 0).
    static ZelImage* imageAdd(engine::Node* parent, const std::string& path);
    // Added nowhere.
    static ZelImage* imageAdd(const std::string& path);
    // Null for a null frame.
    static ZelImage* imageAddWithSpriteFrame(engine::SpriteFrame* frame);
    // The frame of that name in the sprite-frame cache; null when it has none.
    static ZelImage* imageAddWithSpriteFrameName(const std::string& name);

    // Swaps the picture through the texture cache; rectangle, size, position,
    // scale and anchor stay.
    void imageChange(const std::string& path);

    void applyFlipX(bool b) { setFlippedX(b); }
    void applyFlipY(bool b) { setFlippedY(b); }
    // Channels clamped to 0..255.
    void applyColor(int r, int g, int b);

    ZelImage() = default;
};
