/*
 * Holds colours as plain values compared channel by channel; Color3B starts out white, while
 * Color4B and Color4F start with all channels at zero, which is transparent black.
 */
#pragma once
// Colours: bytes for node colours and opacities, floats for clear colours.

#include <algorithm>
#include <cstdint>

namespace engine {

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color3B&) const = default;

    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

// Straight (not premultiplied) colour with alpha.
struct Color4B {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color4B&) const = default;
};

// Straight colour in 0..1 per channel.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color4F&) const = default;

    Color4B toBytes() const {
        auto q = [](float v) {
            // The clamp comes first because converting a float outside the byte's range is
            // undefined. Adding 0.5 rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.5
            // gives 255.
            return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
        };
        return {q(r), q(g), q(b), q(a)};
    }
};

}  // namespace engine
