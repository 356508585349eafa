#pragma once
// Pixel arithmetic shared by the rasteriser, textures and images.
//
// A pixel is one 32-bit word: red in bits 0-7, green 8-15, blue 16-23,
// alpha 24-31. Inside the renderer colour is premultiplied by alpha.
// Two channels are worked on at once in 16-bit lanes (0x00FF00FF masks).

#include <cstdint>

namespace engine::pixel {

constexpr std::uint32_t kLaneMask = 0x00FF00FFu;

constexpr std::uint32_t pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return r | (g << 8) | (b << 16) | (a << 24);
}
constexpr std::uint32_t red(std::uint32_t p) { return p & 0xFFu; }
constexpr std::uint32_t green(std::uint32_t p) { return (p >> 8) & 0xFFu; }
constexpr std::uint32_t blue(std::uint32_t p) { return (p >> 16) & 0xFFu; }
constexpr std::uint32_t alpha(std::uint32_t p) { return p >> 24; }

// round(x / 255) for x in [0, 255 * 255].
constexpr std::uint32_t div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Every channel times m / 255 (m in 0..255), rounded.
constexpr std::uint32_t scale(std::uint32_t p, std::uint32_t m) {
    std::uint32_t rb = (p & kLaneMask) * m + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kLaneMask)) >> 8) & kLaneMask;
    std::uint32_t ag = ((p >> 8) & kLaneMask) * m + 0x00800080u;
    ag = (ag + ((ag >> 8) & kLaneMask)) & ~kLaneMask;
    return rb | ag;
}

// Premultiplied source-over: s + d * (1 - sa).
constexpr std::uint32_t over(std::uint32_t s, std::uint32_t d) { return s + scale(d, 255 - alpha(s)); }

// Premultiplied additive (one, one), saturating per channel.
constexpr std::uint32_t add(std::uint32_t s, std::uint32_t d) {
    std::uint32_t rb = (s & kLaneMask) + (d & kLaneMask);
    std::uint32_t ag = ((s >> 8) & kLaneMask) + ((d >> 8) & kLaneMask);
    rb |= 0x01000100u - ((rb >> 8) & 0x00010001u);
    ag |= 0x01000100u - ((ag >> 8) & 0x00010001u);
    return (rb & kLaneMask) | ((ag & kLaneMask) << 8);
}

// a * (256 - f) + b * f, f in 0..256.
constexpr std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    const std::uint32_t g = 256 - f;
    const std::uint32_t rb = (((a & kLaneMask) * g + (b & kLaneMask) * f) >> 8) & kLaneMask;
    const std::uint32_t ag = (((a >> 8) & kLaneMask) * g + ((b >> 8) & kLaneMask) * f) & ~kLaneMask;
    return rb | ag;
}

// Straight RGBA bytes to a premultiplied pixel.
constexpr std::uint32_t premultiply(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    if (a == 255) return pack(r, g, b, 255);
    return pack(div255(r * a), div255(g * a), div255(b * a), a);
}

// A premultiplied channel back to straight colour, rounded; 0 where alpha is 0.
constexpr std::uint8_t unpremultiply(std::uint32_t c, std::uint32_t a) {
    if (a == 0) return 0;
    if (a == 255) return static_cast<std::uint8_t>(c);
    const std::uint32_t v = (c * 255 + a / 2) / a;
    return static_cast<std::uint8_t>(v > 255 ? 255 : v);
}

}  // namespace engine::pixel
