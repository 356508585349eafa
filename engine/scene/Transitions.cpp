/*
 * Draws the geometric scene transitions and builds any kind from its number. The base class calls
 * drawTransition() with a progress p from 0 to 1, and a kind turns p into a transform for one or
 * both scenes, or falls back on the shared cross-fade. Transforms are computed afresh from p and
 * the window size on each call, so no animation state is kept between frames. Within a frame, the
 * scene drawn later lies on top, so the order of the draw calls is part of the effect.
 */
#include "engine/scene/Transitions.h"

#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/RenderContext.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// |cos| of a half turn over the transition: 1 at the ends, 0 in the middle.
float foldFactor(float p) { return std::fabs(std::cos(p * kPi)); }

// A squash by k along the window's diagonal through its centre, for the angular flips.
AffineTransform diagonalSquash(Size w, float k) {
    // Read the product from right to left: the centre goes to the origin, the window turns by 45
    // degrees, x is scaled by k, then the turn and the move are undone. With k 1 the steps cancel
    // out; with k 0 the picture collapses to a diagonal line.
    return AffineTransform::translation(w.width / 2, w.height / 2) * AffineTransform::rotationClockwise(-45) *
           AffineTransform::scaling(k, 1) * AffineTransform::rotationClockwise(45) *
           AffineTransform::translation(-w.width / 2, -w.height / 2);
}

}  // namespace

Size TransitionSimple::windowSize() { return Director::getInstance()->getWinSize(); }

// The rightmost factor acts first: centre to the origin, scale, turn, then back to the centre plus
// shift. The shift comes last, so it is in plain window units whatever the scale. In an 800 wide
// window with sx 0.5 and no shift, x 0 lands on 200 and x 400 stays put.
AffineTransform TransitionSimple::aboutCentre(float sx, float sy, float degrees, Vec2 shift) {
    const Size w = windowSize();
    const Vec2 c(w.width / 2, w.height / 2);
    AffineTransform t = AffineTransform::translation(c.x + shift.x, c.y + shift.y);
    if (degrees != 0) t = t * AffineTransform::rotationClockwise(degrees);
    return t * AffineTransform::scaling(sx, sy) * AffineTransform::translation(-c.x, -c.y);
}

// Works on a copy of parent, so its other draw settings reach the scene unchanged and the caller's
// state is untouched. world is multiplied on the right, which places the movement inside the
// parent's space. A null scene draws nothing, as drawScene() checks for it.
void TransitionSimple::drawMoved(Scene* s, RenderContext& ctx, const DrawState& parent,
                                 const AffineTransform& world) const {
    DrawState moved = parent;
    moved.transform = parent.transform * world;
    drawScene(s, ctx, moved);
}

// The outgoing scene is drawn at full strength and is not faded itself; it disappears only because
// the incoming group covers it as p rises. Grouping lets p apply to the incoming scene as a whole
// instead of node by node.
void TransitionSimple::drawCrossFade(RenderContext& ctx, const DrawState& parent, float p) const {
    drawScene(getOutScene(), ctx, parent);
    ctx.beginGroup();
    drawScene(getInScene(), ctx, parent);
    ctx.endGroup(p);
}

// Kinds drawn as a cross-fade.
void TransitionFadeTR::drawTransition(RenderContext& c, const DrawState& s, float p) { drawCrossFade(c, s, p); }
void TransitionFadeDown::drawTransition(RenderContext& c, const DrawState& s, float p) { drawCrossFade(c, s, p); }
void TransitionFadeBL::drawTransition(RenderContext& c, const DrawState& s, float p) { drawCrossFade(c, s, p); }
void TransitionFadeUp::drawTransition(RenderContext& c, const DrawState& s, float p) { drawCrossFade(c, s, p); }
void TransitionTurnOffTiles::drawTransition(RenderContext& c, const DrawState& s, float p) {
    drawCrossFade(c, s, p);
}
void TransitionPageTurn::drawTransition(RenderContext& c, const DrawState& s, float p) { drawCrossFade(c, s, p); }
void TransitionSplitCols::drawTransition(RenderContext& c, const DrawState& s, float p) { drawCrossFade(c, s, p); }
void TransitionSplitRows::drawTransition(RenderContext& c, const DrawState& s, float p) { drawCrossFade(c, s, p); }
void TransitionWipeHorizontal::drawTransition(RenderContext& c, const DrawState& s, float p) {
    drawCrossFade(c, s, p);
}
void TransitionWipeVertical::drawTransition(RenderContext& c, const DrawState& s, float p) {
    drawCrossFade(c, s, p);
}
void TransitionRadialCCW::drawTransition(RenderContext& c, const DrawState& s, float p) { drawCrossFade(c, s, p); }
void TransitionRadialCW::drawTransition(RenderContext& c, const DrawState& s, float p) { drawCrossFade(c, s, p); }

// Progress is ignored, so the new scene is visible from the first frame. The base class still
// holds input back and waits out the duration.
void TransitionProgress::drawTransition(RenderContext& c, const DrawState& s, float) {
    drawScene(getInScene(), c, s);
}

// Flips: the outgoing scene folds flat in the first half, the incoming
// unfolds in the second.
namespace {
// Draws one scene per call and swaps them at p 0.5, where the fold factor reaches 0 and the
// picture is edge-on, so the swap does not show. At p 0.25 and 0.75 the factor is about 0.71. It
// is an absolute value: a negative one would mirror the incoming scene.
template <class Fold>
void drawFlip(Scene* out, Scene* in, float p, Fold&& draw) {
    if (p < 0.5f)
        draw(out, foldFactor(p));
    else
        draw(in, foldFactor(p));
}
// A dip in size over the transition for the zooming flips.
float zoomDip(float p) { return 1.0f - 0.5f * std::sin(p * kPi); }
}  // namespace

// Folds the width and leaves the height alone, so the scene narrows to a vertical line at the
// centre.
void TransitionFlipX::drawTransition(RenderContext& c, const DrawState& s, float p) {
    drawFlip(getOutScene(), getInScene(), p, [&](Scene* sc, float k) { drawMoved(sc, c, s, aboutCentre(k, 1)); });
}

// Folds the height instead, closing to a horizontal line.
void TransitionFlipY::drawTransition(RenderContext& c, const DrawState& s, float p) {
    drawFlip(getOutScene(), getInScene(), p, [&](Scene* sc, float k) { drawMoved(sc, c, s, aboutCentre(1, k)); });
}

void TransitionFlipAngular::drawTransition(RenderContext& c, const DrawState& s, float p) {
    drawFlip(getOutScene(), getInScene(), p, [&](Scene* sc, float k) {
        drawMoved(sc, c, s, diagonalSquash(windowSize(), k));
    });
}

// The zoom acts on both axes and the fold on x only. At p 0.25, z is about 0.65 and k about 0.71,
// so the scene has 0.46 of its width and 0.65 of its height.
void TransitionZoomFlipX::drawTransition(RenderContext& c, const DrawState& s, float p) {
    const float z = zoomDip(p);
    drawFlip(getOutScene(), getInScene(), p,
             [&](Scene* sc, float k) { drawMoved(sc, c, s, aboutCentre(k * z, z)); });
}

void TransitionZoomFlipY::drawTransition(RenderContext& c, const DrawState& s, float p) {
    const float z = zoomDip(p);
    drawFlip(getOutScene(), getInScene(), p,
             [&](Scene* sc, float k) { drawMoved(sc, c, s, aboutCentre(z, k * z)); });
}

void TransitionZoomFlipAngular::drawTransition(RenderContext& c, const DrawState& s, float p) {
    const float z = zoomDip(p);
    drawFlip(getOutScene(), getInScene(), p, [&](Scene* sc, float k) {
        // Both transforms keep the window's centre fixed and the zoom is uniform, so their order
        // does not change the picture.
        drawMoved(sc, c, s, aboutCentre(z, z) * diagonalSquash(windowSize(), k));
    });
}

// Each half rescales p to its own q from 0 to 1. At p 0.25, q is 0.5: the outgoing scene is at
// three quarters size, half a window to the left and at the top of its arc, a quarter window up.
void TransitionJumpZoom::drawTransition(RenderContext& c, const DrawState& s, float p) {
    const Size w = windowSize();
    if (p < 0.5f) {
        const float q = p * 2;
        const Vec2 shift(-w.width * q, w.height / 4 * std::sin(q * kPi));
        drawMoved(getOutScene(), c, s, aboutCentre(1 - 0.5f * q, 1 - 0.5f * q, 0, shift));
    } else {
        const float q = (p - 0.5f) * 2;
        // Mirrors the first half, coming from the right. At the swap the outgoing centre is one
        // window left of the middle and the incoming centre one window right, both at half size,
        // so a window-sized scene is out of sight on either side of it.
        const Vec2 shift(w.width * (1 - q), w.height / 4 * std::sin(q * kPi));
        drawMoved(getInScene(), c, s, aboutCentre(0.5f + 0.5f * q, 0.5f + 0.5f * q, 0, shift));
    }
}

// The outgoing scene stays still and must be drawn first to lie underneath. In an 800 wide window
// the incoming one is offset by -800 at the start, -200 at p 0.75 and 0 at the end.
void TransitionMoveInL::drawTransition(RenderContext& c, const DrawState& s, float p) {
    const Size w = windowSize();
    drawScene(getOutScene(), c, s);
    drawMoved(getInScene(), c, s, AffineTransform::translation(-w.width * (1 - p), 0));
}

void TransitionMoveInR::drawTransition(RenderContext& c, const DrawState& s, float p) {
    const Size w = windowSize();
    drawScene(getOutScene(), c, s);
    drawMoved(getInScene(), c, s, AffineTransform::translation(w.width * (1 - p), 0));
}

// y points up, so entering from the top means a positive offset that falls to 0.
void TransitionMoveInT::drawTransition(RenderContext& c, const DrawState& s, float p) {
    const Size w = windowSize();
    drawScene(getOutScene(), c, s);
    drawMoved(getInScene(), c, s, AffineTransform::translation(0, w.height * (1 - p)));
}

void TransitionMoveInB::drawTransition(RenderContext& c, const DrawState& s, float p) {
    const Size w = windowSize();
    drawScene(getOutScene(), c, s);
    drawMoved(getInScene(), c, s, AffineTransform::translation(0, -w.height * (1 - p)));
}

// The two offsets always differ by exactly one window width, so the scenes stay edge to edge with
// no gap. At 800 wide and p 0.25 the outgoing one is at 200 and the incoming one at -600.
void TransitionSlideInL::drawTransition(RenderContext& c, const DrawState& s, float p) {
    const Size w = windowSize();
    drawMoved(getOutScene(), c, s, AffineTransform::translation(w.width * p, 0));
    drawMoved(getInScene(), c, s, AffineTransform::translation(-w.width * (1 - p), 0));
}

void TransitionSlideInR::drawTransition(RenderContext& c, const DrawState& s, float p) {
    const Size w = windowSize();
    drawMoved(getOutScene(), c, s, AffineTransform::translation(-w.width * p, 0));
    drawMoved(getInScene(), c, s, AffineTransform::translation(w.width * (1 - p), 0));
}

// The same pairing along y: the outgoing scene leaves downwards while the incoming one follows
// from above, one window height apart.
void TransitionSlideInT::drawTransition(RenderContext& c, const DrawState& s, float p) {
    const Size w = windowSize();
    drawMoved(getOutScene(), c, s, AffineTransform::translation(0, -w.height * p));
    drawMoved(getInScene(), c, s, AffineTransform::translation(0, w.height * (1 - p)));
}

void TransitionSlideInB::drawTransition(RenderContext& c, const DrawState& s, float p) {
    const Size w = windowSize();
    drawMoved(getOutScene(), c, s, AffineTransform::translation(0, w.height * p));
    drawMoved(getInScene(), c, s, AffineTransform::translation(0, -w.height * (1 - p)));
}

// Starts at scale 0, where the incoming scene is a single point at the centre, and ends at its
// full size.
void TransitionGrowFromCentre::drawTransition(RenderContext& c, const DrawState& s, float p) {
    drawScene(getOutScene(), c, s);
    drawMoved(getInScene(), c, s, aboutCentre(p, p));
}

// The incoming scene is drawn first here, the reverse of the growing kind, because the shrinking
// scene has to stay on top.
void TransitionShrinkToCentre::drawTransition(RenderContext& c, const DrawState& s, float p) {
    drawScene(getInScene(), c, s);
    drawMoved(getOutScene(), c, s, aboutCentre(1 - p, 1 - p));
}

// Both scenes have scale 0 at p 0.5, which hides the swap. The outgoing one makes a full clockwise
// turn as it shrinks; the incoming angle runs from 360 back to 0, so it unwinds the other way and
// ends upright. At p 0.25 the outgoing scene is at half size, turned by 180 degrees.
void TransitionRotoZoom::drawTransition(RenderContext& c, const DrawState& s, float p) {
    if (p < 0.5f) {
        const float q = p * 2;
        drawMoved(getOutScene(), c, s, aboutCentre(1 - q, 1 - q, 360 * q));
    } else {
        const float q = (p - 0.5f) * 2;
        drawMoved(getInScene(), c, s, aboutCentre(q, q, 360 * (1 - q)));
    }
}

// Both scenes are drawn on every frame and their scales add up to 1, so at p 0.5 they are the same
// size with the incoming one on top.
void TransitionShrinkGrow::drawTransition(RenderContext& c, const DrawState& s, float p) {
    drawMoved(getOutScene(), c, s, aboutCentre(1 - p, 1 - p));
    drawMoved(getInScene(), c, s, aboutCentre(p, p));
}

// The numbers are a contract with callers and do not follow the order of the class declarations:
// the two wipes, for example, are 16 and 21. Renumbering a case changes what existing callers get,
// and a new kind also needs kTransitionKindCount and the table in the header updated. A negative
// duration becomes 0 in initWithDuration().
TransitionScene* createTransition(int kind, float duration, Scene* scene) {
    if (scene == nullptr) return nullptr;
    switch (kind) {
        case 0: return TransitionCrossFade::create(duration, scene);
        case 1: return TransitionFade::create(duration, scene);
        case 2: return TransitionFadeTR::create(duration, scene);
        case 3: return TransitionFadeDown::create(duration, scene);
        case 4: return TransitionFadeBL::create(duration, scene);
        case 5: return TransitionFadeUp::create(duration, scene);
        case 6: return TransitionFlipAngular::create(duration, scene);
        case 7: return TransitionFlipX::create(duration, scene);
        case 8: return TransitionFlipY::create(duration, scene);
        case 9: return TransitionJumpZoom::create(duration, scene);
        case 10: return TransitionMoveInB::create(duration, scene);
        case 11: return TransitionMoveInL::create(duration, scene);
        case 12: return TransitionMoveInR::create(duration, scene);
        case 13: return TransitionMoveInT::create(duration, scene);
        case 14: return TransitionPageTurn::create(duration, scene);
        case 15: return TransitionProgress::create(duration, scene);
        case 16: return TransitionWipeHorizontal::create(duration, scene);
        case 17: return TransitionGrowFromCentre::create(duration, scene);
        case 18: return TransitionShrinkToCentre::create(duration, scene);
        case 19: return TransitionRadialCCW::create(duration, scene);
        case 20: return TransitionRadialCW::create(duration, scene);
        case 21: return TransitionWipeVertical::create(duration, scene);
        case 22: return TransitionRotoZoom::create(duration, scene);
        case 23: return TransitionShrinkGrow::create(duration, scene);
        case 24: return TransitionSlideInB::create(duration, scene);
        case 25: return TransitionSlideInL::create(duration, scene);
        case 26: return TransitionSlideInR::create(duration, scene);
        case 27: return TransitionSlideInT::create(duration, scene);
        case 28: return TransitionSplitCols::create(duration, scene);
        case 29: return TransitionSplitRows::create(duration, scene);
        case 30: return TransitionTurnOffTiles::create(duration, scene);
        case 31: return TransitionZoomFlipAngular::create(duration, scene);
        case 32: return TransitionZoomFlipX::create(duration, scene);
        case 33: return TransitionZoomFlipY::create(duration, scene);
        default: return nullptr;
    }
}

}  // namespace engine
