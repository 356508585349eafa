// The host's classes live behind a class loader of their own, as an
// application's do on the device; the VM's class path has none of them.
// The library is "loaded" from inside that loader, and the game then calls
// the host from a thread it attached itself.
#include <gtest/gtest.h>

#include <jni.h>

#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameGlobals.h"
#include "app/demoClass.h"
#include "engine/base/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/JniHelper.h"
#include "tests/support/TestJvm.h"

namespace {

using engine::JniHelper;

// Kept with slashes, the form FindClass takes. It comes from a build definition.
const std::string kPackage = KITCHEN_HOST_PACKAGE;

// ClassLoader.loadClass takes names with dots where FindClass takes slashes: "a/b/C" becomes
// "a.b.C".
std::string dotted(const std::string& slashName) {
    std::string s = slashName;
    for (char& c : s)
        if (c == '/') c = '.';
    return s;
}

// Registered as a native method of HostScript. While it runs, the calling class belongs to the
// host's loader, and FindClass looks classes up through the caller's loader, so JNI_OnLoad can
// reach the host's classes from here.
void JNICALL libraryLoaded(JNIEnv*, jclass) {
    JavaVM* vm = JniHelper::getJavaVM();
    JNI_OnLoad(vm, nullptr);
}

// SetUp proves that the plain lookup fails and then builds the loader. Tests call loadLibrary()
// before they use the host, since it registers the native method, runs JNI_OnLoad inside the
// loader and installs the bridge.
class HostLoader : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameGlobals();
        JavaVM* vm = test::testJvm(KITCHEN_EMPTY_CLASS_PATH);
        ASSERT_NE(vm, nullptr) << "cannot create a Java VM";
        JniHelper::setJavaVM(vm);
        env_ = JniHelper::getEnv();
        ASSERT_NE(env_, nullptr);
        // Local references made by the test thread are gathered in this frame and released
        // together in TearDown. The thread does not return to Java between tests, which would
        // otherwise free them.
        env_->PushLocalFrame(64);
        // The system loader does not see the host's classes.
        jclass direct = env_->FindClass((kPackage + "/AppActivity").c_str());
        ASSERT_EQ(direct, nullptr);
        // The failed lookup leaves an exception pending, and most JNI calls are not allowed until
        // it is cleared.
        env_->ExceptionClear();
        loader_ = makeLoader();
        ASSERT_NE(loader_, nullptr);
    }
    void TearDown() override {
        JniHelper::forgetClassLoader(env_);
        // TearDown also runs when SetUp stopped early. A non-null env_ means the local frame was
        // pushed, so the pop is matched.
        if (env_ != nullptr) {
            env_->ExceptionClear();
            env_->PopLocalFrame(nullptr);
        }
        JniHelper::setJavaVM(nullptr);
    }

    // new URLClassLoader(new URL[] {new URL("file:<classes>/")})
    jobject makeLoader() {
        jclass urlClass = env_->FindClass("java/net/URL");
        jmethodID urlInit = env_->GetMethodID(urlClass, "<init>", "(Ljava/lang/String;)V");
        // The closing slash matters: URLClassLoader takes a URL that ends in one as a directory
        // and any other as a JAR file.
        jstring spec = env_->NewStringUTF((std::string("file:") + KITCHEN_HOST_CLASSES + "/").c_str());
        jobject url = env_->NewObject(urlClass, urlInit, spec);
        jobjectArray urls = env_->NewObjectArray(1, urlClass, url);
        jclass loaderClass = env_->FindClass("java/net/URLClassLoader");
        jmethodID loaderInit = env_->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;)V");
        jobject loader = env_->NewObject(loaderClass, loaderInit, urls);
        EXPECT_FALSE(env_->ExceptionCheck());
        loadClass_ = env_->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        return loader;
    }
    jclass hostClass(const char* simpleName) {
        jstring name = env_->NewStringUTF(dotted(kPackage + "/" + simpleName).c_str());
        // A failed load is reported and its exception cleared, so the JNI calls that follow stay
        // legal; the caller then gets null.
        auto cls = static_cast<jclass>(env_->CallObjectMethod(loader_, loadClass_, name));
        EXPECT_FALSE(env_->ExceptionCheck()) << simpleName;
        env_->ExceptionClear();
        return cls;
    }
    // The library's load, run from inside the host's loader.
    void loadLibrary() {
        jclass script = hostClass("HostScript");
        ASSERT_NE(script, nullptr);
        const JNINativeMethod natives[] = {{const_cast<char*>("libraryLoaded"), const_cast<char*>("()V"),
                                            reinterpret_cast<void*>(&libraryLoaded)}};
        // Registration has to come before the Java call, because calling a native method with no
        // implementation throws UnsatisfiedLinkError.
        ASSERT_EQ(env_->RegisterNatives(script, natives, 1), JNI_OK);
        env_->CallStaticVoidMethod(script, env_->GetStaticMethodID(script, "loadLibrary", "()V"));
        ASSERT_FALSE(env_->ExceptionCheck());
        engine::HostBridge::get().install(std::make_unique<engine::JniHostCalls>(kPackage));
    }
    // Calls come back as one text with a line for each. Empty text gives an empty vector, and
    // taking must also clear the record, since the first test expects nothing on its second take.
    std::vector<std::string> takeHostCalls() {
        jclass cls = hostClass("HostCalls");
        auto text = static_cast<jstring>(env_->CallStaticObjectMethod(cls, env_->GetStaticMethodID(cls, "take", "()Ljava/lang/String;")));
        std::vector<std::string> out;
        std::istringstream lines(JniHelper::toString(env_, text));
        for (std::string line; std::getline(lines, line);) out.push_back(line);
        return out;
    }
    // The length is passed along, so a zero unit inside the text does not end it.
    jstring javaString(const std::u16string& units) {
        return env_->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    }

    engine::HeadlessDriver driver;
    JNIEnv* env_ = nullptr;
    jobject loader_ = nullptr;
    jmethodID loadClass_ = nullptr;
};

TEST_F(HostLoader, GameCallsFromAnAttachedThreadReachTheHostThroughItsLoader) {
    loadLibrary();
    // A thread started in C++ has no Java caller, so FindClass there falls back to the system
    // loader, which SetUp showed cannot see AppActivity.
    std::thread game([] {
        demoClass::ZelPromotion_HideMoreButton();
        demoClass::rateThisApp();
    });
    game.join();
    EXPECT_EQ(takeHostCalls(), (std::vector<std::string>{"AppActivity.hideMore", "AndroidJNI.rateThisApp"}));

    // Without the kept loader the same thread finds nothing: the lookup
    // above did depend on it.
    JniHelper::forgetClassLoader(env_);
    std::thread lost([] { demoClass::ZelPromotion_HideMoreButton(); });
    lost.join();
    EXPECT_TRUE(takeHostCalls().empty());
    // The log entry shows that the call was lost at the class lookup and not at some later point.
    EXPECT_TRUE(engine::Engine::current().service<engine::LogSink>().contains("class not found: " + kPackage + "/AppActivity"));
}

TEST_F(HostLoader, HostTextArrivesAsUtf8WhateverItHolds) {
    loadLibrary();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    driver.runScene(scene);
    jclass bridge = hostClass("AndroidJNI");
    jclass stringClass = env_->FindClass("java/lang/String");
    const std::u16string emoji = u"\U0001F355 pizza.png";
    // Length 7 is given because the literal would otherwise stop at its zero: a, zero, b and the
    // four units of ".png".
    const std::u16string zero(u"a\0b.png", 7);
    const std::u16string lone = std::u16string(u"x") + char16_t(0xD83C) + u".png";
    jobjectArray paths = env_->NewObjectArray(3, stringClass, nullptr);
    env_->SetObjectArrayElement(paths, 0, javaString(emoji));
    env_->SetObjectArrayElement(paths, 1, javaString(zero));
    env_->SetObjectArrayElement(paths, 2, javaString(lone));
    jobjectArray links = env_->NewObjectArray(1, stringClass, javaString(u"https://x.example/caf\u00e9"));
    jmethodID send = env_->GetStaticMethodID(bridge, "getMoreAppImgPath", "([Ljava/lang/String;[Ljava/lang/String;)V");
    // From another attached thread, as the host's callbacks come.
    JavaVM* vm = JniHelper::getJavaVM();
    // Local references are valid only in the thread that made them, so the objects are handed over
    // as global ones. The method ID needs no such care.
    jobject globalPaths = env_->NewGlobalRef(paths);
    jobject globalLinks = env_->NewGlobalRef(links);
    jobject globalBridge = env_->NewGlobalRef(bridge);
    std::thread host([&] {
        JNIEnv* env = nullptr;
        ASSERT_EQ(vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
        env->CallStaticVoidMethod(static_cast<jclass>(globalBridge), send, globalPaths, globalLinks);
        EXPECT_FALSE(env->ExceptionCheck());
        // A thread attached to the VM has to detach before it ends.
        vm->DetachCurrentThread();
    });
    host.join();
    // The results are read after a step, which gives work posted to the game thread its turn.
    driver.step();
    // The emoji becomes one four-byte character, the zero stays a single byte, and the lone
    // surrogate 0xD83C turns into U+FFFD, the bytes EF BF BD.
    EXPECT_EQ(MoreAppImgPath, (std::vector<std::string>{"\xf0\x9f\x8d\x95 pizza.png", std::string("a\0b.png", 7),
                                                        "x\xef\xbf\xbd.png"}));
    EXPECT_EQ(MoreAppImgUrl, std::vector<std::string>{"https://x.example/caf\xc3\xa9"});
    for (jobject g : {globalPaths, globalLinks, globalBridge}) env_->DeleteGlobalRef(g);
}

}  // namespace
