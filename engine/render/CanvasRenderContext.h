#pragma once
// Draws the node tree into a Canvas: what Node::visit hands each node is
// turned into canvas quads and fills. Groups (cross-fades) are drawn into a
// canvas of their own and composited at their alpha when they end.

#include <memory>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/scene/RenderContext.h"

namespace engine {

class Node;

class CanvasRenderContext : public RenderContext {
public:
    // Draws into target, which must outlive the context.
    explicit CanvasRenderContext(Canvas& target) : base_(target) {}

    void drawTexture(const Texture2D& texture, const Rect& textureRect, Size size, bool flipX, bool flipY,
                     const DrawState& state) override;
    void fillRect(const Rect& rect, Color4F color, const DrawState& state) override;
    void beginGroup() override;
    void endGroup(float alpha) override;
    Size targetSize() const override;

    // Blend of the textures drawn from now on (particles draw additively).
    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode blendMode() const { return blend_; }

    // Node opacity (0..1) as the canvas's byte, rounded.
    static std::uint8_t opacityByte(float alpha);

private:
    Canvas& top() { return groups_.empty() ? base_ : *groups_.back(); }

    Canvas& base_;
    std::vector<std::unique_ptr<Canvas>> groups_;
    BlendMode blend_ = BlendMode::Normal;
};

// Clears canvas to opaque black and draws the scene with its own transform.
void drawScene(Node* scene, Canvas& canvas);

}  // namespace engine
