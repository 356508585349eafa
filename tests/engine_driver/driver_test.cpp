/*
 * Tests HeadlessDriver, which runs the engine on simulated time with no window. Small layers
 * record what reaches them or do one observable thing per timer run, and the tests compare this
 * with the driver's clock, its event log and its node lookups. Most tests follow one path: make a
 * driver, run a scene or layer, send input or advance time, then read the result. The engine's
 * singletons are shared by the whole process, so the tests rely on each new driver to start them
 * afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventListener.h"
#include "engine/sprite/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// One touch event as heard: the simulated time in micros and the same point in three systems, the
// view with y down, the GL design space with y up, and the layer's own space.
struct Heard {
    std::string phase;
    Micros time;
    Vec2 view;
    Vec2 gl;
    Vec2 inLayer;
};

// Records every touch and key its own listeners hear, like the game's scenes.
struct RecordingLayer : Layer {
    static RecordingLayer* create() { return createAutoreleased<RecordingLayer>(); }
    std::vector<Heard> heard;
    std::vector<int> keys;

    bool init() override {
        if (!Layer::init()) return false;
        auto* touch = EventListenerTouchOneByOne::create();
        // The comma runs record, which returns nothing, and then makes the callback return true.
        touch->onTouchBegan = [this](Touch* t, Event*) { return record("began", t), true; };
        touch->onTouchMoved = [this](Touch* t, Event*) { record("moved", t); };
        touch->onTouchEnded = [this](Touch* t, Event*) { record("ended", t); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);
        auto* keyboard = EventListenerKeyboard::create();
        // Stored as plain numbers, so a test can compare them with the key code's numeric value.
        keyboard->onKeyReleased = [this](KeyCode k, Event*) { keys.push_back(static_cast<int>(k)); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keyboard, this);
        return true;
    }
    void record(const char* phase, Touch* t) {
        // The clock and the conversions are read while the event is being handled, so a later move
        // of the layer or scene does not change what was recorded.
        heard.push_back({phase, Clock::get().now(), t->getLocationInView(), t->getLocation(),
                         convertToNodeSpace(t->getLocation())});
    }
};

struct OtherLayer : Layer {
    static OtherLayer* create() { return createAutoreleased<OtherLayer>(); }
};

// Writes a file into the writable folder when its timer fires, as the
// engine's saves do.
struct WritingLayer : Layer {
    static WritingLayer* create() { return createAutoreleased<WritingLayer>(); }
    // Must end in a slash, since the file name is appended directly. writableFolder() gives it in
    // that form.
    std::string folder;
    void write(float) { ASSERT_TRUE(FileUtils::writeFileAtomically(folder + "Burger.png", "photo", 5)); }
};

// Conversions go through floats, so points are compared to within a thousandth. `what` names the
// failing check, because the line reported is the one in here.
void expectNear(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

}  // namespace

TEST(HeadlessDriver, TapReachesTheDispatcherAsAViewLocationThroughASquashedScene) {
    HeadlessDriver driver;
    Scene* scene = Scene::create();
    auto* layer = RecordingLayer::create();
    scene->addChild(layer);
    // The banner squash: the scene keeps its top edge and shrinks to 0.85 high.
    scene->setAnchorPoint(Vec2(0.5f, 1.0f));
    // With the anchor at the top edge, y = 768 stays put and other points move towards it. A touch
    // must undo this to find its place in the layer.
    scene->setScaleY(0.85f);
    driver.runScene(scene);

    driver.tap(512, 121);
    ASSERT_EQ(layer->heard.size(), 2u);
    for (const Heard& h : layer->heard) {
        expectNear(h.view, Vec2(512, 768 - 121), "view location is y down");
        expectNear(h.gl, Vec2(512, 121), "GL location is the design point");
        // The touch is 768 - 121 = 647 below the top on the screen, which is 647 / 0.85 = 761.18
        // in the layer, so y is about 6.82 there. Ignoring the squash would leave 121.
        expectNear(h.inLayer, Vec2(512, 768 - (768 - 121) / 0.85f), "the scene's squash is undone");
        EXPECT_EQ(h.time, 0);
    }
    EXPECT_EQ(layer->heard[0].phase, "began");
    EXPECT_EQ(layer->heard[1].phase, "ended");
    EXPECT_EQ(driver.now(), 0) << "a tap takes no time";
}

TEST(HeadlessDriver, DragMovesAlongTheLineOnceAFrameAndTakesItsTime) {
    HeadlessDriver driver;
    auto* layer = driver.runLayer<RecordingLayer>();
    driver.advance(0.1);
    driver.drag(100, 100, 200, 300, 0.5);

    EXPECT_EQ(driver.now(), 600'000);
    const auto& h = layer->heard;
    // Half a second at 10 ms a frame gives 50 moves. The press is at index 0, so index n is the
    // nth move, and the release is at index 51.
    ASSERT_EQ(h.size(), 52u);  // began, 50 moves, ended
    EXPECT_EQ(h.front().phase, "began");
    EXPECT_EQ(h.front().time, 100'000);
    expectNear(h.front().gl, Vec2(100, 100), "press point");
    EXPECT_EQ(h[25].phase, "moved");
    // The 25th move comes 25 frames after the press: 100 + 250 = 350 ms, which is half the time
    // and half the way.
    EXPECT_EQ(h[25].time, 350'000);
    expectNear(h[25].gl, Vec2(150, 200), "halfway at half the time");
    EXPECT_EQ(h[50].time, 600'000);
    expectNear(h[50].gl, Vec2(200, 300), "last move reaches the end");
    EXPECT_EQ(h.back().phase, "ended");
    // The release shares its time with the last move, as it takes no frame of its own.
    EXPECT_EQ(h.back().time, 600'000);
    expectNear(h.back().gl, Vec2(200, 300), "release point");
}

TEST(HeadlessDriver, DragOfNoTimeStillMovesBeforeReleasing) {
    HeadlessDriver driver;
    auto* layer = driver.runLayer<RecordingLayer>();
    driver.drag(10, 20, 30, 40, 0);
    // Even with no frames to spread over, one move to the end point comes between press and
    // release, so a listener that acts on moves still hears where the finger went.
    ASSERT_EQ(layer->heard.size(), 3u);
    EXPECT_EQ(layer->heard[1].phase, "moved");
    expectNear(layer->heard[1].gl, Vec2(30, 40), "move");
    EXPECT_EQ(driver.now(), 0);
}

TEST(HeadlessDriver, SeveralFingersAtOnce) {
    HeadlessDriver driver;
    auto* layer = driver.runLayer<RecordingLayer>();
    driver.press(10, 10, 0);
    driver.press(20, 20, 1);
    // The second finger lifts first, so each release has to be matched by its id and not by the
    // order of the presses.
    driver.release(20, 20, 1);
    driver.release(10, 10, 0);
    ASSERT_EQ(layer->heard.size(), 4u);
    // A finger that was not released properly would stay counted here.
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->activeTouchCount(), 0u);
}

TEST(HeadlessDriver, BackSendsKeyCodeSixReleased) {
    HeadlessDriver driver;
    auto* layer = driver.runLayer<RecordingLayer>();
    driver.back();
    // Compares the whole list, so a second release or a different key would fail too.
    EXPECT_EQ(layer->keys, std::vector<int>{6});
}

TEST(HeadlessDriver, AdvanceRunsWholeFramesUntilTheClockReachesTheTarget) {
    struct Case {
        Micros frame;
        double seconds;
        Micros reached;
        std::uint64_t frames;
    };
    // Time moves in whole frames and the target is rounded up: 0.015 s takes two frames of 10 ms
    // and ends at 0.020. At 16,667 micros, 29 frames reach 483,343, short of half a second, so a
    // 30th takes the clock to 500,010. Zero seconds runs no frame.
    const Case cases[] = {
        {10'000, 1.5, 1'500'000, 150},
        {10'000, 0.015, 20'000, 2},
        {10'000, 0, 0, 0},
        {16'667, 0.5, 500'010, 30},
    };
    for (const Case& c : cases) {
        DriverOptions o;
        o.frameLength = c.frame;
        HeadlessDriver driver(o);
        driver.runLayer<OtherLayer>();
        // Taken after the layer is running, so the difference counts just the frames that advance
        // ran.
        const auto before = Director::getInstance()->getTotalFrames();
        driver.advance(c.seconds);
        EXPECT_EQ(driver.now(), c.reached) << c.frame << " " << c.seconds;
        EXPECT_EQ(Director::getInstance()->getTotalFrames() - before, c.frames) << c.frame << " " << c.seconds;
    }
}

TEST(HeadlessDriver, TypedLayerAccessAndNodeFinding) {
    HeadlessDriver driver;
    driver.writePng("Burger.png", 8, 4, {255, 0, 0, 255});
    // This name ends in "Burger.png" on purpose of the lookup below: a search by suffix would find
    // both sprites.
    driver.writePng("MiniBurger.png", 2, 2, {0, 255, 0, 255});
    Scene* scene = Scene::create();
    auto* other = OtherLayer::create();
    auto* layer = RecordingLayer::create();
    scene->addChild(other);
    scene->addChild(layer);
    Sprite* burger = Sprite::create("Burger.png");
    Sprite* mini = Sprite::create("MiniBurger.png");
    // No such file was written, yet create still gives a sprite that can be used and found by its
    // name.
    Sprite* missing = Sprite::create("Not There.png");
    // Parent and child share a tag, which lets the search below show that it goes into children
    // and lists the parent first.
    burger->setTag(7);
    mini->setTag(7);
    layer->addChild(burger);
    burger->addChild(mini);
    layer->addChild(missing);
    driver.runScene(scene);

    EXPECT_EQ(driver.layer<RecordingLayer>(), layer);
    EXPECT_EQ(driver.layer<OtherLayer>(), other);
    // Both children are Layers, so the order in which they were added decides the answer.
    EXPECT_EQ(driver.layer<Layer>(), other) << "the first child of the type";
    EXPECT_EQ(driver.layer<WritingLayer>(), nullptr);
    // The scene is named after its first layer, here the plain one and not the one that listens.
    EXPECT_EQ(driver.sceneName(), "OtherLayer");

    EXPECT_EQ(driver.findByImage("Burger.png"), burger) << "a name matches whole file names only";
    EXPECT_EQ(driver.findAllByImage("Burger.png").size(), 1u);
    EXPECT_EQ(driver.findByImage("MiniBurger.png"), mini);
    EXPECT_EQ(driver.findByImage("Not There.png"), missing) << "placeholders keep the name";
    EXPECT_EQ(driver.findByImage("urger.png"), nullptr);
    EXPECT_EQ(driver.findAllByTag(7), (std::vector<Node*>{burger, mini}));
    EXPECT_EQ(driver.findByTag(99), nullptr);
    // Counts the placeholder along with the two sprites that have pictures.
    EXPECT_EQ(driver.findAll<Sprite>().size(), 3u);
    EXPECT_EQ(driver.find<RecordingLayer>(), layer);

    burger->setPosition(100, 50);
    layer->setPosition(10, 20);
    // The layer's offset is added to the sprite's: 10 + 100 and 20 + 50.
    expectNear(HeadlessDriver::worldPosition(burger), Vec2(110, 70), "world position");
}

TEST(HeadlessDriver, SceneChangesAreLoggedWithTheirTimesAndLayerNames) {
    HeadlessDriver driver;
    driver.runLayer<RecordingLayer>();
    driver.advance(0.5);
    Scene* next = Scene::create();
    next->addChild(OtherLayer::create());
    Director::getInstance()->replaceScene(next);
    driver.advance(0.5);
    Scene* faded = Scene::create();
    faded->addChild(RecordingLayer::create());
    // The running scene is for a while the transition and not `faded`. The log still names the
    // layer that is being faded in and puts the transition after "via".
    Director::getInstance()->replaceScene(TransitionFade::create(0.1f, faded));
    driver.advance(0.5);

    // A replace asked for between frames takes effect in the next one: requested at 0.500, logged
    // at 0.510. The first scene is logged at once, at 0.000.
    EXPECT_EQ(driver.events().lines("scene"), (std::vector<std::string>{
                                                  "0.000 scene none -> RecordingLayer",
                                                  "0.510 scene RecordingLayer -> OtherLayer",
                                                  "1.010 scene OtherLayer -> RecordingLayer via TransitionFade 0.100",
                                              }));
    // The fade took 0.1 s of the last 0.5, so the running scene is the target itself by now and
    // its layer can be looked up.
    EXPECT_EQ(driver.layer<RecordingLayer>(), faded->getChildren().front());
}

// A push and a pop say so; a replace of the whole stack reads as a replace.
TEST(HeadlessDriver, PushAndPopAreLoggedAsSuch) {
    HeadlessDriver driver;
    driver.runLayer<RecordingLayer>();
    auto sceneOf = [](Layer* layer) {
        Scene* s = Scene::create();
        s->addChild(layer);
        return s;
    };
    // No frame has run yet, so the push shows up at 0.010, the end of the first one.
    Director::getInstance()->pushScene(sceneOf(OtherLayer::create()));
    driver.advance(0.5);
    Director::getInstance()->popScene();
    driver.advance(0.5);
    Director::getInstance()->pushScene(TransitionFade::create(0.1f, sceneOf(OtherLayer::create())));
    driver.advance(0.5);
    // Two scenes are on the stack here. Both give way to the new one, and the line carries neither
    // "push" nor "pop".
    Director::getInstance()->replaceSceneStack(sceneOf(RecordingLayer::create()));
    driver.advance(0.5);

    EXPECT_EQ(driver.events().lines("scene"), (std::vector<std::string>{
                                                  "0.000 scene none -> RecordingLayer",
                                                  "0.010 scene RecordingLayer -> OtherLayer push",
                                                  "0.510 scene OtherLayer -> RecordingLayer pop",
                                                  "1.010 scene RecordingLayer -> OtherLayer push via TransitionFade 0.100",
                                                  "1.510 scene OtherLayer -> RecordingLayer",
                                              }));
    // The log alone could not show that the scene underneath had gone as well.
    EXPECT_EQ(Director::getInstance()->getSceneCount(), 1u);
}

TEST(HeadlessDriver, FilesWrittenIntoTheWritableFolderAreLoggedInTheFrameThatWroteThem) {
    HeadlessDriver driver;
    auto* layer = driver.runLayer<WritingLayer>();
    layer->folder = driver.writableFolder();
    layer->scheduleOnce(&WritingLayer::write, 0.3f);
    driver.advance(1.0);
    // The timer's frame ends at 0.300 and the line carries that same time, so the write is logged
    // within its own frame and not one later.
    EXPECT_EQ(driver.events().lines("file"), std::vector<std::string>{"0.300 file write Burger.png"});
}

TEST(HeadlessDriver, FileLinesNameWhatTheEngineWroteInsideTheWritableFolderOnce) {
    HeadlessDriver driver;
    driver.runLayer<OtherLayer>();
    const std::string data = driver.writableFolder();
    const fs::path elsewhere = fs::path(driver.assetFolder()) / "outside.png";
    const fs::path link = fs::path(driver.assetFolder()).parent_path() / "data-link";
    // The folder's path ends in a slash, so parent_path() just removes the slash and the link
    // points at the writable folder itself.
    fs::create_directory_symlink(fs::path(data).parent_path(), link);
    fs::create_directories(data + "photos");
    auto write = [](const std::string& path) { return FileUtils::writeFileAtomically(path, "x", 1); };

    // One frame: a file twice, one in a folder of its own, one through a
    // link to the folder, and files the log leaves out.
    ASSERT_TRUE(write(data + "Pizza.png"));
    ASSERT_TRUE(write(data + "Pizza.png"));
    ASSERT_TRUE(write(data + "photos/Burger.png"));
    ASSERT_TRUE(write((link / "Pasta.png").string()));
    // The stored values have their own file, which is kept out of the "file" lines.
    ASSERT_TRUE(write(data + UserDefault::kFileName));
    ASSERT_TRUE(write(elsewhere.string()));
    // The callback returns false, which makes the write report failure, and a failed write must
    // leave no line.
    EXPECT_FALSE(FileUtils::writeFileAtomically(data + "Lost.png", "x", 1, [] { return false; }));
    { std::ofstream(data + "ByHand.png") << "not the engine's"; }
    // The lines are made when the frame runs, so all the writes above belong to the frame that
    // ends at 0.010.
    driver.step();
    // The next frame hears only what it wrote itself.
    ASSERT_TRUE(write(data + "Pizza.png"));
    driver.step();

    // Within a frame the lines are in name order, not in the order of writing: capitals sort
    // before small letters, so "photos/" comes last. Pizza.png was written twice in the first
    // frame and has one line there. The file written through the link is named by its place in the
    // folder.
    EXPECT_EQ(driver.events().lines("file"), (std::vector<std::string>{
                                                 "0.010 file write Pasta.png",
                                                 "0.010 file write Pizza.png",
                                                 "0.010 file write photos/Burger.png",
                                                 "0.020 file write Pizza.png",
                                             }));
}

TEST(HeadlessDriver, TemporaryFoldersGoWithTheDriverUnlessKept) {
    std::string assets, data;
    {
        HeadlessDriver driver;
        // Copied into strings outside the block, because the paths are checked after the driver is
        // gone.
        assets = driver.assetFolder();
        data = driver.writableFolder();
        EXPECT_TRUE(std::filesystem::is_directory(assets));
        EXPECT_TRUE(std::filesystem::is_directory(data));
        // Callers append file names directly, so the slash is part of what writableFolder()
        // promises.
        EXPECT_EQ(data.back(), '/');
        // Files that go with the driver are not waited for on the disk.
        EXPECT_FALSE(FileUtils::durableWrites());
    }
    EXPECT_FALSE(std::filesystem::exists(assets));
    EXPECT_FALSE(std::filesystem::exists(data));
    {
        // A folder given to the driver outlives it: its writes are durable.
        DriverOptions given;
        // Just the text of the old path is used, to get a name beside the removed temporary
        // folder.
        given.writableFolder = std::filesystem::path(assets).parent_path().string() + "-given";
        HeadlessDriver driver(given);
        EXPECT_TRUE(FileUtils::durableWrites());
        // A folder given from outside belongs to the caller, so the test removes it.
        std::filesystem::remove_all(given.writableFolder);
    }

    DriverOptions keep;
    keep.keepFolders = true;
    {
        HeadlessDriver driver(keep);
        assets = driver.assetFolder();
        data = driver.writableFolder();
    }
    EXPECT_TRUE(std::filesystem::is_directory(assets));
    EXPECT_TRUE(std::filesystem::is_directory(data));
    // With keepFolders the driver leaves its folders behind, and the test has to clear them away.
    std::filesystem::remove_all(std::filesystem::path(assets).parent_path());
}

namespace {
int g_gameCounter = 0;  // stands for one of the game's globals
}

TEST(HeadlessDriver, EachDriverIsAFreshEngineAndRunsTheGamesResetHooks) {
    HeadlessDriver::addResetHook("driver_test counter", [] { g_gameCounter = 0; });
    Director* first = nullptr;
    {
        HeadlessDriver driver;
        EXPECT_EQ(g_gameCounter, 0);
        // A value no hook sets, so if the next driver ran no hook the 41 would still be there.
        g_gameCounter = 41;
        driver.writePng("Burger.png", 2, 2, {1, 2, 3, 255});
        auto* layer = driver.runLayer<RecordingLayer>();
        layer->addChild(Sprite::create("Burger.png"));
        driver.advance(1.0);
        // The engine is left in use on purpose of the checks below: a scene is running, frames are
        // counted and a texture is loaded when the driver goes.
        first = Director::getInstance();
        EXPECT_GT(TextureCache::getInstance()->textureCount(), 0u);
    }
    // The same name replaces the earlier hook. If both were kept, the result would depend on their
    // order.
    HeadlessDriver::addResetHook("driver_test counter", [] { g_gameCounter = -1; });
    HeadlessDriver second;
    EXPECT_EQ(g_gameCounter, -1) << "the hook registered last under the name ran, once";
    EXPECT_NE(Director::getInstance(), nullptr);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    // A new driver starts from nothing: no scene, no frames, clock at 0, no textures and an empty
    // log, whatever the last one did.
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 0u);
    EXPECT_EQ(second.now(), 0);
    EXPECT_EQ(TextureCache::getInstance()->textureCount(), 0u);
    EXPECT_TRUE(second.events().events().empty());
    (void)first;
    // Hooks outlast the driver and this test, so the name is given an empty one to leave the
    // counter alone in later tests.
    HeadlessDriver::addResetHook("driver_test counter", [] {});
}

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/UserDefault.h"

namespace {

// Does one observable thing per step of a script, one step per timer run.
struct ServiceLayer : Layer {
    static ServiceLayer* create() { return createAutoreleased<ServiceLayer>(); }
    // Counts timer runs from 0. With a timer of 0.1 s, step n happens at (n + 1) / 10 seconds, so
    // step 4 is logged at 0.500.
    int stepNo = 0;
    void next(float) {
        auto* audio = AudioEngine::getInstance();
        switch (stepNo++) {
            case 0: audio->playEffect("Level Changing.mp3"); break;
            case 1: audio->playEffect("Bubbles.mp3", true); break;
            // Id 1 belongs to the effect of step 0: ids are handed out from 1 in a fresh engine,
            // and the looping effect got 2.
            case 2: audio->stopEffect(1); break;
            case 3: audio->playBackgroundMusic("Theme.mp3", true); break;
            case 4: HostBridge::get().calls().callStaticVoid("AppActivity", "hideMore", "()V"); break;
            case 5: HostBridge::get().calls().callStaticVoid("AppActivity", "showBanner", "(ZI)V", {true, 3}); break;
            case 6: UrlOpener::get().openURL("https://www.example.com/privacy-policy"); break;
            case 7: UserDefault::getInstance()->setFloatForKey("Scale_Ratio", 0.85f); break;
            case 8: UserDefault::getInstance()->setStringForKey("MyMultiLanguageID", "en"); break;
            case 9: UserDefault::getInstance()->setFloatForKey("Scale_Ratio", 0.85f); break;  // a write all the same
            case 10: UserDefault::getInstance()->setIntegerForKey("Scale_Ratio", 1); break;
            case 11: UserDefault::getInstance()->flush(); break;
            // This step and the flush before it must leave no line, so the expected log ends with
            // step 10 at 1.100.
            case 12: audio->preloadEffect("Quiet.mp3"); break;
            // The timer takes itself off from inside its own callback, at 1.4 s, and the rest of
            // the two seconds runs quietly.
            default: unschedule(&ServiceLayer::next); break;
        }
    }
};

}  // namespace

TEST(HeadlessDriver, RecordedServiceCallsBecomeOrderedEventLines) {
    HeadlessDriver driver;
    auto* layer = driver.runLayer<ServiceLayer>();
    layer->schedule(&ServiceLayer::next, 0.1f);
    driver.advance(2.0);
    const std::vector<std::string> want = {
        "0.000 scene none -> ServiceLayer",
        "0.100 sound play \"Level Changing.mp3\" id=1",
        "0.200 sound play \"Bubbles.mp3\" id=2 loop",
        "0.300 sound stop id=1",
        "0.400 music play \"Theme.mp3\" loop",
        "0.500 host AppActivity.hideMore ()V",
        "0.600 host AppActivity.showBanner (ZI)V true 3",
        "0.700 url open https://www.example.com/privacy-policy",
        "0.800 kv set Scale_Ratio 0.85",
        "0.900 kv set MyMultiLanguageID \"en\"",
        "1.000 kv set Scale_Ratio 0.85",
        "1.100 kv set Scale_Ratio 1",
    };
    // Without a kind, lines() returns the whole log, so this also fails on a line that was not
    // expected.
    EXPECT_EQ(driver.events().lines(), want) << driver.events().text();
    // Music is not among the played effects, and an effect that was stopped later still counts as
    // played.
    EXPECT_EQ(driver.audio().playedFiles(), (std::vector<std::string>{"Level Changing.mp3", "Bubbles.mp3"}));
    EXPECT_EQ(driver.host().callNames(), (std::vector<std::string>{"AppActivity.hideMore", "AppActivity.showBanner"}));
    EXPECT_EQ(driver.urls().requests().size(), 1u);
}

#include "engine/render/Image.h"

TEST(HeadlessDriver, ScreenshotShowsTheSceneTheRightWayUpOverBlack) {
    HeadlessDriver driver;
    driver.writePng("Red.png", 100, 50, {255, 0, 0, 255});
    auto* layer = driver.runLayer<OtherLayer>();
    Sprite* red = Sprite::create("Red.png");
    // The picture is 100 x 50 and centred here, so it covers x from 150 to 250 and y from 575 to
    // 625.
    red->setPosition(200, 600);  // near the top of the screen
    layer->addChild(red);
    const std::string path = driver.writableFolder() + "shot.png";
    ASSERT_TRUE(driver.screenshot(path));
    // The shot is written into the watched folder and is logged at once, with the clock still at
    // 0.
    EXPECT_EQ(driver.events().lines("file"), std::vector<std::string>{"0.000 file write shot.png"});

    Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    ASSERT_EQ(image.getWidth(), 1024);
    ASSERT_EQ(image.getHeight(), 768);
    EXPECT_FALSE(image.hasAlpha());
    auto at = [&](int x, int yUp) {
        // Rows are stored from the top and the test counts y upwards, so y 600 is row 767 - 600 =
        // 167. Each pixel takes 4 bytes.
        const auto* p = &image.getData()[(static_cast<std::size_t>(767 - yUp) * 1024 + x) * 4];
        return Color4B(p[0], p[1], p[2], p[3]);
    };
    EXPECT_EQ(at(200, 600), Color4B(255, 0, 0, 255));
    // One pixel inside the lower left corner, which pins down the position and size and not merely
    // the colour.
    EXPECT_EQ(at(151, 576), Color4B(255, 0, 0, 255));
    // Upside down, the centre would be at 768 - 600 = 168 and the red would cover y from 143 to
    // 193, which includes 160.
    EXPECT_EQ(at(200, 160), Color4B(0, 0, 0, 255)) << "a flipped picture would show red here";
    EXPECT_EQ(at(0, 0), Color4B(0, 0, 0, 255));

    // A folder that does not exist gives false; the driver does not create it.
    EXPECT_FALSE(driver.screenshot("/nonexistent-folder/shot.png"));
}
