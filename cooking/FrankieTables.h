#pragma once
// The frankie scene's data: the eight toppings of the strip, the sauce
// bottles and the shakers with their drop windows, and the two prompt
// tables. Positions are design units in the scene layer's space.

#include <array>
#include <cstddef>

#include "engine/math/Geometry.h"
#include "kit/ZelWindow.h"

namespace frankie {

// What a bowl says when its topping goes on, besides "selection .mp3".
enum class ToppingPrompt {
    None,
    Voice,   // all effects stopped first, then the voice step through PlaySound
    Direct,  // the file, played at the same moment as the click
};

struct Topping {
    const char* bowlImage;
    int tag;
    float itemX;  // in the bowl menu; every item stands at y 373
    const char* pieceImage;
    int piecesMade;
    int piecesPlaced;
    std::array<engine::Vec2, 7> spots;  // the first piecesPlaced are used
    ToppingPrompt prompt;
    int voiceStep;
    const char* file;
};

inline constexpr float kBowlY = 373;
inline constexpr int kFirstBowlTag = 1000;
inline constexpr int kLastBowlTag = 1007;

// In bowl order (the menu's child order). Pieces are made on the scene at
// (10000, 495) with scale 0; the placed ones wait on the dough.
inline constexpr std::array<Topping, 8> kBowls{{
    {"frankie_1.png", 1000, 98, "item_capsicum.png", 6, 3, {{{386, 365}, {392, 281}, {397, 178}}},
     ToppingPrompt::Voice, 17, nullptr},
    {"frankie_2.png", 1001, 361, "item_Coriander.png", 6, 3, {{{392, 367}, {392, 263}, {397, 167}}},
     ToppingPrompt::Voice, 20, nullptr},
    {"frankie_3.png", 1002, 1939, "item_green-olives.png", 6, 4, {{{342, 357}, {434, 298}, {360, 237}, {441, 185}}},
     ToppingPrompt::Voice, 18, nullptr},
    {"frankie_4.png", 1003, 887, "item_meat.png", 6, 5,
     {{{342, 357}, {427, 327}, {358, 264}, {443, 210}, {363, 141}}}, ToppingPrompt::None, 0, nullptr},
    {"frankie_5.png", 1004, 1150, "item_noodles.png", 6, 3, {{{383, 341}, {390, 251}, {394, 156}}},
     ToppingPrompt::Direct, 0, "add some noodles.mp3"},
    {"frankie_6.png", 1005, 1413, "item_onion.png", 6, 6,
     {{{346, 357}, {427, 327}, {364, 281}, {424, 245}, {357, 208}, {423, 149}}}, ToppingPrompt::Direct, 0,
     "put some onion rings.ogg"},
    {"frankie_7.png", 1006, 1676, "item_paneer.png", 20, 7,
     {{{359, 367}, {430, 342}, {369, 297}, {429, 240}, {367, 210}, {439, 167}, {371, 126}}}, ToppingPrompt::Direct, 0,
     "put some cottage cheese.ogg"},
    {"frankie_8.png", 1007, 624, "item_tometo.png", 6, 3, {{{383, 355}, {387, 257}, {387, 169}}},
     ToppingPrompt::Direct, 0, "add tomato and carrot.ogg"},
}};

// The counter starts at 1; the eighth topping brings it to 9.
inline constexpr int kToppingsDone = 9;

// The strip's x while it is dragged, both bounds excluded.
inline constexpr float kStripMinX = -1248;
inline constexpr float kStripMaxX = 5;
// A single move longer than this marks the touch as a drag.
inline constexpr float kDragStep = 10;

// Tray places (shared by the sauce tray and the salt tray) and the y they leave to.
inline constexpr engine::Vec2 kTrayHome{1019, 164};
inline constexpr engine::Vec2 kUpperSlot{893, 344};
inline constexpr engine::Vec2 kLowerSlot{948, 214};
inline constexpr float kOffTrayY = -200;

// A sauce bottle. After a pour, counter + the offsets are the new z of the
// sauce, of this bottle and of the other bottle.
struct SauceBottle {
    ZelWindow window;
    engine::Vec2 pourSpot;
    engine::Vec2 trayHome;     // where it goes back after pouring
    engine::Vec2 releaseSpot;  // where it glides when dropped outside the window
    engine::Vec2 pickHand;     // the hint hand while it is held
    int sauceZ, ownZ, otherZ;
    int otherZLast;  // the other bottle's z once the pour is set up; 0 leaves it
};

inline constexpr SauceBottle kTomato{{350, 550, 200, 350}, {492, 242}, {893, 344}, {816, 370}, {220, 157}, 0, 1, 2,
                                     11111};
inline constexpr SauceBottle kChilli{{300, 500, 350, 500}, {486, 436}, {948, 214}, {948, 214}, {220, 355}, 1, 2, 1, 0};

// Salt and pepper share one window and one shaking spot.
inline constexpr ZelWindow kSeasoningWindow{300, 500, 250, 450};
inline constexpr engine::Vec2 kSaltHome = kUpperSlot;
inline constexpr engine::Vec2 kPepperHome = kLowerSlot;
inline constexpr engine::Vec2 kShakeSpot{479, 413};
inline constexpr engine::Vec2 kShakeDip{454, 393};
inline constexpr engine::Vec2 kGrainsSpot{384, 313};
inline constexpr engine::Vec2 kGrainsDip{359, 293};
inline constexpr engine::Vec2 kSeasoningHand{272, 295};

// PlaySound: key -> file. Key 7 also sets the voice step to 14; key 16 stops
// all effects first.
struct Prompt {
    int key;
    const char* file;
};

inline constexpr std::array<Prompt, 22> kVoicePrompts{{
    {1, "add some noodles.mp3"},
    {2, "add some salt and pepper.mp3"},
    {3, "add the chilli sause and tomato sause.ogg"},
    {4, "add tomato and carrot.ogg"},
    {5, "hey it is ready to have.ogg"},
    {6, "its time to bake the frankie.ogg"},
    {7, "lets make a frankie.ogg"},
    {8, "lets taste it.ogg"},
    {9, "my frankie looks awesome.ogg"},
    {10, "now carefully fold the frankie.mp3"},
    {11, "put it in to oven.mp3"},
    {12, "put some cottage cheese.ogg"},
    {13, "put some onion rings.ogg"},
    {14, "take some dough and make round .mp3"},
    {15, "turn on the oven.ogg"},
    {16, "add tomato puree.ogg"},
    {17, "and capsicum.ogg"},
    {18, "and olive.ogg"},
    {19, "and onion rings.ogg"},
    {20, "cilantro.ogg"},
    {21, "Mushroom.mp3"},
    {22, "take some cheese.mp3"},
}};

// PlaySFX: key -> file.
inline constexpr std::array<Prompt, 4> kEffects{{
    {1, "ketchup bottle press.mp3"},
    {2, "making flour.mp3"},
    {3, "microwave open & close.mp3"},
    {4, "microwave oven start stop.mp3"},
}};

template <std::size_t N>
constexpr const char* promptFile(const std::array<Prompt, N>& table, int key) {
    for (const Prompt& p : table)
        if (p.key == key) return p.file;
    return nullptr;
}

}  // namespace frankie
