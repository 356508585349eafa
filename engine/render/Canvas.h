#pragma once
// The CPU rasteriser: a w x h target of premultiplied RGBA pixels (see
// PixelOps.h) that textured quads, convex textured polygons and solid fills
// are drawn into.
//
// Coordinates: the target is addressed in design units with y up, one unit
// per pixel; target point (x, y) is column x, row (height - 1 - y) counted
// from the top, and a pixel is drawn when its centre lies inside the shape
// (left and top edges in, right and bottom edges out). A quad's local space
// is its texture rectangle, (0, 0) bottom-left to (rect width, rect height)
// top-right; the transform maps it to target coordinates.
//
// Sampling: nearest for quads the transform keeps unscaled and at right
// angles, bilinear otherwise; samples never reach outside the rectangle.
// Blending is source-over on premultiplied colour unless the style says
// otherwise, so the target stays at alpha 0 wherever nothing is drawn.

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

class Image;
class Texture2D;

// Factors (source, target) on premultiplied colour.
enum class BlendMode {
    Normal,       // source-over (one, one - source alpha)
    Additive,     // (one, one), saturating
    Replace,      // (one, zero): the source takes the pixel, alpha and all
    TargetAlpha,  // (target alpha, zero): the source, kept as much as the pixel was opaque
};

struct DrawStyle {
    Color3B color = Color3B::white();  // multiplies the texture's colour
    std::uint8_t opacity = 255;
    bool flipX = false;  // mirror the texture rectangle inside the quad
    bool flipY = false;
    BlendMode blend = BlendMode::Normal;
};

class Canvas {
public:
    Canvas() = default;
    // Cleared to (0, 0, 0, 0).
    Canvas(int width, int height);
    void resize(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Fills every pixel, ignoring the clip. The straight colour is stored
    // premultiplied, except that a colour of alpha 0 keeps its red, green and
    // blue, so a transparent white background survives into a saved image.
    void clear(Color4B straight = {});
    void clear(const Color4F& straight) { clear(straight.toBytes()); }

    // Limits drawing to the pixels whose centres lie in r (target coordinates).
    void setClipRect(const Rect& r);
    void clearClipRect();

    // Draws texture rectangle src (texels, origin top-left, y down) as a quad
    // through toTarget.
    void drawTexture(const Texture2D& texture, const Rect& src, const AffineTransform& toTarget,
                     const DrawStyle& style = {});
    // Draws the part of that quad inside a convex polygon given in the quad's
    // local space (e.g. a progress bar's filled part).
    void drawTexturePolygon(const Texture2D& texture, const Rect& src, const AffineTransform& toTarget,
                            const Vec2* localPolygon, int count, const DrawStyle& style = {});
    // A solid rectangle (local space) through toTarget in a straight colour.
    void fillRect(const Rect& local, const AffineTransform& toTarget, Color4B straight,
                  BlendMode blend = BlendMode::Normal);

    // Draws a canvas of the same size over this one at an opacity (a group,
    // such as a cross-fading scene); the clip applies.
    void composite(const Canvas& layer, std::uint8_t opacity);

    // True when a quad drawn through t is sampled nearest.
    static bool samplesNearest(const AffineTransform& t);

    // Premultiplied pixel at column x, row y counted from the top.
    std::uint32_t pixel(int x, int yFromTop) const { return pixels_[static_cast<std::size_t>(yFromTop) * width_ + x]; }
    const std::uint32_t* pixels() const { return pixels_.data(); }
    std::uint32_t* pixels() { return pixels_.data(); }

    // Straight RGBA, first row at the top (design row height - 1).
    void readImage(Image& out) const;
    // The same as a new autoreleased image.
    Image* makeImage() const;

private:
    struct Clip {
        int c0 = 0, c1 = 0, r0 = 0, r1 = 0;  // columns [c0, c1), rows [r0, r1) from the top
    };
    void drawPolygon(const Texture2D& texture, const Rect& src, const AffineTransform& toTarget,
                     const Vec2* localPolygon, int count, const DrawStyle& style);

    int width_ = 0;
    int height_ = 0;
    Clip clip_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace engine
