// Built with AVX2 enabled (see the folder's CMakeLists): nothing here may
// be called before the CPU has been asked, so the file defines only the
// loops, in an unnamed namespace, and the constant table that points at
// them. It calls no inline function of another file, whose copy built here
// the linker could pick for the whole program.

#include "engine/render/SpanKernelsAvx2.h"

#include <immintrin.h>

namespace engine::raster {

namespace {

constexpr std::uint32_t kLaneMask = 0x00FF00FFu;

// a * (256 - f) + b * f per channel, rounded down (as pixel::lerp).
inline std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    const std::uint32_t g = 256 - f;
    const std::uint32_t rb = (((a & kLaneMask) * g + (b & kLaneMask) * f) >> 8) & kLaneMask;
    const std::uint32_t ag = (((a >> 8) & kLaneMask) * g + ((b >> 8) & kLaneMask) * f) & ~kLaneMask;
    return rb | ag;
}

inline __m256i widenLo(__m256i v) { return _mm256_unpacklo_epi8(v, _mm256_setzero_si256()); }
inline __m256i widenHi(__m256i v) { return _mm256_unpackhi_epi8(v, _mm256_setzero_si256()); }

inline __m256i div255x(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

// s + d (255 - sa) / 255 on four pixels in 16-bit lanes.
inline __m256i over16(__m256i s, __m256i d) {
    const __m256i sa = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    return _mm256_add_epi16(s, div255x(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), sa))));
}

// The weights of eight pixels along one axis from their 16.16 coordinates
// (the low 32 bits, pixel k in lane k), paired in each half as the taps are:
// f02 = [f0 x4, f2 x4 | f4 x4, f6 x4], g = 256 - f, and the same for 1 3 5 7.
struct Weights8 {
    __m256i g02, f02, g13, f13;
};
inline Weights8 weights8(__m256i coords) {
    const __m256i x = _mm256_srli_epi16(coords, 8);
    const __m256i f02 = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, 0x00), 0x00);
    const __m256i f13 = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, 0xAA), 0xAA);
    const __m256i full = _mm256_set1_epi16(256);
    return {_mm256_sub_epi16(full, f02), f02, _mm256_sub_epi16(full, f13), f13};
}

// Four bilinear samples in 16-bit lanes from the taps of their top rows
// and the rows below, laid out [p.l q.l p.r q.r] in each half: vertical
// first, then horizontal, each rounded down, as the one-pixel path.
inline __m256i bilinear4(__m256i top, __m256i bottom, __m256i wy0, __m256i wy1, __m256i wx0, __m256i wx1) {
    const __m256i left = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(widenLo(top), wy0), _mm256_mullo_epi16(widenLo(bottom), wy1)), 8);
    const __m256i right = _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(widenHi(top), wy0), _mm256_mullo_epi16(widenHi(bottom), wy1)), 8);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(left, wx0), _mm256_mullo_epi16(right, wx1)), 8);
}

// Eight samples, as the pairs (0, 2 | 4, 6) and (1, 3 | 5, 7) in 16-bit
// lanes, modulated and blended onto d[0..7], each pixel as alone.
template <Mod M, BlendMode B>
inline void blendSamples8(std::uint32_t* d, __m256i p02, __m256i p13, const Modulation& mod) {
    if constexpr (M != Mod::None) {
        const __m256i m = _mm256_broadcastsi128_si256(mod.v);
        p02 = div255x(_mm256_mullo_epi16(p02, m));
        p13 = div255x(_mm256_mullo_epi16(p13, m));
    }
    auto* out = reinterpret_cast<__m256i*>(d);
    const __m256i px = _mm256_shuffle_epi32(_mm256_packus_epi16(p02, p13), 0xD8);  // 0 2 1 3 -> 0 1 2 3
    if constexpr (B == BlendMode::Normal) {
        const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
        const __m256i a = _mm256_and_si256(px, alphaMask);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alphaMask)) == -1) {
            _mm256_storeu_si256(out, px);
            return;
        }
        const __m256i clear = _mm256_cmpeq_epi32(a, _mm256_setzero_si256());
        if (_mm256_movemask_epi8(clear) == -1) return;
        // A sample of alpha 0 leaves its pixel alone, whatever its colour.
        const __m256i src = _mm256_andnot_si256(clear, px);
        const __m256i dv = _mm256_loadu_si256(out);
        _mm256_storeu_si256(out, _mm256_packus_epi16(over16(widenLo(src), widenLo(dv)), over16(widenHi(src), widenHi(dv))));
    } else {
        _mm256_storeu_si256(out, _mm256_adds_epu8(px, _mm256_loadu_si256(out)));
    }
}

inline int low(std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(v)); }

inline __m128i load2(const std::uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }
// The texel pairs at p and q, and at r and u, as [p.l q.l p.r q.r | r.l u.l r.r u.r].
inline __m256i taps4(const std::uint32_t* p, const std::uint32_t* q, const std::uint32_t* r, const std::uint32_t* u) {
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_unpacklo_epi32(load2(p), load2(q))),
                                   _mm_unpacklo_epi32(load2(r), load2(u)), 1);
}

// Turned quads (see bilinearQuads in SpanKernels.h): every texel index and
// the row stride fit in 15 bits, so the tap offsets of eight pixels come
// out of their coordinates in vector lanes.
template <Mod M, BlendMode B>
int turnedQuads(const Source& src, const Modulation& mod, const Span& sp, std::int64_t s, std::int64_t t, int from,
                int to) {
    const std::uint32_t* const texels = src.texels;
    const std::int64_t stride = src.stride;
    const std::intptr_t ahead = sp.prefetchBytes;
    std::uint32_t* const dst = sp.dst;
    const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i sv = _mm256_add_epi32(_mm256_set1_epi32(low(s)), _mm256_mullo_epi32(_mm256_set1_epi32(low(sp.ds)), steps));
    __m256i tv = _mm256_add_epi32(_mm256_set1_epi32(low(t)), _mm256_mullo_epi32(_mm256_set1_epi32(low(sp.dt)), steps));
    const __m256i ds8 = _mm256_set1_epi32(low(8 * sp.ds)), dt8 = _mm256_set1_epi32(low(8 * sp.dt));
    const __m256i rowMask = _mm256_set1_epi32(static_cast<int>(0xFFFF0000u));
    const __m256i rowStep = _mm256_set1_epi32(static_cast<int>((static_cast<std::uint32_t>(stride) << 16) | 1u));
    int i = from;
    for (; i + 8 <= to; i += 8) {
        // Column in the low word, row in the high one: one multiply-add
        // makes row * stride + column.
        alignas(32) std::int32_t at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at),
                           _mm256_madd_epi16(_mm256_or_si256(_mm256_srli_epi32(sv, 16), _mm256_and_si256(tv, rowMask)), rowStep));
        const std::uint32_t *const p0 = texels + at[0], *const p1 = texels + at[1], *const p2 = texels + at[2],
                            *const p3 = texels + at[3], *const p4 = texels + at[4], *const p5 = texels + at[5],
                            *const p6 = texels + at[6], *const p7 = texels + at[7];
        const __m256i sNow = sv, tNow = tv;
        sv = _mm256_add_epi32(sv, ds8);
        tv = _mm256_add_epi32(tv, dt8);
        // The taps of every other pixel, as they will stand a few rows on
        // (on a steep walk the row below one pixel's is its neighbour's).
        if (ahead != 0) {
            auto fetch = [&](const std::uint32_t* p) {
                __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::intptr_t>(p) + ahead));
                __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::intptr_t>(p + stride) + ahead));
            };
            fetch(p0);
            fetch(p2);
            fetch(p4);
            fetch(p6);
        }
        const __m256i top02 = taps4(p0, p2, p4, p6), top13 = taps4(p1, p3, p5, p7);
        const __m256i bottom02 = taps4(p0 + stride, p2 + stride, p4 + stride, p6 + stride);
        const __m256i bottom13 = taps4(p1 + stride, p3 + stride, p5 + stride, p7 + stride);
        // Thirty-two zero taps make eight zero samples, which change nothing.
        const __m256i any = _mm256_or_si256(_mm256_or_si256(top02, bottom02), _mm256_or_si256(top13, bottom13));
        if (_mm256_testz_si256(any, any)) continue;
        const Weights8 wx = weights8(sNow), wy = weights8(tNow);
        blendSamples8<M, B>(dst + i, bilinear4(top02, bottom02, wy.g02, wy.f02, wx.g02, wx.f02),
                            bilinear4(top13, bottom13, wy.g13, wy.f13, wx.g13, wx.f13), mod);
    }
    return i;
}

// Quads scaled along their rows by up to two texels a pixel (see
// stripQuads in SpanKernels.h): the two texel rows are blended into a strip
// once per texel, eight at a time, and each pixel then blends its two
// neighbours in the strip across.
template <Mod M, BlendMode B>
int stripQuads(const Source& src, const Modulation& mod, const Span& sp, std::int64_t s, std::int64_t t, int from,
               int to) {
    constexpr int kChunk = 64;
    alignas(32) std::uint32_t strip[2 * kChunk + 16];
    const std::int64_t ds = sp.ds;
    const std::uint32_t fy = static_cast<std::uint32_t>((t >> 8) & 0xFF);
    const __m256i wy0 = _mm256_set1_epi16(static_cast<short>(256 - fy)), wy1 = _mm256_set1_epi16(static_cast<short>(fy));
    const std::uint32_t* const top = src.texels + (t >> 16) * src.stride;
    const std::uint32_t* const bottom = top + src.stride;
    std::uint32_t* const dst = sp.dst;
    const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i ds8 = _mm256_set1_epi32(low(8 * ds));
    int i = from;
    while (i + 8 <= to) {
        const int n = (to - i) < kChunk ? (to - i) & ~7 : kChunk;
        const std::int64_t x0 = s >> 16;
        const int count = static_cast<int>(((s + (n - 1) * ds) >> 16) + 2 - x0);
        int k = 0;
        for (; k + 8 <= count; k += 8) {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + x0 + k));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + x0 + k));
            const __m256i lo = _mm256_srli_epi16(
                _mm256_add_epi16(_mm256_mullo_epi16(widenLo(a), wy0), _mm256_mullo_epi16(widenLo(b), wy1)), 8);
            const __m256i hi = _mm256_srli_epi16(
                _mm256_add_epi16(_mm256_mullo_epi16(widenHi(a), wy0), _mm256_mullo_epi16(widenHi(b), wy1)), 8);
            _mm256_store_si256(reinterpret_cast<__m256i*>(strip + k), _mm256_packus_epi16(lo, hi));
        }
        for (; k < count; ++k) strip[k] = lerp(top[x0 + k], bottom[x0 + k], fy);
        // Coordinates from the strip's first texel, which fit in 32 bits.
        __m256i rv = _mm256_add_epi32(_mm256_set1_epi32(low(s - (x0 << 16))), _mm256_mullo_epi32(_mm256_set1_epi32(low(ds)), steps));
        for (int j = 0; j < n; j += 8) {
            alignas(32) std::int32_t at[8];
            _mm256_store_si256(reinterpret_cast<__m256i*>(at), _mm256_srli_epi32(rv, 16));
            const __m256i rNow = rv;
            rv = _mm256_add_epi32(rv, ds8);
            const __m256i v02 = taps4(strip + at[0], strip + at[2], strip + at[4], strip + at[6]);
            const __m256i v13 = taps4(strip + at[1], strip + at[3], strip + at[5], strip + at[7]);
            // Rows clear at every tap blend to clear, which changes nothing.
            const __m256i any = _mm256_or_si256(v02, v13);
            if (_mm256_testz_si256(any, any)) continue;
            const Weights8 wx = weights8(rNow);
            auto across = [](__m256i v, __m256i g, __m256i f) {
                return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(widenLo(v), g), _mm256_mullo_epi16(widenHi(v), f)), 8);
            };
            blendSamples8<M, B>(dst + i + j, across(v02, wx.g02, wx.f02), across(v13, wx.g13, wx.f13), mod);
        }
        s += n * ds;
        i += n;
    }
    return i;
}

}  // namespace

extern const Avx2Kernels kAvx2Kernels;
constinit const Avx2Kernels kAvx2Kernels = {
    {{&turnedQuads<Mod::None, BlendMode::Normal>, &turnedQuads<Mod::None, BlendMode::Additive>},
     {&turnedQuads<Mod::Alpha, BlendMode::Normal>, &turnedQuads<Mod::Alpha, BlendMode::Additive>},
     {&turnedQuads<Mod::Tint, BlendMode::Normal>, &turnedQuads<Mod::Tint, BlendMode::Additive>}},
    {{&stripQuads<Mod::None, BlendMode::Normal>, &stripQuads<Mod::None, BlendMode::Additive>},
     {&stripQuads<Mod::Alpha, BlendMode::Normal>, &stripQuads<Mod::Alpha, BlendMode::Additive>},
     {&stripQuads<Mod::Tint, BlendMode::Normal>, &stripQuads<Mod::Tint, BlendMode::Additive>}},
};

}  // namespace engine::raster
