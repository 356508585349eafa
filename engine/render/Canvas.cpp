/*
 * Rasterises textured polygons and solid rectangles in software into a buffer of premultiplied
 * 32-bit pixels, stored top row first although callers' y runs up. A shape is transformed to row
 * coordinates, forEachSpan() cuts it into clipped pixel runs, and a routine chosen by blend mode
 * and, for textures, by tint and sampling fills each run. Texture coordinates are worked out in
 * doubles at a run's first pixel, then stepped in 16.16 fixed point. composite() merges whole
 * layers row by row, and readImage() turns the buffer back into straight-alpha bytes.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/base/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/PixelOps.h"
#include "engine/render/SpanKernels.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

using namespace pixel;
using namespace raster;

struct RowPoint {
    double x;  // column axis
    double r;  // row axis, 0 at the top edge
};

// Pixel index range of centres in [lo, hi), given as doubles that may be huge.
inline int firstCentreAtOrAfter(double v, int lo, int hi) {
    // Clamping comes before the cast because converting an out-of-range double to int is
    // undefined. Centres lie at index + 0.5, so v = 2.5 gives 2 and v = 2.6 gives 3. Used for both
    // ends of a range, this takes a centre on the low bound and leaves out one on the high bound,
    // so shapes that share an edge do not both draw it.
    const double c = std::ceil(std::clamp(v - 0.5, static_cast<double>(lo) - 1.0, static_cast<double>(hi) + 1.0));
    return std::clamp(static_cast<int>(c), lo, hi);
}

// Calls fn(row, c0, c1) for every row a convex polygon covers inside the box.
template <class Fn>
void forEachSpan(const RowPoint* pts, int n, int c0Clip, int c1Clip, int r0Clip, int r1Clip, Fn&& fn) {
    double rmin = pts[0].r, rmax = pts[0].r;
    for (int i = 0; i < n; ++i) {
        // One corner that is infinite or not a number drops the whole polygon, as no crossing
        // computed from it would mean anything.
        if (!std::isfinite(pts[i].x) || !std::isfinite(pts[i].r)) return;
        rmin = std::min(rmin, pts[i].r);
        rmax = std::max(rmax, pts[i].r);
    }
    const int row0 = firstCentreAtOrAfter(rmin, r0Clip, r1Clip);
    const int row1 = firstCentreAtOrAfter(rmax, r0Clip, r1Clip);
    // The edges that are not level, worked out once for all rows.
    struct Edge {
        double x, r, dx, dr, lo, hi;
    };
    Edge edges[16];
    int edgeCount = 0;
    for (int i = 0; i < n; ++i) {
        const RowPoint& p = pts[i];
        const RowPoint& q = pts[i + 1 == n ? 0 : i + 1];
        // A level edge would divide by zero below. The edges next to it already bound the rows it
        // touches.
        if (p.r == q.r) continue;
        edges[edgeCount++] = {p.x, p.r, q.x - p.x, q.r - p.r, std::min(p.r, q.r), std::max(p.r, q.r)};
    }
    for (int row = row0; row < row1; ++row) {
        const double yc = row + 0.5;
        double xl = 0, xr = 0;
        int hits = 0;
        for (int i = 0; i < edgeCount; ++i) {
            const Edge& e = edges[i];
            // The half-open range counts a corner lying exactly on the centre line once where one
            // edge ends and the next goes on, not twice.
            if (yc < e.lo || yc >= e.hi) continue;
            // An upright edge needs no division (and gives the same x).
            const double x = e.dx == 0 ? e.x : e.x + (yc - e.r) * e.dx / e.dr;
            if (hits == 0) {
                xl = xr = x;
            } else {
                // A convex outline crosses a row twice. Keeping the least and greatest crossing
                // makes the corner order irrelevant, so mirrored transforms need no special case.
                xl = std::min(xl, x);
                xr = std::max(xr, x);
            }
            ++hits;
        }
        if (hits < 2) continue;
        const int c0 = firstCentreAtOrAfter(xl, c0Clip, c1Clip);
        const int c1 = firstCentreAtOrAfter(xr, c0Clip, c1Clip);
        // Empty runs stop here, so fn can rely on at least one pixel, all of them inside the clip.
        if (c0 < c1) fn(row, c0, c1);
    }
}

constexpr bool near(float v, float target) { return v - target < 1e-4f && target - v < 1e-4f; }

// Rounded half away from zero, as llround, without the library call.
inline std::int64_t toFixed(double v) {
    // The limit keeps the product near 6.6e16, well inside the 64-bit range, so the cast below is
    // defined for huge coordinates.
    const double x = std::clamp(v, -1e12, 1e12) * 65536.0;
    if (!(x == x)) return static_cast<std::int64_t>(std::llround(x));
    std::int64_t i = static_cast<std::int64_t>(x);  // toward zero; |x| < 2^63
    const double rest = x - static_cast<double>(i);  // exact
    if (rest >= 0.5) ++i;
    if (rest <= -0.5) --i;
    return i;
}

// Straight value of premultiplied channel c at alpha a, for every (a, c).
struct Unpremultiply {
    // Alpha zero has no straight value to recover, so its channels pass through unchanged. The
    // block copy in readImage() relies on this, and on alpha 255 changing nothing either.
    std::array<std::uint8_t, 256 * 256> table{};
    constexpr Unpremultiply() {
        for (std::uint32_t a = 0; a < 256; ++a)
            for (std::uint32_t c = 0; c < 256; ++c)
                table[a * 256 + c] = a == 0 ? static_cast<std::uint8_t>(c) : unpremultiply(c, a);
    }
};

const Unpremultiply& unpremultiplyTable() {
    static const Unpremultiply t;
    return t;
}

}  // namespace

Canvas::Canvas(int width, int height) { resize(width, height); }

void Canvas::resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Widening before the multiplication keeps a large canvas from overflowing int. The old
    // content is lost, and the clip is reset because its indices belong to the old size and could
    // reach outside the new buffer.
    pixels_.assign(static_cast<std::size_t>(width_) * height_, 0u);
    clearClipRect();
}

void Canvas::clear(Color4B c) {
    // A fully transparent colour keeps its channels here instead of being premultiplied to zero,
    // so readImage() hands them back.
    const std::uint32_t p = c.a == 0 ? pack(c.r, c.g, c.b, 0) : premultiply(c.r, c.g, c.b, c.a);
    fillWords(pixels_.data(), pixels_.size(), p);
}

void Canvas::setClipRect(const Rect& r) {
    // Target y up to rows from the top: y = height - row - 0.5 at a centre.
    clip_.c0 = firstCentreAtOrAfter(r.getMinX(), 0, width_);
    clip_.c1 = firstCentreAtOrAfter(r.getMaxX(), 0, width_);
    // The axis turns over, so the rectangle's top edge gives the first row: on a canvas 100 high,
    // y from 10 to 30 covers rows 70 to 89.
    clip_.r0 = firstCentreAtOrAfter(height_ - static_cast<double>(r.getMaxY()), 0, height_);
    clip_.r1 = firstCentreAtOrAfter(height_ - static_cast<double>(r.getMinY()), 0, height_);
    // Closing the column range is enough to clip everything: forEachSpan() then finds no runs and
    // composite() passes a count of zero.
    if (r.isEmpty()) clip_.c1 = clip_.c0;
}

void Canvas::clearClipRect() { clip_ = Clip{0, width_, 0, height_}; }

bool Canvas::samplesNearest(const AffineTransform& t) {
    // Unscaled, mirrored and quarter-turned images map texel to pixel, so filtering is not needed.
    // The offsets tx and ty are not looked at, so an image at a fractional position snaps to whole
    // texels.
    const bool straight = near(t.b, 0) && near(t.c, 0) && (near(t.a, 1) || near(t.a, -1)) &&
                          (near(t.d, 1) || near(t.d, -1));
    const bool quarter = near(t.a, 0) && near(t.d, 0) && (near(t.b, 1) || near(t.b, -1)) &&
                         (near(t.c, 1) || near(t.c, -1));
    return straight || quarter;
}

void Canvas::drawTexture(const Texture2D& texture, const Rect& src, const AffineTransform& toTarget,
                         const DrawStyle& style) {
    // The quad starts at the local origin whatever the position of src, which only selects texels.
    const Vec2 quad[4] = {{0, 0}, {src.size.width, 0}, {src.size.width, src.size.height}, {0, src.size.height}};
    drawPolygon(texture, src, toTarget, quad, 4, style);
}

void Canvas::drawTexturePolygon(const Texture2D& texture, const Rect& src, const AffineTransform& toTarget,
                                const Vec2* localPolygon, int count, const DrawStyle& style) {
    // Fewer than three corners enclose nothing, and the corner and edge arrays further down hold
    // sixteen. Other counts draw nothing.
    if (count >= 3 && count <= 16) drawPolygon(texture, src, toTarget, localPolygon, count, style);
}

void Canvas::drawPolygon(const Texture2D& texture, const Rect& src, const AffineTransform& m,
                         const Vec2* local, int count, const DrawStyle& style) {
    if (style.opacity == 0 || width_ == 0 || height_ == 0) return;
    const int tw = texture.getPixelsWide(), th = texture.getPixelsHigh();
    if (tw == 0 || th == 0 || src.isEmpty()) return;
    Source source;
    source.texels = texture.pixels();
    source.stride = tw;
    // These inclusive bounds cover each texel src touches, held inside the texture: src x from 3.5
    // to 7.2 gives xmin 3 and xmax 7.
    source.xmin = std::max(0, static_cast<int>(std::floor(src.getMinX())));
    source.xmax = std::min(tw - 1, static_cast<int>(std::ceil(src.getMaxX())) - 1);
    source.ymin = std::max(0, static_cast<int>(std::floor(src.getMinY())));
    source.ymax = std::min(th - 1, static_cast<int>(std::ceil(src.getMaxY())) - 1);
    if (source.xmin > source.xmax || source.ymin > source.ymax) return;
    source.opaque = texture.isOpaque();

    const double a = m.a, b = m.b, c = m.c, d = m.d, tx = m.tx, ty = m.ty;
    const double det = a * d - b * c;
    if (!(std::fabs(det) > 1e-12)) return;  // squashed flat, or not a number

    RowPoint pts[16];
    for (int i = 0; i < count; ++i) {
        const double x = local[i].x, y = local[i].y;
        pts[i] = {a * x + c * y + tx, height_ - (b * x + d * y + ty)};
    }

    // Target (X, R) -> local (u, v) -> texel (s, t). With y = height - R:
    //   u = ( d (X - tx) - c (y - ty)) / det,  v = (-b (X - tx) + a (y - ty)) / det.
    const double H = height_;
    // Texel coordinates are s = sOff + sx * u and t = tOff + tyS * v. A horizontal flip starts at
    // src's right edge and walks left. The vertical sign is -1 without a flip, because v runs up
    // while texture rows run down.
    const double sx = style.flipX ? -1.0 : 1.0, sOff = style.flipX ? src.getMaxX() : src.getMinX();
    const double tyS = style.flipY ? 1.0 : -1.0, tOff = style.flipY ? src.getMinY() : src.getMaxY();
    // Dividing by one changes nothing: a quad kept unscaled skips it.
    const bool unitDet = det == 1.0;
    auto uAt = [&](double X, double R) {
        const double u = d * (X - tx) - c * (H - R - ty);
        return unitDet ? u : u / det;
    };
    auto vAt = [&](double X, double R) {
        const double v = -b * (X - tx) + a * (H - R - ty);
        return unitDet ? v : v / det;
    };
    // These are the derivatives of s and t by X, taken from uAt() and vAt(); a change to those
    // formulas has to be made here too, or pixels after a run's first would drift.
    const double dsdX = sx * d / det;
    const double dtdX = tyS * -b / det;

    Modulation mod;
    Mod modKind = Mod::None;
    const Color3B col = style.color;
    const std::uint32_t op = style.opacity;
    // A white tint leaves only the opacity, and at 255 not even that, which allows the simpler
    // kinds of modulation.
    if (col == Color3B::white()) {
        modKind = op == 255 ? Mod::None : Mod::Alpha;
        mod.r = mod.g = mod.b = mod.a = op;
    } else {
        modKind = Mod::Tint;
        // Because pixels are premultiplied, the tint must carry the opacity as well: channel 128
        // at opacity 128 becomes about 64.
        mod.r = div255(col.r * op);
        mod.g = div255(col.g * op);
        mod.b = div255(col.b * op);
        mod.a = op;
    }
    mod.update();

    const bool nearest = samplesNearest(m);
    const std::int64_t dS = toFixed(dsdX), dT = toFixed(dtdX);
    const bool constRow = dT == 0;
    std::uint32_t* const target = pixels_.data();
    const std::int64_t stride = width_;

    // In 16.16 fixed point 65536 is one texel per pixel. With t constant along the row as well, a
    // run is a plain stretch of one texture row, read forwards or backwards. A scale merely close
    // to 1 passes samplesNearest() but can miss this test and take the general path.
    if (nearest && constRow && (dS == 65536 || dS == -65536)) {
        const int step = dS > 0 ? 1 : -1;
        const BlitFn blit = pickBlit(modKind, style.blend);
        const Kernel fallback = pick<NearestK>(true, modKind, style.blend);
        // Words may simply replace the target only if nothing is mixed or modulated and the texels
        // are read left to right.
        const bool copy = modKind == Mod::None && style.blend == BlendMode::Normal && texture.isOpaque() && step == 1;
        forEachSpan(pts, count, clip_.c0, clip_.c1, clip_.r0, clip_.r1, [&](int row, int c0, int c1) {
            const double X = c0 + 0.5, R = row + 0.5;
            const double s = sOff + sx * uAt(X, R), t = tOff + tyS * vAt(X, R);
            const std::int64_t first = static_cast<std::int64_t>(std::floor(s));
            // The last texel a run reads: starting at 9 with step -1, a run of 4 pixels ends at 6.
            const std::int64_t last = first + static_cast<std::int64_t>(step) * (c1 - c0 - 1);
            const std::int64_t ty0 = static_cast<std::int64_t>(std::floor(t));
            std::uint32_t* dst = target + row * stride + c0;
            // The blit takes no bounds, so both ends of the run and its row are checked first. A
            // run that strays, as rounding at an edge can cause, goes to the kernel, which is
            // given the bounds in source.
            const bool inside = std::min(first, last) >= source.xmin && std::max(first, last) <= source.xmax &&
                                ty0 >= source.ymin && ty0 <= source.ymax;
            if (!inside) {
                fallback(source, mod, Span{dst, c1 - c0, toFixed(s), toFixed(t), dS, 0, 0});
                return;
            }
            const std::uint32_t* srcRow = source.texels + ty0 * source.stride + first;
            // The target rows a sprite covers are each on a page of their
            // own, where the hardware's prefetch starts afresh: ask for the
            // row two below while this one is drawn.
            if (row + 2 < height_)
                for (int k = 0; k < c1 - c0; k += 16) __builtin_prefetch(dst + 2 * stride + k, 1);
            if (copy)
                copyWords(dst, srcRow, static_cast<std::size_t>(c1 - c0));
            else
                blit(srcRow, step, dst, c1 - c0, mod);
        });
        return;
    }

    const Kernel kernel =
        nearest ? pick<NearestK>(constRow, modKind, style.blend) : pick<BilinearK>(constRow, modKind, style.blend);
    // A turned quad walks its texture across the rows, which the hardware
    // does not foresee: the kernel asks for the texels four rows ahead.
    std::intptr_t prefetchBytes = 0;
    if (!constRow) {
        constexpr double kAhead = 4;
        // The derivatives by R have the opposite sign to those by y, since R counts downwards:
        // uAt() holds -c * (H - R - ty), which gives +c.
        const double dsdR = sx * c / det, dtdR = tyS * -a / det;
        const double texels = std::round(kAhead * dtdR) * source.stride + std::round(kAhead * dsdR);
        // Rows and columns are rounded to whole texels, then scaled to bytes at four per texel. An
        // unflipped quarter turn with b = 1 and c = -1 has dsdR = -1 and dtdR = 0, so the offset
        // is -4 texels, or -16 bytes. The limit keeps the cast in range, and beyond it the offset
        // stays zero.
        if (std::fabs(texels) < 1e9) prefetchBytes = static_cast<std::intptr_t>(texels) * 4;
    }
    forEachSpan(pts, count, clip_.c0, clip_.c1, clip_.r0, clip_.r1, [&](int row, int c0, int c1) {
        const double X = c0 + 0.5, R = row + 0.5;
        // Starting each row from doubles keeps the rounding of dS and dT from building up from row
        // to row; it can only grow along one run.
        const double s = sOff + sx * uAt(X, R), t = tOff + tyS * vAt(X, R);
        kernel(source, mod, Span{target + row * stride + c0, c1 - c0, toFixed(s), toFixed(t), dS, dT, prefetchBytes});
    });
}

void Canvas::fillRect(const Rect& local, const AffineTransform& m, Color4B c, BlendMode blend) {
    // Only Normal blending is skipped at zero alpha; other modes still go through fillSpanWith().
    if (c.a == 0 && blend == BlendMode::Normal) return;
    const std::uint32_t p = premultiply(c.r, c.g, c.b, c.a);
    // The corners go round the outline, since forEachSpan() joins each to the next and the last to
    // the first. Another order would make the edges cross.
    const Vec2 corners[4] = {{local.getMinX(), local.getMinY()}, {local.getMaxX(), local.getMinY()},
                             {local.getMaxX(), local.getMaxY()}, {local.getMinX(), local.getMaxY()}};
    RowPoint pts[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 q = m.apply(corners[i]);
        pts[i] = {q.x, height_ - static_cast<double>(q.y)};
    }
    std::uint32_t* const target = pixels_.data();
    const std::int64_t stride = width_;
    forEachSpan(pts, 4, clip_.c0, clip_.c1, clip_.r0, clip_.r1, [&](int row, int c0, int c1) {
        fillSpanWith(blend, target + row * stride + c0, c1 - c0, p);
    });
}

void Canvas::composite(const Canvas& layer, std::uint8_t opacity) {
    // Equal sizes are required because one offset serves both buffers below.
    if (layer.width_ != width_ || layer.height_ != height_ || opacity == 0) return;
    Modulation mod;
    // The layer is premultiplied, so its opacity scales colour and alpha alike.
    mod.r = mod.g = mod.b = mod.a = opacity;
    mod.update();
    const BlitFn blit = pickBlit(opacity == 255 ? Mod::None : Mod::Alpha, BlendMode::Normal);
    // This canvas's clip limits the copy; the layer's own clip plays no part.
    for (int row = clip_.r0; row < clip_.r1; ++row) {
        const std::size_t at = static_cast<std::size_t>(row) * width_ + clip_.c0;
        blit(layer.pixels_.data() + at, 1, pixels_.data() + at, clip_.c1 - clip_.c0, mod);
    }
}

void Canvas::readImage(Image& out) const {
    const std::size_t n = pixels_.size();
    std::vector<std::uint8_t> bytes(n * 4);
    const std::uint8_t* table = unpremultiplyTable().table.data();
    auto one = [&](std::size_t i) {
        const std::uint32_t p = pixels_[i];
        const std::uint32_t a = alpha(p);
        std::uint8_t* q = bytes.data() + i * 4;
        const std::uint8_t* t = table + a * 256;
        q[0] = t[red(p)];
        q[1] = t[green(p)];
        q[2] = t[blue(p)];
        q[3] = static_cast<std::uint8_t>(a);
    };
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Opaque and empty pixels read the same premultiplied or straight, and
        // a word's bytes are already R, G, B, A: copy four of them at once.
        for (; i + 4 <= n; i += 4) {
            const std::uint32_t* p = pixels_.data() + i;
            // The AND has alpha 255 only if all four pixels do, and the OR has alpha 0 only if all
            // four do. Two tests thus settle a group, and a mixed one goes through the table pixel
            // by pixel.
            const std::uint32_t all = p[0] & p[1] & p[2] & p[3], any = p[0] | p[1] | p[2] | p[3];
            if (alpha(all) == 255 || alpha(any) == 0) {
                std::memcpy(bytes.data() + i * 4, p, 16);
            } else {
                for (std::size_t k = i; k < i + 4; ++k) one(k);
            }
        }
    }
    // Takes the up to three pixels left over, or the whole buffer on a big-endian machine, where
    // the bytes of a word lie in another order.
    for (; i < n; ++i) one(i);
    out.assign(std::move(bytes), width_, height_, true);
}

Image* Canvas::makeImage() const {
    Image* image = createAutoreleased<Image>();
    // A failed creation is passed on as null, so callers have to check the result.
    if (image != nullptr) readImage(*image);
    return image;
}

}  // namespace engine
