#include "engine/action/DelayTime.h"

#include "engine/action/ActionTime.h"

namespace engine {

DelayTime* DelayTime::create(double duration) { return createAutoreleased<DelayTime>(duration); }

bool DelayTime::init(double duration) {
    setDurationMicros(actionMicros(duration));
    return true;
}

DelayTime* DelayTime::clone() const { return withDurationOf(DelayTime::create(0), *this); }

}  // namespace engine
