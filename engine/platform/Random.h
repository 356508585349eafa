#pragma once
// The C library's 32-bit random source as the game uses it (arc4random):
// uniform unsigned 32-bit values. One source per engine, seedable, and
// scriptable: values pushed by a test come out first, in order.
//
// The game reduces the values itself (unsigned remainders, r * 2^-32, ...).
// A fresh engine's source starts from a fixed seed, so headless runs repeat;
// the desktop runner calls seedFromDevice().

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "engine/base/Engine.h"

namespace engine {

class Random : public Service {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    static Random& get();

    void seed(std::uint32_t s);
    void seedFromDevice();
    // Appends values that the next draws return before the generator's own.
    void script(const std::vector<std::uint32_t>& values);
    void clearScript() { script_.clear(); }
    std::size_t scriptedLeft() const { return script_.size(); }

    std::uint32_t next();
    // Draws made so far, scripted ones included.
    std::uint64_t drawCount() const { return draws_; }

private:
    std::mt19937 generator_{kDefaultSeed};
    std::deque<std::uint32_t> script_;
    std::uint64_t draws_ = 0;
};

// The next value of the current engine's source.
std::uint32_t random32();

}  // namespace engine
