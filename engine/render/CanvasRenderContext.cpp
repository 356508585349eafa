/*
 * Turns the draw calls of a visited node tree into quads and fills on the topmost canvas: that of
 * the innermost open group, or the base canvas when no group is open. drawScene clears the target
 * first, so a null scene leaves it black, then lets the scene visit itself with a fresh DrawState.
 * A group's drawing reaches the canvas below only in endGroup, so each beginGroup needs its
 * endGroup.
 */
#include "engine/render/CanvasRenderContext.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

std::uint8_t CanvasRenderContext::opacityByte(float alpha) {
    // The negated comparison also sends NaN to 0. An alpha of 0.5 gives 127.5, which rounds to
    // 128.
    if (!(alpha > 0.0f)) return 0;
    return static_cast<std::uint8_t>(std::lround(std::min(alpha, 1.0f) * 255.0f));
}

void CanvasRenderContext::drawTexture(const Texture2D& texture, const Rect& textureRect, Size size, bool flipX,
                                      bool flipY, const DrawState& state) {
    if (textureRect.isEmpty() || !(size.width > 0) || !(size.height > 0)) return;
    // The canvas's quad is the texture rectangle; the node's is its content size.
    const AffineTransform toTarget =
        state.transform *
        AffineTransform::scaling(size.width / textureRect.size.width, size.height / textureRect.size.height);
    DrawStyle style;
    style.color = state.color;
    style.opacity = opacityByte(state.alpha);
    style.flipX = flipX;
    style.flipY = flipY;
    switch (state.blend) {
        // Over defers to the mode set through setBlendMode; the other cases override it for this
        // draw.
        case DrawBlend::Over: style.blend = blend_; break;
        case DrawBlend::Add: style.blend = BlendMode::Additive; break;
        case DrawBlend::Replace: style.blend = BlendMode::Replace; break;
        case DrawBlend::TargetAlpha: style.blend = BlendMode::TargetAlpha; break;
    }
    top().drawTexture(texture, textureRect, toTarget, style);
}

void CanvasRenderContext::fillRect(const Rect& rect, Color4F color, const DrawState& state) {
    color.a *= std::clamp(state.alpha, 0.0f, 1.0f);
    top().fillRect(rect, state.transform, color.toBytes());
}

void CanvasRenderContext::beginGroup() {
    groups_.push_back(std::make_unique<Canvas>(base_.width(), base_.height()));
}

void CanvasRenderContext::endGroup(float alpha) {
    if (groups_.empty()) return;
    std::unique_ptr<Canvas> group = std::move(groups_.back());
    // Popped before top() is called, so that top() names the canvas below; the local pointer keeps
    // the group alive until composite returns.
    groups_.pop_back();
    top().composite(*group, opacityByte(alpha));
}

Size CanvasRenderContext::targetSize() const {
    return {static_cast<float>(base_.width()), static_cast<float>(base_.height())};
}

void drawScene(Node* scene, Canvas& canvas) {
    canvas.clear(Color4B(0, 0, 0, 255));
    if (scene == nullptr) return;
    CanvasRenderContext ctx(canvas);
    scene->visit(ctx, DrawState{});
}

}  // namespace engine
