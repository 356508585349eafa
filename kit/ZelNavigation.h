#pragma once
// The director's scene stack as the scenes use it. Every change takes
// effect at the start of the next frame.

namespace engine {
class Scene;
}

// Transition kinds of presentView(scene, kind, duration).
enum ZelTransition : int {
    ZelTransitionCrossFade = 0,
    ZelTransitionFade = 1,
    ZelTransitionFadeTR = 2,
    ZelTransitionFadeDown = 3,
    ZelTransitionFadeBL = 4,
    ZelTransitionFadeUp = 5,
    ZelTransitionFlipAngular = 6,
    ZelTransitionFlipX = 7,
    ZelTransitionFlipY = 8,
    ZelTransitionJumpZoom = 9,
    ZelTransitionMoveInB = 10,
    ZelTransitionMoveInL = 11,
    ZelTransitionMoveInR = 12,
    ZelTransitionMoveInT = 13,
    ZelTransitionPageTurn = 14,
    ZelTransitionProgress = 15,
    ZelTransitionProgressHorizontal = 16,
    ZelTransitionProgressInOut = 17,
    ZelTransitionProgressOutIn = 18,
    ZelTransitionProgressRadialCCW = 19,
    ZelTransitionProgressRadialCW = 20,
    ZelTransitionProgressVertical = 21,
    ZelTransitionRotoZoom = 22,
    ZelTransitionShrinkGrow = 23,
    ZelTransitionSlideInB = 24,
    ZelTransitionSlideInL = 25,
    ZelTransitionSlideInR = 26,
    ZelTransitionSlideInT = 27,
    ZelTransitionSplitCols = 28,
    ZelTransitionSplitRows = 29,
    ZelTransitionTurnOffTiles = 30,
    ZelTransitionZoomFlipAngular = 31,
    ZelTransitionZoomFlipX = 32,
    ZelTransitionZoomFlipY = 33,
};

class ZelNavigation {
public:
    ZelNavigation() = delete;

    // Replaces the running scene, no transition.
    static void presentView(engine::Scene* scene);
    // Replaces it through the transition of that kind (0..33) lasting
    // duration seconds; any other kind leaves the running scene in place.
    static void presentView(engine::Scene* scene, int kind, float duration);
    // Covers the running scene, which stands still until the pop.
    static void pushView(engine::Scene* scene);
    // Back to the scene underneath; with only one scene nothing happens.
    static void popView();
    static void popToRootView();
    static void end();
    static void pause();
    static void resume();
};
