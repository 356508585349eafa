#pragma once
// The oven repair's data: its prompts and effects by step number, the dust
// layers, the wires and their ends, the two gear drop windows, the places
// things go to, and the small moves it repeats (slides, hint-hand swings).
// Design units.

#include <cstddef>

#include "engine/action/Actions.h"
#include "engine/math/Geometry.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelHintHand.h"
#include "kit/ZelMoves.h"
#include "kit/ZelWindow.h"

namespace oven {

// --- Prompts and effects ---------------------------------------------------------

struct Prompt {
    int step;
    const char* file;
    bool loop = false;
};

// Voice prompts by voiceStep.
inline constexpr Prompt kVoices[] = {
    {1, "fix the green one.ogg"},
    {2, "fix the red one.ogg"},
    {3, "fix the skru properly.ogg"},
    {4, "hey first wipe it properly.ogg"},
    {5, "hey i am happy about it.ogg"},
    {6, "hey my oven is not working.mp3"},
    {7, "lets check it.ogg"},
    {8, "need to clean the oven first.mp3"},
    {9, "need to fix the wire.mp3"},
    {10, "now the oven is working.mp3"},
    {11, "oh there is a skru which is come out.ogg"},
    {12, "oh whats wrong in it let me check it.ogg"},
    {13, "ops its not working.ogg"},
    {14, "ops they are cut now.ogg"},
    {15, "perfect.ogg"},
    {16, "you also need to fix blue.ogg"},
};

// Effects by sfxStep; the looped one is the towel rub, whose id the scene keeps.
inline constexpr Prompt kEffects[] = {
    {1, "cloth rub.mp3", true},
    {2, "driver.mp3"},
    {3, "microwave open & close.mp3"},
    {4, "microwave open.mp3"},
    {5, "screw.mp3"},
    {6, "wire join.mp3"},
};

// The row of that step, or null: other numbers play nothing.
template <std::size_t N>
const Prompt* promptOf(const Prompt (&table)[N], int step) {
    for (const Prompt& p : table)
        if (p.step == step) return &p;
    return nullptr;
}

inline constexpr const char* kButtonSound = "Button.ogg";

// --- The oven and the towel --------------------------------------------------------

struct Placed {
    const char* image;
    engine::Vec2 at;
};

inline constexpr Placed kDust[3] = {
    {"Oven_dustview_1.png", {741, 213}},
    {"Oven_dustview_2.png", {293, 322}},
    {"Oven_dustview_3.png", {640, 515}},
};

inline constexpr const char* kTowelFrames[3] = {"Oven_towel_1.png", "Oven_towel_2.png", "Oven_towel_3.png"};
inline constexpr double kTowelFrameDelay = 0.2;

// The towel and its hint wait off screen, and come in to these places.
inline constexpr engine::Vec2 kTowelOff{1300, 375};
inline constexpr engine::Vec2 kTowelHome{890, 375};
inline constexpr engine::Vec2 kTowelHandOff{1300, 367};
inline constexpr engine::Vec2 kTowelHandHome{905, 367};

// Each dust layer loses this much per rub; a layer at this or less clears.
inline constexpr int kRubStep = 20;

// What the towel rubs with: a strip from its box's centre, 30 units back
// and 50 ahead, 40 up.
inline engine::Rect wipeProbe(const engine::Rect& towelBox) {
    return {towelBox.getMidX() - 30, towelBox.getMidY(), 80, 40};
}

// --- The panel -------------------------------------------------------------------------

// Red, green, blue: the cut and the joined sprite stand at one place; the
// joined one grows from its top-right corner at `joinedAt`.
struct Wire {
    const char* cutImage;
    const char* joinedImage;
    engine::Vec2 at;
    engine::Vec2 joinedAt;
    std::size_t ends[2];  // indexes into kWireEnds
};
inline constexpr Wire kWires[3] = {
    {"Oven_red_01.png", "Oven_red_02.png", {267, 337}, {461, 467}, {0, 3}},
    {"Oven_green_01.png", "Oven_green_02.png", {245, 335}, {441, 469}, {1, 4}},
    {"Oven_blue02.png", "Oven_blue01.png", {260, 267}, {508, 492}, {2, 5}},
};

// Ends 1 to 6: invisible tap targets.
inline constexpr engine::Vec2 kWireEnds[6] = {{433, 431}, {357, 431}, {285, 427}, {123, 359}, {123, 252}, {123, 178}};

// A gear snaps into place while the finger is strictly inside the window.
struct DropWindow : ZelWindow {
    engine::Vec2 snap;
};
inline constexpr DropWindow kToolBoxWindow{{360, 380, 290, 320}, {372, 308}};
inline constexpr DropWindow kGearWindow{{640, 660, 435, 465}, {652, 447}};

inline constexpr engine::Vec2 kBrokenGearHome{652, 442};
inline constexpr engine::Vec2 kNewGearInBox{178, 275};
inline constexpr engine::Vec2 kToolBoxIn{268, 288};
inline constexpr float kGoneX = -300;  // where the box and the broken gear leave to

// Where the panel's hint points, step by step.
inline constexpr engine::Vec2 kHandAtWires{555, 420};
inline constexpr engine::Vec2 kHandAtBrokenGear{824, 443};
inline constexpr engine::Vec2 kHandAtToolBox{502, 311};
inline constexpr engine::Vec2 kHandAtNewGear{282, 271};
inline constexpr engine::Vec2 kHandAtGearPlace{813, 452};
// The scene's hint at the door, turned round.
inline constexpr engine::Vec2 kHandAtDoor{330, 314};

inline constexpr engine::Vec2 kParked{10000, 10000};

// Half a second's wait, then half a second's move there (the towel and its
// hint at the start, the tool box and the new gear).
inline void slideIn(engine::Node* node, engine::Vec2 to) { node->runAction(ZelMoves::after(0.5, ZelMoves::moveTo(0.5, to))); }

// --- Hint hands ------------------------------------------------------------------------

// Swings forever: 0.3 s to dx units beside where it stands, 0.3 s back.
inline void swing(engine::Sprite* hand, float dx) {
    const engine::Vec2 at = hand->getPosition();
    hand->runAction(ZelMoves::swing({at.x + dx, at.y}, 0.3, at, 0.3));
}
// Stops it, puts it there and swings it from there (to the left unless said).
inline void moveHintHand(engine::Sprite* hand, engine::Vec2 to, float dx = -10) {
    ZelHintHand::applyStopAt(hand, to);
    swing(hand, dx);
}
inline void parkHintHand(engine::Sprite* hand) { ZelHintHand::applyStopAt(hand, kParked); }

}  // namespace oven
