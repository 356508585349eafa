// The game headless on long plays, the way tests and plays run it:
//  RoundTrips/placeholders, RoundTrips/title_art: 30 round trips of
//    round-trip.play (launch, title, PLAY and the walk-in, the family
//    selection, both hubs and back, home; 615 s simulated), played in this
//    process on a HeadlessDriver without screenshots, on the repository's
//    assets (none: placeholders) or on title art of realistic sizes.
//    Counter sim_per_wall: simulated seconds per wall second.
//  PeakMemory: the kitchen binary playing 100 round trips (2,050 s) with the
//    realistic title art; counter peak_MB: its peak resident memory.
// A play that no longer reaches the title again as often as it should is
// reported as an error, not timed.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/BenchReport.h"
#include "bench/support/TitleArt.h"
#include "engine/driver/GameEntry.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/driver/PlayScript.h"
#include "engine/platform/Application.h"

// POSIX leaves this declaration to the program; peakMemory passes it on so that the child runs
// with the same environment.
extern char** environ;

namespace {

// One round trip simulates 615 / 30 = 20.5 s, so the 100 of the memory run make 2,050 s.
constexpr int kSpeedRoundTrips = 30;
constexpr int kMemoryRoundTrips = 100;
constexpr int kRepetitions = 5;
const char* const kBackHome = "scene LevelSelectionView -> HelloWorld";

// A file that can't be opened gives an empty text; main then stops with exit code 2 because no
// commands come out of it.
std::string playText() {
    std::ifstream in(KITCHEN_ROUND_TRIP_PLAY);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts exact matches of the kind and the detail joined by one blank, the form kBackHome is
// written in.
int countLines(const engine::EventLog& log, const std::string& detail) {
    int n = 0;
    for (const engine::DriverEvent& e : log.events())
        if (e.kind + " " + e.detail == detail) ++n;
    return n;
}

// Each iteration boots a fresh driver, so the launch is part of the measured time and the event
// count starts anew. simulatedOut is written only when all iterations succeed.
void roundTrips(benchmark::State& state, const engine::PlayScript& script, const std::string& assets,
                double& simulatedOut) {
    double simulated = 0;
    for (auto _ : state) {
        engine::DriverOptions options;
        if (!assets.empty()) options.assetFolders = {assets};
        engine::HeadlessDriver driver(options);
        if (!driver.boot(createGameApplication())) {
            // SkipWithError does not leave the loop body by itself, so a return has to follow it.
            state.SkipWithError("the game did not launch");
            return;
        }
        for (int k = 0; k < kSpeedRoundTrips; ++k)
            for (const engine::PlayCommand& c : script.commands()) {
                std::string error;
                if (!engine::runPlayCommand(driver, c, error)) {
                    state.SkipWithError(error.c_str());
                    return;
                }
            }
        // Both too few and too many returns to the title fail here, so a changed play can't pass
        // as a faster one.
        if (countLines(driver.events(), kBackHome) != kSpeedRoundTrips) {
            state.SkipWithError("the play no longer comes back to the title every round trip");
            return;
        }
        // Assigned, not added up: the iterations play the same script, and the counter below
        // multiplies by their number. Two iterations of 615 s count as 1,230 s, which kIsRate
        // divides by the wall time, as main registers these runs with UseRealTime.
        simulated = driver.seconds();
    }
    simulatedOut = simulated;
    state.counters["sim_per_wall"] = benchmark::Counter(simulated * static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}

// Largest peak over all repetitions; it stays 0 when no memory run succeeded, and main then prints
// no line for it.
double g_peakMB = 0;

void peakMemory(benchmark::State& state, const std::string& playFile, const std::string& assets) {
    for (auto _ : state) {
        std::vector<std::string> args = {KITCHEN_BINARY, "--headless", "--play", playFile, "--assets", assets};
        std::vector<char*> argv;
        // The pointers lead into the strings of args, so args must stay unchanged and alive until
        // the spawn; the null pointer ends the list.
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        // Drops the child's standard output and error so that they don't mix with the benchmark
        // report.
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, KITCHEN_BINARY, &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        // posix_spawn returns the error number itself, with 0 for success.
        if (spawned != 0) {
            state.SkipWithError("cannot start the kitchen binary");
            return;
        }
        int status = 0;
        struct rusage usage {};
        // wait4 reports the usage of this one child, whereas RUSAGE_CHILDREN would carry the
        // largest peak of earlier repetitions along. The order of the tests matters: status is
        // valid only once the wait succeeded, and the exit code only after a normal exit.
        if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the kitchen binary failed the play");
            return;
        }
        const double mb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
        g_peakMB = std::max(g_peakMB, mb);
        state.counters["peak_MB"] = mb;
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::PlayScript script;
    const std::string text = playText();
    if (!script.parse(text) || script.commands().empty()) {
        std::fprintf(stderr, "%s: %s\n", KITCHEN_ROUND_TRIP_PLAY, script.error().c_str());
        return 2;
    }
    // Has to outlive runWith at the end of main, because the benchmarks read the art and the long
    // play from this folder.
    const bench::TitleArtFolder work;
    if (!work.ok()) {
        std::fprintf(stderr, "cannot write the title art\n");
        return 2;
    }
    const std::string art = work.art();
    const std::string longPlay = (work.root() / "round-trips.play").string();
    {
        // The enclosing block closes the stream, so the whole play is written out before a child
        // reads it. The newline after each copy keeps its last command apart from the first of the
        // next.
        std::ofstream out(longPlay);
        for (int k = 0; k < kMemoryRoundTrips; ++k) out << text << '\n';
    }

    // The lambdas below hold references to this map and the other locals and run only inside
    // runWith. A std::map keeps references to its entries valid when others are added.
    std::map<std::string, double> simulated;
    const std::string none;
    benchmark::RegisterBenchmark("BM_RoundTrips/placeholders",
                                 [&](benchmark::State& s) { roundTrips(s, script, none, simulated["BM_RoundTrips/placeholders"]); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(kRepetitions);
    benchmark::RegisterBenchmark("BM_RoundTrips/title_art",
                                 [&](benchmark::State& s) { roundTrips(s, script, art, simulated["BM_RoundTrips/title_art"]); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(kRepetitions);
    // One iteration is one complete child process, so each of the three repetitions gives its own
    // peak.
    benchmark::RegisterBenchmark("BM_PeakMemory", [&](benchmark::State& s) { peakMemory(s, longPlay, art); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(3);

    bench::MedianReporter reporter({});
    // Runs after the measurements and reads their results by reference. The medians are in
    // milliseconds: 615 simulated seconds at a median of 500 ms give 615 / 0.5 = 1,230 per wall
    // second.
    reporter.addNote([&] {
        for (const auto& [name, seconds] : simulated)
            if (reporter.has(name))
                std::printf("%s: %.0f simulated seconds per wall second, %.0f per CPU second (median run %.1f ms "
                            "wall, %.1f ms CPU, for %.1f s)\n",
                            name.c_str(), seconds / (reporter.median(name) / 1000.0),
                            seconds / (reporter.cpuMedian(name) / 1000.0), reporter.median(name),
                            reporter.cpuMedian(name), seconds);
        if (g_peakMB > 0)
            std::printf("BM_PeakMemory: %d round trips with title art: peak resident memory %.1f MB (largest run)\n",
                        kMemoryRoundTrips, g_peakMB);
    });
    return bench::runWith(reporter, argc, argv);
}
