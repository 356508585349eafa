// The title screen's frame with art of realistic sizes (the repository ships
// none): the game booted on a HeadlessDriver over the art of TitleArt.h,
// run to 2 s (the title squashed vertically to 0.85 for the banner), and
// that running frame drawn into the 1024 x 768 canvas as the window shows
// it, on one core. Nothing is stepped between draws.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/support/BenchReport.h"
#include "bench/support/TitleArt.h"
#include "engine/driver/GameEntry.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/driver/ScreenCapture.h"
#include "engine/platform/Application.h"
#include "engine/sprite/Sprite.h"

namespace {

constexpr int kRepetitions = 9;

struct Drawn {
    int fromArt = 0;
    std::string placeholders;  // their names
};

void titleFrame(benchmark::State& state, const std::string& art, Drawn& drawn, const std::string& shot) {
    engine::DriverOptions options;
    options.assetFolders = {art};
    engine::HeadlessDriver driver(options);
    if (!driver.boot(createGameApplication())) {
        state.SkipWithError("the game did not launch");
        return;
    }
    driver.advanceTo(2.0);
    if (driver.sceneName() != "HelloWorld") {
        state.SkipWithError("the title is not running at 2 s");
        return;
    }
    drawn = {};
    for (engine::Sprite* s : driver.findAll<engine::Sprite>())
        if (s->getTexture() != nullptr && s->isVisible()) {
            if (!s->getTexture()->isPlaceholder())
                ++drawn.fromArt;
            else
                drawn.placeholders += " \"" + s->getTexture()->getPath() + "\"";
        }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Canvas canvas(1024, 768);
    for (auto _ : state) {
        engine::drawSceneInto(scene, canvas);
        benchmark::DoNotOptimize(canvas.pixels());
        benchmark::ClobberMemory();
    }
    if (!shot.empty()) driver.screenshot(shot);
}

}  // namespace

int main(int argc, char** argv) {
    const bench::TitleArtFolder folder;
    if (!folder.ok()) {
        std::fprintf(stderr, "cannot write the title art\n");
        return 2;
    }
    // KITCHEN_TITLE_SHOT=PATH saves the frame drawn, to look at.
    const char* shotEnv = std::getenv("KITCHEN_TITLE_SHOT");
    const std::string shot = shotEnv != nullptr ? shotEnv : "";
    Drawn drawn;
    benchmark::RegisterBenchmark("BM_TitleFrame",
                                 [&](benchmark::State& s) { titleFrame(s, folder.art(), drawn, shot); })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions);

    bench::MedianReporter reporter({});
    reporter.addNote([&] {
        std::printf("title frame: %d visible sprites drawn from art; placeholders:%s\n", drawn.fromArt,
                    drawn.placeholders.empty() ? " none" : drawn.placeholders.c_str());
    });
    return bench::runWith(reporter, argc, argv);
}
