/*
 * Scales a node by interpolating each axis between a start and a final value, both settled in
 * startWithTarget(). ScaleBy shares ScaleTo's init() and update() and differs in how it gets the
 * final values: it multiplies where ScaleTo copies.
 */
#include "engine/action/Scale.h"

#include "engine/action/ActionTime.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(double duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(double duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(double duration, float scaleX, float scaleY) {
    setDurationMicros(actionMicros(duration));
    endX_ = scaleX;
    endY_ = scaleY;
    return true;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // The final values are kept apart from the given ones, so that clone() and a later start still
    // see what was passed in.
    finalX_ = endX_;
    finalY_ = endY_;
}

void ScaleTo::update(float t) {
    Node* n = getTarget();
    if (t == 1.0f) {
        n->setScaleX(finalX_);
        n->setScaleY(finalY_);
        return;
    }
    n->setScaleX(startX_ + (finalX_ - startX_) * t);
    n->setScaleY(startY_ + (finalY_ - startY_) * t);
}

ScaleTo* ScaleTo::clone() const { return withDurationOf(ScaleTo::create(0, endX_, endY_), *this); }

ScaleBy* ScaleBy::create(double duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(double duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleBy>(duration, scaleX, scaleY);
}

void ScaleBy::startWithTarget(Node* target) {
    // Goes past ScaleTo's version, which would take the factors as absolute scales.
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    // A start scale of 2 and a factor of 1.5 give a final scale of 3, and t = 0.5 then writes 2.5.
    finalX_ = startX_ * endX_;
    finalY_ = startY_ * endY_;
}

ScaleBy* ScaleBy::clone() const { return withDurationOf(ScaleBy::create(0, endX_, endY_), *this); }

ScaleBy* ScaleBy::reverse() const {
    // Nothing multiplied by 0 can be scaled back, and the division below needs nonzero factors. A
    // factor of 4 reverses to 0.25.
    if (endX_ == 0 || endY_ == 0) return nullptr;
    return withDurationOf(ScaleBy::create(0, 1 / endX_, 1 / endY_), *this);
}

}  // namespace engine
