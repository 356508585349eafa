#pragma once
// The hint hand as every scene drives it: stopped and left at a place
// (parked off screen, or there to point), shown at once, popped in after a
// wait, and the common HintHandAnimation form that pops it in and swings
// it along one axis. The hand is whatever node the scene points with; each
// call stops all its actions first, so a new hint always replaces the last.

#include "engine/scene/Node.h"
#include "kit/ZelMoves.h"

// The swing times of a scene's HintHandAnimation: out to the other place,
// and back, which may differ by the axis it swings along.
struct ZelHintSwing {
    double there;
    double backAlongX;
    double backAlongY;
};

class ZelHintHand {
public:
    ZelHintHand() = delete;

    // Stops the hand and leaves it at the place.
    static void applyStopAt(engine::Node* hand, engine::Vec2 place) {
        hand->stopAllActions();
        hand->setPosition(place);
    }
    // Stopped at the place, shown at full size (a pop-in cut short by the
    // stop would have left it unseen).
    static void applyShow(engine::Node* hand, engine::Vec2 at) {
        applyStopAt(hand, at);
        hand->setScale(1);
        hand->setVisible(true);
    }
    // Stopped at the place at scale 0; full size once `delay` seconds have
    // passed. Its visibility stays as it is.
    static void applyPopIn(engine::Node* hand, engine::Vec2 at, double delay) {
        applyStopAt(hand, at);
        hand->setScale(0);
        hand->runAction(ZelMoves::after(delay, engine::ScaleTo::create(0, 1)));
    }
    // HintHandAnimation's common form: popped in at `at` after `delay`,
    // turned to `rotation` and shown, swinging for ever to `other` (an x
    // when horizontal, else a y) and back.
    static void applyHintHand(engine::Node* hand, engine::Vec2 at, bool horizontal, float rotation, float other,
                              double delay, const ZelHintSwing& times) {
        applyPopIn(hand, at, delay);
        hand->setRotation(rotation);
        hand->setVisible(true);
        const engine::Vec2 turn = horizontal ? engine::Vec2(other, at.y) : engine::Vec2(at.x, other);
        hand->runAction(ZelMoves::swing(turn, times.there, at, horizontal ? times.backAlongX : times.backAlongY));
    }
};
