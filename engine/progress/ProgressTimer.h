#pragma once
// A sprite shown in part: a bar that grows along its change rate, or a
// radial sweep about the midpoint.
//
// Bar: on each axis with rate 1 the shown extent is the percentage of the
// sprite, with rate 0 the whole of it (in between, in proportion); the
// midpoint places the shown part: 0 holds it to the low edge (left, bottom),
// 1 to the high edge, 0.5 centres it. Midpoint (0, 0) with rate (0, 1) fills
// from the bottom edge up. Rotation, scale and the rest act as on any node.
//
// Radial: the part within percentage * 360 degrees, swept clockwise from
// twelve o'clock about the midpoint (counter-clockwise when reversed). It is
// drawn approximately, in cells of a kRadialCells x kRadialCells grid, each
// shown when its centre lies inside the swept angle.
//
// The timer's own colour and opacity tint the sprite's image, together with
// the sprite's colour and opacity; the sprite's own position, scale and
// rotation are not used, its flips are.

#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };
    static constexpr int kRadialCells = 16;

    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    // Also takes the sprite's content size.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }
    // Clamped to 0..100.
    void setPercentage(float percent);
    float getPercentage() const { return percentage_; }
    void setMidpoint(const Vec2& m);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& r);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // Radial only: sweep counter-clockwise.
    void setReverseDirection(bool on) { reverse_ = on; }
    bool isReverseDirection() const { return reverse_; }

    // The shown part of a Bar, in the timer's local space (0..content size).
    Rect barRect() const;

    void draw(RenderContext& ctx, const DrawState& state) override;

    ProgressTimer();

private:
    // Draws the part (u0, v0)-(u1, v1) of the sprite, in 0..1 with y up.
    void drawPart(RenderContext& ctx, const DrawState& state, float u0, float v0, float u1, float v1) const;
    void drawRadial(RenderContext& ctx, const DrawState& state) const;

    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
