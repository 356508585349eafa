/*
 * Holds the cutting data as constant tables and three small lookups into them. Each vegetable has
 * an array of cut rows in tapping order, and kVegetables ties that array to its ids, first marks
 * and optional turn. Spans and pointers refer to the arrays here, so nothing is copied and the
 * data lasts as long as the program. A field that a row leaves out takes the header's default:
 * marks move at the snap, no piece, no cubes, guide shown. Marks sent to x 10000 or beyond are off
 * the board, which is how most last cuts leave no line behind.
 */
#include "pasta_salad/CuttingSequences.h"

namespace cutting {

namespace {

using engine::Vec2;

// --- Tomato: five strips, the turn, three rows of cubes ------------------------

constexpr CutRow kTomatoCuts[] = {
    {.knife = {485, 270}, .target = {409, 298}, .guide = {409, 391}, .image = "cutting_tomato_02.png",
     .pieces = {{{0, {637, 391}, {802, 550}}}}},
    {.knife = {409, 270}, .target = {319, 298}, .guide = {319, 391}, .image = "cutting_tomato_03.png",
     .pieces = {{{1, {637, 391}, {750, 450}}}}},
    {.knife = {332, 279}, .target = {229, 298}, .guide = {229, 391}, .image = "cutting_tomato_04.png",
     .pieces = {{{2, {600, 391}, {650, 550}}}}},
    {.knife = {259, 280}, .target = {159, 298}, .guide = {159, 391}, .image = "cutting_tomato_05.png",
     .pieces = {{{3, {500, 391}, {550, 450}}}}},
    {.knife = {191, 280}, .marks = MarksAt::Turn, .image = "cutting_tomato_06.png",
     .pieces = {{{4, {400, 391}, {450, 550}}}}},
    {.knife = {531, 344}, .target = {450, 528}, .guide = {450, 0}, .guideMove = GuideMove::XOnly,
     .image = "cutting_tomato_09.png", .cubes = {0, 594, 833}},
    {.knife = {463, 344}, .target = {400, 528}, .guide = {400, 0}, .guideMove = GuideMove::XOnly,
     .image = "cutting_tomato_10.png", .cubes = {1, 524, 673}},
    {.knife = {395, 344}, .marks = MarksAt::Stay, .image = "cutting_tomato_11.png", .cubes = {2, 424, 553},
     .showsGuide = false},
};

// One entry per strip, in strip index order, and five because the tomato turns on cut 4. The waits
// are matched so that the strips vanish together: strip 0 takes 1.3 + 0.3 + 0 = 1.6 s and strip 4
// takes 0.5 + 0.3 + 0.8 = 1.6 s, the moment the turned tomato shows. Changing one wait means
// changing its partner.
constexpr StripGather kTomatoGather[] = {
    {1.3f, 186, 0}, {1.1f, 286, 0.2f}, {0.9f, 381, 0.4f}, {0.7f, 493, 0.6f}, {0.5f, 580, 0.8f},
};

// parksWhole keeps its default, so the whole tomato is hidden and not moved away. The guide
// follows 0.2 s after the turned picture, at y 400. The cube rows then move it by x alone, from
// 514 to 450 to 400, so the 0 they give as its y is not used.
constexpr StripTurn kTomatoTurn{
    .strips = kTomatoGather,
    .turnedShowsAfter = 1.6f,
    .target = {514, 528},
    .guideWait = 1.8f,
    .guideAt = {514, 400},
    .guideScaleY = 2,
};

// --- Carrot: turned at once, then ten slices; its marks move on the tap --------

constexpr CutRow carrotCut(Vec2 knife, const char* image, float nextX, int slice, float fromX, float toX) {
    // Target and guide share one point, so a single x describes the next line. The slice slides
    // level at y 393 because both its ends use that height.
    return {.knife = knife, .marks = MarksAt::Tap, .target = {nextX, 391}, .guide = {nextX, 391}, .image = image,
            .pieces = {{{slice, {fromX, 393}, {toX, 393}}}}};
}

// Row 0 is the turn itself and brings in no slice, so slice k belongs to row k + 1: ten slices
// need eleven rows. Each later knife point lies within 20 units in x of the mark left by the row
// before, for example mark 762 and knife 770; move the two together. The last row sends both marks
// off the board.
constexpr CutRow kCarrotCuts[] = {
    {.knife = {485, 400}, .marks = MarksAt::Tap, .target = {792, 391}, .guide = {792, 391},
     .image = "cutting_Carrot_02.png"},
    carrotCut({812, 300}, "cutting_Carrot_04.png", 762, 0, 817, 905),
    carrotCut({770, 300}, "cutting_Carrot_05.png", 720, 1, 817, 850),
    carrotCut({720, 300}, "cutting_Carrot_06.png", 660, 2, 720, 795),
    carrotCut({670, 300}, "cutting_Carrot_07.png", 610, 3, 660, 740),
    carrotCut({610, 300}, "cutting_Carrot_08.png", 560, 4, 620, 685),
    carrotCut({550, 300}, "cutting_Carrot_09.png", 500, 5, 570, 630),
    carrotCut({490, 300}, "cutting_Carrot_10.png", 450, 6, 500, 575),
    carrotCut({450, 300}, "cutting_Carrot_11.png", 400, 7, 470, 530),
    carrotCut({400, 300}, "cutting_Carrot_12.png", 310, 8, 380, 480),
    {.knife = {310, 300}, .marks = MarksAt::Tap, .target = {35000, 391}, .guide = {10000, 391},
     .image = "cutting_Carrot_13.png", .pieces = {{{9, {400, 393}, {420, 393}}}}},
};

// --- Capsicum: six rings, placed on the tap --------------------------------------

constexpr CutRow capsicumCut(Vec2 knife, Vec2 next, const char* image, int ring, Vec2 from, Vec2 to) {
    // Passing one point for target and guide keeps them together. With marks left at Snap, they
    // move on before the tap that brings in the ring.
    return {.knife = knife, .target = next, .guide = next, .image = image, .pieces = {{{ring, from, to}}}};
}

// Each row's next point is the following row's knife point: 370, 320, 250, then 180. Five cuts
// give six rings, because the last brings in rings 4 and 5 together. That fills the two places of
// pieces, and it is written out in full since the helper takes a single ring.
constexpr CutRow kCapsicumCuts[] = {
    capsicumCut({425, 334}, {370, 334}, "capsicum_cutting_02.png", 0, {550, 357}, {853, 375}),
    capsicumCut({370, 334}, {320, 334}, "capsicum_cutting_03.png", 1, {530, 357}, {803, 375}),
    capsicumCut({320, 334}, {250, 334}, "capsicum_cutting_04.png", 2, {500, 357}, {753, 375}),
    capsicumCut({250, 334}, {180, 334}, "capsicum_cutting_05.png", 3, {470, 357}, {703, 375}),
    {.knife = {180, 334}, .target = {10000, 334}, .guide = {10000, 334}, .image = "capsicum_cutting_06.png",
     .pieces = {{{4, {450, 357}, {653, 375}}, {5, {400, 357}, {600, 375}}}}},
};

// --- Aubergine: seven strips, the turn, three rows of cubes ----------------------

constexpr CutRow kAubergineCuts[] = {
    {.knife = {717, 276}, .target = {662, 298}, .guide = {610, 391}, .image = "began_02.png",
     .pieces = {{{0, {770, 391}, {802, 550}}}}},
    {.knife = {662, 276}, .target = {610, 286}, .guide = {610, 391}, .image = "began_03.png",
     .pieces = {{{1, {750, 391}, {750, 450}}}}},
    {.knife = {610, 276}, .target = {500, 286}, .guide = {500, 391}, .image = "began_04.png",
     .pieces = {{{2, {710, 391}, {700, 550}}}}},
    {.knife = {500, 280}, .target = {430, 286}, .guide = {430, 391}, .image = "began_05.png",
     .pieces = {{{3, {560, 391}, {650, 450}}}}},
    {.knife = {430, 280}, .target = {360, 286}, .guide = {360, 391}, .image = "began_06.png",
     .pieces = {{{4, {460, 391}, {600, 550}}}}},
    {.knife = {340, 280}, .target = {223, 286}, .guide = {223, 391}, .image = "began_07.png",
     .pieces = {{{5, {360, 391}, {550, 450}}}}},
    {.knife = {223, 280}, .marks = MarksAt::Turn, .image = "began_08.png", .pieces = {{{6, {360, 391}, {500, 550}}}}},
    {.knife = {500, 383}, .target = {452, 286}, .guide = {452, 400}, .image = "began_11.png", .cubes = {0, 594, 833}},
    {.knife = {452, 383}, .target = {400, 286}, .guide = {400, 400}, .image = "began_12.png", .cubes = {1, 524, 673}},
    {.knife = {400, 383}, .target = {10000, 286}, .guide = {10000, 528}, .image = "began_13.png",
     .cubes = {2, 490, 581}, .showsGuide = false},
};

// Seven entries for the seven strips cut before the turn at cut 6. These do not vanish at one
// moment: strips 0 to 3 end at 2.1 s, strip 4 at 1.1 + 0.3 + 0.8 = 2.2 s, strip 5 at 2.0 s and
// strip 6 at 1.8 s.
constexpr StripGather kAubergineGather[] = {
    {1.8f, 186, 0},    {1.6f, 286, 0.2f}, {1.4f, 381, 0.4f}, {1.2f, 493, 0.6f},
    {1.1f, 520, 0.8f}, {0.9f, 540, 0.8f}, {0.7f, 560, 0.8f},
};

// The whole aubergine is moved far off the board here instead of being hidden. The turned one
// appears at 2.0 s, amid the strips' disappearance, and the guide waits until 2.2 s, when the last
// strip has gone.
constexpr StripTurn kAubergineTurn{
    .strips = kAubergineGather,
    .parksWhole = true,
    .wholeParking = {10000, 10000},
    .turnedShowsAfter = 2.0f,
    .target = {505, 528},
    .guideWait = 2.2f,
    .guideAt = {514, 400},
    .guideScaleY = 1.5f,
};

// --- Meat: seven slices stacked at x 802 -----------------------------------------

constexpr CutRow meatCut(Vec2 knife, Vec2 next, const char* image, int slice, Vec2 from, Vec2 to) {
    // Builds the same kind of row as capsicumCut. What differs is set per vegetable: slices are
    // ready at the snap and move in 0.3 s, while the rings are placed on the tap and take 0.5 s.
    return {.knife = knife, .target = next, .guide = next, .image = image, .pieces = {{{slice, from, to}}}};
}

// The slices land in one column, the first at y 590, the second at 530 and the rest 30 lower each
// time, down to 380. The next mark has the x of the following knife point, but not always its y.
// There is no turn, so the pictures 02 to 08 follow one another on the same vegetable.
constexpr CutRow kMeatCuts[] = {
    meatCut({653, 264}, {611, 298}, "cutting_meat_02.png", 0, {637, 391}, {802, 590}),
    meatCut({611, 264}, {560, 298}, "cutting_meat_03.png", 1, {762, 433}, {802, 530}),
    meatCut({560, 264}, {488, 298}, "cutting_meat_04.png", 2, {762, 433}, {802, 500}),
    meatCut({488, 200}, {416, 298}, "cutting_meat_05.png", 3, {700, 361}, {802, 470}),
    meatCut({416, 200}, {329, 298}, "cutting_meat_06.png", 4, {645, 336}, {802, 440}),
    meatCut({329, 298}, {272, 298}, "cutting_meat_07.png", 5, {576, 301}, {802, 410}),
    meatCut({272, 298}, {100000, 298}, "cutting_meat_08.png", 6, {417, 302}, {802, 380}),
};

// --- Onion: five strips, the turn, three rows of cubes ---------------------------

constexpr CutRow kOnionCuts[] = {
    {.knife = {475, 270}, .target = {411, 344}, .guide = {411, 344}, .image = "cutting_onion_02.png",
     .pieces = {{{0, {600, 358}, {750, 600}}}}},
    {.knife = {411, 280}, .target = {330, 344}, .guide = {330, 344}, .image = "cutting_onion_03.png",
     .pieces = {{{1, {600, 358}, {750, 550}}}}},
    {.knife = {330, 300}, .target = {250, 344}, .guide = {250, 344}, .image = "cutting_onion_04.png",
     .pieces = {{{2, {570, 358}, {750, 500}}}}},
    {.knife = {250, 300}, .target = {180, 344}, .guide = {180, 344}, .image = "cutting_onion_05.png",
     .pieces = {{{3, {550, 358}, {750, 450}}}}},
    {.knife = {180, 300}, .marks = MarksAt::Turn, .image = "cutting_onion_06.png",
     .pieces = {{{4, {300, 358}, {750, 400}}}}},
    {.knife = {524, 370}, .target = {460, 404}, .guide = {460, 404}, .image = "cutting_onion_09.png",
     .cubes = {0, 594, 833}},
    {.knife = {460, 404}, .target = {370, 390}, .guide = {370, 404}, .image = "cutting_onion_10.png",
     .cubes = {1, 524, 673}},
    {.knife = {370, 404}, .target = {10000, 390}, .guide = {100000, 404}, .image = "cutting_onion_11.png",
     .cubes = {2, 424, 553}},
};

// The timings equal those of the aubergine's first five strips: strips 0 to 3 end at 2.1 s and
// strip 4 at 2.2 s, just as the guide is due.
constexpr StripGather kOnionGather[] = {
    {1.8f, 186, 0}, {1.6f, 286, 0.2f}, {1.4f, 381, 0.4f}, {1.2f, 493, 0.6f}, {1.1f, 520, 0.8f},
};

// Target and guide start at the same point here, unlike the tomato's. The cube rows move the guide
// in both x and y, so it goes from y 393 to 404 with the first of them. That row's cubes {0, 594,
// 833} put cubes 0 to 4 at x 594 and slide them to 833; row 1 uses cubes 5 to 9.
constexpr StripTurn kOnionTurn{
    .strips = kOnionGather,
    .parksWhole = true,
    .wholeParking = {10000, 100000},
    .turnedShowsAfter = 2.0f,
    .target = {524, 393},
    .guideWait = 2.2f,
    .guideAt = {524, 393},
    .guideScaleY = 2,
};

// --- The six, by board slot ---------------------------------------------------------

const Vegetable kVegetables[kSlots] = {
    {.item = 6, .sfx = 4, .firstTarget = {500, 391}, .guideWhenBuilt = {500, 391}, .guideOnExchange = {500, 391},
     .turnAt = 4, .cuts = kTomatoCuts, .stripTurn = &kTomatoTurn},
    {.item = 3, .sfx = 2, .firstTarget = {477, 443}, .guideWhenBuilt = {477, 443}, .guideOnExchange = {477, 443},
     .piecesReadyAtSnap = false, .turnAt = 0, .cuts = kCarrotCuts},
    {.item = 2, .sfx = 6, .firstTarget = {425, 332}, .guideWhenBuilt = {425, 332}, .guideOnExchange = {425, 332},
     .piecesReadyAtSnap = false, .pieceSeconds = 0.5f, .cuts = kCapsicumCuts},
    {.item = 1, .sfx = 1, .firstTarget = {691, 340}, .guideWhenBuilt = {691, 340}, .guideOnExchange = {691, 340},
     .turnAt = 6, .cuts = kAubergineCuts, .stripTurn = &kAubergineTurn},
    {.item = 4, .sfx = 5, .firstTarget = {624, 350}, .guideWhenBuilt = {624, 350}, .guideOnExchange = {624, 350},
     .cuts = kMeatCuts},
    {.item = 5, .sfx = 3, .firstTarget = {464, 396}, .guideWhenBuilt = {466, 396}, .guideOnExchange = {464, 396},
     .turnAt = 4, .cuts = kOnionCuts, .stripTurn = &kOnionTurn},
};

}  // namespace

// Item ids and slots are numbered differently, so ids have to pass through here: item 3, the
// carrot, is slot 1, and item 6, the tomato, is slot 0. The search relies on each id occurring
// once in the table.
int slotOfItem(int item) {
    for (int slot = 0; slot < kSlots; ++slot)
        if (kVegetables[slot].item == item) return slot;
    return -1;
}

// The slot indexes the table directly and is not checked, so it must be 0 to 5; test the -1 of
// slotOfItem before calling this. The table's order must also match the Slot enum. The reference
// stays valid for the whole run.
const Vegetable& vegetable(int slot) { return kVegetables[slot]; }

// The index is the sfx field, a third numbering beside slot and item: the carrot is slot 1, item 3
// and sfx 2. The names are string literals, so the caller frees nothing.
const char* cutSound(int sfxIndex) {
    switch (sfxIndex) {
        case 1:
            return "aubergine cut.mp3";
        case 2:
            return "carrot cut.mp3";
        case 3:
            return "onion chop.mp3";
        // Tomato (4), meat (5) and capsicum (6) keep separate indexes but share one sound.
        case 4:
        case 5:
        case 6:
            return "tomato chop.mp3";
        default:
            return nullptr;
    }
}

}  // namespace cutting
