#pragma once
// Simulated time: whole microseconds, so that sums of durations never drift.

#include <cmath>
#include <cstdint>

namespace engine {

using Micros = std::int64_t;

constexpr Micros kMicrosPerSecond = 1'000'000;

// Rounds seconds to the nearest microsecond (0.1 s is exactly 100000).
inline Micros secondsToMicros(double seconds) {
    return static_cast<Micros>(std::llround(seconds * 1e6));
}
inline double microsToSeconds(Micros us) { return static_cast<double>(us) / 1e6; }

}  // namespace engine
