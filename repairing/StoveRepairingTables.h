#pragma once
// The stove activity's fixed data: where its patches, specks, rings and pipe
// parts stand, the knob's socket, the three pipe pieces with their slots,
// and the voice and effect tables its prompts are played from. Positions are
// design units in the scene layer's space (the close-up layers sit at the
// origin, so theirs are the same).

#include <array>
#include <cstddef>

#include "engine/math/Geometry.h"
#include "kit/ZelWindow.h"

namespace stove {

// The wipe and pin probes: boxes overlap when they share a point, edges
// included. A box scaled down to a point still counts where it lies, so a
// speck already poked can be poked again.
constexpr bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return !(a.getMaxX() < b.getMinX() || b.getMaxX() < a.getMinX() || a.getMaxY() < b.getMinY() ||
             b.getMaxY() < a.getMinY());
}

// The five dust patches on the stove ("Stove_dust-%d.png" with `image`).
struct Patch {
    int image;
    engine::Vec2 at;
    float rotation;
};
constexpr std::array<Patch, 5> kPatches = {{
    {1, {129, 554}, 0},
    {2, {596, 285}, 0},
    {3, {909, 524}, 0},
    {4, {711, 401}, 0},
    {4, {325, 403}, 180},
}};
// A patch whose opacity is at most this counts as clean.
constexpr int kCleanOpacity = 9;
// What one hit of the towel takes off a patch.
constexpr int kWipeStep = 100;

// The towel and its hint hand: off screen, then at rest beside the stove.
constexpr engine::Vec2 kTowelAway{1300, 190};
constexpr engine::Vec2 kTowelRest{888, 190};
constexpr engine::Vec2 kTowelHandAway{1300, 203};
constexpr engine::Vec2 kTowelHandRest{910, 203};

// The knob: home, the strict window the finger must reach, and its socket.
constexpr engine::Vec2 kKnobHome{710, 150};
constexpr ZelWindow kKnobWindow{900, 930, 220, 250};
constexpr engine::Vec2 kKnobSocket{919, 233};

// The burner holes of the main view: a speck and a ring on each.
constexpr std::array<engine::Vec2, 5> kHolePoints = {{
    {687, 448}, {796, 446}, {797, 402}, {688, 339}, {670, 364},
}};

// The pipe drawn whole once the puzzle is done.
struct FixedPipe {
    const char* image;
    engine::Vec2 at;
};
constexpr std::array<FixedPipe, 4> kFixedPipes = {{
    {"Stove_fix-pipe.png", {665, 270}},
    {"Stove_puzzle-pipe-1.png", {378, 238}},
    {"Stove_puzzle-pipe-2.png", {225, 270}},
    {"Stove_puzzle-pipe-3.png", {668, 238}},
}};

// The burner close-up's specks; the one at index 2 starts clean.
constexpr std::array<engine::Vec2, 5> kBurnerSpecks = {{
    {277, 404}, {422, 559}, {625, 635}, {760, 500}, {628, 245},
}};
constexpr std::size_t kCleanSpeck = 2;

// The pipe close-up's pieces, piece n at index n - 1.
struct PipePiece {
    const char* image;
    engine::Vec2 home;
    ZelWindow window;  // on the finger
    engine::Vec2 slot;
    engine::Vec2 burst;
};
constexpr std::array<PipePiece, 3> kPieces = {{
    {"Stove_puzzle-pipe-1.png", {880, 103}, {369, 389, 220, 240}, {379, 232}, {379, 232}},
    {"Stove_puzzle-pipe-2.png", {215, 121}, {200, 235, 255, 275}, {225, 265}, {225, 265}},
    {"Stove_puzzle-pipe-3.png", {652, 92}, {650, 675, 220, 240}, {665, 233}, {665, 230}},
}};
// Picks, drags and releases try the pieces in this order; the first wins.
constexpr std::array<int, 3> kPieceOrder = {2, 3, 1};

// Piece states.
constexpr int kPieceHome = 0;
constexpr int kPieceDragged = 1;
constexpr int kPiecePlaced = 2;
constexpr int kPuzzleDone = 3;  // piece 2 only, once all three are placed

// The close-ups' own states.
namespace closeup {
constexpr int kPinOpen = 1;     // pinState
constexpr int kHolesClean = 2;  // pinState
constexpr int kPinPicked = 1;   // pinHeld
constexpr int kPinDone = 2;     // pinHeld
constexpr int kPipeOpen = 1;    // pipeState
constexpr int kPipeDismissed = 2;
}  // namespace closeup

// Voices by voice step (1 to 19); a voice may name the step that follows it.
struct Voice {
    const char* file;
    int next;  // 0: the step stays
};
// Null file for a step without a voice.
Voice voiceOf(int voiceStep);

// Effects by sound-effect step (1 to 4).
struct Effect {
    const char* file;
    bool looped;
};
constexpr int kRubEffect = 1;
constexpr int kPokeEffect = 2;
constexpr int kPipeEffect = 3;
constexpr int kKnobEffect = 4;
// Null file for a step without an effect.
Effect effectOf(int sfxStep);

}  // namespace stove
