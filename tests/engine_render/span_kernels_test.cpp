// The four-pixel bilinear path against the one-pixel path it must match bit
// for bit, on random spans that start, stay or end near the texture's edges.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/SpanKernels.h"

namespace {

using namespace engine::raster;
using engine::BlendMode;

// Premultiplied texels with plenty of opaque, clear and in-between ones, and
// some clear ones that keep a colour (as a transparent clear leaves them).
std::vector<std::uint32_t> randomTexels(std::mt19937& rng, int n) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(n));
    for (std::uint32_t& p : px) {
        const std::uint32_t kind = rng() % 8;
        const std::uint32_t a = kind < 3 ? 255 : kind < 5 ? 0 : rng() % 256;
        auto ch = [&] { return kind == 4 ? rng() % 256 : (a == 0 ? 0 : rng() % (a + 1)); };
        p = engine::pixel::pack(ch(), ch(), ch(), a);
    }
    return px;
}

template <bool ConstRow, Mod M, BlendMode B>
void compareOnRandomSpans(std::uint32_t seed) {
    std::mt19937 rng(seed);
    for (int round = 0; round < 300; ++round) {
        const int w = 2 + static_cast<int>(rng() % 40), h = 2 + static_cast<int>(rng() % 40);
        const std::vector<std::uint32_t> texels = randomTexels(rng, w * h);
        Source src{texels.data(), w, 0, w - 1, 0, h - 1};
        if (rng() % 3 == 0) src = Source{texels.data(), w, 1, w - 2, 1, h - 2};  // a sub-rectangle
        Modulation mod;
        mod.r = rng() % 256;
        mod.g = rng() % 256;
        mod.b = rng() % 256;
        mod.a = M == Mod::Tint ? rng() % 256 : mod.r;
        if constexpr (M == Mod::Alpha) mod.g = mod.b = mod.r;
        mod.update();
        const int n = 1 + static_cast<int>(rng() % 60);
        auto coord = [&](int size) { return static_cast<std::int64_t>(rng() % (static_cast<std::uint32_t>(size + 2) << 16)) - 0x10000; };
        auto step = [&] { return static_cast<std::int64_t>(rng() % 0x30000) - 0x18000; };
        const std::int64_t ds = step(), dt = ConstRow ? 0 : step();
        const std::vector<std::uint32_t> before = randomTexels(rng, n);
        std::vector<std::uint32_t> fast = before, reference = before;
        const Span fastSpan{fast.data(), n, coord(w), coord(h), ds, dt, rng() % 2 ? 64 : 0};
        bilinearKernel<ConstRow, M, B>(src, mod, fastSpan);
        Span refSpan = fastSpan;
        refSpan.dst = reference.data();
        bilinearRun<true, ConstRow, M, B>(src, mod, refSpan, refSpan.s - 0x8000, refSpan.t - 0x8000, 0, n);
        ASSERT_EQ(fast, reference) << "round " << round << " size " << w << "x" << h << " n " << n;
    }
}

template <Mod M, BlendMode B>
void compareBoth(std::uint32_t seed) {
    {
        SCOPED_TRACE("straight rows");
        compareOnRandomSpans<true, M, B>(seed);
    }
    {
        SCOPED_TRACE("turned");
        compareOnRandomSpans<false, M, B>(seed + 1);
    }
}

TEST(SpanKernelsTest, FourPixelBilinearMatchesOnePixelPath) {
    {
        SCOPED_TRACE("plain, over");
        compareBoth<Mod::None, BlendMode::Normal>(1);
    }
    {
        SCOPED_TRACE("opacity, over");
        compareBoth<Mod::Alpha, BlendMode::Normal>(3);
    }
    {
        SCOPED_TRACE("tint, over");
        compareBoth<Mod::Tint, BlendMode::Normal>(5);
    }
    {
        SCOPED_TRACE("plain, additive");
        compareBoth<Mod::None, BlendMode::Additive>(7);
    }
    {
        SCOPED_TRACE("tint, additive");
        compareBoth<Mod::Tint, BlendMode::Additive>(9);
    }
}

}  // namespace
