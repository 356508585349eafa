/*
 * Draws a chosen fraction of a sprite's texture. draw() merges the sprite's tint into the state,
 * then passes either the one rectangle of barRect() or the row strips found by drawRadial() to
 * drawPart(). That method takes fractions of the content size and turns them into a texture
 * rectangle and a shifted transform. The setters clamp percentage, midpoint and rate, which keeps
 * those fractions within 0..1.
 */
#include "engine/progress/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/RenderContext.h"

namespace engine {

ProgressTimer::ProgressTimer() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createInitialised<ProgressTimer>([&](ProgressTimer& p) { return p.initWithSprite(sprite); });
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    // The sprite's size is read only here, so a sprite resized later needs another setSprite()
    // call. A null sprite gives an empty size, and draw() then shows nothing.
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percent) { percentage_ = std::clamp(percent, 0.0f, 100.0f); }

void ProgressTimer::setMidpoint(const Vec2& m) {
    midpoint_ = {std::clamp(m.x, 0.0f, 1.0f), std::clamp(m.y, 0.0f, 1.0f)};
}

void ProgressTimer::setBarChangeRate(const Vec2& r) {
    barChangeRate_ = {std::clamp(r.x, 0.0f, 1.0f), std::clamp(r.y, 0.0f, 1.0f)};
}

Rect ProgressTimer::barRect() const {
    const float p = percentage_ / 100.0f;
    const Size s = getContentSize();
    // ex and ey are the shown fractions of each axis. At 25 percent, rate 1 gives ex = 1 - 0.75 =
    // 0.25; midpoint 0.5 then puts x0 at 0.375, leaving equal gaps on both sides.
    const float ex = 1.0f - barChangeRate_.x * (1.0f - p);
    const float ey = 1.0f - barChangeRate_.y * (1.0f - p);
    const float x0 = midpoint_.x * (1.0f - ex);
    const float y0 = midpoint_.y * (1.0f - ey);
    return {x0 * s.width, y0 * s.height, ex * s.width, ey * s.height};
}

void ProgressTimer::drawPart(RenderContext& ctx, const DrawState& state, float u0, float v0, float u1,
                             float v1) const {
    if (u1 <= u0 || v1 <= v0) return;
    const Texture2D* tex = sprite_->getTexture();
    const Rect& r = sprite_->getTextureRect();
    const Size s = getContentSize();
    const bool fx = sprite_->isFlippedX();
    const bool fy = sprite_->isFlippedY();
    // Local v runs up, texture rows run down; a flip mirrors the part taken.
    const float tu0 = fx ? 1.0f - u1 : u0;
    const float tu1 = fx ? 1.0f - u0 : u1;
    // Unflipped, the bottom quarter (v 0 to 0.25) takes the texture rows from 0.75 to 1; with fy
    // it takes those from 0 to 0.25.
    const float tv0 = fy ? v0 : 1.0f - v1;
    const float tv1 = fy ? v1 : 1.0f - v0;
    const Rect texRect(r.origin.x + tu0 * r.size.width, r.origin.y + tv0 * r.size.height,
                       (tu1 - tu0) * r.size.width, (tv1 - tv0) * r.size.height);
    DrawState part = state;
    part.transform = state.transform * AffineTransform::translation(u0 * s.width, v0 * s.height);
    // The rectangle only selects the mirrored region. The flips are passed on as well, so that the
    // texels inside it are mirrored too.
    ctx.drawTexture(*tex, texRect, Size((u1 - u0) * s.width, (v1 - v0) * s.height), fx, fy, part);
}

void ProgressTimer::drawRadial(RenderContext& ctx, const DrawState& state) const {
    const float sweep = percentage_ / 100.0f * static_cast<float>(2 * M_PI);
    if (sweep <= 0) return;
    if (percentage_ >= 100.0f) {
        drawPart(ctx, state, 0, 0, 1, 1);
        return;
    }
    const Size s = getContentSize();
    const Vec2 centre(midpoint_.x * s.width, midpoint_.y * s.height);
    constexpr int n = kRadialCells;
    constexpr float step = 1.0f / n;
    for (int row = 0; row < n; ++row) {
        const float v0 = row * step;
        int runStart = -1;
        // Cells shown side by side in a row are drawn as one piece.
        for (int col = 0; col <= n; ++col) {
            // The extra column at n is never shown, so a run that reaches the right edge is closed
            // by the same test as any other.
            bool shown = false;
            if (col < n) {
                const float dx = (col + 0.5f) * step * s.width - centre.x;
                const float dy = (row + 0.5f) * step * s.height - centre.y;
                // With dx as the first argument, angle zero points up and grows to the right: a
                // cell straight right of the centre has pi / 2 and appears once the percentage
                // passes 25.
                float a = std::atan2(dx, dy);  // clockwise from twelve o'clock
                if (a < 0) a += static_cast<float>(2 * M_PI);
                // Zero is left alone, since mirroring would make it a full turn and the cells
                // straight above the centre would appear last instead of first.
                if (reverse_ && a > 0) a = static_cast<float>(2 * M_PI) - a;
                shown = a < sweep;
            }
            if (shown && runStart < 0) runStart = col;
            if (!shown && runStart >= 0) {
                drawPart(ctx, state, runStart * step, v0, col * step, v0 + step);
                runStart = -1;
            }
        }
    }
}

void ProgressTimer::draw(RenderContext& ctx, const DrawState& state) {
    if (!sprite_ || sprite_->getTexture() == nullptr || state.alpha <= 0 || percentage_ <= 0) return;
    DrawState tinted = state;
    const Color3B& c = sprite_->getColor();
    // Integer division rounds down: 200 * 128 / 255 gives 100. White on either side leaves the
    // other colour unchanged.
    tinted.color = Color3B(static_cast<std::uint8_t>(state.color.r * c.r / 255),
                           static_cast<std::uint8_t>(state.color.g * c.g / 255),
                           static_cast<std::uint8_t>(state.color.b * c.b / 255));
    tinted.alpha = state.alpha * (sprite_->getOpacity() / 255.0f);
    if (tinted.alpha <= 0) return;

    if (type_ == Type::Radial) {
        drawRadial(ctx, tinted);
        return;
    }
    const Rect b = barRect();
    const Size s = getContentSize();
    // The size tests also guard the divisions below, which turn local units into the fractions
    // drawPart() takes.
    if (b.isEmpty() || s.width <= 0 || s.height <= 0) return;
    drawPart(ctx, tinted, b.getMinX() / s.width, b.getMinY() / s.height, b.getMaxX() / s.width,
             b.getMaxY() / s.height);
}

}  // namespace engine
