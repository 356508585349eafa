#pragma once
// The game's side of the Java host: static, fire-and-forget calls of the
// host's static methods. A host class or method that cannot be found is
// skipped silently. Calls are made on the game thread.

#include <string>

class demoClass {
public:
    demoClass() = delete;

    // AppActivity "getInstance": the host's back-key exit flow.
    static void getInstance();
    // AppActivity "showMore" / "hideMore": the host's more-apps button.
    static void ZelPromotion_ShowMoreButton();
    static void ZelPromotion_HideMoreButton();
    // AppActivity "mainScreenTrue" for true, "mainScreenFalse" for false:
    // allows or forbids the host's home-screen promotion popup.
    static void ZelPromotion_ShowHomeScreenPopup(bool allow);
    // ZelActivity "showInterstitialAd".
    static void ShowFullScreenAd();
    // AppActivity "adshow" / "adhide": the banner.
    static void Show_Banner();
    static void Hide_Banner();
    // The GL surface view's "multitouchon" / "multitouchoff".
    static void setMultiTouchOn(bool on);
    // AndroidJNI "rateThisApp".
    static void rateThisApp();
    // MediaManager "getTotalDuration": the sound's length in seconds, or 0
    // when the host cannot tell.
    static float GetSoundDuration(const char* path);

    // Squashes the running scene for the banner (see ScalePixels): anchor
    // at the edge away from the banner, vertical scale 0.85 unless the
    // ratio already equals the scene's vertical scale. Needs a running scene.
    static void ScaleMyView_Global();
    // AndroidJNI "taskbarRemoveCallback": the banner height could not be used.
    static void TaskbarRemoveCallback();

    // Without effect on this platform.
    static void LoadZelPromotion() {}
    static void Initialize_AdmobBanner() {}
    static void saveToGallry(std::string) {}
    static void My_LanguageCodeIs(int) {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void Open_Share_Sheet() {}
    static bool OpenCamera() { return false; }
    static bool CloseCamera() { return false; }
    static bool CheckInternetConnection() { return false; }
    static bool isGameAvailable(const char*) { return false; }
    static bool isAdVisible() { return false; }
    static std::string addPath() { return std::string(); }
};
