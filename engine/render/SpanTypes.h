#pragma once
// What the rasteriser's span loops take (see SpanKernels.h): the texture
// rectangle, the colour modulation and one row span. Types only, so that
// the loops built for other instruction sets can share them without
// sharing any code.

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#define KITCHEN_RASTER_SSE2 1
#else
#define KITCHEN_RASTER_SSE2 0
#endif

namespace engine::raster {

// How the sampled colour is scaled before blending.
enum class Mod { None, Alpha, Tint };

struct Modulation {
    std::uint32_t r = 255, g = 255, b = 255, a = 255;  // per-channel factors, 255 = keep
#if KITCHEN_RASTER_SSE2
    __m128i v = _mm_set1_epi16(255);  // the same, twice (two pixels of 16-bit lanes)
    void update() { v = _mm_set_epi16(short(a), short(b), short(g), short(r), short(a), short(b), short(g), short(r)); }
#else
    void update() {}
#endif
};

struct Source {
    const std::uint32_t* texels;
    std::int64_t stride;
    int xmin, xmax, ymin, ymax;  // inclusive texel bounds of the rectangle
    bool opaque = false;         // every texel has alpha 255, so every sample has too
};

struct Span {
    std::uint32_t* dst;
    int n;
    std::int64_t s, t, ds, dt;  // texel coordinates in 16.16 at the first pixel centre, per-pixel steps
    std::intptr_t prefetchBytes = 0;  // for turned quads: how far ahead in the texture to prefetch, or 0
};

}  // namespace engine::raster
