// The four- and eight-pixel bilinear paths and the eight-pixel blit against
// the one-pixel paths they must match bit for bit, on random spans that
// start, stay or end near the texture's edges.

#include <gtest/gtest.h>

#include <algorithm>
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
        // Of eight kinds, 0 to 2 are opaque, 3 and 4 clear, and 5 to 7 get a random alpha.
        const std::uint32_t kind = rng() % 8;
        const std::uint32_t a = kind < 3 ? 255 : kind < 5 ? 0 : rng() % 256;
        // Kind 4 is the clear texel that keeps a colour, so its channels may exceed its alpha. In
        // the others a channel never does: alpha 100 gives 0 to 100.
        auto ch = [&] { return kind == 4 ? rng() % 256 : (a == 0 ? 0 : rng() % (a + 1)); };
        // C++ leaves the order of the three ch() calls open, so the same seed may give other
        // texels with another compiler.
        p = engine::pixel::pack(ch(), ch(), ch(), a);
    }
    return px;
}

// The same, in runs of one kind, so that whole groups of pixels are opaque
// or clear as in real art.
std::vector<std::uint32_t> texelRuns(std::mt19937& rng, int n) {
    std::vector<std::uint32_t> px = randomTexels(rng, n);
    for (int i = 0; i < n;) {
        // Runs are 1 to 20 long, so some fill whole groups of four or eight pixels and others end
        // inside one. The inner loop cuts the last run off at n.
        const int run = 1 + static_cast<int>(rng() % 20);
        const std::uint32_t kind = rng() % 3;
        for (int k = i; k < std::min(n, i + run); ++k) {
            // Raising alpha to 255 keeps the texel validly premultiplied, since no channel can
            // exceed it. Kind 2 leaves the run mixed.
            if (kind == 0) px[static_cast<std::size_t>(k)] |= 0xFF000000u;
            if (kind == 1) px[static_cast<std::size_t>(k)] = 0;
        }
        i += run;
    }
    return px;
}

// wide: rows far apart in memory (a very wide texture), which takes the
// path that works the tap offsets out in 64 bits. unitStep: one texel a
// pixel along the row (a quad scaled vertically only), half the spans on the
// texel grid, so that the right-hand taps weigh nothing.
template <bool ConstRow, Mod M, BlendMode B>
void compareOnRandomSpans(std::uint32_t seed, bool wide = false, bool unitStep = false) {
    // A fixed seed makes a failing round come back on the next run.
    std::mt19937 rng(seed);
    // Fewer rounds for wide textures, as each can hold over a million texels: up to 41 rows of
    // more than 32768.
    for (int round = 0; round < (wide ? 40 : 300); ++round) {
        const int w = 2 + static_cast<int>(rng() % 40), h = 2 + static_cast<int>(rng() % 40);
        const int stride = wide ? 0x8000 + w : w;
        std::vector<std::uint32_t> texels(static_cast<std::size_t>(stride) * h);
        // The texels are made tightly packed and then copied row by row to their stride; the gap
        // between wide rows stays zero.
        std::vector<std::uint32_t> used = round % 2 ? texelRuns(rng, w * h) : randomTexels(rng, w * h);
        // Some textures are opaque throughout, and say so.
        const bool opaque = rng() % 4 == 0;
        if (opaque)
            for (std::uint32_t& p : used) p |= 0xFF000000u;
        for (int y = 0; y < h; ++y)
            std::copy_n(used.begin() + y * w, w, texels.begin() + static_cast<std::ptrdiff_t>(y) * stride);
        // The bounds are inclusive, hence w - 1 and h - 1.
        Source src{texels.data(), stride, 0, w - 1, 0, h - 1, opaque};
        if (rng() % 3 == 0) src = Source{texels.data(), stride, 1, w - 2, 1, h - 2, opaque};  // a sub-rectangle
        Modulation mod;
        mod.r = rng() % 256;
        mod.g = rng() % 256;
        mod.b = rng() % 256;
        // Here a tint's colour may exceed its alpha, because all four values are drawn
        // independently; the blit comparison below keeps to the narrower range.
        mod.a = M == Mod::Tint ? rng() % 256 : mod.r;
        if constexpr (M == Mod::Alpha) mod.g = mod.b = mod.r;
        // Runs after the last change to the fields and before either path reads the modulation.
        mod.update();
        const int n = 1 + static_cast<int>(rng() % 60);
        // Coordinates have 16 fraction bits. The range runs from one texel before the texture to
        // just under one texel past its end, so spans can start outside on either side.
        auto coord = [&](int size) { return static_cast<std::int64_t>(rng() % (static_cast<std::uint32_t>(size + 2) << 16)) - 0x10000; };
        // From -1.5 to just under 1.5 texels a pixel, so spans also walk backwards or hardly move.
        auto step = [&] { return static_cast<std::int64_t>(rng() % 0x30000) - 0x18000; };
        const std::int64_t ds = unitStep ? 0x10000 : step(), dt = ConstRow ? 0 : step();
        std::int64_t s0 = coord(w);
        // Puts the start at a texel's centre plus at most 255/65536. Once the half texel is taken
        // off, 0x38042 becomes 0x30042, whose fraction is below 1/256.
        if (unitStep && rng() % 2 == 0) s0 = (s0 & ~std::int64_t{0xFFFF}) | 0x8000 | (rng() % 256);
        const std::vector<std::uint32_t> before = randomTexels(rng, n);
        // Both paths must start from the same target pixels, as blending reads them.
        std::vector<std::uint32_t> fast = before, reference = before;
        const Span fastSpan{fast.data(), n, s0, coord(h), ds, dt, rng() % 2 ? 64 : 0};
        bilinearKernel<ConstRow, M, B>(src, mod, fastSpan);
        Span refSpan = fastSpan;
        // The reference span differs only in where it writes.
        refSpan.dst = reference.data();
        // The half texel 0x8000 is taken off here because this call expects coordinates of the
        // top-left tap, while the kernel above is given the span as it is.
        bilinearRun<true, ConstRow, M, B>(src, mod, refSpan, refSpan.s - 0x8000, refSpan.t - 0x8000, 0, n);
        ASSERT_EQ(fast, reference) << "round " << round << " size " << w << "x" << h << " n " << n;
    }
}

template <Mod M, BlendMode B>
void compareBlitOnRandomSpans(std::uint32_t seed) {
    std::mt19937 rng(seed);
    for (int round = 0; round < 300; ++round) {
        const int n = 1 + static_cast<int>(rng() % 70);
        const std::vector<std::uint32_t> texels = round % 2 ? texelRuns(rng, n) : randomTexels(rng, n);
        const int step = rng() % 2 ? 1 : -1;
        // A step of -1 reads the row mirrored, so it starts at the last texel and i * step runs
        // down to the first.
        const std::uint32_t* first = step == 1 ? texels.data() : texels.data() + n - 1;
        // A tint never scales colour above alpha, as the canvas builds it.
        Modulation mod;
        mod.a = rng() % 256;
        // Scaling the draw by alpha keeps each channel at or below it: with alpha 100, a draw of
        // 255 gives 100 and a draw of 128 gives 50. Without a tint all four values are equal.
        auto tint = [&] { return M == Mod::Tint ? engine::pixel::div255((rng() % 256) * mod.a) : mod.a; };
        mod.r = tint();
        mod.g = tint();
        mod.b = tint();
        mod.update();
        // Switching on round % 3 here and round % 2 above brings every pairing of runs and mixed
        // texels for source and target.
        const std::vector<std::uint32_t> before = round % 3 ? texelRuns(rng, n) : randomTexels(rng, n);
        std::vector<std::uint32_t> fast = before, reference = before;
        blitKernel<M, B>(first, step, fast.data(), n, mod);
        // The reference takes each pixel alone: modulate the texel, then blend it into the target.
        for (int i = 0; i < n; ++i) blendInto<B>(reference[static_cast<std::size_t>(i)], modulate<M>(first[i * step], mod));
        ASSERT_EQ(fast, reference) << "round " << round << " n " << n << " step " << step;
    }
}

template <Mod M, BlendMode B>
void compareBoth(std::uint32_t seed) {
    {
        SCOPED_TRACE("straight rows");
        // The six calls use seed to seed + 5. Callers two seeds apart therefore share some random
        // sequences, but never for the same modulation and blend mode.
        compareOnRandomSpans<true, M, B>(seed);
    }
    {
        SCOPED_TRACE("turned");
        compareOnRandomSpans<false, M, B>(seed + 1);
    }
    {
        SCOPED_TRACE("straight rows, wide texture");
        compareOnRandomSpans<true, M, B>(seed + 2, true);
    }
    {
        SCOPED_TRACE("turned, wide texture");
        compareOnRandomSpans<false, M, B>(seed + 3, true);
    }
    {
        SCOPED_TRACE("straight rows, one texel a pixel");
        // The bare flags are wide, then unitStep. Only straight rows get a unit step.
        compareOnRandomSpans<true, M, B>(seed + 4, false, true);
    }
    {
        SCOPED_TRACE("straight rows, one texel a pixel, wide texture");
        compareOnRandomSpans<true, M, B>(seed + 5, true, true);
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
    {
        SCOPED_TRACE("opacity, replace");
        compareBoth<Mod::Alpha, BlendMode::Replace>(21);
    }
    {
        SCOPED_TRACE("plain, target alpha");
        // The target pixels come from randomTexels(), so this mode meets opaque, clear and partial
        // target alpha.
        compareBoth<Mod::None, BlendMode::TargetAlpha>(23);
    }
}

TEST(SpanKernelsTest, WideFillAndCopyMatchTheLibraryAtEveryLengthAndAlignment) {
    std::mt19937 rng(29);
    std::vector<std::uint32_t> source = randomTexels(rng, 80);
    // Offsets 0 to 3 shift the start by 0, 4, 8 and 12 bytes. The furthest write ends at word 73
    // of 80, so there are always words left on the far side to show an overrun.
    for (int offset = 0; offset < 4; ++offset)
        for (int n = 0; n <= 70; ++n) {
            const std::vector<std::uint32_t> before = randomTexels(rng, 80);
            std::vector<std::uint32_t> filled = before, copied = before, fillWanted = before, copyWanted = before;
            // Four different bytes, so a fill that mixes up their order shows. A length of zero
            // must leave the buffer as it was.
            fillWords(filled.data() + offset, static_cast<std::size_t>(n), 0x80402010u);
            std::fill_n(fillWanted.begin() + offset, n, 0x80402010u);
            copyWords(copied.data() + offset, source.data() + 3, static_cast<std::size_t>(n));
            std::copy_n(source.begin() + 3, n, copyWanted.begin() + offset);
            // Whole buffers are compared, including the words before the offset and after the end.
            ASSERT_EQ(filled, fillWanted) << "offset " << offset << " n " << n;
            ASSERT_EQ(copied, copyWanted) << "offset " << offset << " n " << n;
        }
}

TEST(SpanKernelsTest, EightPixelBlitMatchesOnePixelPath) {
    {
        SCOPED_TRACE("plain, over");
        compareBlitOnRandomSpans<Mod::None, BlendMode::Normal>(11);
    }
    {
        SCOPED_TRACE("opacity, over");
        compareBlitOnRandomSpans<Mod::Alpha, BlendMode::Normal>(13);
    }
    {
        SCOPED_TRACE("tint, over");
        compareBlitOnRandomSpans<Mod::Tint, BlendMode::Normal>(15);
    }
    {
        SCOPED_TRACE("plain, additive");
        compareBlitOnRandomSpans<Mod::None, BlendMode::Additive>(17);
    }
    {
        SCOPED_TRACE("opacity, additive");
        compareBlitOnRandomSpans<Mod::Alpha, BlendMode::Additive>(19);
    }
    {
        SCOPED_TRACE("plain, replace");
        compareBlitOnRandomSpans<Mod::None, BlendMode::Replace>(25);
    }
    {
        SCOPED_TRACE("tint, target alpha");
        compareBlitOnRandomSpans<Mod::Tint, BlendMode::TargetAlpha>(27);
    }
}

// The AVX2 loops alone (where the CPU has them), on spans long enough for
// several of the strip's chunks: each span is drawn by the one-pixel path
// up to where every tap is inside, by the loop from there, and by the
// one-pixel path again from where the loop stopped, which must be the last
// whole step of eight.
template <bool ConstRow, Mod M, BlendMode B>
void compareWideLoop(std::uint32_t seed) {
    // Must not be null here: the tables are read on the next lines, and the calling test skips
    // when the CPU lacks AVX2.
    const Avx2Kernels* wide = avx2Kernels();
    // The tables are indexed by the value of Mod and by blend slot, 0 for Normal and 1 for
    // anything else. Instantiate this only with Normal and Additive, or the loop and the reference
    // would be asked for different blends.
    const int mi = static_cast<int>(M), bi = B == BlendMode::Normal ? 0 : 1;
    const QuadsFn loop = ConstRow ? wide->strip[mi][bi] : wide->turned[mi][bi];
    std::mt19937 rng(seed);
    int drawn = 0;
    for (int round = 0; round < 200; ++round) {
        const int w = 2 + static_cast<int>(rng() % 120), h = 2 + static_cast<int>(rng() % 120);
        std::vector<std::uint32_t> texels = round % 2 ? texelRuns(rng, w * h) : randomTexels(rng, w * h);
        const bool opaque = rng() % 4 == 0;
        if (opaque)
            for (std::uint32_t& p : texels) p |= 0xFF000000u;
        Source src{texels.data(), w, 0, w - 1, 0, h - 1, opaque};
        // Needs at least four texels each way, so that the inner rectangle, 1 to 2 at the
        // smallest, still has two taps side by side.
        if (rng() % 3 == 0 && w > 3 && h > 3) src = Source{texels.data(), w, 1, w - 2, 1, h - 2, opaque};
        Modulation mod;
        mod.r = rng() % 256;
        mod.g = rng() % 256;
        mod.b = rng() % 256;
        mod.a = M == Mod::Tint ? rng() % 256 : mod.r;
        if constexpr (M == Mod::Alpha) mod.g = mod.b = mod.r;
        mod.update();
        const int n = 1 + static_cast<int>(rng() % 300);
        std::int64_t ds, dt = 0;
        if constexpr (ConstRow) {
            ds = 1 + static_cast<std::int64_t>(rng() % 0x20000);  // the strip's steps: up to two texels
            // A step of exactly one texel is nudged to 0x10001, so the strip loop is not tried
            // with it here; compareOnRandomSpans covers that step through unitStep.
            if (ds == 0x10000) ++ds;
        } else {
            ds = static_cast<std::int64_t>(rng() % 0x30000) - 0x18000;
            dt = static_cast<std::int64_t>(rng() % 0x30000) - 0x18000;
        }
        // Starts lie within the texture, unlike those above, so that more of each span is left for
        // the loop.
        auto coord = [&](int size) { return static_cast<std::int64_t>(rng() % (static_cast<std::uint32_t>(size) << 16)); };
        const std::int64_t s0 = coord(w), t0 = coord(h);
        const std::vector<std::uint32_t> before = randomTexels(rng, n);
        std::vector<std::uint32_t> fast = before, reference = before;
        const Span sp{fast.data(), n, s0, t0, ds, dt, rng() % 2 ? 256 : 0};
        // The sample grid, as the kernel sets it: taps at the top-left.
        const std::int64_t s = s0 - 0x8000, t = t0 - 0x8000;
        int i0 = 0, i1 = n;
        // Cuts the range down to pixels whose taps are all inside. With s = -0x8000, a step of
        // 0x10000 and columns 0 to 3, pixel 0 is out, 1 to 3 are in and 4 is out, which leaves 1
        // to 4 with the end excluded.
        narrow(s, ds, static_cast<std::int64_t>(src.xmin) << 16, static_cast<std::int64_t>(src.xmax) << 16, i0, i1);
        narrow(t, dt, static_cast<std::int64_t>(src.ymin) << 16, static_cast<std::int64_t>(src.ymax) << 16, i0, i1);
        bilinearRun<true, ConstRow, M, B>(src, mod, sp, s, t, 0, i0);
        // The loop takes the coordinates of its first pixel i0, whereas bilinearRun takes those of
        // pixel 0 and the index range. Mixing the two up would shift the picture.
        const int stop = loop(src, mod, sp, s + i0 * ds, t + i0 * dt, i0, i1);
        // With 21 pixels inside, the loop must do 16 and stop at i0 + 16.
        ASSERT_EQ(stop, i0 + ((i1 - i0) & ~7)) << "round " << round;
        // Covers both the remainder below eight and the pixels whose taps leave the texture.
        bilinearRun<true, ConstRow, M, B>(src, mod, sp, s, t, stop, n);
        drawn += stop - i0;
        Span refSpan = sp;
        refSpan.dst = reference.data();
        bilinearRun<true, ConstRow, M, B>(src, mod, refSpan, s, t, 0, n);
        ASSERT_EQ(fast, reference) << "round " << round << " size " << w << "x" << h << " n " << n << " from " << i0
                                   << " to " << i1;
    }
    // Guards against a hollow pass: if the inside ranges were mostly short, the one-pixel path
    // would be compared with itself. The 200 rounds must average more than one group of eight.
    EXPECT_GT(drawn, 200 * 8) << "the loop drew too little to tell";
}

template <Mod M, BlendMode B>
void compareWideLoops(std::uint32_t seed) {
    {
        SCOPED_TRACE("turned");
        compareWideLoop<false, M, B>(seed);
    }
    {
        SCOPED_TRACE("scaled along the rows");
        // Each call uses two seeds and the callers step by two, so no sequence is used twice.
        compareWideLoop<true, M, B>(seed + 1);
    }
}

TEST(SpanKernelsTest, EightPixelLoopsMatchOnePixelPath) {
    // The skip leaves the test at once, before any helper reads the null table.
    if (avx2Kernels() == nullptr) GTEST_SKIP() << "this CPU has no AVX2";
    {
        SCOPED_TRACE("plain, over");
        compareWideLoops<Mod::None, BlendMode::Normal>(31);
    }
    {
        SCOPED_TRACE("opacity, over");
        compareWideLoops<Mod::Alpha, BlendMode::Normal>(33);
    }
    {
        SCOPED_TRACE("tint, over");
        compareWideLoops<Mod::Tint, BlendMode::Normal>(35);
    }
    {
        SCOPED_TRACE("plain, additive");
        compareWideLoops<Mod::None, BlendMode::Additive>(37);
    }
    {
        SCOPED_TRACE("opacity, additive");
        compareWideLoops<Mod::Alpha, BlendMode::Additive>(39);
    }
    {
        SCOPED_TRACE("tint, additive");
        compareWideLoops<Mod::Tint, BlendMode::Additive>(41);
    }
}

}  // namespace
