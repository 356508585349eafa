// Launch, background and foreground, and the splash.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/GameGlobals.h"
#include "app/HelloWorld.h"
#include "app/SplashScreen.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/platform/GLView.h"
#include "engine/platform/HostCalls.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "tests/app/StoreWatch.h"

namespace {

using Keys = std::set<std::string>;

// Boots AppDelegate on a headless driver and checks what a launch leaves in the store, the globals
// and the engine, then follows the app through background, foreground and the splash's handover to
// the title. Tests prepare their state first, create a StoreWatch next and call boot() last, so
// the watch sees the launch's flushes and not the seeding. A launch first runs a reset loop over
// numbered slots and then makes a fixed series of writes, which is how the two are told apart.
// store() asks for the instance at every call, so it follows whichever driver is current.
engine::UserDefault& store() { return *engine::UserDefault::getInstance(); }

// The flushes of a launch after the reset loop's own: one per write.
const std::vector<Keys> kLaunchWrites = {
    {"SpineIndex"},  {"IsAppOpenFirsTime_Spine"}, {"SpineResetData"},
    {"AdScaleRatio"}, {"Scale_Ratio"},            {"Ad_Gravity_Bottom"},
};

// A fresh driver comes with each test, so the store can be seeded before boot(). Globals live
// outside the driver and are reset separately in SetUp.
class Launch : public ::testing::Test {
protected:
    void SetUp() override { resetGameGlobals(); }

    void boot() {
        auto app = std::make_unique<AppDelegate>();
        // The driver takes ownership on the next line; this plain pointer is kept so that tests
        // can send lifecycle calls to the app.
        app_ = app.get();
        ASSERT_TRUE(driver.boot(std::move(app)));
    }
    // Seeds the store as an earlier process would have left it.
    void seedSlots(int bound, const std::vector<std::pair<int, std::string>>& slots) {
        // The bound is the last slot the loop visits, inclusive. Each slot's key is its number in
        // decimal and its value is a name, so slot 1000 with "A" leads to the flag
        // "SpineDataFlag_A".
        store().setIntegerForKey("SpineResetData", bound);
        for (const auto& [slot, name] : slots) store().setStringForKey(std::to_string(slot), name);
        store().flush();
    }
    // The flushes the reset loop made, in order.
    static std::vector<Keys> loopFlushes(const StoreWatch& watch) {
        const auto& all = watch.flushes();
        EXPECT_GE(all.size(), kLaunchWrites.size());
        // Drops the fixed writes from the end: of nine flushes, the first three belong to the
        // loop. The min() keeps the iterator in range when there are fewer than six, because the
        // check above does not stop the function.
        return {all.begin(), all.end() - static_cast<long>(std::min(all.size(), kLaunchWrites.size()))};
    }

    engine::HeadlessDriver driver;
    AppDelegate* app_ = nullptr;
};

TEST_F(Launch, FirstLaunchOnAFreshStoreWritesTheDefaultsEachFlushed) {
    StoreWatch watch(store());
    boot();

    // With no bound stored yet, the loop has nothing to visit. The launch then stores 1000, which
    // the next launch will find.
    EXPECT_EQ(watch.flushes(), kLaunchWrites);  // and no pass of the reset loop
    EXPECT_EQ(store().getIntegerForKey("SpineResetData"), 1000);
    EXPECT_EQ(store().getIntegerForKey("SpineIndex"), 1);
    // The fallback is true, so a false result can come only from a stored value, not from a
    // missing key.
    EXPECT_FALSE(store().getBoolForKey("IsAppOpenFirsTime_Spine", true));
    EXPECT_EQ(store().getFloatForKey("AdScaleRatio"), 1.0f);
    EXPECT_EQ(store().getFloatForKey("Scale_Ratio"), 1.0f);
    EXPECT_FALSE(store().getBoolForKey("Ad_Gravity_Bottom", true));
    // rfind() with position 0 can match only at the start, so this tests that no key begins with
    // the prefix.
    for (const std::string& key : store().keys()) EXPECT_NE(key.rfind("SpineDataFlag_", 0), 0u) << key;

    // The reset value is 10, so 13 shows that the launch made the choice.
    EXPECT_EQ(LanguageID, 13);
    // No "MultiLanguage.plist" among the assets: an empty table, kept.
    ASSERT_TRUE(towerPositions);
    EXPECT_EQ(towerPositions->count(), 0u);
}

TEST_F(Launch, SetsUpTheEngineAndRunsTheSplash) {
    engine::Director* director = engine::Director::getInstance();
    // Both settings are put in the state the launch has to change: without a view it must create
    // its own, and the statistics must be switched off.
    director->setOpenGLView(nullptr);
    director->setDisplayStats(true);
    boot();

    auto* view = dynamic_cast<engine::GLView*>(director->getOpenGLView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "ZuzuridOrodorUviride");
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(1024, 768));
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(director->getWinSize(), engine::Size(1024, 768));
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_NEAR(director->getAnimationInterval(), 1.0 / 60, 1e-6);

    const engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
    EXPECT_EQ(attrs, (engine::GLContextAttrs{8, 8, 8, 8, 24, 8, 0}));
    EXPECT_NE(driver.layer<SplashScreen>(), nullptr);
}

TEST_F(Launch, ResetLoopClearsEachSlotsFlagInOrderWithAFlushEach) {
    seedSlots(1002, {{1000, "A"}, {1002, "B"}});
    StoreWatch watch(store());
    boot();

    // Slot 1001 has no stored name, so its pass clears the flag with an empty name. Slots 1000,
    // 1001 and 1002 give three flushes, the bound itself included.
    EXPECT_EQ(loopFlushes(watch),
              (std::vector<Keys>{{"SpineDataFlag_A"}, {"SpineDataFlag_"}, {"SpineDataFlag_B"}}));
    EXPECT_EQ(std::vector<Keys>(watch.flushes().end() - 6, watch.flushes().end()), kLaunchWrites);
    for (const char* key : {"SpineDataFlag_A", "SpineDataFlag_", "SpineDataFlag_B"})
        EXPECT_FALSE(store().getBoolForKey(key, true)) << key;
    EXPECT_EQ(store().getIntegerForKey("SpineResetData"), 1000);
}

TEST_F(Launch, ResetLoopBoundBelowTheFirstSlotRunsNoPass) {
    // One below the first slot, 1000. A bound of 1000 would give one pass.
    seedSlots(999, {{1000, "A"}});
    StoreWatch watch(store());
    boot();
    EXPECT_TRUE(loopFlushes(watch).empty());
}

// A bound at or near the int maximum: the loop ends (quickly) and the counter
// does not overflow; the empty slots between stored ones clear "SpineDataFlag_".
struct HugeBound {
    int bound;
    std::vector<std::pair<int, std::string>> slots;
    // The expected flushes of the loop in order, each as the set of keys it changed.
    std::vector<Keys> flags;
};

class LaunchHugeBound : public Launch, public ::testing::WithParamInterface<HugeBound> {};

TEST_P(LaunchHugeBound, EndsWithoutOverflow) {
    seedSlots(GetParam().bound, GetParam().slots);
    StoreWatch watch(store());
    boot();
    EXPECT_EQ(loopFlushes(watch), GetParam().flags);
    EXPECT_EQ(store().getIntegerForKey("SpineResetData"), 1000);
}

// A run of empty slots costs one flush, however long it is. With "A" at 1000 and "Z" at INT_MAX,
// the loop clears A, then the empty name once for everything between, then Z. Lowering the bound
// by one puts Z out of reach. With "B" alone at 1001, slot 1000 clears the empty name, 1001 clears
// B, and the gap after it flushes with nothing changed, hence the empty set.
INSTANTIATE_TEST_SUITE_P(
    Bounds, LaunchHugeBound,
    ::testing::Values(HugeBound{INT_MAX, {}, {{"SpineDataFlag_"}}},
                      HugeBound{INT_MAX, {{1000, "A"}, {INT_MAX, "Z"}},
                                {{"SpineDataFlag_A"}, {"SpineDataFlag_"}, {"SpineDataFlag_Z"}}},
                      HugeBound{INT_MAX - 1, {{1000, "A"}, {INT_MAX, "Z"}}, {{"SpineDataFlag_A"}, {"SpineDataFlag_"}}},
                      // Every gap clears the empty name again (already false: no change).
                      HugeBound{INT_MAX, {{1001, "B"}}, {{"SpineDataFlag_"}, {"SpineDataFlag_B"}, {}}}));

TEST_F(Launch, ResetLoopIgnoresKeysThatAreNotDecimalSlots) {
    seedSlots(INT_MAX, {});
    // Read as numbers, these would be slots 1001 and 1002, both within the bound. Only the plain
    // decimal spelling names a slot, so neither name may show up in a flag key.
    store().setStringForKey("01001", "padded");
    store().setStringForKey("+1002", "signed");
    store().flush();
    StoreWatch watch(store());
    boot();
    EXPECT_EQ(loopFlushes(watch), (std::vector<Keys>{{"SpineDataFlag_"}}));
}

TEST_F(Launch, StoredNameIsJoinedToTheFlagKeyAsItStands) {
    // The percent signs must come through unchanged, which holds as long as the name is never used
    // as a format string.
    seedSlots(1000, {{1000, "%s%n"}});
    StoreWatch watch(store());
    boot();
    EXPECT_EQ(loopFlushes(watch), (std::vector<Keys>{{"SpineDataFlag_%s%n"}}));
}

// Two drivers have to live one after the other over the same data, so this does without the
// fixture and resets the globals itself.
TEST(LaunchAgain, SecondLaunchVisitsTheSingleSlot1000) {
    resetGameGlobals();
    std::filesystem::path data;
    {
        engine::DriverOptions options;
        // Without this the folder would go away with the first driver, and the second would start
        // on a fresh store.
        options.keepFolders = true;
        engine::HeadlessDriver first(options);
        ASSERT_TRUE(first.boot(std::make_unique<AppDelegate>()));
        data = std::filesystem::path(first.writableFolder()).parent_path();
    }
    {
        engine::DriverOptions options;
        options.writableFolder = data.string();
        engine::HeadlessDriver second(options);
        StoreWatch watch(store());
        ASSERT_TRUE(second.boot(std::make_unique<AppDelegate>()));
        // Fatal, because front() on an empty list is undefined.
        ASSERT_GE(watch.flushes().size(), 1u);
        // The first launch stored 1000 as the bound, so the loop makes one pass. No name is stored
        // in that slot, so the empty one is cleared; with the six fixed writes that makes seven
        // flushes.
        EXPECT_EQ(watch.flushes().front(), Keys{"SpineDataFlag_"});
        EXPECT_EQ(watch.flushes().size(), 1 + kLaunchWrites.size());
    }
    std::error_code ec;
    // The overload with an error code does not throw, so a failed cleanup does not fail the test.
    std::filesystem::remove_all(data.parent_path(), ec);
}

struct Language {
    const char* name;
    // An empty optional means the key is not written at all, which is a different case from
    // storing false or 0.
    std::optional<bool> useStored;
    std::optional<int> storedId;
    int expected;
};

class LaunchLanguage : public Launch, public ::testing::WithParamInterface<Language> {};

TEST_P(LaunchLanguage, PicksTheStoredLanguageOnlyWhenAskedTo) {
    if (GetParam().useStored) store().setBoolForKey("IsLocalAppLanguage", *GetParam().useStored);
    if (GetParam().storedId) store().setIntegerForKey("MyMultiLanguageID", *GetParam().storedId);
    boot();
    EXPECT_EQ(LanguageID, GetParam().expected);
}

// The stored 5 counts only with the flag set to true; a false or absent flag gives 13. With the
// flag set but no id stored, the result is 0, not 13.
INSTANTIATE_TEST_SUITE_P(Choices, LaunchLanguage,
                         ::testing::Values(Language{"Stored", true, 5, 5}, Language{"NotAsked", false, 5, 13},
                                           Language{"FlagAbsent", std::nullopt, 5, 13},
                                           Language{"IdAbsent", true, std::nullopt, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Window {
    const char* name;
    engine::Size frame;
    engine::Size sizeClass;
    bool iphone6;
};

class LaunchWindow : public Launch, public ::testing::WithParamInterface<Window> {};

TEST_P(LaunchWindow, RecordsTheSizeClassThenTheFixedInsets) {
    const engine::Size frame = GetParam().frame;
    // Set before boot(), so the launch finds this view and measures its frame instead of creating
    // one.
    engine::Director::getInstance()->setOpenGLView(
        engine::GLView::createWithRect("test", engine::Rect(0, 0, frame.width, frame.height)));
    boot();

    EXPECT_EQ(GlobalSizeX, frame.width);
    EXPECT_EQ(GlobalSizeY, frame.height);
    EXPECT_EQ(My_ScreenSize, GetParam().sizeClass);
    EXPECT_EQ(isIphone6, GetParam().iphone6);
    // Whatever the window.
    EXPECT_TRUE(isIphone5);
    EXPECT_EQ(I5_Width, 44);
    EXPECT_EQ(I5_Height, 44);
    EXPECT_EQ(BtnScaleY, 0.8f);
    // The logical size stays the design size whatever the frame measures.
    EXPECT_EQ(engine::Director::getInstance()->getWinSize(), engine::Size(1024, 768));
}

// Both phone families reduce to 480 x 320, or 320 x 480 in portrait, and differ in the isIphone6
// flag. A frame that matches no known size, such as 1920 x 1080, falls back to 1024 x 768 even
// though its shape is different.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LaunchWindow,
    ::testing::Values(Window{"Tablet", {1024, 768}, {1024, 768}, false},
                      Window{"TabletPortrait", {768, 1024}, {768, 1024}, false},
                      Window{"Phone5", {1136, 640}, {480, 320}, false},
                      Window{"Phone5Small", {568, 320}, {480, 320}, false},
                      Window{"Phone6", {1334, 750}, {480, 320}, true},
                      Window{"Phone6Plus", {2208, 1242}, {480, 320}, true},
                      Window{"Phone5Portrait", {640, 1136}, {320, 480}, false},
                      Window{"Phone6Portrait", {750, 1334}, {320, 480}, true},
                      Window{"Other", {1920, 1080}, {1024, 768}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Launch, BackgroundAndBackAfterSoundOffRestoresFullVolume) {
    boot();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // The player switched sound off.
    isPlaySound = 0;
    audio->setEffectsVolume(0);
    audio->setBackgroundMusicVolume(0);
    // Looped, so it cannot end by itself before the pause and resume are checked.
    const unsigned loop = audio->playEffect("cloth rub.mp3", true);

    app_->applicationDidEnterBackground();
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    EXPECT_EQ(driver.audio().effectState(loop), engine::SoundState::Paused);
    EXPECT_EQ(audio->getEffectsVolume(), 0.0f);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    // Timers stand still in the background: the splash stays.
    driver.advance(1.0);
    EXPECT_NE(driver.layer<SplashScreen>(), nullptr);

    app_->applicationWillEnterForeground();
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_EQ(driver.audio().effectState(loop), engine::SoundState::Playing);
    // isPlaySound is still 0, yet both volumes return to 1: the restore goes by the switches music
    // and effects, which are both 1 after the reset.
    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(isPlaySound, 0);  // the switch itself is left as it was
}

TEST_F(Launch, ForegroundRestoresOnlyTheVolumesItsSwitchesAllow) {
    boot();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // The music switch is now off while effects stays at 1, so one volume comes back and the other
    // remains 0.
    music = 0;
    app_->applicationDidEnterBackground();
    app_->applicationWillEnterForeground();
    EXPECT_EQ(audio->getEffectsVolume(), 1.0f);
    EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
}

TEST_F(Launch, SplashShowsItsArtThenHandsOverToTheTitleAtHalfASecond) {
    // Written before boot(), since the splash looks for its picture while the launch runs.
    driver.writePng("Splash.png", 64, 32, engine::Color4B(200, 10, 10, 255));
    boot();
    ASSERT_NE(driver.layer<SplashScreen>(), nullptr);
    engine::Sprite* art = driver.findByImage("Splash.png");
    ASSERT_NE(art, nullptr);
    // The middle of the 1024 x 768 design area. The 64 x 32 picture keeps its own size and is not
    // stretched to fill it.
    EXPECT_EQ(engine::HeadlessDriver::worldPosition(art), engine::Vec2(512, 384));
    EXPECT_EQ(art->getScaleX(), 1.0f);
    EXPECT_EQ(art->getScaleY(), 1.0f);
    EXPECT_EQ(driver.host().callNames(), std::vector<std::string>{"AppActivity.hideMore"});

    engine::Director* director = engine::Director::getInstance();
    driver.advanceTo(0.49);
    EXPECT_NE(driver.layer<SplashScreen>(), nullptr);
    EXPECT_FALSE(director->hasPendingSceneChange());
    driver.advanceTo(0.5);
    EXPECT_TRUE(director->hasPendingSceneChange());
    driver.step();  // the replacement takes effect at the start of the next frame
    // A count of one means the title replaced the splash rather than being pushed on top of it.
    EXPECT_EQ(director->getSceneCount(), 1u);
    EXPECT_NE(driver.layer<HelloWorld>(), nullptr);
    const std::vector<std::string> scenes = driver.events().lines("scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_NE(scenes.back().find("scene SplashScreen -> HelloWorld"), std::string::npos) << scenes.back();
    EXPECT_EQ(scenes.back().find("via"), std::string::npos) << scenes.back();
}

TEST_F(Launch, CheckObbHandsOverOnlyOnceTheExpansionFilesAreThere) {
    boot();
    SplashScreen* splash = driver.layer<SplashScreen>();
    ASSERT_NE(splash, nullptr);
    // Not loaded: nothing changes, and the handover still comes at 0.5 s.
    splash->CheckOBB();
    driver.advanceTo(0.3);

    store().setBoolForKey("isObbLoaded", true);
    store().flush();
    // Taken after the test's own flush, so the one extra flush below belongs to CheckOBB().
    const auto flushes = store().flushCount();
    splash->CheckOBB();
    // The flag is used up by the check: it is stored as false, and the true fallback proves that
    // it was not merely removed.
    EXPECT_FALSE(store().getBoolForKey("isObbLoaded", true));
    EXPECT_EQ(store().flushCount(), flushes + 1);
    // Its own 0.5 s wait restarts the pending handover: 0.8 s, not 0.5 s.
    driver.advanceTo(0.6);
    EXPECT_NE(driver.layer<SplashScreen>(), nullptr);
    // Called at 0.3 s, the new wait ends at 0.8 s. The little extra is there because a replacement
    // takes effect in the frame after it is requested.
    driver.advanceTo(0.81);
    EXPECT_NE(driver.layer<HelloWorld>(), nullptr);
}

// Every global is first given a value different from its start value, so one that the reset
// forgets fails its check. A new global needs a line in both halves to be covered.
TEST(GameGlobals, ResetPutsEveryGlobalBackToItsStartValue) {
    isPlaySound = 0; music = 0; effects = 0; I5_Height = 44; checkwinsize = 1; selectedcharacter = {7, 7};
    LanguageID = 5; towerPositions = engine::Dictionary::create(); GlobalSizeX = 1; GlobalSizeY = 1;
    My_ScreenSize = engine::Size(1, 1); isIphone5 = true; isIphone6 = true; I5_Width = 44; BtnScaleY = 0.8f;
    ScalePixels = 85; IsScaleWithAnimation = true; FullAdClosed = true;
    MoreAppImgPath = {"a"}; MoreAppImgUrl = {"b"}; MoreAppBTNImgPath = {"c"}; MoreAppBTNImgUrl = {"d"};
    MoreAppExtras = {1}; MoreInterstitialDisplayRate = 1; MoreInterstitialRefreshRate = 1; MoreBTNRefreshRate = 1;
    IsMaking = 1; MilkFlag = {0, 1, 1, 1, 1}; selectedCuttingItem = {1, 2}; isCompleteStage.fill(1);
    PlatformSequence.fill(3); EnabledParticle = 2;

    resetGameGlobals();

    EXPECT_EQ(isPlaySound, 1); EXPECT_EQ(music, 1); EXPECT_EQ(effects, 1); EXPECT_EQ(I5_Height, 0);
    EXPECT_EQ(checkwinsize, 100); EXPECT_EQ(selectedcharacter, (std::array<int, 2>{1, 2}));
    // Null again, unlike after a launch, which leaves a table there even when it is empty.
    EXPECT_EQ(LanguageID, 10); EXPECT_FALSE(towerPositions); EXPECT_EQ(GlobalSizeX, 0); EXPECT_EQ(GlobalSizeY, 0);
    EXPECT_EQ(My_ScreenSize, engine::Size()); EXPECT_FALSE(isIphone5); EXPECT_FALSE(isIphone6);
    EXPECT_EQ(I5_Width, 0); EXPECT_EQ(BtnScaleY, 1.0f); EXPECT_EQ(ScalePixels, 100.0f);
    EXPECT_FALSE(IsScaleWithAnimation); EXPECT_FALSE(FullAdClosed);
    EXPECT_TRUE(MoreAppImgPath.empty()); EXPECT_TRUE(MoreAppImgUrl.empty()); EXPECT_TRUE(MoreAppBTNImgPath.empty());
    EXPECT_TRUE(MoreAppBTNImgUrl.empty()); EXPECT_TRUE(MoreAppExtras.empty());
    EXPECT_EQ(MoreInterstitialDisplayRate, 3); EXPECT_EQ(MoreInterstitialRefreshRate, 3);
    EXPECT_EQ(MoreBTNRefreshRate, 3); EXPECT_EQ(IsMaking, 4);
    // Each element was set to the opposite above, so a partial reset of the array would show.
    EXPECT_EQ(MilkFlag, (std::array<int, 5>{1, 0, 0, 0, 0}));
    EXPECT_EQ(selectedCuttingItem, (std::array<int, 2>{4, 5}));
    EXPECT_EQ(isCompleteStage, (std::array<int, 10>{})); EXPECT_EQ(PlatformSequence, (std::array<int, 6>{}));
    EXPECT_EQ(EnabledParticle, 0);
}

}  // namespace
