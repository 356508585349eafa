/*
 * Binds the host's Java bridge class to HostCallbacks and starts the library. JNI_OnLoad runs
 * first: it prepares the JNI helper, calls registerAndroidJNINatives and creates the AppDelegate.
 * After that, calls from Java enter the small native functions, which turn Java values into C++
 * ones and pass them on, keeping no state themselves. Those functions have internal linkage, so
 * the registration table is what ties them to their Java names.
 */
#include "app/AndroidJNI.h"

#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/HostCallbacks.h"
#include "engine/base/Log.h"
#include "engine/platform/JniHelper.h"

namespace {

// Joined at compile time, so the package must be a string literal, in the slash-separated form
// FindClass expects.
constexpr const char* kBridgeClass = KITCHEN_HOST_PACKAGE "/AndroidJNI";

void JNICALL pauseView(JNIEnv*, jclass) { HostCallbacks::PauseView(); }

void JNICALL resumeView(JNIEnv*, jclass) { HostCallbacks::ResumeView(); }

void JNICALL fullAdClosedCallback(JNIEnv*, jclass, jboolean closed) {
    HostCallbacks::FullAdClosedCallback(closed != JNI_FALSE);
}

// A null array reads as empty and a null element as an empty string, so
// each path keeps the position of its link (local references are dropped
// element by element).
void JNICALL getMoreAppImgPath(JNIEnv* env, jclass, jobjectArray paths, jobjectArray links) {
    HostCallbacks::getMoreAppImgPath(engine::JniHelper::toStrings(env, paths),
                                     engine::JniHelper::toStrings(env, links));
}

void JNICALL getMoreAppBtnImgPath(JNIEnv* env, jclass, jobjectArray paths, jobjectArray links) {
    HostCallbacks::getMoreAppBtnImgPath(engine::JniHelper::toStrings(env, paths),
                                        engine::JniHelper::toStrings(env, links));
}

void JNICALL getMoreAppExtras(JNIEnv* env, jclass, jintArray values) {
    HostCallbacks::getMoreAppExtras(engine::JniHelper::toInts(env, values));
}

// Null and empty text stay distinct: a null string arrives as an empty optional, "" as an optional
// holding an empty string.
void JNICALL scaleMyView(JNIEnv* env, jclass, jstring value) {
    std::optional<std::string> text;
    if (value != nullptr) text = engine::JniHelper::toString(env, value);
    HostCallbacks::ScaleMyView(std::move(text));
}

JNINativeMethod native(const char* name, const char* signature, void* function) {
    // jni.h predates const; the VM only reads these.
    return JNINativeMethod{const_cast<char*>(name), const_cast<char*>(signature), function};
}

// A function-local static is built on first use, so it does not depend on the order in which other
// static objects are initialised.
std::unique_ptr<AppDelegate>& applicationOwner() {
    static std::unique_ptr<AppDelegate> owner;
    return owner;
}

}  // namespace

bool registerAndroidJNINatives(JNIEnv* env) {
    if (env == nullptr) return false;
    jclass bridge = env->FindClass(kBridgeClass);
    // A failed FindClass leaves a Java exception pending, and most JNI calls are not allowed until
    // it is cleared.
    if (bridge == nullptr || env->ExceptionCheck()) {
        env->ExceptionClear();
        if (bridge != nullptr) env->DeleteLocalRef(bridge);
        return false;
    }
    // Name and signature must both match the Java declaration: "(Z)V" takes a boolean and returns
    // nothing, "([I)V" takes an int array.
    const JNINativeMethod methods[] = {
        native("PauseView", "()V", reinterpret_cast<void*>(&pauseView)),
        native("ResumeView", "()V", reinterpret_cast<void*>(&resumeView)),
        native("FullAdClosedCallback", "(Z)V", reinterpret_cast<void*>(&fullAdClosedCallback)),
        native("getMoreAppImgPath", "([Ljava/lang/String;[Ljava/lang/String;)V",
               reinterpret_cast<void*>(&getMoreAppImgPath)),
        native("getMoreAppBtnImgPath", "([Ljava/lang/String;[Ljava/lang/String;)V",
               reinterpret_cast<void*>(&getMoreAppBtnImgPath)),
        native("getMoreAppExtras", "([I)V", reinterpret_cast<void*>(&getMoreAppExtras)),
        native("ScaleMyView", "(Ljava/lang/String;)V", reinterpret_cast<void*>(&scaleMyView)),
    };
    const jint rc = env->RegisterNatives(bridge, methods, static_cast<jint>(std::size(methods)));
    const bool ok = rc == JNI_OK && !env->ExceptionCheck();
    // RegisterNatives throws NoSuchMethodError when a method is not found, so the result is taken
    // first and the exception then dropped.
    env->ExceptionClear();
    env->DeleteLocalRef(bridge);
    return ok;
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::logPrint(engine::LogPriority::Debug, "main", "native side starting for %s", KITCHEN_HOST_PACKAGE);
    // The helper needs the VM before getEnv can be asked for this thread's environment.
    const jint version = engine::JniHelper::onLoad(vm);
    JNIEnv* env = engine::JniHelper::getEnv();
    // The loading thread sees the host's classes; the game thread, attached
    // later by the library itself, would not without this loader.
    engine::JniHelper::keepClassLoaderOf(env, kBridgeClass);
    registerAndroidJNINatives(env);
    applicationOwner() = std::make_unique<AppDelegate>();
    return version;
}
