#pragma once
// Simulated time: whole microseconds, so that sums of durations never drift.

#include <cmath>
#include <cstdint>

namespace engine {

using Micros = std::int64_t;

constexpr Micros kMicrosPerSecond = 1'000'000;

// Rounds seconds to the nearest microsecond (0.1 s is exactly 100000).
// Saturates at the range of Micros; NaN gives 0.
inline Micros secondsToMicros(double seconds) {
    const double us = seconds * 1e6;
    if (!(us == us)) return 0;
    if (us >= 9.2e18) return INT64_MAX;
    if (us <= -9.2e18) return INT64_MIN;
    return static_cast<Micros>(std::llround(us));
}
// a + b, held at the range of Micros instead of overflowing.
inline Micros addMicros(Micros a, Micros b) {
    Micros sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}
inline double microsToSeconds(Micros us) { return static_cast<double>(us) / 1e6; }

}  // namespace engine
