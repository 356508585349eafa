/*
 * Forwards the game's requests to static methods of the Java host and squashes the running scene
 * to make room for the banner. The requests without arguments or result go through callHost, which
 * fixes the signature; the sound length takes its own path because it passes a string and returns
 * a float. The scaling stays on the engine's side: it reads the banner's edge from UserDefault and
 * stores the scale it applied there.
 */
#include "app/demoClass.h"

#include "app/GameGlobals.h"
#include "engine/base/Log.h"
#include "engine/platform/HostCalls.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/storage/UserDefault.h"

namespace {

// Class names are simple; the host bridge puts the host's package in front.
void callHost(const char* className, const char* method) {
    // "()V" is the JNI signature for no arguments and no result, so a host method of another shape
    // can't be called through here.
    engine::HostBridge::get().calls().callStaticVoid(className, method, "()V");
}

}  // namespace

void demoClass::getInstance() { callHost("AppActivity", "getInstance"); }

void demoClass::ZelPromotion_ShowMoreButton() { callHost("AppActivity", "showMore"); }

void demoClass::ZelPromotion_HideMoreButton() { callHost("AppActivity", "hideMore"); }

void demoClass::ZelPromotion_ShowHomeScreenPopup(bool allow) {
    callHost("AppActivity", allow ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd() { callHost("ZelActivity", "showInterstitialAd"); }

void demoClass::Show_Banner() { callHost("AppActivity", "adshow"); }

void demoClass::Hide_Banner() { callHost("AppActivity", "adhide"); }

void demoClass::setMultiTouchOn(bool on) { callHost("EngineGLSurfaceView", on ? "multitouchon" : "multitouchoff"); }

void demoClass::rateThisApp() { callHost("AndroidJNI", "rateThisApp"); }

float demoClass::GetSoundDuration(const char* path) {
    // A null path goes to the host as an empty string, since a std::string must not be built from
    // null.
    const std::optional<float> seconds = engine::HostBridge::get().calls().callStaticFloat(
        "MediaManager", "getTotalDuration", "(Ljava/lang/String;)F", {std::string(path != nullptr ? path : "")});
    return seconds.value_or(0.0f);
}

void demoClass::TaskbarRemoveCallback() { callHost("AndroidJNI", "taskbarRemoveCallback"); }

void demoClass::ScaleMyView_Global() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Keep the edge away from the banner in place.
    if (store->getBoolForKey("Ad_Gravity_Bottom", false))
        scene->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    else
        scene->setAnchorPoint(engine::Vec2(0.5f, 0.0f));

    // In float, so a ratio of 0.85 matches a scene already at 0.85.
    const float ratio = ScalePixels / 100.0f;
    engine::log("Scale : %f", static_cast<double>(ratio));
    // The anchor above is set before this test, so a changed banner edge takes effect even when
    // the scale already matches.
    if (ratio != scene->getScaleY()) {
        scene->setScaleY(0.85f);
        store->setFloatForKey("Scale_Ratio", 0.85f);
        store->flush();
    }
}
