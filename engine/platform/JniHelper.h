#pragma once
// Static Java calls through JNI, for the host bridge.
//
// The Java VM is the process's one VM: it arrives through JNI_OnLoad (the
// library's JNI_OnLoad calls onLoad()) or is given by a test, before or
// independently of any engine, so it is kept per process, not per engine.
// With no VM every lookup fails and nothing happens.
//
// Lookups attach the calling thread to the VM as needed (it is detached
// again when the thread ends). A failed lookup clears the pending Java
// exception and returns false. Class names are in slash form
// ("com/example/Host"); signatures are JNI signatures ("()V").
//
// A thread the library attached itself finds classes through the system
// class loader, which does not see the host's own classes. So the loader
// of one host class is kept when the library is loaded (keepClassLoaderOf,
// from JNI_OnLoad), and every lookup asks that loader first.
//
// Strings cross as UTF-16, converted to and from UTF-8 here, never through
// the VM's modified UTF-8 (which writes U+0000 and characters beyond
// U+FFFF in forms no file name or UTF-8 reader expects). Lone surrogates
// and malformed UTF-8 become U+FFFD.

#include <jni.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // a local reference; see release()
    jmethodID methodID = nullptr;
};

// An argument of a static call; strings become Java strings for the call.
using JniArg = std::variant<bool, int, float, std::string>;

class JniHelper {
public:
    // For JNI_OnLoad: remembers vm and returns the JNI version the library needs.
    static jint onLoad(JavaVM* vm);
    // Keeps the class loader of className (found from the loading thread,
    // which sees the host's classes) for every later lookup; false, with
    // nothing kept, when the class is not found. Replaces a loader kept before.
    static bool keepClassLoaderOf(JNIEnv* env, const char* className);
    // Forgets the kept loader (lookups use the thread's own again).
    static void forgetClassLoader(JNIEnv* env);
    // The class by slash name through the kept loader, else the thread's own
    // lookup; a local reference, or null with no exception pending.
    static jclass findClass(JNIEnv* env, const char* className);
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching it if needed; null with no VM.
    static JNIEnv* getEnv();

    // Finds a static method. On success info holds the environment, a local
    // reference to the class and the method; release() it after the call.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    // Deletes the class reference held by info.
    static void release(JniMethodInfo& info);
    // Clears and logs a pending Java exception; true if there was one.
    static bool clearException(JNIEnv* env);

    // Looks up, calls and cleans up (local references to the class and to
    // the argument strings are deleted). False if the lookup failed or the
    // method threw (the exception is cleared).
    static bool callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, const std::vector<JniArg>& args = {});
    static std::optional<float> callStaticFloatMethod(const std::string& className, const std::string& methodName,
                                                      const std::string& signature,
                                                      const std::vector<JniArg>& args = {});

    // Java values to ours (a null reference gives an empty result).
    static std::string toString(JNIEnv* env, jstring s);
    static std::vector<std::string> toStrings(JNIEnv* env, jobjectArray strings);
    static std::vector<int> toInts(JNIEnv* env, jintArray values);
    // A Java string for UTF-8 text (null when the VM cannot make it).
    static jstring newString(JNIEnv* env, const std::string& utf8);

    static std::string utf16ToUtf8(const char16_t* units, std::size_t count);
    static std::u16string utf8ToUtf16(const std::string& utf8);
};

}  // namespace engine
