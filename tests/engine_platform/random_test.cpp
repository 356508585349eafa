/*
 * Pins down the numbers random32() hands out. Each test builds its own Engine, then seeds or
 * scripts the generator reached through Random::get() and compares what draw() collects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Random.h"

using engine::Random;
using engine::random32;

namespace {

std::vector<std::uint32_t> draw(int n) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(random32());
    return out;
}

TEST(RandomTest, EachEngineStartsFromTheSameSeed) {
    std::vector<std::uint32_t> a, b;
    {
        // The first engine is gone before the second is built, so equal lists mean that no
        // generator state carries over.
        engine::Engine e;
        a = draw(50);
    }
    {
        engine::Engine e;
        b = draw(50);
    }
    EXPECT_EQ(a, b);
    engine::Engine e;
    Random::get().seed(12345);
    const auto c = draw(50);
    Random::get().seed(12345);
    EXPECT_EQ(draw(50), c);
    EXPECT_NE(c, a);
}

TEST(RandomTest, ScriptedValuesComeFirstAndLeaveTheGeneratorAlone) {
    engine::Engine e;
    const auto plain = draw(3);
    // Seeding with the default puts the generator back at its start, so once the script is used up
    // the next three draws must repeat plain.
    Random::get().seed(Random::kDefaultSeed);
    Random::get().script({0u, 0xFFFFFFFFu, 4u});
    Random::get().script({9u});
    EXPECT_EQ(Random::get().scriptedLeft(), 4u);
    EXPECT_EQ(draw(4), (std::vector<std::uint32_t>{0u, 0xFFFFFFFFu, 4u, 9u}));
    EXPECT_EQ(draw(3), plain);
    // 3 plain, 4 scripted and 3 generated draws: scripted ones count, and seeding does not reset
    // the count.
    EXPECT_EQ(Random::get().drawCount(), 10u);
}

TEST(RandomTest, FullRangeUnsignedValuesReduceAsTheGameReducesThem) {
    engine::Engine e;
    // The largest value: an unsigned remainder, and a single-precision scale
    // that reaches the closed end (1 + 4 * r / 2^32 == 5).
    Random::get().script({0xFFFFFFFFu, 0xFFFFFFFFu});
    // 4294967295 is a multiple of 5, so the result is 0 + 1. Read as a signed -1 it would give 0.
    EXPECT_EQ(random32() % 5 + 1, 1u);
    const float d = 1.0f + 4.0f * static_cast<float>(random32()) / 4294967296.0f;
    EXPECT_EQ(d, 5.0f);
    // The generator covers the high bit.
    bool high = false;
    for (int i = 0; i < 100 && !high; ++i) high = (random32() & 0x80000000u) != 0;
    EXPECT_TRUE(high);
}

}  // namespace
