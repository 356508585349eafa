/*
 * Checks scripted play at three depths. Script text is first parsed into commands and compared
 * field by field, then commands are run through a HeadlessDriver, and finally whole runs are
 * judged by exit status and printed output. Whole runs happen either in a child process started
 * from the real binary or in this process through HeadlessRunner with a tiny game. The
 * KitchenBinary fixture serves both kinds, giving each test its own scratch directory for scripts,
 * data and screenshots. Output lines begin with the play time in seconds, so expected text pins
 * timing as well as order.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/driver/HeadlessDriver.h"
#include "engine/driver/HeadlessRunner.h"
#include "engine/driver/PlayScript.h"
#include "engine/driver/RunOptions.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/scene/EventListener.h"

using namespace engine;

TEST(PlayScript, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
    PlayScript s;
    // The text mixes in the awkward forms: a trailing comment, a Windows line ending after "press
    // 1 2", leading spaces before "back" and a space inside a file name. None of them may leak
    // into the arguments, while the space in "My Title.png" has to survive.
    ASSERT_TRUE(s.parse("# demo\n"
                        "wait 1.5\n"
                        "\n"
                        "tap 512 121   # the play button\n"
                        "press 1 2\r\n"
                        "move -3 4.25\n"
                        "release 5 6\n"
                        "drag 1 2 3 4 0.5\n"
                        "  back\n"
                        "shot My Title.png\n"
                        "random 4 0 4294967295\n"))
        << s.error();
    const auto& c = s.commands();
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(c[0].kind, PlayCommand::Kind::Wait);
    EXPECT_EQ(c[0].args, std::vector<double>{1.5});
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].kind, PlayCommand::Kind::Tap);
    EXPECT_EQ(c[1].args, (std::vector<double>{512, 121}));
    EXPECT_EQ(c[1].line, 4);
    EXPECT_EQ(c[3].args, (std::vector<double>{-3, 4.25}));
    EXPECT_EQ(c[5].kind, PlayCommand::Kind::Drag);
    EXPECT_EQ(c[5].args, (std::vector<double>{1, 2, 3, 4, 0.5}));
    EXPECT_EQ(c[6].kind, PlayCommand::Kind::Back);
    EXPECT_EQ(c[7].kind, PlayCommand::Kind::Shot);
    EXPECT_EQ(c[7].name, "My Title.png");
    EXPECT_EQ(c[8].kind, PlayCommand::Kind::Random);
    // 4294967295 is the largest unsigned 32-bit value. A double holds it exactly, so keeping the
    // arguments as doubles loses nothing.
    EXPECT_EQ(c[8].args, (std::vector<double>{4, 0, 4294967295.0}));
}

// The numbers are queued in the driver's generator, so later calls to next() return 7 and then 3,
// exactly as written in the script. A play uses this to fix what would otherwise vary from run to
// run.
TEST(PlayScript, RandomDrawsComeOutFirstAndInOrder) {
    PlayScript s;
    ASSERT_TRUE(s.parse("random 7 3\n")) << s.error();
    HeadlessDriver driver;
    std::string error;
    ASSERT_TRUE(runPlayCommand(driver, s.commands()[0], error)) << error;
    EXPECT_EQ(driver.random().next(), 7u);
    EXPECT_EQ(driver.random().next(), 3u);
}

TEST(PlayScript, AMalformedLineIsRejectedNamingItsLine) {
    // Each row pairs a script with the start of its expected message. Several rows sit just past a
    // limit: 4294967296 is one more than the largest accepted whole number, 3600.001 barely
    // exceeds an hour, and -100001 is one step beyond the coordinate bound. "tap 1e999 2" fails as
    // a number because it overflows a double, whereas 1e300 is a valid double and fails on the
    // coordinate bound instead.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\njump 3 4\n", "line 2: unknown command 'jump'"},
        {"tap 512\n", "line 1: expected tap X Y"},
        {"tap 1 2 3\n", "line 1: expected tap X Y"},
        {"wait\n", "line 1: expected wait SECONDS"},
        {"\n\nwait soon\n", "line 3: not a number 'soon'"},
        {"wait -1\n", "line 1: negative time"},
        {"drag 1 2 3 4\n", "line 1: expected drag X1 Y1 X2 Y2 SECONDS"},
        {"back now\n", "line 1: not a number 'now'"},
        {"shot\n", "line 1: expected shot NAME.png"},
        {"tap 1e999 2\n", "line 1: not a number '1e999'"},
        {"Tap 1 2\n", "line 1: unknown command 'Tap'"},
        {"random\n", "line 1: expected random N"},
        {"random 1.5\n", "line 1: not a whole number"},
        {"random -1\n", "line 1: not a whole number"},
        {"random 4294967296\n", "line 1: not a whole number"},
        // Times that would overflow the clock or hang the run.
        {"wait 9223372036854\n", "line 1: time over the 3600 s one command may take"},
        {"drag 1 2 3 4 1e12\n", "line 1: time over the 3600 s"},
        {"wait 3600.001\n", "line 1: time over the 3600 s"},
        {"tap 1e300 2\n", "line 1: coordinate beyond 100000"},
        {"drag 1 2 3 -100001 1\n", "line 1: coordinate beyond 100000"},
        // Fingers.
        {"tap 1 2 finger 10\n", "line 1: expected a finger from 0 to 9"},
        {"tap 1 2 finger 1.5\n", "line 1: expected a finger from 0 to 9"},
        {"press 1 2 finger\n", "line 1: expected a finger from 0 to 9"},
        {"press 1 2 finger 1 3\n", "line 1: not a number '3'"},
        {"press 1 finger 1\n", "line 1: expected press X Y [finger N]"},
        {"press 1 2 finger 1 finger 2\n", "line 1: not a number 'finger'"},
        {"wait 1 finger 2\n", "line 1: not a number 'finger'"},
        {"background now\n", "line 1: not a number 'now'"},
    };
    for (const auto& c : cases) {
        PlayScript s;
        EXPECT_FALSE(s.parse(c.text)) << c.text;
        // A result of 0 from rfind with position 0 means the message begins with the expected
        // text. Rows may therefore leave out the tail of a long message.
        EXPECT_EQ(s.error().rfind(c.error, 0), 0u) << "got: " << s.error();
        // A failed parse leaves no commands behind, even when earlier lines were good, as with
        // "wait 1" ahead of "jump 3 4". A caller cannot run half a script by accident.
        EXPECT_TRUE(s.commands().empty());
    }
}

// The "finger N" suffix goes into its own field and not into args, so a press keeps two arguments
// and a drag five, with or without it. Without the suffix the finger is 0.
TEST(PlayScript, FingersCancelsAndTheBackgroundAreCommandsToo) {
    PlayScript s;
    ASSERT_TRUE(s.parse("press 1 2 finger 3\n"
                        "move 4 5 finger 3\n"
                        "tap 6 7\n"
                        "cancel 8 9 finger 3\n"
                        "drag 1 2 3 4 0.5 finger 9\n"
                        "background\n"
                        "foreground\n"))
        << s.error();
    const auto& c = s.commands();
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0].finger, 3);
    EXPECT_EQ(c[0].args, (std::vector<double>{1, 2}));
    EXPECT_EQ(c[2].finger, 0);
    EXPECT_EQ(c[3].kind, PlayCommand::Kind::Cancel);
    EXPECT_EQ(c[4].finger, 9);
    EXPECT_EQ(c[4].args, (std::vector<double>{1, 2, 3, 4, 0.5}));
    EXPECT_EQ(c[5].kind, PlayCommand::Kind::Background);
    EXPECT_EQ(c[6].kind, PlayCommand::Kind::Foreground);
}

TEST(PlayScript, APlayMayLastADayButNoLonger) {
    std::string day;
    for (int i = 0; i < 24; ++i) day += "wait 3600\n";
    PlayScript s;
    EXPECT_TRUE(s.parse(day)) << s.error();
    EXPECT_FALSE(s.parse(day + "drag 1 2 3 4 0.01\n"));
    EXPECT_EQ(s.error().rfind("line 25: the play's times add up to over 86400 s", 0), 0u) << s.error();
}

// Each finger is its own touch, and the background reaches the application.
TEST(PlayScript, FingerCommandsReachTheDispatcherWithTheirIds) {
    // Writes down each touch event with its finger id, in order of arrival. The list is shared
    // with Sleeper below, so touches and application calls end up in one sequence.
    struct Fingers : Layer {
        static Fingers* create() { return createAutoreleased<Fingers>(); }
        std::vector<std::string> seen;
        bool init() override {
            if (!Layer::init()) return false;
            auto* touch = EventListenerTouchOneByOne::create();
            touch->onTouchBegan = [this](Touch* t, Event*) {
                seen.push_back("began " + std::to_string(t->getID()));
                // Returning true claims the touch, which is what lets this listener hear its later
                // end or cancellation.
                return true;
            };
            touch->onTouchEnded = [this](Touch* t, Event*) { seen.push_back("ended " + std::to_string(t->getID())); };
            touch->onTouchCancelled = [this](Touch* t, Event*) {
                seen.push_back("cancelled " + std::to_string(t->getID()));
            };
            Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);
            return true;
        }
    };
    // Writes the background and foreground calls into the layer's list. The handlers use the
    // pointer without a check, so it must be set before any command runs.
    struct Sleeper : Application {
        std::vector<std::string>* calls = nullptr;
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override { calls->push_back("background"); }
        void applicationWillEnterForeground() override { calls->push_back("foreground"); }
    };
    HeadlessDriver driver;
    auto* layer = driver.runLayer<Fingers>();
    // The application is never handed to the driver. Constructing it is enough for the background
    // and foreground commands to find it.
    Sleeper app;
    app.calls = &layer->seen;
    PlayScript s;
    // Finger 2 goes down before the background command and is still down after the foreground one.
    // The expected list has no event for it in between, so going to the background does not itself
    // end a touch; the explicit cancel does.
    ASSERT_TRUE(s.parse("press 10 10 finger 1\npress 20 20 finger 2\nrelease 10 10 finger 1\n"
                        "background\nforeground\ncancel 20 20 finger 2\n"))
        << s.error();
    for (const PlayCommand& c : s.commands()) {
        std::string error;
        ASSERT_TRUE(runPlayCommand(driver, c, error)) << error;
    }
    EXPECT_EQ(layer->seen, (std::vector<std::string>{"began 1", "began 2", "ended 1", "background", "foreground",
                                                     "cancelled 2"}));
}

TEST(RunOptions, ParsesTheCommandLine) {
    // The array holds 12 entries, matching the count passed below, and has no null terminator.
    // Options come in mixed order, and --headless takes no value, so the parser must not swallow
    // the argument after it.
    const char* argv[] = {"kitchen", "--play", "demo.play", "--data", "d", "--assets", "a", "--headless",
                          "--frames-per-second", "60", "--scene", "PastaView"};
    RunOptions o;
    std::string error;
    ASSERT_TRUE(parseRunOptions(12, argv, o, error)) << error;
    EXPECT_EQ(o.playFile, "demo.play");
    EXPECT_EQ(o.startScene, "PastaView");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.assetsDir, "a");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.framesPerSecond, 60);

    // A null second entry stands for an option that is last on the line with its value absent; the
    // loop then passes a count of 2 instead of 3.
    const char* bad[][2] = {{"--play", nullptr}, {"--frames-per-second", "0"}, {"--frames-per-second", "x"},
                            {"--window-size", "3"}, {"--scene", nullptr}};
    for (const auto& b : bad) {
        const char* args[] = {"kitchen", b[0], b[1]};
        EXPECT_FALSE(parseRunOptions(b[1] ? 3 : 2, args, o, error)) << b[0];
        EXPECT_FALSE(error.empty());
    }
}

namespace {

// The status stays -1 when the process could not be started or did not exit normally, so it cannot
// be mistaken for a real exit code, which lies between 0 and 255.
struct ProcessResult {
    int status = -1;
    std::string out;
};

// Wraps text in single quotes so that the shell takes it literally. A quote inside closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string shellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs the real binary, reading its standard output (or only its standard error).
ProcessResult runKitchen(const std::string& args, bool errorsOnly = false) {
    ProcessResult r;
    // The order of the redirections matters. "2>&1 >/dev/null" first points standard error at the
    // pipe and then discards standard output; the other way round both would be discarded. The
    // args text goes to the shell as it is, so callers must quote paths themselves.
    const std::string cmd = shellQuote(KITCHEN_BINARY) + " " + args + (errorsOnly ? " 2>&1 >/dev/null" : " 2>/dev/null");
    FILE* p = ::popen(cmd.c_str(), "r");
    if (p == nullptr) return r;
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    // pclose returns a wait status rather than the exit code, so the code has to be extracted, and
    // only after a normal exit.
    const int raw = ::pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

// Gives each test a new temporary directory and removes it with its contents afterwards, so saved
// data and screenshots cannot carry over between tests.
struct KitchenBinary : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kitchen-play-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer, and tmpl holds the
        // real name only after the call.
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Writes the text to test.play and returns its path. A second call in the same test overwrites
    // the first script, so each one must be used before the next is written.
    std::string script(const std::string& text) {
        const auto path = dir / "test.play";
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before another process opens it.
        std::ofstream(path) << text;
        return path.string();
    }
};

}  // namespace

TEST_F(KitchenBinary, PlaysAScriptPrintingTheEventLinesAndExitsZero) {
    // An absolute path is used as the shot's name, so the image lands in the scratch directory
    // whatever the working directory is.
    const std::string shot = (dir / "first.png").string();
    ProcessResult r = runKitchen("--headless --data " + shellQuote((dir / "data").string()) + " --play " +
                       shellQuote(script("wait 0.25\ntap 512 384\nshot " + shot + "\nwait 0.1\n")));
    EXPECT_EQ(r.status, 0) << r.out;
    // Whatever game is linked, its first scene starts at once.
    const auto first = r.out.find("0.000 scene none -> ");
    // The text must start a line: either at the very beginning or right after a newline. Otherwise
    // a later stamp such as "10.000" could match by its tail.
    EXPECT_TRUE(first != std::string::npos && (first == 0 || r.out[first - 1] == '\n')) << r.out;
    // The shot is stamped 0.250, the length of the wait alone, so the tap between them takes no
    // play time.
    EXPECT_NE(r.out.find("0.250 shot " + shot + "\n"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

// The named scene must be the first one entered, with the usual opening scene absent from the
// output. An unknown name ends with status 2 and lists the valid names on standard error, while
// --help prints its list on standard output and exits with 0.
TEST_F(KitchenBinary, SceneOptionStartsAtTheNamedSceneAndRefusesUnknownNames) {
    ProcessResult r = runKitchen("--headless --scene LevelSelectionView --play " + shellQuote(script("wait 0.1\n")));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("0.000 scene none -> LevelSelectionView\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("SplashScreen"), std::string::npos) << r.out;

    ProcessResult bad = runKitchen("--headless --scene Nope", true);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("no scene named 'Nope'"), std::string::npos) << bad.out;
    EXPECT_NE(bad.out.find(" LevelSelectionView"), std::string::npos) << "the names are listed: " << bad.out;

    ProcessResult help = runKitchen("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--scene NAME"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find(" MainKitchen"), std::string::npos) << help.out;
}

TEST_F(KitchenBinary, AMalformedScriptExitsNonZeroNamingTheLine) {
    const std::string path = script("wait 1\nwait 2\nfly 3\n");
    // Only standard error is captured here, so these checks also prove that the messages go there
    // and not among the event lines.
    ProcessResult r = runKitchen("--headless --play " + shellQuote(path), true);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find("line 3: unknown command 'fly'"), std::string::npos) << r.out;

    r = runKitchen("--headless --play " + shellQuote((dir / "absent.play").string()), true);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find("absent.play"), std::string::npos) << r.out;

    // A time past the clock is refused before anything runs, with exit code 2.
    r = runKitchen("--headless --play " + shellQuote(script("wait 1\nwait 9223372036854\n")), true);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("line 2: time over the 3600 s"), std::string::npos) << r.out;

    r = runKitchen("--headless --bogus", true);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find("unknown argument '--bogus'"), std::string::npos) << r.out;
}

#include "engine/audio/AudioEngine.h"
#include "engine/platform/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/storage/UserDefault.h"

namespace {

// The second scene of the little game. It turns input into effects that show in the printed
// output: a touch below y = 100 plays a sound, and releasing a key stores a flag.
struct TitleLayer : Layer {
    static TitleLayer* create() { return createAutoreleased<TitleLayer>(); }
    bool init() override {
        if (!Layer::init()) return false;
        auto* touch = EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [](Touch* t, Event*) {
            if (t->getLocation().y < 100) AudioEngine::getInstance()->playEffect("Click.mp3");
            return true;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [](KeyCode, Event*) { UserDefault::getInstance()->setBoolForKey("Left", true); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
        return true;
    }
};

// The first scene, which swaps itself for the title after half a second. It registers no
// listeners, so a tap made before the swap would print nothing.
struct SplashLayer : Layer {
    static SplashLayer* create() { return createAutoreleased<SplashLayer>(); }
    bool init() override {
        if (!Layer::init()) return false;
        scheduleOnce(&SplashLayer::done, 0.5f);
        return true;
    }
    // The unused float matches the signature that scheduleOnce expects of its callback.
    void done(float) {
        Scene* s = Scene::create();
        s->addChild(TitleLayer::create());
        Director::getInstance()->replaceScene(s);
    }
};

// The smallest game that shows a scene change, a sound and a stored value. Both layers sit in
// plain Scene objects, yet the output names the layers, so the printed scene name comes from the
// child.
struct LittleGame : Application {
    bool applicationDidFinishLaunching() override {
        Scene* s = Scene::create();
        s->addChild(SplashLayer::create());
        Director::getInstance()->runWithScene(s);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

}  // namespace

TEST_F(KitchenBinary, TheHeadlessRunnerPrintsEachEventAsItHappens) {
    RunOptions o;
    // The opening wait outlasts the 0.5 s splash, so both taps reach the title. The tap at y = 10
    // clicks and the one at y = 700 stays silent. The back key comes 0.25 s later, at 1.250, and
    // its release writes the flag.
    o.playFile = script("wait 1\ntap 10 10   # low: clicks\ntap 10 700\nwait 0.25\nback\n");
    o.dataDir = (dir / "data").string();
    std::ostringstream out, err;
    HeadlessRunner runner(out, err);
    // The game is passed as a factory, so the runner creates it during run() and receives
    // ownership through the unique_ptr.
    EXPECT_EQ(runner.run(o, [] { return std::make_unique<LittleGame>(); }), 0) << err.str();
    // The whole output is compared, so an extra, absent or reordered line fails the test. The
    // splash timer is set to 0.5 s but its change is stamped 0.510, and this text pins that stamp
    // too.
    EXPECT_EQ(out.str(),
              "0.000 scene none -> SplashLayer\n"
              "0.510 scene SplashLayer -> TitleLayer\n"
              "1.000 sound play \"Click.mp3\" id=1\n"
              "1.250 kv set Left 1\n");
    EXPECT_EQ(err.str(), "");
}

// With no play file the run must still end by itself, with status 0, and last long enough to pass
// the scene change at 0.510.
TEST_F(KitchenBinary, TheHeadlessRunnerRunsAFewSecondsWithoutAScript) {
    RunOptions o;
    std::ostringstream out, err;
    HeadlessRunner runner(out, err);
    EXPECT_EQ(runner.run(o, [] { return std::make_unique<LittleGame>(); }), 0);
    EXPECT_EQ(out.str(), "0.000 scene none -> SplashLayer\n0.510 scene SplashLayer -> TitleLayer\n");
}

// A refused launch gives status 1, unlike the 2 that the binary returns for a bad scene name or
// script. Nothing goes to the event output, since no scene was ever entered.
TEST_F(KitchenBinary, AGameThatDoesNotLaunchEndsTheRunWithAnError) {
    struct NoLaunch : LittleGame {
        bool applicationDidFinishLaunching() override { return false; }
    };
    RunOptions o;
    std::ostringstream out, err;
    HeadlessRunner runner(out, err);
    EXPECT_EQ(runner.run(o, [] { return std::make_unique<NoLaunch>(); }), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("did not launch"), std::string::npos);
}
