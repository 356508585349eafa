#pragma once
// Span loops for CPUs with AVX2: eight pixels a step where the SSE2 loops
// of SpanKernels.h do four, with the same sums, so the same pixels bit for
// bit. They are built in a file of their own with AVX2 enabled and share no
// code with the rest of the program; it reaches them only through the
// table avx2Kernels() gives, which is null on a CPU (or a build) without
// AVX2. Each loop draws pixels [from, to) of the span eight at a time
// while every tap is inside the rectangle, with s and t at pixel from, and
// returns where it stopped; the caller finishes the span.

#include <cstdint>

#include "engine/render/Canvas.h"
#include "engine/render/SpanTypes.h"

namespace engine::raster {

using QuadsFn = int (*)(const Source&, const Modulation&, const Span&, std::int64_t s, std::int64_t t, int from,
                        int to);

// Indexed [Mod][0 for BlendMode::Normal, 1 for BlendMode::Additive]; the
// other blends have no such loop.
struct Avx2Kernels {
    // A turned quad whose texel indices and row stride fit in 15 bits.
    QuadsFn turned[3][2];
    // A quad scaled along its rows by more than nothing and up to two texels a pixel.
    QuadsFn strip[3][2];
};

#if KITCHEN_RASTER_AVX2
extern const Avx2Kernels kAvx2Kernels;
#endif

}  // namespace engine::raster
