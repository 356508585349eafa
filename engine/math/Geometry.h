/*
 * Provides small value types for positions and boxes, and the transforms that carry them between
 * coordinate spaces. Rect is built from Vec2 and Size, and AffineTransform maps single points or
 * whole rectangles. Transforms are combined by multiplication and undone with inverse(), which is
 * how a world point can be tested against a rectangle in local space. Equality is exact float
 * comparison throughout.
 */
#pragma once
// Points, sizes, rectangles and 2D affine transforms in design units (y up).

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

// Sizes are not normalised: with a negative width getMaxX() lies left of getMinX(), and isEmpty()
// is true.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    // A rectangle with no width or no height holds and meets nothing.
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    // Edges count.
    constexpr bool containsPoint(Vec2 p) const {
        // The empty test is needed because edges count: without it a rectangle of zero width would
        // hold the points on its line.
        return !isEmpty() && p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Touching edges count.
    constexpr bool intersectsRect(const Rect& r) const {
        // Two rectangles meet unless one lies wholly beside, above or below the other. (0, 0, 10,
        // 10) and (10, 0, 5, 5) share the edge x = 10 and so meet.
        return !isEmpty() && !r.isEmpty() && !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() ||
                                                getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
    }
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static constexpr AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static constexpr AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise-positive degrees, as the node tree uses them.
    static AffineTransform rotationClockwise(float degrees) {
        // The sign is flipped because positive angles turn anticlockwise in the usual formula with
        // y up. For 90 degrees the point (1, 0) goes to (0, -1).
        const double r = -static_cast<double>(degrees) * M_PI / 180.0;
        const float cs = static_cast<float>(std::cos(r));
        const float sn = static_cast<float>(std::sin(r));
        return {cs, sn, -sn, cs, 0, 0};
    }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // (this * o)(p) == this(o(p)).
    constexpr AffineTransform operator*(const AffineTransform& o) const {
        // Order matters: translation(10, 0) * scaling(2, 2) takes (1, 0) to (12, 0), and the
        // reverse product takes it to (22, 0).
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    constexpr float determinant() const { return a * d - b * c; }

    // The inverse; a singular transform (scale 0) maps everything far away.
    AffineTransform inverse() const {
        // Worked out in double to lose less precision when the products nearly cancel.
        const double det = static_cast<double>(a) * d - static_cast<double>(b) * c;
        // With the linear part zero, each finite point lands on (1e30, 1e30), outside any
        // rectangle of ordinary size.
        if (det == 0.0) return {0, 0, 0, 0, 1e30f, 1e30f};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is the old one sent through the inverted linear part and negated: scale 2
        // with tx 10 gives scale 0.5 with tx -5, so 10 maps back to 0.
        return {static_cast<float>(ia), static_cast<float>(ib), static_cast<float>(ic), static_cast<float>(id),
                static_cast<float>(-(ia * tx + ic * ty)), static_cast<float>(-(ib * tx + id * ty))};
    }

    // Axis-aligned box of a transformed rectangle.
    Rect applyToRect(const Rect& r) const {
        // All four corners are needed, since a rotation or a negative scale changes which ones are
        // outermost. Scaling x by -1 turns (0, 0, 10, 5) into (-10, 0, 10, 5).
        const Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                           apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
        float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (const Vec2& q : p) {
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

}  // namespace engine
