#include "engine/action/Fade.h"

#include <algorithm>
#include <cmath>

#include "engine/action/ActionTime.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(double duration, std::uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(double duration, std::uint8_t opacity) {
    setDurationMicros(actionMicros(duration));
    to_ = opacity;
    return true;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    const float v = static_cast<float>(from_) + (static_cast<float>(to_) - static_cast<float>(from_)) * t;
    getTarget()->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)));
}

FadeTo* FadeTo::clone() const { return withDurationOf(FadeTo::create(0, to_), *this); }

FadeIn* FadeIn::create(double duration) { return createAutoreleased<FadeIn>(duration, std::uint8_t{255}); }

FadeIn* FadeIn::clone() const { return withDurationOf(FadeIn::create(0), *this); }

FadeTo* FadeIn::reverse() const { return withDurationOf(FadeOut::create(0), *this); }

FadeOut* FadeOut::create(double duration) { return createAutoreleased<FadeOut>(duration, std::uint8_t{0}); }

FadeOut* FadeOut::clone() const { return withDurationOf(FadeOut::create(0), *this); }

FadeTo* FadeOut::reverse() const { return withDurationOf(FadeIn::create(0), *this); }

}  // namespace engine
