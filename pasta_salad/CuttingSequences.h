#pragma once
// The cutting board's data: the six vegetables by board slot (their
// CuttingItem id, cutting sound, first cut point) and, for each, its cuts
// row by row: where the knife snaps, where the next cut line goes, the
// picture after the tap and the pieces the tap brings in. The scene
// (CuttingVegetable) reads these tables; the few steps that are not rows
// (the turns, the last cuts) are its own code.
//
// Points are design units. Slot order is also the order in which every
// handler of the scene looks at the vegetables.

#include <array>
#include <span>

#include "engine/math/Geometry.h"

namespace cutting {

constexpr int kSlots = 6;
enum Slot : int { Tomato = 0, Carrot = 1, Capsicum = 2, Aubergine = 3, Meat = 4, Onion = 5 };

// The board slot of a CuttingItem id (1 aubergine, 2 capsicum, 3 carrot,
// 4 meat, 5 onion, 6 tomato), or -1 for any other number.
int slotOfItem(int item);

// When a cut moves cutTarget and cutGuide to the next cut line.
enum class MarksAt {
    Snap,  // as the knife snaps
    Tap,   // as the cut is made
    Turn,  // the turn places them
    Stay,  // they stay
};

// How cutGuide follows: to its point, or to its x only (keeping its y).
enum class GuideMove { To, XOnly };

// A piece the tap brings in: shown at `from`, moved to `to`. index < 0: none.
struct PieceMove {
    int index = -1;
    engine::Vec2 from{};
    engine::Vec2 to{};
};

// Five cubes of the set, [5 row .. 5 row + 4], put on the tap at fromX and
// moved in 0.5 s to toX, top to bottom. row < 0: none.
struct CubeRow {
    int row = -1;
    float fromX = 0;
    float toX = 0;
};
constexpr std::array<float, 5> kCubeFromY{564, 476, 363, 236, 120};
constexpr std::array<float, 5> kCubeToY{583, 476, 363, 235, 120};
constexpr float kCubeSeconds = 0.5f;

struct CutRow {
    engine::Vec2 knife{};  // where the knife snaps
    MarksAt marks = MarksAt::Snap;
    engine::Vec2 target{};
    engine::Vec2 guide{};
    GuideMove guideMove = GuideMove::To;
    const char* image = nullptr;  // the vegetable's picture after the tap
    std::array<PieceMove, 2> pieces{};
    CubeRow cubes{};
    bool showsGuide = true;  // the tap shows cutGuide at its new place
};

// A strip of the turn: waits, moves in 0.3 s to (453, y), waits, hides.
struct StripGather {
    float wait = 0;
    float y = 0;
    float waitAfter = 0;
};
constexpr float kGatherX = 453;
constexpr float kGatherSeconds = 0.3f;

// The turn of the vegetables that are cut in strips and then in cubes: the
// strips gather into a column and vanish as the turned vegetable appears.
struct StripTurn {
    std::span<const StripGather> strips;  // by strip index
    bool parksWhole = false;              // else the whole vegetable is hidden
    engine::Vec2 wholeParking{};
    float turnedShowsAfter = 0;
    engine::Vec2 target{};
    float guideWait = 0;
    engine::Vec2 guideAt{};
    float guideScaleY = 1;
};

struct Vegetable {
    int item = 0;  // CuttingItem id
    int sfx = 0;   // sfxIndex of its cutting sound
    engine::Vec2 firstTarget{};
    engine::Vec2 guideWhenBuilt{};
    engine::Vec2 guideOnExchange{};
    bool piecesReadyAtSnap = true;  // else the pieces are placed on the tap
    float pieceSeconds = 0.3f;
    int turnAt = -1;  // the cut whose tap turns it; later taps change the turned picture
    std::span<const CutRow> cuts;
    const StripTurn* stripTurn = nullptr;
};

// By board slot.
const Vegetable& vegetable(int slot);

// The cut sound of an sfxIndex, or null for any other value.
const char* cutSound(int sfxIndex);

}  // namespace cutting
