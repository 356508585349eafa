#pragma once
// Each particle system's own random numbers: a fixed-seed Mersenne twister,
// so a system makes the same particles on every run and no system disturbs
// another's sequence.

#include <cstdint>
#include <random>

namespace engine {

class ParticleRandom {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    explicit ParticleRandom(std::uint32_t seed = kDefaultSeed) : gen_(seed) {}
    void seed(std::uint32_t s) { gen_.seed(s); }

    // Uniform in [-1, 1], the same on every platform (no library distribution).
    float minusOneToOne() {
        const double unit = static_cast<double>(gen_()) / 4294967295.0;
        return static_cast<float>(unit * 2.0 - 1.0);
    }

private:
    std::mt19937 gen_;
};

}  // namespace engine
