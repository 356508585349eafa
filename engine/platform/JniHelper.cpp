#include "engine/platform/JniHelper.h"

#include <atomic>
#include <mutex>

#include "engine/base/Log.h"

namespace engine {

namespace {

// The process's Java VM (see the header for why it is not per engine).
std::atomic<JavaVM*> g_vm{nullptr};

// The host's class loader, kept with the VM it belongs to: a global
// reference and its loadClass method, read by any thread under the lock.
struct KeptLoader {
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
};
std::mutex g_loaderMutex;
KeptLoader g_loader;

constexpr char16_t kReplacement = 0xFFFD;

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isHigh(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool isLow(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// An expected absence (a class the loader does not have): no log line.
bool dropException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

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
                jstring s = JniHelper::newString(env, std::get<std::string>(a));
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
    jclass cls = findClass(env, className);
    if (cls == nullptr) {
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

bool JniHelper::keepClassLoaderOf(JNIEnv* env, const char* className) {
    if (env == nullptr || className == nullptr) return false;
    jclass anchor = env->FindClass(className);
    if (dropException(env) || anchor == nullptr) {
        if (anchor != nullptr) env->DeleteLocalRef(anchor);
        logPrint(LogPriority::Warn, "jni", "no class loader kept: %s not found", className);
        return false;
    }
    jclass classClass = env->GetObjectClass(anchor);
    jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = getLoader != nullptr ? env->CallObjectMethod(anchor, getLoader) : nullptr;
    const bool threw = dropException(env);
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID loadClass = loaderClass != nullptr
                              ? env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;")
                              : nullptr;
    dropException(env);
    bool kept = false;
    // A class of the boot loader has no loader object: nothing to keep.
    if (!threw && loader != nullptr && loadClass != nullptr) {
        jobject global = env->NewGlobalRef(loader);
        jobject old = nullptr;
        {
            std::lock_guard<std::mutex> lock(g_loaderMutex);
            old = g_loader.loader;
            g_loader = KeptLoader{global, loadClass};
        }
        if (old != nullptr) env->DeleteGlobalRef(old);
        kept = global != nullptr;
    }
    for (jobject local : {static_cast<jobject>(anchor), static_cast<jobject>(classClass), loader,
                          static_cast<jobject>(loaderClass)})
        if (local != nullptr) env->DeleteLocalRef(local);
    return kept;
}

void JniHelper::forgetClassLoader(JNIEnv* env) {
    jobject old = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_loaderMutex);
        old = g_loader.loader;
        g_loader = KeptLoader{};
    }
    if (old != nullptr && env != nullptr) env->DeleteGlobalRef(old);
}

jclass JniHelper::findClass(JNIEnv* env, const char* className) {
    if (env == nullptr || className == nullptr) return nullptr;
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        // A local reference of our own, so a replaced loader stays valid here.
        std::lock_guard<std::mutex> lock(g_loaderMutex);
        if (g_loader.loader != nullptr) {
            loader = env->NewLocalRef(g_loader.loader);
            loadClass = g_loader.loadClass;
        }
    }
    if (loader != nullptr) {
        std::string dotted(className);
        for (char& c : dotted)
            if (c == '/') c = '.';
        jstring name = newString(env, dotted);
        jobject found = name != nullptr ? env->CallObjectMethod(loader, loadClass, name) : nullptr;
        const bool threw = dropException(env);
        if (name != nullptr) env->DeleteLocalRef(name);
        env->DeleteLocalRef(loader);
        if (found != nullptr && !threw) return static_cast<jclass>(found);
        if (found != nullptr) env->DeleteLocalRef(found);
    }
    // Array classes and a missing loader: the thread's own lookup.
    jclass cls = env->FindClass(className);
    if (dropException(env)) {
        if (cls != nullptr) env->DeleteLocalRef(cls);
        return nullptr;
    }
    return cls;
}

std::string JniHelper::utf16ToUtf8(const char16_t* units, std::size_t count) {
    std::string out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t u = units[i];
        if (isHigh(u) && i + 1 < count && isLow(units[i + 1])) {
            const char32_t low = units[++i];
            appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        } else if (isHigh(u) || isLow(u)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

std::u16string JniHelper::utf8ToUtf16(const std::string& utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = p[i];
        int extra = 0;
        char32_t c = 0;
        char32_t least = 0;
        if (b < 0x80) {
            out += static_cast<char16_t>(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1, c = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, c = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, c = b & 0x07, least = 0x10000;
        } else {
            out += kReplacement;
            ++i;
            continue;
        }
        bool ok = i + static_cast<std::size_t>(extra) < n;
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char next = p[i + static_cast<std::size_t>(k)];
            if ((next & 0xC0) != 0x80) ok = false;
            else c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, encoded surrogates and values past U+10FFFF are malformed.
        if (!ok || c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += kReplacement;
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

static_assert(sizeof(jchar) == sizeof(char16_t), "jchar must be a UTF-16 unit");

std::string JniHelper::toString(JNIEnv* env, jstring s) {
    if (env == nullptr || s == nullptr) return {};
    const jsize n = env->GetStringLength(s);
    if (dropException(env) || n <= 0) return {};
    std::u16string units(static_cast<std::size_t>(n), u'\0');
    env->GetStringRegion(s, 0, n, reinterpret_cast<jchar*>(units.data()));
    if (dropException(env)) return {};
    return utf16ToUtf8(units.data(), units.size());
}

jstring JniHelper::newString(JNIEnv* env, const std::string& utf8) {
    if (env == nullptr) return nullptr;
    const std::u16string units = utf8ToUtf16(utf8);
    if (units.size() > 0x7FFFFFFF) return nullptr;
    jstring s = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (dropException(env)) return nullptr;
    return s;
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
