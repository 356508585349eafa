#pragma once
// The pizza scene's fixed data: where things stand, what each bowl adds,
// where the cheese flies and what the oven is made of. Design units, y up;
// times in seconds.

#include <array>

#include "engine/math/Geometry.h"
#include "kit/ZelWindow.h"

namespace pizza {

// --- Sauce ---------------------------------------------------------------------

constexpr int kBlobs = 6;
// Poured in this order, one per overlap of the bottle.
constexpr std::array<engine::Vec2, kBlobs> kBlobPlaces{{
    {320, 159}, {491, 228}, {431, 360}, {226, 356}, {188, 222}, {343, 260},
}};

// --- Drop windows (lower-left corner, width, height) -------------------------------

constexpr engine::Rect kCheeseBlockWindow{250, 400, 100, 200};
constexpr engine::Rect kGraterWindow{300, 400, 100, 300};

// A shaker's way from its place on the tray to its sprinkle and back.
struct Shaker {
    engine::Vec2 home;  // on the tray
    ZelWindow zone;  // the sprinkle zone the touch point must lie inside
    engine::Vec2 pourAt;      // where it tips over the pizza
    engine::Vec2 shakeTo;     // its one shake goes down here and back
    float shakeDown;          // seconds of the shake's way down
    engine::Vec2 sprinkleAt;  // where the sprinkle shows ...
    engine::Vec2 sprinkleTo;  // ... and where it falls to
};
constexpr Shaker kSalt{{900, 450}, {400, 700, 200, 700}, {505, 411}, {480, 386}, 0.3f, {408, 353}, {363, 298}};
constexpr Shaker kPepper{{900, 270}, {200, 700, 200, 700}, {505, 451}, {480, 426}, 0.1f, {408, 393}, {353, 338}};

// --- Cheese ------------------------------------------------------------------------

constexpr int kCheeseStrips = 16;
constexpr std::array<float, 4> kCheeseGridX{301, 328, 353, 380};  // by index mod 4
constexpr std::array<float, 4> kCheeseGridY{441, 412, 378, 344};  // by index div 4
constexpr std::array<float, 4> kCheeseDelays{0.3f, 0.5f, 0.7f, 0.9f};  // by index div 4
constexpr std::array<engine::Vec2, kCheeseStrips> kCheeseTargets{{
    {87, 263}, {161, 203}, {269, 154}, {394, 153},
    {516, 189}, {162, 322}, {252, 265}, {348, 239},
    {455, 272}, {557, 322}, {217, 407}, {478, 401},
    {125, 370}, {303, 324}, {315, 425}, {396, 420},
}};

// --- Toppings --------------------------------------------------------------------------

constexpr int kPiecesPerTopping = 6;
constexpr int kToppings = 9;
constexpr int kFirstBowlTag = 1000;
// 5 plus the toppings applied; the stage is over at this value.
constexpr int kToppingCounterStart = 5;
constexpr int kToppingsDone = 13;

struct PiecePlace {
    engine::Vec2 place;
    float delay;
};

// One bowl of the strip and the topping it adds, by tag 1000 + index.
struct Topping {
    const char* bowlImage;
    engine::Vec2 bowlPlace;  // in the bowl menu
    const char* pieceImage;
    int usedPieces;
    std::array<PiecePlace, kPiecesPerTopping> pieces;
    int voiceStep;  // 0: no prompt through PlayVocal
};

constexpr std::array<Topping, kToppings> kToppingTable{{
    {"pizza_bowl_1.png", {98, 373}, "item_tometo.png", 4,
     {{{{126, 239}, 0.2f}, {{334, 122}, 0.4f}, {{530, 256}, 0.6f}, {{340, 389}, 0.8f}}}, 11},
    {"pizza_bowl_2.png", {1150, 373}, "pizzakivi.png", 5,
     {{{{193, 188}, 0.2f}, {{440, 364}, 0.4f}, {{430, 173}, 0.6f}, {{246, 389}, 0.8f}, {{332, 253}, 1.0f}}}, 0},
    {"pizza_bowl_3.png", {624, 373}, "item_Coriander.png", 4,
     {{{{210, 352}, 0.2f}, {{445, 352}, 0.4f}, {{335, 274}, 0.6f}, {{210, 210}, 0.8f}}}, 7},
    {"pizza_bowl_4.png", {887, 373}, "black-olives.png", 4,
     {{{{302, 197}, 0.2f}, {{263, 297}, 0.4f}, {{498, 210}, 0.6f}, {{487, 325}, 0.8f}}}, 5},
    {"pizza_bowl_5.png", {361, 373}, "item_meat.png", 3,
     {{{{179, 372}, 0.2f}, {{527, 171}, 0.4f}, {{443, 279}, 0.6f}}}, 0},
    {"pizza_bowl_6.png", {1413, 373}, "item_onion.png", 3,
     {{{{122, 322}, 0.2f}, {{421, 106}, 0.4f}, {{518, 335}, 0.6f}}}, 6},
    {"pizza_bowl_7.png", {1676, 373}, "mushroom.png", 5,
     {{{{246, 403}, 0.2f}, {{143, 171}, 0.4f}, {{390, 236}, 0.6f}, {{239, 126}, 0.8f}, {{298, 334}, 1.0f}}}, 8},
    {"pizza_bowl_8.png", {1939, 373}, "item_capsicum.png", 3,
     {{{{209, 307}, 0.2f}, {{425, 342}, 0.4f}, {{433, 164}, 0.6f}}}, 4},
    // Stands outside the strip: it can never be pressed.
    {"pizza_bowl_9.png", {100000, 373}, "item_green-olives.png", 6,
     {{{{210, 316}, 0.2f}, {{440, 364}, 0.4f}, {{430, 173}, 0.6f}, {{246, 389}, 0.8f}, {{332, 253}, 1.0f},
       {{226, 169}, 1.2f}}},
     5},
}};

// Toppings by index (tag - 1000) in the order the second photo draws them:
// tomato, cucumber, capsicum, coriander, black olives, green olives, meat,
// mushroom, onion.
constexpr std::array<int, kToppings> kPhotoToppingOrder{0, 1, 7, 2, 3, 8, 4, 6, 5};

// --- Strip ---------------------------------------------------------------------------

// The strip layer's x stays strictly inside these.
constexpr float kStripMinX = -1508;
constexpr float kStripMaxX = 100;
// A single move longer than this makes the touch a drag.
constexpr float kStripDragDistance = 10;

// --- Oven ----------------------------------------------------------------------------

enum class OvenPartRole { Pizza, Body, Door, KeyPlate, Key, FanPlate, Fan, Lamp };

struct OvenPart {
    OvenPartRole role;
    const char* image;
    engine::Vec2 place;  // in the oven layer
    int z;
};

// Added to the oven layer in this order.
constexpr std::array<OvenPart, 8> kOvenParts{{
    {OvenPartRole::Pizza, "oven Pizza before.png", {426, 258}, 51},
    {OvenPartRole::Body, "OVEN BODY.png", {505, 373}, 50},
    {OvenPartRole::Door, "OVEN_DOOR.png", {-200, 331}, 52},
    {OvenPartRole::KeyPlate, "OVEN_KEY_BG.png", {863, 279}, 50},
    {OvenPartRole::Key, "KEY_TOP.png", {862, 281}, 50},
    {OvenPartRole::FanPlate, "OVEN_FANBG.png", {529, 430}, 50},
    {OvenPartRole::Fan, "OVEN_FAN.png", {528, 430}, 50},
    {OvenPartRole::Lamp, "OVEN_red-light.png", {384, 348}, 51},
}};

constexpr engine::Vec2 kDoorClosed{398, 341};
constexpr engine::Vec2 kDoorOpened{-200, 341};

constexpr int kBakingSeconds = 10;
constexpr int kLampFull = 255;
constexpr int kLampStep = 10;
constexpr int kLampLowest = 101;  // a working value below this starts the blink again

}  // namespace pizza
