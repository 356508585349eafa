#pragma once
// What every benchmark here prints at its end: for each benchmark the
// median of its repetitions (with the fastest and slowest), the ratios
// asked for as peer median / our median, and the machine's load average
// before and after, since these machines are shared and a figure means
// little without it. Repetitions are interleaved at random unless the
// command line says otherwise, so a change of load falls on both sides of
// a ratio alike.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct Ratio {
    std::string what;
    std::string peer;  // benchmark names, with "/args" if they take any
    std::string ours;
};

inline std::string loadAverage() {
    double load[3] = {0, 0, 0};
    if (::getloadavg(load, 3) != 3) return "unknown";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f %.1f %.1f", load[0], load[1], load[2]);
    return buf;
}

class MedianReporter : public benchmark::ConsoleReporter {
public:
    explicit MedianReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)), loadBefore_(loadAverage()) {}

    // Lines printed after the medians (file sizes, picture differences...).
    void addNote(std::function<void()> note) { notes_.push_back(std::move(note)); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
            const std::string name =
                r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
            times_[name].push_back(r.GetAdjustedRealTime());
            cpuTimes_[name].push_back(r.GetAdjustedCPUTime());
            units_[name] = benchmark::GetTimeUnitString(r.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nmedians of repetitions, wall clock (fastest .. slowest), and of the CPU time:\n");
        for (const auto& [name, times] : times_)
            std::printf("  %-34s %10.3f %s  (%.3f .. %.3f, %zu runs)  CPU %.3f %s\n", name.c_str(), median(name),
                        units_[name].c_str(), *std::min_element(times.begin(), times.end()),
                        *std::max_element(times.begin(), times.end()), times.size(), cpuMedian(name),
                        units_[name].c_str());
        for (const Ratio& r : ratios_) {
            if (!times_.count(r.peer) || !times_.count(r.ours)) continue;
            std::printf("%s: peer / ours = %.2f (medians: ours %.3f, peer %.3f %s)\n", r.what.c_str(),
                        median(r.peer) / median(r.ours), median(r.ours), median(r.peer), units_[r.ours].c_str());
        }
        for (const auto& note : notes_) note();
        std::printf("load average (1, 5, 15 min): before %s, after %s\n", loadBefore_.c_str(), loadAverage().c_str());
    }

    // Wall-clock and CPU medians of a benchmark's repetitions.
    double median(const std::string& name) const { return middle(times_.at(name)); }
    double cpuMedian(const std::string& name) const { return middle(cpuTimes_.at(name)); }
    bool has(const std::string& name) const { return times_.count(name) != 0; }

private:
    static double middle(std::vector<double> t) {
        std::sort(t.begin(), t.end());
        const std::size_t n = t.size();
        return n % 2 == 1 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
    }

    std::vector<Ratio> ratios_;
    std::vector<std::function<void()>> notes_;
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, std::vector<double>> cpuTimes_;
    std::map<std::string, std::string> units_;
    std::string loadBefore_;
};

// Runs the benchmarks of this binary with the reporter; repetitions are
// interleaved at random unless the command line chose.
inline int runWith(MedianReporter& reporter, int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    bool chosen = false;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--benchmark_enable_random_interleaving", 0) == 0) chosen = true;
    if (!chosen) args.insert(args.begin() + 1, interleave.data());
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
