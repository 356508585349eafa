#pragma once
// Shared helpers of the action catalogue.

#include "engine/base/Time.h"
#include "engine/scene/Action.h"

namespace engine {

// Factories take seconds as double so that long durations stay exact to the
// microsecond (a float loses them beyond a few seconds).
inline Micros actionMicros(double seconds) { return seconds <= 0 ? 0 : secondsToMicros(seconds); }

// Gives a copy the exact duration of its original (clone goes through the
// factories, which take seconds).
template <class T>
T* withDurationOf(T* copy, const FiniteTimeAction& original) {
    if (copy != nullptr) copy->setDurationMicros(original.getDurationMicros());
    return copy;
}

}  // namespace engine
