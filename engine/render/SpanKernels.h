#pragma once
// Inner loops of the rasteriser (used by Canvas.cpp only): one row span of
// one quad at a time, specialised at compile time for the sampling, the
// colour modulation and the blend, so the per-pixel work has no calls and
// no switches. SSE2 (every x86-64) does four channels at once, AVX2 where
// the CPU has it eight pixels of the two busiest loops (SpanKernelsAvx2.h);
// other CPUs run the scalar code, which gives the same results bit for bit.

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "engine/render/Canvas.h"
#include "engine/render/PixelOps.h"
#include "engine/render/SpanKernelsAvx2.h"
#include "engine/render/SpanTypes.h"

namespace engine::raster {

using namespace engine::pixel;

template <Mod M>
inline std::uint32_t modulate(std::uint32_t p, const Modulation& m) {
    if constexpr (M == Mod::None) {
        return p;
    } else if constexpr (M == Mod::Alpha) {
        return scale(p, m.a);
    } else {
        return pack(div255(red(p) * m.r), div255(green(p) * m.g), div255(blue(p) * m.b), div255(alpha(p) * m.a));
    }
}

// Whether a clear source pixel leaves its target alone: it does where the
// target's factor is not zero (over, additive), and the loops skip such
// pixels; under replace and target alpha it clears the target.
template <BlendMode B>
constexpr bool clearKeepsTarget() {
    return B == BlendMode::Normal || B == BlendMode::Additive;
}

template <BlendMode B>
inline void blendInto(std::uint32_t& d, std::uint32_t s) {
    if constexpr (B == BlendMode::Normal) {
        const std::uint32_t a = alpha(s);
        if (a == 255)
            d = s;
        else if (a != 0)
            d = over(s, d);
    } else if constexpr (B == BlendMode::Additive) {
        if (s != 0) d = add(s, d);
    } else if constexpr (B == BlendMode::Replace) {
        d = s;
    } else {
        d = scale(s, alpha(d));
    }
}

#if KITCHEN_RASTER_SSE2
inline __m128i div255x(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
inline __m128i widenLo(__m128i v) { return _mm_unpacklo_epi8(v, _mm_setzero_si128()); }
inline __m128i widenHi(__m128i v) { return _mm_unpackhi_epi8(v, _mm_setzero_si128()); }
inline __m128i one(std::uint32_t p) { return _mm_cvtsi32_si128(static_cast<int>(p)); }
inline std::uint32_t first(__m128i v) { return static_cast<std::uint32_t>(_mm_cvtsi128_si32(v)); }
// s + d (255 - sa) / 255 on two pixels in 16-bit lanes.
inline __m128i over16(__m128i s, __m128i d) {
    const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    return _mm_add_epi16(s, div255x(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), sa))));
}

// One premultiplied pixel in 16-bit lanes 0-3 onto *d.
template <BlendMode B>
inline void blend16(std::uint32_t* d, __m128i s16) {
    if constexpr (B == BlendMode::Normal) {
        const int a = _mm_extract_epi16(s16, 3);
        if (a == 0) return;
        if (a == 255) {
            *d = first(_mm_packus_epi16(s16, s16));
            return;
        }
        const __m128i r = over16(s16, widenLo(one(*d)));
        *d = first(_mm_packus_epi16(r, r));
    } else if constexpr (B == BlendMode::Additive) {
        *d = first(_mm_adds_epu8(_mm_packus_epi16(s16, s16), one(*d)));
    } else {
        blendInto<B>(*d, first(_mm_packus_epi16(s16, s16)));
    }
}

// Four premultiplied pixels onto d[0..3] one at a time (the blends whose
// target factor is zero; rare, so kept simple).
template <BlendMode B>
inline void blendEach4(std::uint32_t* d, __m128i s) {
    alignas(16) std::uint32_t px[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(px), s);
    for (int k = 0; k < 4; ++k) blendInto<B>(d[k], px[k]);
}

// Four premultiplied pixels onto d[0..3].
template <Mod M, BlendMode B>
inline void blend4(std::uint32_t* d, __m128i s, const Modulation& mod) {
    if constexpr (M != Mod::None) s = _mm_packus_epi16(div255x(_mm_mullo_epi16(widenLo(s), mod.v)),
                                                       div255x(_mm_mullo_epi16(widenHi(s), mod.v)));
    auto* out = reinterpret_cast<__m128i*>(d);
    if constexpr (B == BlendMode::Normal) {
        const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        const __m128i a = _mm_and_si128(s, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(out, s);
            return;
        }
        const __m128i clear = _mm_cmpeq_epi32(a, _mm_setzero_si128());
        if (_mm_movemask_epi8(clear) == 0xFFFF) return;
        // A pixel of alpha 0 leaves its target alone, whatever its colour (a
        // layer cleared to a transparent colour keeps it): as 0 it does.
        s = _mm_andnot_si128(clear, s);
        const __m128i dv = _mm_loadu_si128(out);
        _mm_storeu_si128(out, _mm_packus_epi16(over16(widenLo(s), widenLo(dv)), over16(widenHi(s), widenHi(dv))));
    } else if constexpr (B == BlendMode::Additive) {
        _mm_storeu_si128(out, _mm_adds_epu8(s, _mm_loadu_si128(out)));
    } else {
        blendEach4<B>(d, s);
    }
}

// Eight premultiplied pixels onto d[0..7], as two blend4 would do them.
template <Mod M, BlendMode B>
inline void blend8(std::uint32_t* d, __m128i s0, __m128i s1, const Modulation& mod) {
    if constexpr (B == BlendMode::Normal) {
        const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        if constexpr (M == Mod::None) {
            const __m128i all = _mm_and_si128(_mm_and_si128(s0, s1), alphaMask);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(all, alphaMask)) == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d), s0);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 4), s1);
                return;
            }
        }
        // Alpha 0 stays 0 whatever the modulation, and leaves the target alone.
        const __m128i any = _mm_and_si128(_mm_or_si128(s0, s1), alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) == 0xFFFF) return;
    }
    blend4<M, B>(d, s0, mod);
    blend4<M, B>(d + 4, s1, mod);
}
#endif

// Bilinear sample of four texels (fx, fy in 1/256) blended onto *d:
// vertical first, then horizontal, each rounded down.
template <Mod M, BlendMode B>
inline void bilinearPixel(std::uint32_t* d, std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11,
                          std::uint32_t fx, std::uint32_t fy, const Modulation& mod) {
    if constexpr (clearKeepsTarget<B>())
        if ((p00 | p10 | p01 | p11) == 0) return;
#if KITCHEN_RASTER_SSE2
    const __m128i top = widenLo(_mm_unpacklo_epi32(one(p00), one(p10)));
    const __m128i bottom = widenLo(_mm_unpacklo_epi32(one(p01), one(p11)));
    const __m128i v = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(256 - fy))),
                                                   _mm_mullo_epi16(bottom, _mm_set1_epi16(static_cast<short>(fy)))),
                                     8);
    const __m128i wx = _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - fx)), _mm_set1_epi16(static_cast<short>(fx)));
    __m128i h = _mm_mullo_epi16(v, wx);
    h = _mm_srli_epi16(_mm_add_epi16(h, _mm_srli_si128(h, 8)), 8);
    if constexpr (M != Mod::None) h = div255x(_mm_mullo_epi16(h, mod.v));
    blend16<B>(d, h);
#else
    const std::uint32_t left = lerp(p00, p01, fy), right = lerp(p10, p11, fy);
    blendInto<B>(*d, modulate<M>(lerp(left, right, fx), mod));
#endif
}

using Kernel = void (*)(const Source&, const Modulation&, const Span&);

// The AVX2 loops, where the CPU has them.
inline const Avx2Kernels* avx2Kernels() {
#if KITCHEN_RASTER_AVX2
    static const Avx2Kernels* const kernels = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") ? &kAvx2Kernels : nullptr;
    }();
    return kernels;
#else
    return nullptr;
#endif
}

inline int clampi(std::int64_t v, int lo, int hi) { return static_cast<int>(v < lo ? lo : (v > hi ? hi : v)); }

inline std::int64_t floorDiv(std::int64_t a, std::int64_t b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Narrows [i0, i1) to the steps i at which lo <= start + i * step < hi.
inline void narrow(std::int64_t start, std::int64_t step, std::int64_t lo, std::int64_t hi, int& i0, int& i1) {
    std::int64_t a, b;
    if (step == 0) {
        if (start >= lo && start < hi) return;
        i1 = i0;
        return;
    }
    if (step > 0) {
        a = -floorDiv(start - lo, step);       // ceil((lo - start) / step)
        b = -floorDiv(start - hi, step);       // ceil((hi - start) / step)
    } else {
        a = floorDiv(start - hi, -step) + 1;
        b = floorDiv(start - lo, -step) + 1;
    }
    const std::int64_t n0 = std::max<std::int64_t>(i0, a), n1 = std::min<std::int64_t>(i1, b);
    if (n1 <= n0) {
        i1 = i0;  // nothing inside
        return;
    }
    i0 = static_cast<int>(n0);
    i1 = static_cast<int>(n1);
}

#if KITCHEN_RASTER_SSE2
inline __m128i load2(const std::uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }

// Bilinear weights of four pixels from their 16.16 coordinates along one axis
// (the low 32 bits; only the fraction is read), paired as bilinear2 takes
// them: f02 = [f0 (x4), f2 (x4)], g02 = 256 - f02, and the same for 1 and 3.
struct Weights4 {
    __m128i g02, f02, g13, f13;
};
inline Weights4 weights4(__m128i coords) {
    const __m128i x = _mm_srli_epi16(coords, 8);  // word 2k: fraction of pixel k
    const __m128i f02 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0x00), 0x00);
    const __m128i f13 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xAA), 0xAA);
    const __m128i full = _mm_set1_epi16(256);
    return {_mm_sub_epi16(full, f02), f02, _mm_sub_epi16(full, f13), f13};
}

// Two bilinear samples p, q in 16-bit lanes, each from the texel pair at its
// top-left tap and the pair one row below; the same sums as bilinearPixel.
// top and bottom hold p.left q.left p.right q.right of the two rows (taps2).
inline __m128i taps2(const std::uint32_t* p, const std::uint32_t* q) { return _mm_unpacklo_epi32(load2(p), load2(q)); }
inline __m128i bilinear2(__m128i top, __m128i bottom, __m128i wy0, __m128i wy1, __m128i wx0, __m128i wx1) {
    const __m128i left = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(widenLo(top), wy0), _mm_mullo_epi16(widenLo(bottom), wy1)), 8);
    const __m128i right = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(widenHi(top), wy0), _mm_mullo_epi16(widenHi(bottom), wy1)), 8);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(left, wx0), _mm_mullo_epi16(right, wx1)), 8);
}

// Four samples, as pairs (0, 2) and (1, 3) in 16-bit lanes, modulated and
// blended onto d[0..3], each pixel exactly as blend16 would do it alone.
template <Mod M, BlendMode B>
inline void blendSamples4(std::uint32_t* d, __m128i p02, __m128i p13, const Modulation& mod) {
    if constexpr (M != Mod::None) {
        p02 = div255x(_mm_mullo_epi16(p02, mod.v));
        p13 = div255x(_mm_mullo_epi16(p13, mod.v));
    }
    auto* out = reinterpret_cast<__m128i*>(d);
    const __m128i px = _mm_shuffle_epi32(_mm_packus_epi16(p02, p13), 0xD8);  // 0 2 1 3 -> 0 1 2 3
    if constexpr (B == BlendMode::Normal) {
        const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        const __m128i a = _mm_and_si128(px, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xFFFF) {
            _mm_storeu_si128(out, px);
            return;
        }
        const __m128i clear = _mm_cmpeq_epi32(a, _mm_setzero_si128());
        if (_mm_movemask_epi8(clear) == 0xFFFF) return;
        // A sample of alpha 0 leaves its pixel alone, whatever its colour: as
        // 0 it does (d + 0 stays d).
        const __m128i src = _mm_andnot_si128(clear, px);
        const __m128i dv = _mm_loadu_si128(out);
        _mm_storeu_si128(out, _mm_packus_epi16(over16(widenLo(src), widenLo(dv)), over16(widenHi(src), widenHi(dv))));
    } else if constexpr (B == BlendMode::Additive) {
        _mm_storeu_si128(out, _mm_adds_epu8(px, _mm_loadu_si128(out)));
    } else {
        blendEach4<B>(d, px);
    }
}

// Pixels [from, to) four at a time while every tap is inside the rectangle;
// returns where it stopped. s and t are at pixel from.
// Narrow (turned quads only): every texel index of the rectangle, and the
// row stride, fit in 15 bits, so the four tap offsets of a step come out of
// the coordinates in vector lanes.
template <bool ConstRow, bool Narrow, Mod M, BlendMode B>
inline int bilinearQuads(const Source& src, const Modulation& mod, const Span& sp, std::int64_t s, std::int64_t t,
                         int from, int to) {
    // Locals, so the stores through dst cannot make the compiler reload them.
    const std::uint32_t* const texels = src.texels;
    const std::int64_t stride = src.stride, ds = sp.ds, dt = sp.dt;
    const std::intptr_t ahead = sp.prefetchBytes;
    std::uint32_t* const dst = sp.dst;
    auto low = [](std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(v)); };
    __m128i sv = _mm_setr_epi32(low(s), low(s + ds), low(s + 2 * ds), low(s + 3 * ds));
    const __m128i ds4 = _mm_set1_epi32(low(4 * ds));
    __m128i tv = _mm_setr_epi32(low(t), low(t + dt), low(t + 2 * dt), low(t + 3 * dt));
    const __m128i dt4 = _mm_set1_epi32(low(4 * dt));
    const std::uint32_t fy = static_cast<std::uint32_t>((t >> 8) & 0xFF);
    const __m128i wy0 = _mm_set1_epi16(static_cast<short>(256 - fy)), wy1 = _mm_set1_epi16(static_cast<short>(fy));
    const std::uint32_t* const row = texels + (t >> 16) * stride;
    const __m128i rowMask = _mm_set1_epi32(static_cast<int>(0xFFFF0000u));
    const __m128i rowStep = _mm_set1_epi32(static_cast<int>((static_cast<std::uint32_t>(stride) << 16) | 1u));
    auto lane = [](__m128i v, auto k) {
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_shuffle_epi32(v, decltype(k)::value)));
    };
    int i = from;
    for (; i + 4 <= to; i += 4) {
        const std::uint32_t *p0, *p1, *p2, *p3;
        if constexpr (Narrow && !ConstRow) {
            // Column in the low word, row in the high one: one multiply-add
            // makes row * stride + column.
            const __m128i idx =
                _mm_madd_epi16(_mm_or_si128(_mm_srli_epi32(sv, 16), _mm_and_si128(tv, rowMask)), rowStep);
            p0 = texels + lane(idx, std::integral_constant<int, 0>{});
            p1 = texels + lane(idx, std::integral_constant<int, 1>{});
            p2 = texels + lane(idx, std::integral_constant<int, 2>{});
            p3 = texels + lane(idx, std::integral_constant<int, 3>{});
        } else if constexpr (ConstRow) {
            p0 = row + (s >> 16);
            p1 = row + ((s + ds) >> 16);
            p2 = row + ((s + 2 * ds) >> 16);
            p3 = row + ((s + 3 * ds) >> 16);
        } else {
            p0 = texels + (t >> 16) * stride + (s >> 16);
            p1 = texels + ((t + dt) >> 16) * stride + ((s + ds) >> 16);
            p2 = texels + ((t + 2 * dt) >> 16) * stride + ((s + 2 * ds) >> 16);
            p3 = texels + ((t + 3 * dt) >> 16) * stride + ((s + 3 * ds) >> 16);
            t += 4 * dt;
        }
        s += 4 * ds;
        const __m128i sNow = sv;
        sv = _mm_add_epi32(sv, ds4);
        __m128i tNow = tv;
        if constexpr (!ConstRow) {
            // Every tap of the four pixels, as it will stand a few rows on;
            // addresses outside the texture are harmless to a prefetch.
            if (ahead != 0) {
                for (const std::uint32_t* p : {p0, p1, p2, p3}) {
                    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::intptr_t>(p) + ahead));
                    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::intptr_t>(p + stride) + ahead));
                }
            }
            tv = _mm_add_epi32(tv, dt4);
        }
        const __m128i top02 = taps2(p0, p2), bottom02 = taps2(p0 + stride, p2 + stride);
        const __m128i top13 = taps2(p1, p3), bottom13 = taps2(p1 + stride, p3 + stride);
        // Sixteen zero taps make four zero samples, which change nothing
        // (a sprite's clear corners).
        if constexpr (clearKeepsTarget<B>()) {
            const __m128i any = _mm_or_si128(_mm_or_si128(top02, bottom02), _mm_or_si128(top13, bottom13));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) == 0xFFFF) continue;
        }
        const Weights4 wx = weights4(sNow);
        __m128i a02, a13;
        if constexpr (ConstRow) {
            a02 = bilinear2(top02, bottom02, wy0, wy1, wx.g02, wx.f02);
            a13 = bilinear2(top13, bottom13, wy0, wy1, wx.g13, wx.f13);
        } else {
            const Weights4 wy = weights4(tNow);
            a02 = bilinear2(top02, bottom02, wy.g02, wy.f02, wx.g02, wx.f02);
            a13 = bilinear2(top13, bottom13, wy.g13, wy.f13, wx.g13, wx.f13);
        }
        blendSamples4<M, B>(dst + i, a02, a13, mod);
    }
    return i;
}
#endif

#if KITCHEN_RASTER_SSE2
// A quad scaled along its rows only (the title's squash for the banner):
// the texel column steps by exactly one per pixel, so every pixel of the
// span has the same horizontal weight and its taps are neighbours in
// memory, read four at a time. FracX: that weight is not zero (the quad
// stands off the texel grid); without it the right-hand taps weigh nothing
// and only the blend of the two rows is left. The same sums as
// bilinearQuads, so the same pixels. s and t are at pixel from.
template <bool FracX, Mod M, BlendMode B>
inline int unitStepQuads(const Source& src, const Modulation& mod, const Span& sp, std::int64_t s, std::int64_t t,
                         int from, int to) {
    const std::uint32_t fy = static_cast<std::uint32_t>((t >> 8) & 0xFF);
    const std::uint32_t fx = static_cast<std::uint32_t>((s >> 8) & 0xFF);
    const __m128i wy0 = _mm_set1_epi16(static_cast<short>(256 - fy)), wy1 = _mm_set1_epi16(static_cast<short>(fy));
    const __m128i wx0 = _mm_set1_epi16(static_cast<short>(256 - fx)), wx1 = _mm_set1_epi16(static_cast<short>(fx));
    const std::uint32_t* top = src.texels + (t >> 16) * src.stride + (s >> 16);
    const std::uint32_t* const bottom = top + src.stride;
    std::uint32_t* const dst = sp.dst;
    auto load = [](const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    // The two rows blended, in 16-bit lanes.
    auto rows = [&](__m128i a, __m128i b, auto widen) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(widen(a), wy0), _mm_mullo_epi16(widen(b), wy1)), 8);
    };
    auto lo = [](__m128i v) { return widenLo(v); };
    auto hi = [](__m128i v) { return widenHi(v); };
    // Opaque rows blend to opaque pixels, which simply replace the target.
    const bool replaces = M == Mod::None && B == BlendMode::Normal && src.opaque;
    int i = from;
    for (; i + 4 <= to; i += 4) {
        const int k = i - from;
        const __m128i a = load(top + k), b = load(bottom + k);
        __m128i px;
        if constexpr (FracX) {
            const __m128i ar = load(top + k + 1), br = load(bottom + k + 1);
            if constexpr (clearKeepsTarget<B>()) {
                const __m128i any = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(ar, br));
                if (!replaces && _mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) == 0xFFFF) continue;
            }
            auto across = [&](__m128i left, __m128i right) {
                return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(left, wx0), _mm_mullo_epi16(right, wx1)), 8);
            };
            px = _mm_packus_epi16(across(rows(a, b, lo), rows(ar, br, lo)), across(rows(a, b, hi), rows(ar, br, hi)));
        } else {
            if constexpr (clearKeepsTarget<B>()) {
                if (!replaces && _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(a, b), _mm_setzero_si128())) == 0xFFFF)
                    continue;
            }
            px = _mm_packus_epi16(rows(a, b, lo), rows(a, b, hi));
        }
        if (replaces)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), px);
        else
            blend4<M, B>(dst + i, px, mod);
    }
    return i;
}
#endif

#if KITCHEN_RASTER_SSE2
// A quad scaled along its rows by up to two texels a pixel: every pixel of
// the span reads the same two texel rows. They are blended into a strip
// once per texel, a chunk of pixels at a time, and each pixel then blends
// its two neighbours in the strip across. A texel's blend of the two rows
// does not depend on the pixel that reads it, so these are the sums of
// bilinearQuads, and the same pixels, with each texel's rows blended once
// instead of once per tap. s and t are at pixel from.
template <Mod M, BlendMode B>
inline int stripQuads(const Source& src, const Modulation& mod, const Span& sp, std::int64_t s, std::int64_t t, int from,
                      int to) {
    constexpr int kChunk = 64;
    alignas(16) std::uint32_t strip[2 * kChunk + 8];
    const std::int64_t ds = sp.ds;
    const std::uint32_t fy = static_cast<std::uint32_t>((t >> 8) & 0xFF);
    const __m128i wy0 = _mm_set1_epi16(static_cast<short>(256 - fy)), wy1 = _mm_set1_epi16(static_cast<short>(fy));
    const std::uint32_t* const top = src.texels + (t >> 16) * src.stride;
    const std::uint32_t* const bottom = top + src.stride;
    std::uint32_t* const dst = sp.dst;
    auto low = [](std::int64_t v) { return static_cast<int>(static_cast<std::uint32_t>(v)); };
    const __m128i ds4 = _mm_set1_epi32(low(4 * ds));
    int i = from;
    while (i + 4 <= to) {
        const int n = std::min(kChunk, (to - i) & ~3);
        const std::int64_t x0 = s >> 16;
        const int count = static_cast<int>(((s + (n - 1) * ds) >> 16) + 2 - x0);
        int k = 0;
        for (; k + 4 <= count; k += 4) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + x0 + k));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + x0 + k));
            const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(widenLo(a), wy0), _mm_mullo_epi16(widenLo(b), wy1)), 8);
            const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(widenHi(a), wy0), _mm_mullo_epi16(widenHi(b), wy1)), 8);
            _mm_store_si128(reinterpret_cast<__m128i*>(strip + k), _mm_packus_epi16(lo, hi));
        }
        for (; k < count; ++k) strip[k] = lerp(top[x0 + k], bottom[x0 + k], fy);
        __m128i sv = _mm_setr_epi32(low(s), low(s + ds), low(s + 2 * ds), low(s + 3 * ds));
        for (int j = 0; j < n; j += 4, s += 4 * ds) {
            const std::uint32_t* const p0 = strip + ((s >> 16) - x0);
            const std::uint32_t* const p1 = strip + (((s + ds) >> 16) - x0);
            const std::uint32_t* const p2 = strip + (((s + 2 * ds) >> 16) - x0);
            const std::uint32_t* const p3 = strip + (((s + 3 * ds) >> 16) - x0);
            const __m128i sNow = sv;
            sv = _mm_add_epi32(sv, ds4);
            const __m128i v02 = taps2(p0, p2), v13 = taps2(p1, p3);
            // Rows clear at every tap blend to clear, which changes nothing.
            if constexpr (clearKeepsTarget<B>()) {
                if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(v02, v13), _mm_setzero_si128())) == 0xFFFF) continue;
            }
            const Weights4 wx = weights4(sNow);
            auto across = [](__m128i v, __m128i g, __m128i f) {
                return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(widenLo(v), g), _mm_mullo_epi16(widenHi(v), f)), 8);
            };
            blendSamples4<M, B>(dst + i + j, across(v02, wx.g02, wx.f02), across(v13, wx.g13, wx.f13), mod);
        }
        i += n;
    }
    return i;
}
#endif

template <bool Clamp, bool ConstRow, Mod M, BlendMode B>
inline void bilinearRun(const Source& src, const Modulation& mod, const Span& sp, std::int64_t s, std::int64_t t, int from,
                        int to) {
    s += from * sp.ds;
    t += from * sp.dt;
#if KITCHEN_RASTER_SSE2
    if constexpr (!Clamp) {
        // The AVX2 loop first, eight pixels a step, where there is one; the
        // SSE2 loop then takes what is left four at a time.
        constexpr bool kWide = B == BlendMode::Normal || B == BlendMode::Additive;
        constexpr int kModIndex = static_cast<int>(M), kBlendIndex = B == BlendMode::Normal ? 0 : 1;
        auto wideFirst = [&](QuadsFn loop) {
            const int stop = loop(src, mod, sp, s, t, from, to);
            s += (stop - from) * sp.ds;
            if constexpr (!ConstRow) t += (stop - from) * sp.dt;
            from = stop;
        };
        int done;
        if constexpr (ConstRow) {
            if (sp.ds > 0 && sp.ds <= 0x20000 && sp.ds != 0x10000) {
                if constexpr (kWide)
                    if (const Avx2Kernels* wide = avx2Kernels()) wideFirst(wide->strip[kModIndex][kBlendIndex]);
                done = stripQuads<M, B>(src, mod, sp, s, t, from, to);
            } else if (sp.ds != 0x10000)
                done = bilinearQuads<true, false, M, B>(src, mod, sp, s, t, from, to);
            else if (((s >> 8) & 0xFF) != 0)
                done = unitStepQuads<true, M, B>(src, mod, sp, s, t, from, to);
            else
                done = unitStepQuads<false, M, B>(src, mod, sp, s, t, from, to);
        } else {
            if (src.stride < 0x8000 && src.ymax < 0x8000) {
                if constexpr (kWide)
                    if (const Avx2Kernels* wide = avx2Kernels()) wideFirst(wide->turned[kModIndex][kBlendIndex]);
                done = bilinearQuads<false, true, M, B>(src, mod, sp, s, t, from, to);
            } else
                done = bilinearQuads<false, false, M, B>(src, mod, sp, s, t, from, to);
        }
        s += (done - from) * sp.ds;
        if constexpr (!ConstRow) t += (done - from) * sp.dt;
        from = done;
    }
#endif
    const std::uint32_t *row0 = nullptr, *row1 = nullptr;
    std::uint32_t fy = 0;
    auto rows = [&](std::int64_t tt) {
        const std::int64_t y = tt >> 16;
        const int y0 = Clamp ? clampi(y, src.ymin, src.ymax) : static_cast<int>(y);
        const int y1 = Clamp ? clampi(y + 1, src.ymin, src.ymax) : static_cast<int>(y + 1);
        row0 = src.texels + y0 * src.stride;
        row1 = src.texels + y1 * src.stride;
        fy = static_cast<std::uint32_t>((tt >> 8) & 0xFF);
    };
    if constexpr (ConstRow) rows(t);
    for (int i = from; i < to; ++i) {
        if constexpr (!ConstRow) {
            rows(t);
            t += sp.dt;
        }
        const std::int64_t x = s >> 16;
        const std::uint32_t fx = static_cast<std::uint32_t>((s >> 8) & 0xFF);
        s += sp.ds;
        const int x0 = Clamp ? clampi(x, src.xmin, src.xmax) : static_cast<int>(x);
        const int x1 = Clamp ? clampi(x + 1, src.xmin, src.xmax) : static_cast<int>(x + 1);
        bilinearPixel<M, B>(sp.dst + i, row0[x0], row0[x1], row1[x0], row1[x1], fx, fy, mod);
    }
}

template <bool ConstRow, Mod M, BlendMode B>
void bilinearKernel(const Source& src, const Modulation& mod, const Span& sp) {
    const std::int64_t s = sp.s - 0x8000, t = sp.t - 0x8000;
    // Where both taps of both axes are inside the rectangle no clamping is needed.
    int i0 = 0, i1 = sp.n;
    narrow(s, sp.ds, static_cast<std::int64_t>(src.xmin) << 16, static_cast<std::int64_t>(src.xmax) << 16, i0, i1);
    narrow(t, ConstRow ? 0 : sp.dt, static_cast<std::int64_t>(src.ymin) << 16, static_cast<std::int64_t>(src.ymax) << 16,
           i0, i1);
    bilinearRun<true, ConstRow, M, B>(src, mod, sp, s, t, 0, i0);
    bilinearRun<false, ConstRow, M, B>(src, mod, sp, s, t, i0, i1);
    bilinearRun<true, ConstRow, M, B>(src, mod, sp, s, t, i1, sp.n);
}

template <bool ConstRow, Mod M, BlendMode B>
void nearestKernel(const Source& src, const Modulation& mod, const Span& sp) {
    std::int64_t s = sp.s, t = sp.t;
    std::uint32_t* d = sp.dst;
    const std::uint32_t* row = src.texels + clampi(t >> 16, src.ymin, src.ymax) * src.stride;
    for (int i = 0; i < sp.n; ++i, ++d) {
        if constexpr (!ConstRow) {
            row = src.texels + clampi(t >> 16, src.ymin, src.ymax) * src.stride;
            t += sp.dt;
        }
        const std::uint32_t p = row[clampi(s >> 16, src.xmin, src.xmax)];
        s += sp.ds;
        blendInto<B>(*d, modulate<M>(p, mod));
    }
}

// Unscaled and axis-aligned: the texel column steps by exactly one per pixel.
template <Mod M, BlendMode B>
void blitKernel(const std::uint32_t* srcRow, int step, std::uint32_t* d, int n, const Modulation& mod) {
    int i = 0;
#if KITCHEN_RASTER_SSE2
    auto load = [](const std::uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    if (step == 1) {
        for (; i + 8 <= n; i += 8) blend8<M, B>(d + i, load(srcRow + i), load(srcRow + i + 4), mod);
        for (; i + 4 <= n; i += 4)
            blend4<M, B>(d + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(srcRow + i)), mod);
    } else {
        for (; i + 8 <= n; i += 8)
            blend8<M, B>(d + i, _mm_shuffle_epi32(load(srcRow - i - 3), 0x1B), _mm_shuffle_epi32(load(srcRow - i - 7), 0x1B),
                         mod);
        for (; i + 4 <= n; i += 4)
            blend4<M, B>(d + i,
                         _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(srcRow - i - 3)), 0x1B), mod);
    }
#endif
    for (; i < n; ++i) blendInto<B>(d[i], modulate<M>(srcRow[i * step], mod));
}

// n copies of one word. The compiler keeps a fill of a value known only at
// run time to one word a store, which is what a whole-screen clear can least
// afford: sixteen bytes a store here.
inline void fillWords(std::uint32_t* d, std::size_t n, std::uint32_t p) {
    std::size_t i = 0;
#if KITCHEN_RASTER_SSE2
    for (; i < n && (reinterpret_cast<std::uintptr_t>(d + i) & 15) != 0; ++i) d[i] = p;
    const __m128i v = _mm_set1_epi32(static_cast<int>(p));
    for (; i + 16 <= n; i += 16) {
        auto* out = reinterpret_cast<__m128i*>(d + i);
        _mm_store_si128(out, v);
        _mm_store_si128(out + 1, v);
        _mm_store_si128(out + 2, v);
        _mm_store_si128(out + 3, v);
    }
#endif
    for (; i < n; ++i) d[i] = p;
}

// n words copied, sixteen bytes at a time. Not the library's copy: on some
// CPUs it moves a row of a few kilobytes with a string instruction that
// crawls when source and target stand at the same place in their pages, as
// a texture row and a canvas row of the same width often do.
inline void copyWords(std::uint32_t* d, const std::uint32_t* s, std::size_t n) {
    std::size_t i = 0;
#if KITCHEN_RASTER_SSE2
    for (; i + 16 <= n; i += 16) {
        auto* out = reinterpret_cast<__m128i*>(d + i);
        const auto* in = reinterpret_cast<const __m128i*>(s + i);
        const __m128i a = _mm_loadu_si128(in), b = _mm_loadu_si128(in + 1), c = _mm_loadu_si128(in + 2),
                      e = _mm_loadu_si128(in + 3);
        _mm_storeu_si128(out, a);
        _mm_storeu_si128(out + 1, b);
        _mm_storeu_si128(out + 2, c);
        _mm_storeu_si128(out + 3, e);
    }
#endif
    for (; i < n; ++i) d[i] = s[i];
}

// One colour over a span.
template <BlendMode B>
void fillSpan(std::uint32_t* d, int n, std::uint32_t p) {
    if (B == BlendMode::Replace || (B == BlendMode::Normal && alpha(p) == 255)) {
        fillWords(d, static_cast<std::size_t>(n), p);
        return;
    }
    int i = 0;
#if KITCHEN_RASTER_SSE2
    const Modulation none;
    for (; i + 4 <= n; i += 4) blend4<Mod::None, B>(d + i, _mm_set1_epi32(static_cast<int>(p)), none);
#endif
    for (; i < n; ++i) blendInto<B>(d[i], p);
}

template <bool ConstRow, Mod M, BlendMode B>
struct NearestK {
    static constexpr Kernel fn = &nearestKernel<ConstRow, M, B>;
};
template <bool ConstRow, Mod M, BlendMode B>
struct BilinearK {
    static constexpr Kernel fn = &bilinearKernel<ConstRow, M, B>;
};

template <template <bool, Mod, BlendMode> class K, bool ConstRow, Mod M>
Kernel pickBlend(BlendMode b) {
    switch (b) {
        case BlendMode::Normal: break;
        case BlendMode::Additive: return K<ConstRow, M, BlendMode::Additive>::fn;
        case BlendMode::Replace: return K<ConstRow, M, BlendMode::Replace>::fn;
        case BlendMode::TargetAlpha: return K<ConstRow, M, BlendMode::TargetAlpha>::fn;
    }
    return K<ConstRow, M, BlendMode::Normal>::fn;
}

template <template <bool, Mod, BlendMode> class K, bool ConstRow>
Kernel pickWith(Mod m, BlendMode b) {
    switch (m) {
        case Mod::None: return pickBlend<K, ConstRow, Mod::None>(b);
        case Mod::Alpha: return pickBlend<K, ConstRow, Mod::Alpha>(b);
        case Mod::Tint: break;
    }
    return pickBlend<K, ConstRow, Mod::Tint>(b);
}

template <template <bool, Mod, BlendMode> class K>
Kernel pick(bool constRow, Mod m, BlendMode b) {
    return constRow ? pickWith<K, true>(m, b) : pickWith<K, false>(m, b);
}

using BlitFn = void (*)(const std::uint32_t*, int, std::uint32_t*, int, const Modulation&);

template <Mod M>
BlitFn pickBlitBlend(BlendMode b) {
    switch (b) {
        case BlendMode::Normal: break;
        case BlendMode::Additive: return &blitKernel<M, BlendMode::Additive>;
        case BlendMode::Replace: return &blitKernel<M, BlendMode::Replace>;
        case BlendMode::TargetAlpha: return &blitKernel<M, BlendMode::TargetAlpha>;
    }
    return &blitKernel<M, BlendMode::Normal>;
}

inline BlitFn pickBlit(Mod m, BlendMode b) {
    switch (m) {
        case Mod::None: return pickBlitBlend<Mod::None>(b);
        case Mod::Alpha: return pickBlitBlend<Mod::Alpha>(b);
        case Mod::Tint: break;
    }
    return pickBlitBlend<Mod::Tint>(b);
}

// One colour over a span, by the blend chosen at run time.
inline void fillSpanWith(BlendMode b, std::uint32_t* d, int n, std::uint32_t p) {
    switch (b) {
        case BlendMode::Normal: fillSpan<BlendMode::Normal>(d, n, p); return;
        case BlendMode::Additive: fillSpan<BlendMode::Additive>(d, n, p); return;
        case BlendMode::Replace: fillSpan<BlendMode::Replace>(d, n, p); return;
        case BlendMode::TargetAlpha: fillSpan<BlendMode::TargetAlpha>(d, n, p); return;
    }
}

}  // namespace engine::raster
