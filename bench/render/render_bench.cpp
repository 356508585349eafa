// The CPU renderer against its peers, in one run:
//  Frame/*: a 1024 x 768 frame of one full-screen background and 60 sprites
//    of 128 x 128 to 400 x 300, half of them turned or scaled, drawn by our
//    canvas and composited by pixman with the same filters (nearest for
//    unscaled straight quads, bilinear otherwise).
//  PhotoSave/*: a dish photo read back from the canvas and saved as PNG, by
//    Image::saveToFile and by libpng at its default settings; both files are
//    written the same way (temporary file, fsync, rename).
// After the run the ratios (peer time / our time) and the file sizes are printed.

#include <benchmark/benchmark.h>
#include <pixman.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Engine.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileUtils.h"

using namespace engine;

namespace {

constexpr int kWidth = 1024, kHeight = 768;

struct Rng {
    std::uint32_t s = 0x2545F491u;
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    float uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(next() % 100000) / 100000.0f; }
};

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
    // Our pixels are bytes R, G, B, A premultiplied: a8b8g8r8 on little-endian.
    return PixmanImage(pixman_image_create_bits(PIXMAN_a8b8g8r8, t.getPixelsWide(), t.getPixelsHigh(),
                                                const_cast<std::uint32_t*>(t.pixels()), t.getPixelsWide() * 4));
}

struct PixmanScene {
    std::vector<PixmanImage> textures;
    std::vector<PixmanImage> masks;  // solid opacity, or none
    std::vector<pixman_transform_t> transforms;
    std::vector<bool> nearest;
    std::vector<pixman_box32_t> boxes;
};

PixmanScene preparePixman(const Scene& s) {
    PixmanScene p;
    for (const Quad& q : s.quads) {
        p.textures.push_back(wrap(*q.texture));
        pixman_color_t c{0, 0, 0, static_cast<std::uint16_t>(q.opacity * 257)};
        p.masks.emplace_back(q.opacity == 255 ? nullptr : pixman_image_create_solid_fill(&c));
        // Target pixel (X, R from the top) to texel (s, t from the top).
        const AffineTransform inv = q.transform.inverse();
        const double th = q.texture->getPixelsHigh();
        // u = inv.a X + inv.c (H - R) + inv.tx ; v = inv.b X + inv.d (H - R) + inv.ty ; s = u ; t = th - v
        pixman_transform_t t;
        pixman_transform_init_identity(&t);
        t.matrix[0][0] = pixman_double_to_fixed(inv.a);
        t.matrix[0][1] = pixman_double_to_fixed(-inv.c);
        t.matrix[0][2] = pixman_double_to_fixed(inv.c * kHeight + inv.tx);
        t.matrix[1][0] = pixman_double_to_fixed(-inv.b);
        t.matrix[1][1] = pixman_double_to_fixed(inv.d);
        t.matrix[1][2] = pixman_double_to_fixed(th - inv.b * 0 - (inv.d * kHeight + inv.ty));
        p.transforms.push_back(t);
        p.nearest.push_back(Canvas::samplesNearest(q.transform));
        const Rect box = q.transform.applyToRect(whole(*q.texture));
        pixman_box32_t b;
        b.x1 = std::max(0, static_cast<int>(std::floor(box.getMinX())));
        b.x2 = std::min(kWidth, static_cast<int>(std::ceil(box.getMaxX())));
        b.y1 = std::max(0, static_cast<int>(std::floor(kHeight - box.getMaxY())));
        b.y2 = std::min(kHeight, static_cast<int>(std::ceil(kHeight - box.getMinY())));
        p.boxes.push_back(b);
    }
    for (std::size_t i = 0; i < p.textures.size(); ++i) {
        pixman_image_set_transform(p.textures[i].image, &p.transforms[i]);
        pixman_image_set_filter(p.textures[i].image, p.nearest[i] ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR,
                                nullptr, 0);
    }
    return p;
}

void drawPixman(pixman_image_t* dst, std::vector<std::uint32_t>& buffer, const PixmanImage& background,
                const PixmanScene& p) {
    std::fill(buffer.begin(), buffer.end(), 0u);
    pixman_image_composite32(PIXMAN_OP_OVER, background.image, nullptr, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    for (std::size_t i = 0; i < p.textures.size(); ++i) {
        const pixman_box32_t& b = p.boxes[i];
        if (b.x2 <= b.x1 || b.y2 <= b.y1) continue;
        pixman_image_composite32(PIXMAN_OP_OVER, p.textures[i].image, p.masks[i].image, dst, b.x1, b.y1, b.x1, b.y1,
                                 b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1);
    }
}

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
BENCHMARK(BM_Frame_Canvas)->Unit(benchmark::kMillisecond);

void BM_Frame_Pixman(benchmark::State& state) {
    Engine engine;
    const Scene scene = makeFrameScene();
    std::vector<std::uint32_t> buffer(static_cast<std::size_t>(kWidth) * kHeight);
    PixmanImage dst(pixman_image_create_bits(PIXMAN_a8b8g8r8, kWidth, kHeight, buffer.data(), kWidth * 4));
    PixmanImage background = wrap(*scene.background);
    const PixmanScene p = preparePixman(scene);
    for (auto _ : state) {
        drawPixman(dst.image, buffer, background, p);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    // How far the two pictures are apart: mean absolute channel difference.
    Canvas canvas(kWidth, kHeight);
    drawCanvas(canvas, scene);
    double diff = 0;
    for (std::size_t i = 0; i < buffer.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            diff += std::abs(static_cast<int>((buffer[i] >> shift) & 0xFF) - static_cast<int>((canvas.pixels()[i] >> shift) & 0xFF));
    state.counters["mean_abs_diff_vs_canvas"] = diff / (buffer.size() * 4.0);
}
BENCHMARK(BM_Frame_Pixman)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_PhotoSave_Image)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_PhotoSave_LibpngDefault)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                ms_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        ratio("frame", "BM_Frame_Pixman", "BM_Frame_Canvas");
        ratio("photo save", "BM_PhotoSave_LibpngDefault", "BM_PhotoSave_Image");
        if (g_fileSizes.count("ours") && g_fileSizes.count("libpng"))
            std::printf("photo file: ours %.0f bytes, libpng default %.0f bytes (ours / libpng = %.2f)\n",
                        g_fileSizes["ours"], g_fileSizes["libpng"], g_fileSizes["ours"] / g_fileSizes["libpng"]);
    }

private:
    void ratio(const char* what, const std::string& peer, const std::string& ours) {
        if (!ms_.count(peer) || !ms_.count(ours)) return;
        std::printf("%s: peer / ours = %.2f (ours %.3f ms, peer %.3f ms)\n", what, ms_[peer] / ms_[ours], ms_[ours],
                    ms_[peer]);
    }
    std::map<std::string, double> ms_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
