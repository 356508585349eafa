// The CPU renderer against its peers, in one run:
//  Frame/*: a 1024 x 768 frame of one full-screen background and 60 sprites
//    of 128 x 128 to 400 x 300, half of them turned or scaled, drawn by our
//    canvas and composited by pixman at its best with the same quads and
//    filters (nearest for unscaled straight quads, bilinear otherwise).
//  PhotoSave/*: a dish photo read back from the canvas and saved as PNG, by
//    Image::saveToFile and by libpng at its default settings; both files are
//    written the same way (temporary file, fsync, rename).
// Each runs in repetitions, interleaved; after the run the medians, the
// ratios (peer median / our median), how far pixman's picture is from ours,
// the file sizes and the load average are printed.

#include <benchmark/benchmark.h>
#include <pixman.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/support/BenchReport.h"
#include "bench/support/Xorshift.h"
#include "engine/base/Engine.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileUtils.h"

using namespace engine;

namespace {

constexpr int kWidth = 1024, kHeight = 768;

using Rng = bench::Xorshift;

// Game-like art: a smooth blob with a soft edge, a gradient and a little grain.
RefPtr<Texture2D> artTexture(int w, int h, Rng& rng, bool opaque) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    const float r0 = rng.uniform(60, 255), g0 = rng.uniform(60, 255), b0 = rng.uniform(20, 200);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float nx = (x + 0.5f) / w * 2 - 1, ny = (y + 0.5f) / h * 2 - 1;
            const float d = std::sqrt(nx * nx + ny * ny);
            float a = opaque ? 1.0f : std::clamp((1.0f - d) * std::min(w, h) / 4.0f, 0.0f, 1.0f);
            const float shade = 0.7f + 0.3f * (1 - ny) / 2;
            const float grain = static_cast<float>(rng.next() % 9) - 4;
            auto ch = [&](float c) { return static_cast<std::uint8_t>(std::clamp(c * shade + grain, 0.0f, 255.0f)); };
            const std::uint8_t alpha = static_cast<std::uint8_t>(a * 255 + 0.5f);
            px[static_cast<std::size_t>(y) * w + x] = pixel::premultiply(ch(r0), ch(g0), ch(b0), alpha);
        }
    return Texture2D::make(w, h, std::move(px));
}

struct Quad {
    RefPtr<Texture2D> texture;
    AffineTransform transform;  // local (y up) to target (y up)
    std::uint8_t opacity = 255;
};

struct Scene {
    RefPtr<Texture2D> background;
    std::vector<Quad> quads;
};

Scene makeFrameScene() {
    Rng rng;
    Scene s;
    s.background = artTexture(kWidth, kHeight, rng, true);
    for (int i = 0; i < 60; ++i) {
        const int w = 128 + static_cast<int>(rng.next() % 273), h = 128 + static_cast<int>(rng.next() % 173);
        Quad q;
        q.texture = artTexture(w, h, rng, false);
        const float cx = rng.uniform(100, kWidth - 100), cy = rng.uniform(80, kHeight - 80);
        AffineTransform about = AffineTransform::translation(std::round(cx), std::round(cy));
        if (i % 2 == 1) {
            if (i % 4 == 1)
                about = about * AffineTransform::rotationClockwise(rng.uniform(10, 350));
            else
                about = about * AffineTransform::scaling(rng.uniform(0.6f, 1.4f), rng.uniform(0.6f, 1.4f));
        }
        q.transform = about * AffineTransform::translation(-std::floor(w / 2.0f), -std::floor(h / 2.0f));
        q.opacity = i % 5 == 0 ? 180 : 255;
        s.quads.push_back(std::move(q));
    }
    return s;
}

Rect whole(const Texture2D& t) {
    return {0, 0, static_cast<float>(t.getPixelsWide()), static_cast<float>(t.getPixelsHigh())};
}

void drawCanvas(Canvas& canvas, const Scene& s) {
    canvas.clear();
    canvas.drawTexture(*s.background, whole(*s.background), AffineTransform::identity());
    for (const Quad& q : s.quads) {
        DrawStyle style;
        style.opacity = q.opacity;
        canvas.drawTexture(*q.texture, whole(*q.texture), q.transform, style);
    }
}

// --- pixman peer --------------------------------------------------------
// pixman at its best for the same picture. Our words hold the bytes R, G, B,
// A (premultiplied); pixman's fast paths are for its native a8r8g8b8, which
// reads the same bytes with red and blue swapped. Over and bilinear
// filtering treat the colour channels alike, so labelling source and target
// that way gives the same bytes back. Opaque textures are labelled x8r8g8b8,
// so pixman knows them opaque, as our canvas does; unscaled straight quads
// are composited untransformed at their offset; the rest through their
// transform, bilinear.

struct PixmanImage {
    pixman_image_t* image = nullptr;
    explicit PixmanImage(pixman_image_t* i) : image(i) {}
    PixmanImage(PixmanImage&& o) noexcept : image(std::exchange(o.image, nullptr)) {}
    PixmanImage(const PixmanImage&) = delete;
    ~PixmanImage() {
        if (image != nullptr) pixman_image_unref(image);
    }
};

PixmanImage wrap(const Texture2D& t) {
    return PixmanImage(pixman_image_create_bits(t.isOpaque() ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, t.getPixelsWide(),
                                                t.getPixelsHigh(), const_cast<std::uint32_t*>(t.pixels()),
                                                t.getPixelsWide() * 4));
}

struct PixmanQuad {
    PixmanImage texture;
    PixmanImage mask;  // solid opacity, or none
    pixman_box32_t box{};
    int srcX = 0, srcY = 0;  // untransformed: the texel at the box's corner
};

struct PixmanScene {
    std::vector<PixmanQuad> quads;
};

PixmanScene preparePixman(const Scene& s) {
    PixmanScene p;
    for (const Quad& q : s.quads) {
        pixman_color_t c{0, 0, 0, static_cast<std::uint16_t>(q.opacity * 257)};
        PixmanQuad pq{wrap(*q.texture), PixmanImage(q.opacity == 255 ? nullptr : pixman_image_create_solid_fill(&c))};
        const Rect box = q.transform.applyToRect(whole(*q.texture));
        pq.box.x1 = std::max(0, static_cast<int>(std::floor(box.getMinX())));
        pq.box.x2 = std::min(kWidth, static_cast<int>(std::ceil(box.getMaxX())));
        pq.box.y1 = std::max(0, static_cast<int>(std::floor(kHeight - box.getMaxY())));
        pq.box.y2 = std::min(kHeight, static_cast<int>(std::ceil(kHeight - box.getMinY())));
        const AffineTransform& m = q.transform;
        const double th = q.texture->getPixelsHigh();
        if (Canvas::samplesNearest(m) && m.a > 0 && m.d > 0) {
            // Texel (s, t from the top) = (X - tx, th - (H - R - ty)).
            pq.srcX = static_cast<int>(std::lround(pq.box.x1 - m.tx));
            pq.srcY = static_cast<int>(std::lround(th - (kHeight - pq.box.y1 - m.ty)));
        } else {
            // Target pixel (X, R from the top) to texel (s, t from the top):
            // u = inv.a X + inv.c (H - R) + inv.tx ; v = inv.b X + inv.d (H - R) + inv.ty ; s = u ; t = th - v
            const AffineTransform inv = m.inverse();
            pixman_transform_t t;
            pixman_transform_init_identity(&t);
            t.matrix[0][0] = pixman_double_to_fixed(inv.a);
            t.matrix[0][1] = pixman_double_to_fixed(-inv.c);
            t.matrix[0][2] = pixman_double_to_fixed(inv.c * kHeight + inv.tx);
            t.matrix[1][0] = pixman_double_to_fixed(-inv.b);
            t.matrix[1][1] = pixman_double_to_fixed(inv.d);
            t.matrix[1][2] = pixman_double_to_fixed(th - (inv.d * kHeight + inv.ty));
            pixman_image_set_transform(pq.texture.image, &t);
            pixman_image_set_filter(pq.texture.image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
            pq.srcX = pq.box.x1;
            pq.srcY = pq.box.y1;
        }
        p.quads.push_back(std::move(pq));
    }
    return p;
}

void drawPixman(pixman_image_t* dst, std::vector<std::uint32_t>& buffer, const PixmanImage& background,
                const PixmanScene& p) {
    std::fill(buffer.begin(), buffer.end(), 0u);
    pixman_image_composite32(PIXMAN_OP_OVER, background.image, nullptr, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    for (const PixmanQuad& q : p.quads) {
        const pixman_box32_t& b = q.box;
        if (b.x2 <= b.x1 || b.y2 <= b.y1) continue;
        pixman_image_composite32(PIXMAN_OP_OVER, q.texture.image, q.mask.image, dst, q.srcX, q.srcY, q.srcX, q.srcY,
                                 b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1);
    }
}

// How far two pictures are apart, channel by channel.
struct PictureDifference {
    double meanAbs = 0;     // mean absolute difference per channel
    int maxAbs = 0;         // the largest
    double overOne = 0;     // fraction of channels more than one level apart
};

PictureDifference difference(const std::uint32_t* a, const std::uint32_t* b, std::size_t n) {
    PictureDifference d;
    double sum = 0, over = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (int shift = 0; shift < 32; shift += 8) {
            const int e = std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF));
            sum += e;
            over += e > 1 ? 1 : 0;
            d.maxAbs = std::max(d.maxAbs, e);
        }
    d.meanAbs = sum / (static_cast<double>(n) * 4.0);
    d.overOne = over / (static_cast<double>(n) * 4.0);
    return d;
}

constexpr int kRepetitions = 9;
PictureDifference g_pictureDiff{-1, 0, 0};

void BM_Frame_Canvas(benchmark::State& state) {
    Engine engine;
    const Scene scene = makeFrameScene();
    Canvas canvas(kWidth, kHeight);
    for (auto _ : state) {
        drawCanvas(canvas, scene);
        benchmark::DoNotOptimize(canvas.pixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Frame_Canvas)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void BM_Frame_Pixman(benchmark::State& state) {
    Engine engine;
    const Scene scene = makeFrameScene();
    std::vector<std::uint32_t> buffer(static_cast<std::size_t>(kWidth) * kHeight);
    PixmanImage dst(pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, buffer.data(), kWidth * 4));
    PixmanImage background = wrap(*scene.background);
    const PixmanScene p = preparePixman(scene);
    for (auto _ : state) {
        drawPixman(dst.image, buffer, background, p);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    Canvas canvas(kWidth, kHeight);
    drawCanvas(canvas, scene);
    g_pictureDiff = difference(buffer.data(), canvas.pixels(), buffer.size());
}
BENCHMARK(BM_Frame_Pixman)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// --- photo save -----------------------------------------------------------

// The dish photo: a few food pieces in the middle, nothing elsewhere.
Canvas makePhoto() {
    Rng rng;
    rng.s = 777;
    Canvas canvas(kWidth, kHeight);
    RefPtr<Texture2D> base = artTexture(520, 420, rng, false);
    canvas.drawTexture(*base, whole(*base), AffineTransform::translation(252, 170));
    for (int i = 0; i < 14; ++i) {
        RefPtr<Texture2D> piece = artTexture(70 + static_cast<int>(rng.next() % 60), 60 + static_cast<int>(rng.next() % 50), rng, false);
        const AffineTransform m = AffineTransform::translation(rng.uniform(300, 680), rng.uniform(220, 520)) *
                                  AffineTransform::rotationClockwise(rng.uniform(0, 360));
        canvas.drawTexture(*piece, whole(*piece), m);
    }
    RefPtr<Texture2D> button = artTexture(90, 90, rng, false);
    canvas.drawTexture(*button, whole(*button), AffineTransform::translation(25, 605));
    return canvas;
}

std::string photoPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

std::map<std::string, double> g_fileSizes;

void BM_PhotoSave_Image(benchmark::State& state) {
    Engine engine;
    const Canvas canvas = makePhoto();
    const std::string path = photoPath("kitchen-bench-ours.png");
    for (auto _ : state) {
        Image image;
        canvas.readImage(image);
        if (!image.saveToFile(path, true)) state.SkipWithError("save failed");
    }
    g_fileSizes["ours"] = static_cast<double>(std::filesystem::file_size(path));
    state.counters["file_bytes"] = g_fileSizes["ours"];
    std::filesystem::remove(path);
}
BENCHMARK(BM_PhotoSave_Image)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

void appendBytes(png_structp png, png_bytep data, png_size_t n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

// libpng with nothing set but the image header; written the same way as ours.
bool saveWithLibpngDefaults(const Image& image, const std::string& path) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.getHeight()));
    for (int y = 0; y < image.getHeight(); ++y)
        rows[static_cast<std::size_t>(y)] =
            const_cast<png_bytep>(image.getData().data() + static_cast<std::size_t>(y) * image.getWidth() * 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.getWidth()), static_cast<png_uint_32>(image.getHeight()), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return FileUtils::writeFileAtomically(path, out.data(), out.size());
}

void BM_PhotoSave_LibpngDefault(benchmark::State& state) {
    Engine engine;
    const Canvas canvas = makePhoto();
    const std::string path = photoPath("kitchen-bench-libpng.png");
    for (auto _ : state) {
        Image image;
        canvas.readImage(image);
        if (!saveWithLibpngDefaults(image, path)) state.SkipWithError("save failed");
    }
    g_fileSizes["libpng"] = static_cast<double>(std::filesystem::file_size(path));
    state.counters["file_bytes"] = g_fileSizes["libpng"];
    std::filesystem::remove(path);
}
BENCHMARK(BM_PhotoSave_LibpngDefault)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

}  // namespace

int main(int argc, char** argv) {
    bench::MedianReporter reporter({{"frame", "BM_Frame_Pixman", "BM_Frame_Canvas"},
                                    {"photo save", "BM_PhotoSave_LibpngDefault", "BM_PhotoSave_Image"}});
    reporter.addNote([] {
        if (g_pictureDiff.meanAbs >= 0)
            std::printf("frame picture, pixman against ours: mean %.3f levels per channel, largest %d, "
                        "%.4f %% of channels more than one level apart\n",
                        g_pictureDiff.meanAbs, g_pictureDiff.maxAbs, g_pictureDiff.overOne * 100);
        if (g_fileSizes.count("ours") && g_fileSizes.count("libpng"))
            std::printf("photo file: ours %.0f bytes, libpng default %.0f bytes (ours / libpng = %.2f)\n",
                        g_fileSizes["ours"], g_fileSizes["libpng"], g_fileSizes["ours"] / g_fileSizes["libpng"]);
    });
    return bench::runWith(reporter, argc, argv);
}
