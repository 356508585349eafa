/*
 * Fades a node's colour, either to a fixed colour or by signed amounts. Both actions read the
 * start colour when they start and work out each step from it and t alone, so rounding and
 * clamping never build up from step to step.
 */
#include "engine/action/Tint.h"

#include <algorithm>
#include <cmath>

#include "engine/action/ActionTime.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
// Clamped after rounding: from 250 with delta 20, t = 0.5 gives 260, stored as 255. Without the
// clamp the cast would wrap to 4.
std::uint8_t mix(std::uint8_t from, float delta, float t) {
    const float v = static_cast<float>(from) + delta * t;
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
// Keeps the sign, so a channel can fall: 50 from 200 is -150, and mix gives 125 halfway.
float diff(std::uint8_t to, std::uint8_t from) { return static_cast<float>(to) - static_cast<float>(from); }
}  // namespace

TintTo* TintTo::create(double duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return createAutoreleased<TintTo>(duration, red, green, blue);
}

bool TintTo::init(double duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    setDurationMicros(actionMicros(duration));
    to_ = Color3B{red, green, blue};
    return true;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    getTarget()->setColor(Color3B{mix(from_.r, diff(to_.r, from_.r), t), mix(from_.g, diff(to_.g, from_.g), t),
                                  mix(from_.b, diff(to_.b, from_.b), t)});
}

// Only the goal is passed on; the copy reads its own start colour when it starts.
TintTo* TintTo::clone() const { return withDurationOf(TintTo::create(0, to_.r, to_.g, to_.b), *this); }

TintBy* TintBy::create(double duration, short deltaRed, short deltaGreen, short deltaBlue) {
    return createAutoreleased<TintBy>(duration, deltaRed, deltaGreen, deltaBlue);
}

bool TintBy::init(double duration, short deltaRed, short deltaGreen, short deltaBlue) {
    setDurationMicros(actionMicros(duration));
    dr_ = deltaRed;
    dg_ = deltaGreen;
    db_ = deltaBlue;
    return true;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintBy::update(float t) {
    getTarget()->setColor(Color3B{mix(from_.r, dr_, t), mix(from_.g, dg_, t), mix(from_.b, db_, t)});
}

TintBy* TintBy::clone() const { return withDurationOf(TintBy::create(0, dr_, dg_, db_), *this); }

TintBy* TintBy::reverse() const {
    // The amounts are negated, not the path replayed: +100 from 200 stops at 255, and the reverse
    // started there ends at 155.
    return withDurationOf(TintBy::create(0, static_cast<short>(-dr_), static_cast<short>(-dg_), static_cast<short>(-db_)),
                          *this);
}

}  // namespace engine
