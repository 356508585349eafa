#pragma once
// How the eating scene serves and feeds each dish, as data: for the photo
// dishes the six bite rectangles cut from the photo, where the bites lie on
// the plate, the two mouths they are fed to and the completion delays; for
// the milkshake the glass it is rebuilt as and where it is drunk.
//
// Dish codes are the values of IsMaking: 1 burger, 2 cake, 3 frankie,
// 4 milkshake, 5 pasta, 6 noodles, 8 pizza (no scene sets 2 or 6).

#include <array>

#include "engine/math/Geometry.h"
#include "kit/ZelWindow.h"

struct Mouth {
    ZelWindow zone;  // in the scene layer
    engine::Vec2 point;    // where a bite is put, in the dish layer
    engine::Vec2 swallow;  // from the point to where the shrinking bite ends
    // A bite (1 to 6) that goes elsewhere or rises otherwise; 0: none.
    int oddBite = 0;
    engine::Vec2 oddPoint{};
    engine::Vec2 oddSwallow{};

    engine::Vec2 pointFor(int bite) const { return bite == oddBite ? oddPoint : point; }
    engine::Vec2 swallowFor(int bite) const { return bite == oddBite ? oddSwallow : swallow; }
};

// What a touch must hit to pick the next bite.
enum class PickArea {
    Plate,  // the plate's box in the scene layer
    Photo,  // the hidden photo's box in the dish layer, taken as it stands
};

struct PhotoDish {
    int code;
    const char* file;  // in the writable folder
    // Bites 1 to 3 the upper row, 4 to 6 the lower, each left to right:
    // (x, y from the photo's top-left corner, width, height).
    std::array<engine::Rect, 6> bites;
    // Where each bite lies on the plate and returns to, in the dish layer.
    std::array<engine::Vec2, 6> slots;
    engine::Vec2 dishLayer;
    engine::Vec2 plate;
    bool inBowls;  // noodles: no plate, a serving bowl under and over the bites
    int biteZ;
    PickArea pick;
    std::array<int, 6> pickZ;
    bool hangByCorner;  // a held bite hangs from its lower-right corner
    std::array<Mouth, 2> mouths;  // character 1 (left), character 2 (right)
    float particleDelay;          // after the sixth bite
    float buttonDelay;
    int releasedLowerRowZ;  // z of bites 4 to 6 once released; -1: unchanged
};

// The photo dish of that code, or null (the milkshake and codes without a dish).
const PhotoDish* photoDishFor(int code);

constexpr int kMilkshakeCode = 4;

struct GlassPart {
    const char* image;  // "%d": the topping or straw number
    engine::Vec2 position;
    int z;
    float scale;
};

struct Milkshake {
    GlassPart shadow, glass1, glass2, glass4, milk, scoop1, scoop2, topping1, topping2, straw;
    engine::Vec2 strawFiveAt;  // straw number 5 stands here instead
    float strawRotation;       // degrees, clockwise
    engine::Vec2 dishLayer;    // on the plate
    std::array<ZelWindow, 2> zones;
    // The dish layer's place while character 1 or 2 drinks, by straw 1 to 6.
    std::array<std::array<engine::Vec2, 2>, 6> drinking;
    struct Sips {
        float interval;
        unsigned repeat;  // r + 1 runs
        float delay;
    };
    std::array<Sips, 2> sips;
};

extern const Milkshake kMilkshake;
