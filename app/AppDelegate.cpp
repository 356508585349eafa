#include "app/AppDelegate.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string>

#include "app/GameGlobals.h"
#include "app/SplashScreen.h"
#include "app/demoClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/storage/Dictionary.h"
#include "engine/storage/UserDefault.h"

namespace {

constexpr std::int64_t kFirstSkeletonSlot = 1000;

// The slot number a key names, when the key is a slot written as "%d" would
// write it (no sign, padding or leading zeros).
bool slotOfKey(const std::string& key, std::int64_t& slot) {
    if (key.empty() || key.size() > 10 || key[0] == '0') return false;
    int value = 0;
    auto [end, err] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (err != std::errc() || end != key.data() + key.size()) return false;
    slot = value;
    return true;
}

// The lowest stored slot at or after from, or INT64_MAX when there is none.
std::int64_t nextStoredSlot(const engine::UserDefault& store, std::int64_t from) {
    std::int64_t best = INT64_MAX;
    for (const std::string& key : store.keys()) {
        std::int64_t slot = 0;
        if (slotOfKey(key, slot) && slot >= from) best = std::min(best, slot);
    }
    return best;
}

void clearSkeletonFlag(engine::UserDefault& store, std::int64_t slot) {
    const std::string name = store.getStringForKey(std::to_string(slot), "");
    store.setBoolForKey("SpineDataFlag_" + name, false);
    store.flush();
}

// Clears the flag of every skeleton-cache slot from 1000 up to the stored
// bound, which is read again before every pass. The counter is wide, so a
// bound at the int maximum ends the loop. Slots that hold nothing all name
// the same flag ("SpineDataFlag_"): a run of them is cleared by its first
// pass, and the loop goes straight on to the next stored slot, so a huge
// bound costs one pass per stored slot rather than one per number.
void resetSkeletonCache(engine::UserDefault& store) {
    std::int64_t n = kFirstSkeletonSlot;
    while (n <= store.getIntegerForKey("SpineResetData", 0)) {
        const bool stored = store.getStringForKey(std::to_string(n), "").size() > 0;
        clearSkeletonFlag(store, n);
        n = stored ? n + 1 : nextStoredSlot(store, n + 1);
    }
}

// The size class of the window as the game first finds it.
void recordSizeClass(float w, float h) {
    auto is = [w, h](float a, float b) { return w == a && h == b; };
    if (w < h) {
        My_ScreenSize = engine::Size(768, 1024);
        if (is(320, 568) || is(640, 1136)) {
            I5_Width = 44;
            isIphone5 = true;
            My_ScreenSize = engine::Size(320, 480);
        }
        if (is(1242, 2208) || is(750, 1334)) {
            isIphone5 = true;
            isIphone6 = true;
            I5_Width = 44;
            My_ScreenSize = engine::Size(320, 480);
        }
    } else {
        My_ScreenSize = engine::Size(1024, 768);
        if (is(568, 320) || is(1136, 640)) {
            I5_Width = 44;
            isIphone5 = true;
            My_ScreenSize = engine::Size(480, 320);
        }
        if (is(2208, 1242) || is(1334, 750)) {
            isIphone5 = true;
            isIphone6 = true;
            I5_Width = 44;
            My_ScreenSize = engine::Size(480, 320);
        }
    }
}

}  // namespace

void AppDelegate::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    engine::GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* glview = dynamic_cast<engine::GLView*>(director->getOpenGLView());
    if (glview == nullptr) {
        glview = engine::GLView::create("ZuzuridOrodorUviride");
        director->setOpenGLView(glview);
    }

    engine::UserDefault& store = *engine::UserDefault::getInstance();
    if (store.getBoolForKey("IsLocalAppLanguage", false))
        LanguageID = store.getIntegerForKey("MyMultiLanguageID", 0);
    else
        LanguageID = 13;
    demoClass::My_LanguageCodeIs(LanguageID);

    resetSkeletonCache(store);
    store.setIntegerForKey("SpineIndex", 1);
    store.flush();
    store.setBoolForKey("IsAppOpenFirsTime_Spine", false);
    store.flush();
    store.setIntegerForKey("SpineResetData", 1000);
    store.flush();

    towerPositions = engine::Dictionary::createWithContentsOfFile("MultiLanguage.plist");

    const engine::Size win = director->getWinSize();
    GlobalSizeX = win.width;
    GlobalSizeY = win.height;
    recordSizeClass(win.width, win.height);

    store.setFloatForKey("AdScaleRatio", 1.0f);
    store.flush();
    store.setFloatForKey("Scale_Ratio", 1.0f);
    store.flush();
    store.setBoolForKey("Ad_Gravity_Bottom", false);
    store.flush();

    I5_Width = 44;
    I5_Height = 44;
    isIphone5 = true;
    BtnScaleY = 0.8f;

    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);

    glview->setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::EXACT_FIT);

    director->runWithScene(SplashScreen::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->pause();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->pauseAllEffects();
    audio->setEffectsVolume(0);
    audio->setBackgroundMusicVolume(0);
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->resume();
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->resumeAllEffects();
    if (music == 1) audio->setBackgroundMusicVolume(1.0f);
    if (effects == 1) audio->setEffectsVolume(1.0f);
}
