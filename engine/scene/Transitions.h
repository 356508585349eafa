#pragma once
// The scene transitions beyond the fade and the cross-fade (Transition.h).
// Every kind keeps the base rules: the given duration, the outgoing scene
// standing still and deaf, the incoming one running from the start, input
// waiting until the end, then the incoming scene running and the outgoing
// one released.
//
// Drawing. Moves, slides, zooms, rotations and flips are drawn as such
// (a flip squashes the outgoing scene flat during the first half and
// unfolds the incoming one during the second). The kinds made of tiles,
// strips, page curls and wipes are drawn as a cross-fade: TransitionFadeTR,
// TransitionFadeDown, TransitionFadeBL, TransitionFadeUp,
// TransitionTurnOffTiles, TransitionPageTurn, TransitionSplitCols,
// TransitionSplitRows, TransitionWipeHorizontal, TransitionWipeVertical,
// TransitionRadialCCW and TransitionRadialCW. TransitionProgress shows the
// incoming scene throughout.

#include "engine/scene/Transition.h"

namespace engine {

// Helpers shared by the kinds below.
class TransitionSimple : public TransitionScene {
public:
    bool init(float duration, Scene* scene) { return initWithDuration(duration, scene); }

protected:
    // Draws s with `world` applied in the window's space before its own transform.
    void drawMoved(Scene* s, RenderContext& ctx, const DrawState& parent, const AffineTransform& world) const;
    // Out under in, in at opacity p.
    void drawCrossFade(RenderContext& ctx, const DrawState& parent, float p) const;
    // Scale (sx, sy) and a clockwise turn about the window's centre, then a shift.
    static AffineTransform aboutCentre(float sx, float sy, float degrees = 0, Vec2 shift = {});
    static Size windowSize();
};

// Gives each kind its create(duration, scene).
template <class Self>
class TransitionKind : public TransitionSimple {
public:
    static Self* create(float duration, Scene* scene) { return createAutoreleased<Self>(duration, scene); }
};

#define KITCHEN_TRANSITION_KIND(Name)                                                        \
    class Name : public TransitionKind<Name> {                                               \
    protected:                                                                               \
        void drawTransition(RenderContext& ctx, const DrawState& parent, float p) override;  \
    }

// Tiles of the outgoing scene fade out from one side or corner.
KITCHEN_TRANSITION_KIND(TransitionFadeTR);
KITCHEN_TRANSITION_KIND(TransitionFadeDown);
KITCHEN_TRANSITION_KIND(TransitionFadeBL);
KITCHEN_TRANSITION_KIND(TransitionFadeUp);
// Tiles switch off in random order.
KITCHEN_TRANSITION_KIND(TransitionTurnOffTiles);
// Flips: half horizontal half vertical, horizontal, vertical; with a zoom.
KITCHEN_TRANSITION_KIND(TransitionFlipAngular);
KITCHEN_TRANSITION_KIND(TransitionFlipX);
KITCHEN_TRANSITION_KIND(TransitionFlipY);
KITCHEN_TRANSITION_KIND(TransitionZoomFlipAngular);
KITCHEN_TRANSITION_KIND(TransitionZoomFlipX);
KITCHEN_TRANSITION_KIND(TransitionZoomFlipY);
// The outgoing scene shrinks and jumps away, the incoming jumps in and grows.
KITCHEN_TRANSITION_KIND(TransitionJumpZoom);
// The incoming scene moves in over the outgoing one from a side.
KITCHEN_TRANSITION_KIND(TransitionMoveInB);
KITCHEN_TRANSITION_KIND(TransitionMoveInL);
KITCHEN_TRANSITION_KIND(TransitionMoveInR);
KITCHEN_TRANSITION_KIND(TransitionMoveInT);
// The incoming scene slides in from a side, pushing the outgoing one out.
KITCHEN_TRANSITION_KIND(TransitionSlideInB);
KITCHEN_TRANSITION_KIND(TransitionSlideInL);
KITCHEN_TRANSITION_KIND(TransitionSlideInR);
KITCHEN_TRANSITION_KIND(TransitionSlideInT);
// The bottom-right corner peels back.
KITCHEN_TRANSITION_KIND(TransitionPageTurn);
// Generic progress: no reveal shape of its own.
KITCHEN_TRANSITION_KIND(TransitionProgress);
// Wipes: left to right, bottom to top, radial either way.
KITCHEN_TRANSITION_KIND(TransitionWipeHorizontal);
KITCHEN_TRANSITION_KIND(TransitionWipeVertical);
KITCHEN_TRANSITION_KIND(TransitionRadialCCW);
KITCHEN_TRANSITION_KIND(TransitionRadialCW);
// The incoming scene grows from the centre over the outgoing one.
KITCHEN_TRANSITION_KIND(TransitionGrowFromCentre);
// The outgoing scene shrinks into the centre, showing the incoming one.
KITCHEN_TRANSITION_KIND(TransitionShrinkToCentre);
// The outgoing scene turns and shrinks away, the incoming turns and grows.
KITCHEN_TRANSITION_KIND(TransitionRotoZoom);
// The outgoing scene shrinks while the incoming grows.
KITCHEN_TRANSITION_KIND(TransitionShrinkGrow);
// Columns move up and down alternately; rows left and right.
KITCHEN_TRANSITION_KIND(TransitionSplitCols);
KITCHEN_TRANSITION_KIND(TransitionSplitRows);

#undef KITCHEN_TRANSITION_KIND

// Transition kinds by number, as the game's navigation helper numbers them:
//  0 cross-fade          1 fade through black   2 fade TR        3 fade down
//  4 fade BL             5 fade up              6 flip angular   7 flip X
//  8 flip Y              9 jump zoom           10 move in B     11 move in L
// 12 move in R          13 move in T           14 page turn     15 progress
// 16 wipe horizontal    17 grow from centre    18 shrink to centre
// 19 radial CCW         20 radial CW           21 wipe vertical 22 roto zoom
// 23 shrink grow        24 slide in B          25 slide in L    26 slide in R
// 27 slide in T         28 split columns       29 split rows    30 turn off tiles
// 31 zoom flip angular  32 zoom flip X         33 zoom flip Y
constexpr int kTransitionKindCount = 34;
// The transition of that kind wrapping scene, autoreleased; null for a kind
// outside 0..33 or a null scene.
TransitionScene* createTransition(int kind, float duration, Scene* scene);

}  // namespace engine
