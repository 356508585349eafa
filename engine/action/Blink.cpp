#include "engine/action/Blink.h"

#include <cmath>

#include "engine/action/ActionTime.h"
#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(double duration, unsigned blinks) { return createAutoreleased<Blink>(duration, blinks); }

bool Blink::init(double duration, unsigned blinks) {
    setDurationMicros(actionMicros(duration));
    blinks_ = blinks == 0 ? 1 : blinks;
    return true;
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
    restorePending_ = true;
}

void Blink::update(float t) {
    if (t >= 1.0f) {
        getTarget()->setVisible(originalVisible_);
        return;
    }
    const float slice = 1.0f / static_cast<float>(blinks_);
    const float m = std::fmod(t < 0 ? 0 : t, slice);
    getTarget()->setVisible(m >= slice / 2.0f);
}

void Blink::stop() {
    if (restorePending_ && getTarget() != nullptr) getTarget()->setVisible(originalVisible_);
    restorePending_ = false;
    ActionInterval::stop();
}

Blink* Blink::clone() const { return withDurationOf(Blink::create(0, blinks_), *this); }

}  // namespace engine
