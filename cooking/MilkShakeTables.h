#pragma once
// The milkshake's fixed data: the three syrups (each decides the shake's
// look and colour), the three fruits (they only change the pieces that go
// into the juicer), the thumb grid of the topping and straw boards, and the
// two sound tables the scene's prompts and effects are played from.

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace milkshake {

// A syrup, by flavour number 1 orange, 2 chocolate, 3 strawberry (index + 1).
struct Flavour {
    const char* bottle;
    engine::Vec2 bottleHome;
    const char* streamFirst;
    std::array<const char*, 3> streamFrames;
    const char* blenderStill;
    const char* pourStream;
    engine::Color3B colour;
};
extern const std::array<Flavour, 3> kFlavours;

// A fruit, by pick 1 strawberry, 2 orange, 3 kiwi (index + 1).
struct Fruit {
    const char* demo;
    engine::Vec2 arrival;
    const char* piece;
    engine::Vec2 pieceHome;
};
extern const std::array<Fruit, 3> kFruits;

// Where the six topping thumbs, and later the six straw thumbs, stand.
extern const std::array<engine::Vec2, 6> kThumbGrid;

// The prompt of a vocal step, or null for a step without one.
const char* promptOf(int vocalStep);

// The effect of a sound-effect step; null file for a step without one.
struct Effect {
    const char* file;
    bool looped;
};
Effect effectOf(int effectStep);

}  // namespace milkshake
