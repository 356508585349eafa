#pragma once
// The benchmarks' own random numbers: xorshift32, so that every run draws
// the same art and the same scenes, whatever the library's generators do.

#include <cstdint>

namespace bench {

struct Xorshift {
    std::uint32_t s = 0x2545F491u;  // never 0
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // In [lo, hi), in steps of a hundred-thousandth of the range.
    float uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(next() % 100000) / 100000.0f; }
};

}  // namespace bench
