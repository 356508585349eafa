#include "engine/platform/JniHelper.h"

#include <atomic>

#include "engine/base/Log.h"

namespace engine {

namespace {

// The process's Java VM (see the header for why it is not per engine).
std::atomic<JavaVM*> g_vm{nullptr};

// Detaches a thread that we attached, when the thread ends.
class ThreadAttachment {
public:
    ~ThreadAttachment() {
        if (vm_ != nullptr && vm_ == g_vm.load()) vm_->DetachCurrentThread();
    }
    void attached(JavaVM* vm) { vm_ = vm; }

private:
    JavaVM* vm_ = nullptr;
};

thread_local ThreadAttachment t_attachment;

// Local references made for one call, deleted when it is done.
class CallArgs {
public:
    CallArgs(JNIEnv* env, const std::vector<JniArg>& args) : env_(env) {
        values_.reserve(args.size());
        for (const auto& a : args) {
            jvalue v{};
            if (const auto* b = std::get_if<bool>(&a))
                v.z = *b ? JNI_TRUE : JNI_FALSE;
            else if (const auto* i = std::get_if<int>(&a))
                v.i = *i;
            else if (const auto* f = std::get_if<float>(&a))
                v.f = *f;
            else {
                jstring s = env->NewStringUTF(std::get<std::string>(a).c_str());
                if (env->ExceptionCheck() || s == nullptr) ok_ = false;
                strings_.push_back(s);
                v.l = s;
            }
            values_.push_back(v);
        }
    }
    ~CallArgs() {
        for (jstring s : strings_)
            if (s != nullptr) env_->DeleteLocalRef(s);
    }
    CallArgs(const CallArgs&) = delete;
    CallArgs& operator=(const CallArgs&) = delete;
    bool ok() const { return ok_; }
    const jvalue* data() const { return values_.empty() ? nullptr : values_.data(); }

private:
    JNIEnv* env_;
    std::vector<jvalue> values_;
    std::vector<jstring> strings_;
    bool ok_ = true;
};

}  // namespace

jint JniHelper::onLoad(JavaVM* vm) {
    setJavaVM(vm);
    return JNI_VERSION_1_6;
}

void JniHelper::setJavaVM(JavaVM* vm) { g_vm.store(vm); }

JavaVM* JniHelper::getJavaVM() { return g_vm.load(); }

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_vm.load();
    if (vm == nullptr) return nullptr;
    void* env = nullptr;
    const jint rc = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (rc == JNI_OK) return static_cast<JNIEnv*>(env);
    if (rc != JNI_EDETACHED) {
        logPrint(LogPriority::Error, "jni", "cannot get the JNI environment (%d)", static_cast<int>(rc));
        return nullptr;
    }
    if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        logPrint(LogPriority::Error, "jni", "cannot attach the thread to the Java VM");
        return nullptr;
    }
    t_attachment.attached(vm);
    return static_cast<JNIEnv*>(env);
}

bool JniHelper::clearException(JNIEnv* env) {
    if (env == nullptr || !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    logPrint(LogPriority::Debug, "jni", "cleared a pending Java exception");
    return true;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    info = JniMethodInfo{};
    if (className == nullptr || methodName == nullptr || signature == nullptr) return false;
    JNIEnv* env = getEnv();
    if (env == nullptr) return false;
    jclass cls = env->FindClass(className);
    const bool threw = clearException(env);
    if (cls == nullptr || threw) {
        if (cls != nullptr) env->DeleteLocalRef(cls);
        logPrint(LogPriority::Warn, "jni", "class not found: %s", className);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    const bool missing = clearException(env) || method == nullptr;
    if (missing) {
        env->DeleteLocalRef(cls);
        logPrint(LogPriority::Warn, "jni", "static method not found: %s.%s%s", className, methodName, signature);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

void JniHelper::release(JniMethodInfo& info) {
    if (info.env != nullptr && info.classID != nullptr) info.env->DeleteLocalRef(info.classID);
    info.classID = nullptr;
}

bool JniHelper::callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, const std::vector<JniArg>& args) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className.c_str(), methodName.c_str(), signature.c_str())) return false;
    bool ok = false;
    {
        CallArgs call(info.env, args);
        if (call.ok()) {
            info.env->CallStaticVoidMethodA(info.classID, info.methodID, call.data());
            ok = true;
        }
        if (clearException(info.env)) ok = false;
    }
    release(info);
    return ok;
}

std::optional<float> JniHelper::callStaticFloatMethod(const std::string& className, const std::string& methodName,
                                                      const std::string& signature, const std::vector<JniArg>& args) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className.c_str(), methodName.c_str(), signature.c_str())) return std::nullopt;
    std::optional<float> result;
    {
        CallArgs call(info.env, args);
        if (call.ok()) result = info.env->CallStaticFloatMethodA(info.classID, info.methodID, call.data());
        if (clearException(info.env)) result.reset();
    }
    release(info);
    return result;
}

std::string JniHelper::toString(JNIEnv* env, jstring s) {
    if (env == nullptr || s == nullptr) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (chars == nullptr) {
        clearException(env);
        return {};
    }
    std::string out(chars);
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

std::vector<std::string> JniHelper::toStrings(JNIEnv* env, jobjectArray strings) {
    std::vector<std::string> out;
    if (env == nullptr || strings == nullptr) return out;
    const jsize n = env->GetArrayLength(strings);
    out.reserve(static_cast<std::size_t>(n));
    for (jsize i = 0; i < n; ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(strings, i));
        out.push_back(toString(env, s));
        if (s != nullptr) env->DeleteLocalRef(s);
    }
    return out;
}

static_assert(sizeof(jint) == sizeof(int), "jint must be int");

std::vector<int> JniHelper::toInts(JNIEnv* env, jintArray values) {
    std::vector<int> out;
    if (env == nullptr || values == nullptr) return out;
    const jsize n = env->GetArrayLength(values);
    out.resize(static_cast<std::size_t>(n));
    if (n > 0) env->GetIntArrayRegion(values, 0, n, reinterpret_cast<jint*>(out.data()));
    return out;
}

}  // namespace engine
