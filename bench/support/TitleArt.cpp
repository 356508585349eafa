/*
 * Paints made-up PNGs for the title screen and keeps them in a temporary folder for as long as a
 * TitleArtFolder object lives. The constructor makes the folder, creates an engine and calls
 * writeTitleArt, which walks the size table and the walk frames and has writePicture paint and
 * save each one. Each picture's random numbers are seeded from its own file name, so its pixels
 * don't depend on the order of writing. Failures come back as false and end up in ok_; the
 * destructor removes the folder.
 */
#include "bench/support/TitleArt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "bench/support/Xorshift.h"
#include "engine/base/Engine.h"
#include "engine/render/Image.h"

namespace bench {

namespace {

struct Picture {
    const char* name;
    int width, height;
    bool opaque;
};

// The title's names, sized after the layout they fill.
constexpr Picture kTitleArt[] = {
    {"MainScreen_Background.png", 1024, 1536, true},
    {"MainScreen_Box-petara.png", 230, 190, false},
    {"MainScreen_Tree.png", 300, 420, false},
    {"MainScreen_Lakdi.png", 240, 110, false},
    {"mainscreen_house.png", 420, 380, false},
    {"MainScreen_Flower.png", 90, 100, false},
    {"wood.png", 420, 250, false},
    {"chilly.png", 110, 170, false},
    {"tomato.png", 130, 120, false},
    {"main_logo-1.png", 150, 170, false},
    {"main_logo-2.png", 140, 150, false},
    {"main_logo-3.png", 150, 160, false},
    {"main_logo-4.png", 140, 170, false},
    {"main_logo-word.png", 400, 100, false},
    {"main-i-Cape.png", 120, 90, false},
    {"bowl veg.png", 250, 190, false},
    {"main_play.png", 260, 120, false},
    {"mainscreen_Open-Dor.png", 140, 230, false},
    {"main_Sound on.png", 110, 110, false},
    {"main_Sound off.png", 110, 110, false},
    {"main_more.png", 130, 130, false},
    {"niddle.png", 60, 210, false},
    {"Scrollview_Cooking.png", 330, 330, false},
    {"Scrollview_repairing.png", 330, 330, false},
    {"dummy Scroll.png", 330, 330, false},
    {"BTN_Setting.png", 100, 100, false},
    {"BTN_sound-on.png", 100, 100, false},
    {"BTN_Sound-off.png", 100, 100, false},
    {"BTN_share.png", 100, 100, false},
    {"Icon-Small.png", 58, 58, false},
};
// The two characters' walk frames, "char_1.png" ... "2char_10.png".
constexpr int kWalkFrames = 10;
// Shared by all twenty walk frames: ten for each of the two prefixes.
constexpr int kCharacterWidth = 170, kCharacterHeight = 300;

// FNV-1a over the bytes of the name. The last step sets the lowest bit because a xorshift state of
// 0 would give 0 for ever.
std::uint32_t seedOf(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h | 1u;
}

bool writePicture(const std::filesystem::path& folder, const std::string& name, int w, int h, bool opaque) {
    Xorshift rng{seedOf(name)};
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
    const float r0 = rng.uniform(60, 255), g0 = rng.uniform(60, 255), b0 = rng.uniform(20, 200);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float nx = (x + 0.5f) / w * 2 - 1, ny = (y + 0.5f) / h * 2 - 1;
            // A rounded box with a soft edge a few pixels wide.
            const float d = std::pow(std::pow(std::fabs(nx), 4.0f) + std::pow(std::fabs(ny), 4.0f), 0.25f);
            // Opacity reaches 1 where 1 - d is 6 / min(w, h). In a 100 x 100 picture that is d =
            // 0.94, about 3 pixels in from the middle of an edge; beyond d = 1, in the corners,
            // the clamp gives 0.
            const float a = opaque ? 1.0f : std::clamp((1.0f - d) * std::min(w, h) / 6.0f, 0.0f, 1.0f);
            // Full brightness at the top row, falling to about 0.7 at the bottom.
            const float shade = 0.7f + 0.3f * (1 - ny) / 2;
            // One value from -4 to 4 per pixel, shared by the three channels, so the grain changes
            // brightness and hardly the hue.
            const float grain = static_cast<float>(rng.next() % 9) - 4;
            auto ch = [&](float c) { return static_cast<std::uint8_t>(std::clamp(c * shade + grain, 0.0f, 255.0f)); };
            std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            p[0] = ch(r0);
            p[1] = ch(g0);
            p[2] = ch(b0);
            p[3] = static_cast<std::uint8_t>(a * 255 + 0.5f);
        }
    engine::Image image;
    image.initWithRawData(rgba.data(), w, h, !opaque);
    return image.saveToFile((folder / name).string(), !opaque);
}

}  // namespace

bool writeTitleArt(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    bool ok = true;
    // The call stands before "&& ok" so that the remaining pictures are still written after one
    // has failed.
    for (const Picture& p : kTitleArt) ok = writePicture(folder, p.name, p.width, p.height, p.opaque) && ok;
    for (int k = 1; k <= kWalkFrames; ++k)
        for (const char* prefix : {"char_", "2char_"})
            ok = writePicture(folder, prefix + std::to_string(k) + ".png", kCharacterWidth, kCharacterHeight, false) && ok;
    return ok;
}

TitleArtFolder::TitleArtFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kitchen-bench-XXXXXX").string();
    // mkdtemp replaces the X's inside tmpl itself. On failure root_ stays empty and ok_ false, and
    // the destructor then has nothing to remove.
    if (::mkdtemp(tmpl.data()) == nullptr) return;
    root_ = tmpl;
    // The saver needs a current engine; this one lasts until the constructor ends.
    engine::Engine writing;
    ok_ = writeTitleArt(art());
}

TitleArtFolder::~TitleArtFolder() {
    // With an error code remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
}

}  // namespace bench
