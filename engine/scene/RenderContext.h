#pragma once
// What a node needs to draw itself. The renderer implements it; the node
// tree only walks and hands each node its full transform and opacity.

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

class Texture2D;

// How a drawn texture meets what is below it (premultiplied colour).
enum class DrawBlend {
    Over,         // covers it: (one, one - source alpha)
    Add,          // adds to it (glows, sparks): (one, one)
    Replace,      // takes its place, transparency included: (one, zero)
    TargetAlpha,  // shows only as much as it was opaque (masks): (target alpha, zero)
};

// Where and how a node is drawn: local content coordinates (y up) to
// target pixels (y up), the opacity in 0..1 and the colour it is tinted with.
struct DrawState {
    AffineTransform transform;
    float alpha = 1.0f;
    Color3B color = Color3B::white();
    DrawBlend blend = DrawBlend::Over;
};

class RenderContext {
public:
    virtual ~RenderContext() = default;

    // Draws rect (texture pixels, origin top-left, y down) of texture onto
    // the local rectangle (0, 0, size) under state.
    virtual void drawTexture(const Texture2D& texture, const Rect& textureRect, Size size, bool flipX,
                             bool flipY, const DrawState& state) = 0;
    // Fills the local rectangle with a straight colour under state.
    virtual void fillRect(const Rect& rect, Color4F color, const DrawState& state) = 0;
    // Draws everything until endGroup into a layer, then composites it at alpha
    // (cross-fades draw whole scenes this way).
    virtual void beginGroup() = 0;
    virtual void endGroup(float alpha) = 0;
    // Size of the target in pixels.
    virtual Size targetSize() const = 0;
};

}  // namespace engine
