// The bridge against a real Java VM: the host's classes (compiled in the
// build, each static method recording its call) call the game's natives,
// and the game's host calls reach them.
#include <gtest/gtest.h>

#include <jni.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AndroidJNI.h"
#include "app/AppDelegate.h"
#include "app/GameGlobals.h"
#include "app/demoClass.h"
#include "engine/base/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/TestJvm.h"

namespace {

// Runs the game's JNI layer against a VM inside the test process, in both directions. Towards the
// game, script() invokes a static Java method that calls a native, and driver.step() then lets the
// queued work act on globals and the director. Towards the host, the game's calls go through the
// Java-backed HostCalls that SetUp installs, and takeHostCalls() reads back and empties the text
// the Java classes recorded. SetUp therefore has to bring up the VM, run JNI_OnLoad and install
// that implementation before a test body starts.
const std::string kPackage = KITCHEN_HOST_PACKAGE;

JavaVM* theVm() { return test::testJvm(KITCHEN_HOST_CLASSES); }

class HostJvm : public ::testing::Test {
protected:
    // A failed ASSERT here ends SetUp and skips the test body, but TearDown still runs. JNI_OnLoad
    // comes before getEnv() because the previous TearDown took the VM away from JniHelper.
    void SetUp() override {
        resetGameGlobals();
        JavaVM* vm = theVm();
        ASSERT_NE(vm, nullptr) << "cannot create a Java VM";
        ASSERT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_6);
        env_ = engine::JniHelper::getEnv();
        ASSERT_NE(env_, nullptr);
        // The driver put the recording stand-in in; this test talks to Java.
        engine::HostBridge::get().install(std::make_unique<engine::JniHostCalls>(kPackage));
        // Throws away what was recorded before this point, so a test's first look lists its own
        // calls alone.
        takeHostCalls();
        // The test body is native code that does not return to Java, so nothing would free its
        // local references. This frame collects them until TearDown pops it; 64 is the capacity
        // asked for up front.
        env_->PushLocalFrame(64);
    }
    void TearDown() override {
        // env_ stays null when SetUp stopped early.
        if (env_ != nullptr) {
            EXPECT_FALSE(env_->ExceptionCheck());
            // The check above is non-fatal, so the exception is cleared as well; left pending, it
            // would carry over into the next test on this thread.
            env_->ExceptionClear();
            env_->PopLocalFrame(nullptr);
        }
        engine::JniHelper::setJavaVM(nullptr);
    }

    // FindClass wants slashes between package parts, so kPackage must be in that form. The caller
    // gets a local reference and deletes it. EXPECT is used because ASSERT cannot return from a
    // function with a result.
    jclass hostClass(const char* simpleName) {
        jclass cls = env_->FindClass((kPackage + "/" + simpleName).c_str());
        EXPECT_NE(cls, nullptr) << simpleName;
        return cls;
    }
    // Runs a static void method of the test host's HostScript.
    template <class... Args>
    void script(const char* method, const char* signature, Args... args) {
        jclass cls = hostClass("HostScript");
        jmethodID id = env_->GetStaticMethodID(cls, method, signature);
        // A fatal failure leaves this helper alone; the test that called it carries on.
        ASSERT_NE(id, nullptr) << method;
        // The arguments pass through C varargs unchecked, so their types must match the signature.
        // A null string has to be given as a typed jstring, to have the width of a reference.
        env_->CallStaticVoidMethod(cls, id, args...);
        ASSERT_FALSE(env_->ExceptionCheck()) << method;
        env_->DeleteLocalRef(cls);
    }
    // The calls the Java side recorded since the last look.
    std::vector<std::string> takeHostCalls() {
        jclass cls = hostClass("HostCalls");
        jmethodID take = env_->GetStaticMethodID(cls, "take", "()Ljava/lang/String;");
        auto text = static_cast<jstring>(env_->CallStaticObjectMethod(cls, take));
        EXPECT_FALSE(env_->ExceptionCheck());
        const std::string all = engine::JniHelper::toString(env_, text);
        env_->DeleteLocalRef(text);
        env_->DeleteLocalRef(cls);
        std::vector<std::string> out;
        // The record arrives as one string with a call per line. An empty string gives an empty
        // vector, and a final newline adds no empty entry.
        std::istringstream lines(all);
        for (std::string line; std::getline(lines, line);) out.push_back(line);
        return out;
    }
    void runEmptyScene() {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::Layer::create());
        driver.runScene(scene);
    }

    // Built with the fixture object, so before SetUp, and destroyed after TearDown: the engine
    // exists throughout both.
    engine::HeadlessDriver driver;
    JNIEnv* env_ = nullptr;
};

TEST_F(HostJvm, EntryRoutineLogsAndCreatesTheApplication) {
    EXPECT_NE(dynamic_cast<AppDelegate*>(engine::Application::getInstance()), nullptr);
    std::size_t mainLines = 0;
    // SetUp has already run JNI_OnLoad once, hence exactly one matching line.
    for (const auto& line : engine::Engine::current().service<engine::LogSink>().lines())
        if (line.tag == "main" && line.priority == engine::LogPriority::Debug) ++mainLines;
    EXPECT_EQ(mainLines, 1u);
    // Again: the new application replaces the old one.
    engine::Application* first = engine::Application::getInstance();
    JNI_OnLoad(theVm(), nullptr);
    EXPECT_NE(engine::Application::getInstance(), nullptr);
    EXPECT_NE(engine::Application::getInstance(), first);
}

TEST_F(HostJvm, JavaCallbacksReachTheGameOnItsThread) {
    runEmptyScene();
    script("pause", "()V");
    // Still running when the Java call returns: the native queues the pause, and the next step
    // carries it out. A test that checks before stepping sees the old state.
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    driver.step();
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    script("resume", "()V");
    driver.step();
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());

    script("adClosed", "(Z)V", JNI_TRUE);
    driver.step();
    EXPECT_TRUE(FullAdClosed);

    script("promotion", "()V");
    driver.step();
    // The null path keeps its place, so "b.png" stays paired with its link.
    EXPECT_EQ(MoreAppImgPath, (std::vector<std::string>{"a.png", "", "b.png"}));
    EXPECT_EQ(MoreAppImgUrl, (std::vector<std::string>{"http://a", "http://none", "http://b"}));
    // The image and link lists are passed on independently, so their lengths may differ, here one
    // and two.
    EXPECT_EQ(MoreAppBTNImgPath, (std::vector<std::string>{"btn.png"}));
    EXPECT_EQ(MoreAppBTNImgUrl, (std::vector<std::string>{"http://btn", "http://btn2"}));
    EXPECT_EQ(MoreAppExtras, (std::vector<int>{7, 8, 9, 10}));
    // The first three extras double as the rates: 7, 8 and 9. The fourth, 10, is found in the list
    // alone.
    EXPECT_EQ(MoreInterstitialDisplayRate, 7);
    EXPECT_EQ(MoreInterstitialRefreshRate, 8);
    EXPECT_EQ(MoreBTNRefreshRate, 9);
}

TEST_F(HostJvm, NullArraysAndElementsAreHarmless) {
    runEmptyScene();
    // Both calls wait for the same step and run in order, so the lists come from the second and
    // the rates from the first.
    script("promotion", "()V");
    script("nullPromotion", "()V");
    driver.step();
    // Null arrays are empty lists; null elements are empty names in place.
    EXPECT_TRUE(MoreAppImgPath.empty());
    EXPECT_EQ(MoreAppImgUrl, std::vector<std::string>{""});
    EXPECT_EQ(MoreAppBTNImgPath, (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(MoreAppBTNImgUrl.empty());
    EXPECT_TRUE(MoreAppExtras.empty());
    // The rates keep what the last non-empty list gave.
    EXPECT_EQ(MoreInterstitialDisplayRate, 7);
}

TEST_F(HostJvm, BannerHeightSquashesTheRunningScene) {
    runEmptyScene();
    jstring height = env_->NewStringUTF("84");
    script("bannerHeight", "(Ljava/lang/String;)V", height);
    driver.step();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // One is added to the height, 84 + 1 = 85, and the scene is scaled to 85 / 100 = 0.85. The
    // anchor at the bottom centre keeps the lower edge in place while the scene shrinks.
    EXPECT_EQ(ScalePixels, 85.0f);
    EXPECT_TRUE(IsScaleWithAnimation);
    EXPECT_EQ(scene->getScaleY(), 0.85f);
    EXPECT_EQ(scene->getAnchorPoint(), engine::Vec2(0.5f, 0.0f));
    EXPECT_EQ(engine::UserDefault::getInstance()->getFloatForKey("Scale_Ratio"), 0.85f);
    // With a scene to squash, the host is not called back; the next test shows the other case.
    EXPECT_TRUE(takeHostCalls().empty());

    script("bannerHeight", "(Ljava/lang/String;)V", static_cast<jstring>(nullptr));
    driver.step();
    // A null height counts as zero, and the added one leaves 1.
    EXPECT_EQ(ScalePixels, 1.0f);
}

// No runEmptyScene() here: the height is still recorded, but there is nothing to scale.
TEST_F(HostJvm, BannerHeightWithNoSceneCallsTheHostBack) {
    jstring height = env_->NewStringUTF("84");
    script("bannerHeight", "(Ljava/lang/String;)V", height);
    driver.step();
    EXPECT_EQ(ScalePixels, 85.0f);
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{"AndroidJNI.taskbarRemoveCallback"});
}

TEST_F(HostJvm, DemoClassCallsReachTheHostByNameAndSignature) {
    demoClass::getInstance();
    demoClass::ZelPromotion_ShowMoreButton();
    demoClass::ZelPromotion_HideMoreButton();
    demoClass::ZelPromotion_ShowHomeScreenPopup(true);
    demoClass::ZelPromotion_ShowHomeScreenPopup(false);
    demoClass::ShowFullScreenAd();
    demoClass::Show_Banner();
    demoClass::Hide_Banner();
    demoClass::setMultiTouchOn(true);
    demoClass::setMultiTouchOn(false);
    demoClass::rateThisApp();
    EXPECT_EQ(takeHostCalls(),
              (std::vector<std::string>{"AppActivity.getInstance", "AppActivity.showMore", "AppActivity.hideMore",
                                        "AppActivity.mainScreenTrue", "AppActivity.mainScreenFalse",
                                        "ZelActivity.showInterstitialAd", "AppActivity.adshow", "AppActivity.adhide",
                                        "EngineGLSurfaceView.multitouchon", "EngineGLSurfaceView.multitouchoff",
                                        "AndroidJNI.rateThisApp"}));
}

TEST_F(HostJvm, MissingMethodOrSignatureLeavesNoPendingException) {
    engine::HostCalls& calls = engine::HostBridge::get().calls();
    // Three kinds of mismatch follow: an unknown name, a known name with other parameters, and a
    // known name with another return type. A failed JNI lookup raises a Java exception, which must
    // be cleared before further JNI calls. The float variant returns an empty optional, which a
    // real 0 cannot be mistaken for.
    EXPECT_FALSE(calls.callStaticVoid("AppActivity", "noSuchMethod", "()V"));
    EXPECT_FALSE(env_->ExceptionCheck());
    EXPECT_FALSE(calls.callStaticVoid("AppActivity", "hideMore", "(I)V"));
    EXPECT_FALSE(env_->ExceptionCheck());
    EXPECT_FALSE(calls.callStaticFloat("AppActivity", "showMore", "()F").has_value());
    EXPECT_FALSE(env_->ExceptionCheck());
    // The game goes on calling the host as before.
    demoClass::ZelPromotion_HideMoreButton();
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{"AppActivity.hideMore"});
}

TEST_F(HostJvm, MissingHostClassIsSkippedSilently) {
    // MediaManager is not on the class path yet.
    EXPECT_EQ(demoClass::GetSoundDuration("a.mp3"), 0.0f);
    EXPECT_FALSE(env_->ExceptionCheck());
    demoClass::ZelPromotion_HideMoreButton();
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{"AppActivity.hideMore"});

    // The host ships it after all.
    std::ifstream file(std::string(KITCHEN_HOST_LATE_CLASSES) + "/" + kPackage + "/MediaManager.class",
                       std::ios::binary);
    ASSERT_TRUE(file) << "MediaManager.class not built";
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    jclass loaderClass = env_->FindClass("java/lang/ClassLoader");
    jmethodID systemLoader =
        env_->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env_->CallStaticObjectMethod(loaderClass, systemLoader);
    ASSERT_FALSE(env_->ExceptionCheck());
    // FindClass called from a native thread without a Java caller searches the system loader, so
    // the class has to be defined there to be found. It stays defined for the rest of the process,
    // so a check that needs it absent has to come earlier.
    jclass defined = env_->DefineClass((kPackage + "/MediaManager").c_str(), loader,
                                       reinterpret_cast<const jbyte*>(bytes.data()), static_cast<jsize>(bytes.size()));
    ASSERT_FALSE(env_->ExceptionCheck());
    ASSERT_NE(defined, nullptr);

    EXPECT_EQ(demoClass::GetSoundDuration("Sound Particle.ogg"), 2.5f);
    // The second attempt succeeds, so the earlier miss was not remembered. The argument follows
    // the method name after a space, and since the record is split at newlines, the file name's
    // own space does no harm.
    EXPECT_EQ(takeHostCalls(), std::vector<std::string>{"MediaManager.getTotalDuration Sound Particle.ogg"});
}

}  // namespace
