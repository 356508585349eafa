// A seeded monkey over every scene a run can start at: taps and drags
// (mostly on what the scene shows), several fingers at once, cancelled
// touches, the back key, background and foreground, and the host's
// callbacks carrying hostile text, some from a thread of their own.
//
// Whatever it does, a scene always runs, the clock and the event log never
// go back, the sanitizers (in that build) stay silent, and the key-value
// store loads cleanly afterwards, with no temporary file left.
//
// Each run is written as a play while it happens (host callbacks, which a
// play cannot make, as comments), so a failing seed can be watched with
//     kitchen --headless --scene NAME --play FILE
// and is reproduced exactly by the same seed here.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/AppDelegate.h"
#include "app/GameGlobals.h"
#include "app/HostCallbacks.h"
#include "app/SceneRegistry.h"
#include "engine/base/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/driver/PlayScript.h"
#include "engine/scene/Node.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

// Plays one game scene with random actions and checks the game after each of them. MonkeyRun::run
// boots the scene, then alternates step(), which draws an action, performs it and writes it to the
// play, with check(), which looks at the scene, the clock and the logs. Everything random comes
// from one Draws object, so adding, removing or reordering a draw changes the whole course of a
// seed. At the end the held fingers are lifted, the driver is destroyed, and only then is the
// saved store read again. Settings come from the environment through envNumber.
double envNumber(const char* name, double fallback) {
    const char* v = std::getenv(name);
    if (v == nullptr || *v == '\0') return fallback;
    char* end = nullptr;
    const double d = std::strtod(v, &end);
    // Text after a number is ignored, so "2s" gives 2, while "abc" leaves end at the start and
    // gives the fallback.
    return end != v ? d : fallback;
}

// splitmix64: the same draws on every machine and library.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        // Unsigned arithmetic wraps by definition, so no seed is special and 0 works like the
        // others.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. n must be at least 1, since 0 would divide by zero.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // Both ends are included: between(-20, 20) draws one of 41 values.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // chance(70) is true for the draws 0 to 69. It uses up one draw whatever the outcome.
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t state_;
};

// Text a careless or hostile host may hand over.
std::string hostileText(Draws& d) {
    switch (d.below(12)) {
        case 0: return "";
        // Conversions that would read or write through missing arguments if the text were ever
        // used as a printf format.
        case 1: return "%s%s%n%x%p";
        case 2: return "../../../../etc/passwd";
        // The length is given because the text has a zero byte inside: 5 + 1 + 10 = 16 bytes.
        // Built from the bare literal, the string would end after "promo".
        case 3: return std::string("promo\0hidden.png", 16);
        case 4: return "\xf0\x9f\x8d\x95 pizza.png";
        case 5: return "\xef\xbf\xbd.png";
        // Not valid UTF-8, for code that passes the text on to a decoder.
        case 6: return "\xff\xfe\xc0\x80 bad bytes";
        // Between 1 and 64 KiB of one letter, to reach code that expects short names.
        case 7: return std::string(static_cast<std::size_t>(d.between(1, 64)) * 1024, 'A');
        case 8: return "http://x.example/%00?a=%25s";
        // A plausible file name, so the path for ordinary input is taken as well.
        case 9: return "MoreApp" + std::to_string(d.below(5)) + ".png";
        case 10: return "/";
        default: return " \t\n\r";
    }
}

std::vector<std::string> hostileList(Draws& d) {
    // Zero to four entries. Two lists drawn one after the other can differ in length, so paths
    // without links, and links without paths, both occur.
    std::vector<std::string> out(static_cast<std::size_t>(d.below(5)));
    for (auto& s : out) s = hostileText(d);
    return out;
}

std::optional<std::string> bannerText(Draws& d) {
    switch (d.below(8)) {
        case 0: return std::nullopt;
        case 1: return "84";
        case 2: return "-2147483648";
        // The smallest 32-bit int: it can be parsed, but negating it would overflow.
        case 3: return "99999999999999999999";
        // Twenty nines do not fit in 64 bits either, so this reaches the out-of-range path of an
        // integer parser.
        case 4: return " +12abc";
        // A leading blank, a sign and trailing letters: a parser that takes the longest valid
        // start reads 12, a strict one refuses.
        case 5: return "nan";
        case 6: return std::to_string(d.between(0, 400));
        default: return hostileText(d);
    }
}

std::vector<int> hostileNumbers(Draws& d) {
    std::vector<int> out(static_cast<std::size_t>(d.below(6)));
    for (int& v : out) {
        switch (d.below(5)) {
            case 0: v = INT_MIN; break;
            case 1: v = INT_MAX; break;
            case 2: v = -1; break;
            case 3: v = 0; break;
            default: v = d.between(1, 100); break;
        }
    }
    return out;
}

// Whole numbers, so the text written to the play is exactly the position the driver was given,
// with no rounding between run and replay.
struct Point {
    int x = 0, y = 0;
};

// One object is one run of one scene with one seed. It keeps a reference to the scene, which must
// outlive it, and opens the play file when it is built.
class MonkeyRun {
public:
    // The multiplication sets the starting states of neighbouring seeds far apart. The two header
    // lines start with # and so are comments to the play reader.
    MonkeyRun(const NamedScene& scene, std::uint64_t seed, const std::string& playPath)
        : scene_(scene), seed_(seed), draws_(seed * 0x100000001B3ull + 7), play_(playPath) {
        play_ << "# monkey: scene " << scene.name << ", seed " << seed << "\n"
              << "# kitchen --headless --scene " << scene.name << " --play " << playPath << "\n";
        play_.flush();
    }

    // Runs until the wall-clock budget is spent or maxEvents are made;
    // returns the events made.
    long run(double seconds, long maxEvents = LONG_MAX) {
        // The game's globals outlive a driver, so what an earlier run in this process left has to
        // go before the scene is made.
        resetGameGlobals();
        engine::DriverOptions options;
        // A scratch folder of its own: the run starts without saved data, and the folder can be
        // searched for leftovers afterwards.
        options.writableFolder = data_.path();
        options.firstScene = scene_.make;
        driver_ = std::make_unique<engine::HeadlessDriver>(options);
        EXPECT_TRUE(driver_->boot(std::make_unique<AppDelegate>()));
        // The budget is real time, so a faster machine makes more events. The seed still fixes
        // their order, and the longer run merely continues the shorter one.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        long events = 0;
        while (events < maxEvents && std::chrono::steady_clock::now() < end && !::testing::Test::HasFatalFailure()) {
            // Read before the action, so that check() can tell whether the clock went back during
            // it.
            const engine::Micros before = driver_->now();
            step();
            ++events;
            check(before);
            // Also ends on failures that are not fatal, so the saved play stops right after the
            // action that broke something.
            if (::testing::Test::HasFailure()) break;
        }
        // Lifts each finger still held at its last known place and records it, so the replay ends
        // without open touches too.
        for (const auto& [finger, at] : down_) {
            driver_->release(static_cast<float>(at.x), static_cast<float>(at.y), finger);
            line("release " + std::to_string(at.x) + " " + std::to_string(at.y) + finger_(finger));
        }
        // Time and scene lines are copied out here because the driver that holds them is destroyed
        // two lines below.
        simulated_ = driver_->seconds();
        sceneLines_ = driver_->events().lines("scene");
        // The game has to be gone before storeLoadsAgain() sets up a second engine on the same
        // folder.
        driver_.reset();
        storeLoadsAgain();
        return events;
    }
    double simulatedSeconds() const { return simulated_; }
    // The scene lines of the run (of its last stretch, for a long one).
    const std::vector<std::string>& sceneLines() const { return sceneLines_; }
    // Without the host's callbacks, which a play cannot make, the saved play
    // replays the run exactly.
    void leaveOutHostCallbacks() { hostCallbacks_ = false; }

private:
    std::string where() const {
        return std::string(scene_.name) + " seed " + std::to_string(seed_) + " (play so far: see the monkey folder)";
    }

    void line(const std::string& text) {
        play_ << text << "\n";
        // Flushed line by line, so the actions completed so far are in the file even if the
        // process dies.
        play_.flush();
    }
    // Finger 0 is left out of the line; finger 2 adds " finger 2".
    static std::string finger_(int f) { return f == 0 ? std::string() : " finger " + std::to_string(f); }

    // Mostly where something is drawn, so buttons and pieces get hit.
    Point target() {
        if (draws_.chance(70)) {
            std::vector<engine::Node*> nodes = driver_->allNodes();
            if (!nodes.empty()) {
                engine::Node* n = nodes[static_cast<std::size_t>(draws_.below(static_cast<int>(nodes.size())))];
                const engine::Vec2 p = engine::HeadlessDriver::worldPosition(n);
                const int x = static_cast<int>(p.x) + draws_.between(-20, 20);
                const int y = static_cast<int>(p.y) + draws_.between(-20, 20);
                // The window is 1024 by 768, and touches up to 99 outside it are kept. A node
                // parked far away, say at 10000, fails this test and the random point below is
                // used instead.
                if (x > -100 && x < 1124 && y > -100 && y < 868) return {x, y};
            }
        }
        // Braces evaluate from left to right, so x is always drawn before y. As arguments of an
        // ordinary function call the order would be up to the compiler, and a seed could then run
        // differently elsewhere.
        return {draws_.between(-10, 1034), draws_.between(-10, 778)};
    }

    void wait(int hundredths) {
        driver_->advance(hundredths / 100.0);
        // Built from whole hundredths with the zero padded by hand: 7 becomes "0.07" and 150
        // becomes "1.50".
        line("wait " + std::to_string(hundredths / 100) + "." + (hundredths % 100 < 10 ? "0" : "") +
             std::to_string(hundredths % 100));
    }

    void step() {
        // The 40 percent draw is made only while in the background. When it fails, an ordinary
        // action follows, so the game also gets touches and waits while it is in the background.
        if (background_ && draws_.chance(40)) {
            driver_->foreground();
            background_ = false;
            line("foreground");
            return;
        }
        // Out of 100 rolls: 28 taps, 12 drags, 12 finger actions, 4 back keys, 3 backgrounds, 7
        // host calls, 28 short waits and 6 long ones.
        const int roll = draws_.below(100);
        if (roll < 28) {
            const Point p = target();
            const int f = draws_.chance(85) ? 0 : draws_.between(1, 2);
            // A finger already held by fingers() cannot go down a second time, so the roll is
            // dropped. Its draws are spent and it still counts as an event.
            if (down_.count(f) != 0) return;
            driver_->tap(static_cast<float>(p.x), static_cast<float>(p.y), f);
            line("tap " + std::to_string(p.x) + " " + std::to_string(p.y) + finger_(f));
        } else if (roll < 40) {
            const Point a = target();
            const Point b = draws_.chance(50) ? target() : Point{draws_.between(0, 1024), draws_.between(0, 768)};
            const int hundredths = draws_.between(0, 120);
            const int f = draws_.chance(80) ? 0 : draws_.between(1, 2);
            if (down_.count(f) != 0) return;
            driver_->drag(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x),
                          static_cast<float>(b.y), hundredths / 100.0, f);
            // to_string writes six decimals, and the first four characters hold the hundredths:
            // 0.57 gives "0.570000", cut to "0.57". This works because the duration stays below 10
            // s.
            line("drag " + std::to_string(a.x) + " " + std::to_string(a.y) + " " + std::to_string(b.x) + " " +
                 std::to_string(b.y) + " " + std::to_string(hundredths / 100.0).substr(0, 4) + finger_(f));
        } else if (roll < 52) {
            fingers();
        } else if (roll < 56) {
            driver_->back();
            line("back");
        } else if (roll < 59) {
            if (!background_) {
                driver_->background();
                background_ = true;
                line("background");
            }
        } else if (roll < 66) {
            // With callbacks off the roll is spent but host() draws nothing, so the same seed
            // takes a different course from here on than with callbacks on.
            if (hostCallbacks_) host();
        } else if (roll < 94) {
            wait(draws_.between(1, 150));
        } else {
            wait(draws_.between(150, 600));
        }
    }

    // Several fingers: one goes down, one moves, one lifts or is cancelled.
    void fingers() {
        const int f = draws_.below(3);
        const auto it = down_.find(f);
        // The map decides what is possible: a finger that is not in it can only go down, one that
        // is in it moves, lifts or is cancelled in the ratio 6 to 3 to 1.
        if (it == down_.end()) {
            const Point p = target();
            driver_->press(static_cast<float>(p.x), static_cast<float>(p.y), f);
            down_[f] = p;
            line("press " + std::to_string(p.x) + " " + std::to_string(p.y) + finger_(f));
            return;
        }
        const int what = draws_.below(10);
        if (what < 6) {
            // A reference, so the new place is kept in the map, and the next move or the release
            // starts from it. Moves are not clamped and may lead out of the window.
            Point& p = it->second;
            p = {p.x + draws_.between(-80, 80), p.y + draws_.between(-80, 80)};
            driver_->move(static_cast<float>(p.x), static_cast<float>(p.y), f);
            line("move " + std::to_string(p.x) + " " + std::to_string(p.y) + finger_(f));
        } else if (what < 9) {
            // Copied first, because erase() destroys the entry that the iterator points to.
            const Point p = it->second;
            down_.erase(it);
            driver_->release(static_cast<float>(p.x), static_cast<float>(p.y), f);
            line("release " + std::to_string(p.x) + " " + std::to_string(p.y) + finger_(f));
        } else {
            const Point p = it->second;
            down_.erase(it);
            driver_->cancel(static_cast<float>(p.x), static_cast<float>(p.y), f);
            line("cancel " + std::to_string(p.x) + " " + std::to_string(p.y) + finger_(f));
        }
    }

    // The host's callbacks, now and then from a thread of their own (joined
    // at once, so the run stays the same for a seed).
    void host() {
        const int which = draws_.below(7);
        std::string note;
        std::function<void()> call;
        switch (which) {
            case 0: {
                auto paths = hostileList(draws_);
                auto links = hostileList(draws_);
                note = "getMoreAppImgPath " + std::to_string(paths.size()) + " paths";
                // The lists are captured by value, so the call owns its data and can run on
                // another thread after this block has ended.
                call = [paths, links] { HostCallbacks::getMoreAppImgPath(paths, links); };
                break;
            }
            case 1: {
                auto paths = hostileList(draws_);
                auto links = hostileList(draws_);
                note = "getMoreAppBtnImgPath " + std::to_string(paths.size()) + " paths";
                call = [paths, links] { HostCallbacks::getMoreAppBtnImgPath(paths, links); };
                break;
            }
            case 2: {
                auto values = hostileNumbers(draws_);
                note = "getMoreAppExtras " + std::to_string(values.size()) + " values";
                call = [values] { HostCallbacks::getMoreAppExtras(values); };
                break;
            }
            case 3: {
                auto text = bannerText(draws_);
                note = "ScaleMyView";
                call = [text] { HostCallbacks::ScaleMyView(text); };
                break;
            }
            case 4: {
                const bool closed = draws_.chance(50);
                note = std::string("FullAdClosedCallback ") + (closed ? "true" : "false");
                call = [closed] { HostCallbacks::FullAdClosedCallback(closed); };
                break;
            }
            case 5:
                note = "PauseView";
                call = [] { HostCallbacks::PauseView(); };
                break;
            default:
                note = "ResumeView";
                call = [] { HostCallbacks::ResumeView(); };
                break;
        }
        if (draws_.chance(50)) {
            std::thread hostThread(call);
            // Joined before anything else happens, so the callback is made off the main thread but
            // never at the same time as the next step.
            hostThread.join();
        } else {
            call();
        }
        line("# host " + note);
    }

    void check(engine::Micros before) {
        // A failed ASSERT leaves only this function. The loop in run() notices it through
        // HasFailure and stops there.
        ASSERT_NE(driver_->scene(), nullptr) << "no scene runs: " << where();
        ASSERT_GE(driver_->now(), before) << "the clock went back: " << where();
        const auto& events = driver_->events().events();
        // Starts at the first event not seen yet, so the cost of a check does not grow with the
        // length of the log. Equal times are allowed.
        for (std::size_t i = checked_; i < events.size(); ++i) {
            ASSERT_GE(events[i].time, lastEventTime_) << "the event log went back at \"" << events[i].line()
                                                      << "\": " << where();
            lastEventTime_ = events[i].time;
        }
        checked_ = events.size();
        // A long run must not keep every line (the driver's record is the test's, not the game's).
        if (checked_ > 20000) {
            // The index goes back to 0 with the cleared list, but lastEventTime_ stays, so the
            // order is still checked across the cut.
            driver_->events().clear();
            checked_ = 0;
        }
        ASSERT_LE(driver_->engine().service<engine::LogSink>().lines().size(), engine::LogSink::kKeptLines);
    }

    // The next launch reads what the game saved, with nothing left half written.
    void storeLoadsAgain() {
        engine::Engine next;
        next.service<engine::LogSink>().setEcho(false);
        // The files have to point at the run's folder before the store is asked for on the next
        // line, or it would be looked up elsewhere.
        engine::FileUtils::configure({{data_.path()}, data_.path()});
        engine::UserDefault::getInstance();
        EXPECT_FALSE(next.service<engine::LogSink>().contains("corrupt")) << where();
        for (const auto& entry : fs::directory_iterator(data_.path())) {
            const std::string name = entry.path().filename().string();
            // A file with such a name would mean that a save was not finished, or that a store was
            // set aside as unreadable.
            EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name << " left behind: " << where();
            EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name << ": " << where();
        }
    }

    const NamedScene& scene_;
    std::uint64_t seed_;
    Draws draws_;
    std::ofstream play_;
    test::ScratchDir data_{"kitchen-monkey"};
    std::unique_ptr<engine::HeadlessDriver> driver_;
    // The fingers held down, each with its last position. A finger is here from its press until
    // its release or cancel; taps and drags do not enter it.
    std::map<int, Point> down_;
    bool background_ = false;
    std::size_t checked_ = 0;
    engine::Micros lastEventTime_ = 0;
    double simulated_ = 0;
    std::vector<std::string> sceneLines_;
    bool hostCallbacks_ = true;
};

// The parameter is an index into gameScenes().
class Monkey : public ::testing::TestWithParam<std::size_t> {};

TEST_P(Monkey, EveryActionLeavesTheGameRunning) {
    const NamedScene& scene = gameScenes()[GetParam()];
    const double budget = envNumber("KITCHEN_MONKEY_SECONDS", 1.5);
    const auto firstSeed = static_cast<std::uint64_t>(envNumber("KITCHEN_MONKEY_SEED", 1));
    // At least one seed is run, even if the setting is 0 or negative. From seed 5 with 3 seeds,
    // the runs are 5, 6 and 7.
    const auto seeds = static_cast<std::uint64_t>(std::max(1.0, envNumber("KITCHEN_MONKEY_SEEDS", 1)));
    const char* dirSetting = std::getenv("KITCHEN_MONKEY_DIR");
    const fs::path dir = dirSetting != nullptr && *dirSetting != '\0' ? fs::path(dirSetting)
                                                                     : fs::path(KITCHEN_MONKEY_DEFAULT_DIR);
    fs::create_directories(dir);
    for (std::uint64_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        const std::string play = (dir / (std::string(scene.name) + "-" + std::to_string(seed) + ".play")).string();
        MonkeyRun run(scene, seed, play);
        // The budget covers all seeds of a scene together: 1.5 s over 3 seeds gives each 0.5 s.
        const long events = run.run(budget / static_cast<double>(seeds));
        // A clean run's play is not kept (unless asked): only failing seeds stay to be looked at.
        const bool keep = HasFailure() || envNumber("KITCHEN_MONKEY_KEEP", 0) != 0;
        std::printf("monkey %s seed %llu: %ld events, %.2f simulated s%s%s\n", scene.name,
                    static_cast<unsigned long long>(seed), events, run.simulatedSeconds(),
                    keep ? ", play " : "", keep ? play.c_str() : "");
        // Pushed out at once, so this line is not lost in a buffer if a later run kills the
        // process.
        std::fflush(stdout);
        // Returns before the removal below, so the failing play stays on disk and no further seeds
        // cover up the result.
        if (HasFailure()) return;
        if (!keep) fs::remove(play);
    }
}

// What the monkey saves is a play that does what the monkey did.
TEST(MonkeyPlay, ASavedRunReplaysTheSameScenes) {
    test::ScratchDir dir("kitchen-monkey-play");
    const std::string path = dir.file("run.play");
    const NamedScene* hub = nullptr;
    for (const NamedScene& s : gameScenes())
        if (std::string(s.name) == "MainKitchen") hub = &s;
    ASSERT_NE(hub, nullptr);
    MonkeyRun run(*hub, 3, path);
    // Has to come before run(), since a host call would act on the game but appear in the play
    // just as a comment.
    run.leaveOutHostCallbacks();
    // The event count is meant to end this run; the 60 s are only an upper limit. A run ended by
    // the clock would vary in length from one machine to the next.
    run.run(60, 300);
    ASSERT_FALSE(HasFailure());

    engine::PlayScript script;
    ASSERT_TRUE(script.load(path)) << script.error();
    // The replay needs the same start as the run: fresh globals, an empty folder and the same
    // first scene.
    resetGameGlobals();
    test::ScratchDir data("kitchen-monkey-replay");
    engine::DriverOptions options;
    options.writableFolder = data.path();
    options.firstScene = hub->make;
    engine::HeadlessDriver driver(options);
    ASSERT_TRUE(driver.boot(std::make_unique<AppDelegate>()));
    for (const engine::PlayCommand& c : script.commands()) {
        std::string error;
        ASSERT_TRUE(engine::runPlayCommand(driver, c, error)) << error;
    }
    // Guards the comparison below, which would say little if both runs had stayed in their first
    // scene.
    EXPECT_GT(run.sceneLines().size(), 2u) << ::testing::PrintToString(run.sceneLines());  // the run went somewhere
    // The lines carry their times, so the replay must change scenes at the same moments and not
    // merely in the same order.
    EXPECT_EQ(driver.events().lines("scene"), run.sceneLines());
}

std::vector<std::size_t> everyScene() {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < gameScenes().size(); ++i) out.push_back(i);
    return out;
}

// GoogleTest builds the test's name from this text, so scene names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryScene, Monkey, ::testing::ValuesIn(everyScene()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return std::string(gameScenes()[info.param].name);
                         });

}  // namespace
