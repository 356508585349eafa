// The game in a real window (run under Xvfb with SDL's dummy audio): a short
// play to the family selection, with screenshots taken from the window, must
// look exactly like the headless renderer's pictures of the same moments.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/desktop/WindowRunner.h"
#include "engine/driver/GameEntry.h"
#include "engine/driver/HeadlessRunner.h"
#include "engine/platform/Application.h"
#include "engine/render/Image.h"

namespace {

namespace fs = std::filesystem;

// `ok` stays false until a file has been read and decoded, so a missing picture cannot pass for an
// empty one.
struct Picture {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

Picture load(const fs::path& path) {
    Picture p;
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that cannot be opened simply gives no bytes, which the check below turns
    // into a Picture that is not ok.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Image image;
    if (bytes.empty() || !image.initWithImageData(bytes.data(), bytes.size())) return p;
    p.ok = true;
    p.width = image.getWidth();
    p.height = image.getHeight();
    p.rgba = image.getData();
    return p;
}

// The scene lines of a run's event output.
std::vector<std::string> sceneLines(const std::string& out) {
    // The spaces on both sides of the word pick out the event kind, as in "0.510 scene A -> B",
    // and pass over names that merely contain it.
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.find(" scene ") != std::string::npos) lines.push_back(line);
    return lines;
}

class WindowSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        // A skip here leaves dir_ empty. TearDown still runs after it and then has nothing to
        // remove.
        if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display (run under xvfb-run)";
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        // mkdtemp replaces the six X's in place, so it needs a writable buffer. dir_ is set after
        // it succeeds, which means TearDown never deletes a folder that was not made here.
        std::string tmpl = (fs::temp_directory_path() / "kitchen-window-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        // After a failure the folder stays, with the script and the pictures of both runs to
        // compare by eye.
        if (!dir_.empty() && !::testing::Test::HasFailure()) fs::remove_all(dir_);
    }

    // A play to the family selection whose shots go to folder `into`.
    engine::RunOptions play(const std::string& into) {
        const fs::path folder = dir_ / into;
        fs::create_directories(folder);
        const fs::path script = folder / "smoke.play";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the script before its path is handed on. The waits and the drag add up to 12.25
        // simulated seconds. Both runs get the same steps, and just the folder of the shots
        // differs.
        std::ofstream(script) << "wait 1\n"
                              << "shot " << (folder / "title.png").string() << "\n"
                              << "drag 200 300 600 300 0.25\n"
                              << "tap 512 160\n"  // the play button
                              << "wait 10.5\n"
                              << "shot " << (folder / "selection.png").string() << "\n"
                              << "wait 0.5\n";
        engine::RunOptions o;
        o.playFile = script.string();
        o.assetsDir = KITCHEN_SOURCE_ASSETS;
        return o;
    }

    fs::path dir_;
};

TEST_F(WindowSmoke, PlayInTheWindowShowsWhatTheHeadlessRendererDraws) {
    std::ostringstream windowOut, windowErr;
    engine::WindowRunner window(windowOut, windowErr);
    ASSERT_EQ(window.run(play("window"), [] { return createGameApplication(); }), 0) << windowErr.str();
    ASSERT_TRUE(window.usedWindow()) << windowErr.str();
    // Kept low because the number of frames shown depends on the load of the machine, while the
    // shots do not.
    EXPECT_GT(window.presentedFrames(), 2);
#ifdef KITCHEN_GAME_VIEW_NAME
    EXPECT_EQ(window.lastTitle(), KITCHEN_GAME_VIEW_NAME);
#endif

    std::ostringstream headlessOut, headlessErr;
    engine::HeadlessRunner headless(headlessOut, headlessErr);
    ASSERT_EQ(headless.run(play("headless"), [] { return createGameApplication(); }), 0) << headlessErr.str();

    // The same play: the same scenes at the same simulated times.
    EXPECT_EQ(sceneLines(windowOut.str()), sceneLines(headlessOut.str()));
#ifdef KITCHEN_GAME_VIEW_NAME
    EXPECT_NE(windowOut.str().find("scene HelloWorld -> LevelSelectionView"), std::string::npos) << windowOut.str();
#endif

    for (const char* shot : {"title.png", "selection.png"}) {
        SCOPED_TRACE(shot);
        const Picture w = load(dir_ / "window" / shot);
        const Picture h = load(dir_ / "headless" / shot);
        ASSERT_TRUE(w.ok);
        ASSERT_TRUE(h.ok);
        // The sizes must be settled before the loop: it walks the window's bytes and uses the same
        // index into the headless picture, so a smaller second picture would be read past its end.
        ASSERT_EQ(w.width, 1024);
        ASSERT_EQ(w.height, 768);
        ASSERT_EQ(h.width, w.width);
        ASSERT_EQ(h.height, w.height);
        int worst = 0;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < w.rgba.size(); ++i) {
            const int d = std::abs(int(w.rgba[i]) - int(h.rgba[i]));
            worst = std::max(worst, d);
            if (d != 0) ++differing;
        }
        // One step of difference per channel is let through: 200 against 201 passes, 200 against
        // 202 does not. The printed count tells a few stray pixels from a difference over the
        // whole picture.
        EXPECT_LE(worst, 1) << differing << " channel values differ";
        // A picture of something: not one flat colour.
        const bool flat = std::all_of(h.rgba.begin(), h.rgba.end(), [&](std::uint8_t v) { return v == h.rgba[0]; });
        EXPECT_FALSE(flat);
    }
}

}  // namespace
