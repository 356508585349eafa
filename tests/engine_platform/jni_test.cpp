#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/GameThreadQueue.h"
#include "engine/base/Log.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/JniHelper.h"
#if KITCHEN_HAVE_JVM
#include "tests/support/TestJvm.h"
#endif

using engine::JniHelper;

namespace {

constexpr const char* kProbe = "kitchen/probe/HostProbe";

#if KITCHEN_HAVE_JVM
JavaVM* theVm() { return test::testJvm(KITCHEN_JNI_CLASSES); }
#endif

// What the native callbacks below delivered on the game thread.
struct Delivered {
    std::vector<std::string> paths, links;
    std::vector<int> extras;
    int batches = 0;
};
Delivered g_delivered;

void JNICALL getMoreAppImgPath(JNIEnv* env, jclass, jobjectArray paths, jobjectArray links) {
    auto p = JniHelper::toStrings(env, paths);
    auto l = JniHelper::toStrings(env, links);
    engine::HostBridge::postToGameThread([p, l] {
        g_delivered.paths = p;
        g_delivered.links = l;
        ++g_delivered.batches;
    });
}

void JNICALL getMoreAppExtras(JNIEnv* env, jclass, jintArray values) {
    auto v = JniHelper::toInts(env, values);
    engine::HostBridge::postToGameThread([v] {
        g_delivered.extras = v;
        ++g_delivered.batches;
    });
}

class JniTest : public ::testing::Test {
protected:
    void SetUp() override {
#if KITCHEN_HAVE_JVM
        JavaVM* vm = theVm();
        ASSERT_NE(vm, nullptr) << "cannot create a Java VM";
        JniHelper::setJavaVM(vm);
        engine::Engine::current().service<engine::LogSink>().setEcho(false);
#else
        GTEST_SKIP() << "no JDK (javac and libjvm) found at configure time";
#endif
    }
    void TearDown() override { JniHelper::setJavaVM(nullptr); }

    int staticInt(const char* method) {
        engine::JniMethodInfo info;
        if (!JniHelper::getStaticMethodInfo(info, kProbe, method, "()I")) return -1;
        const jint v = info.env->CallStaticIntMethod(info.classID, info.methodID);
        if (JniHelper::clearException(info.env)) ADD_FAILURE() << method << " threw";
        JniHelper::release(info);
        return v;
    }
    std::string staticString(const char* method) {
        engine::JniMethodInfo info;
        if (!JniHelper::getStaticMethodInfo(info, kProbe, method, "()Ljava/lang/String;")) return "?";
        auto s = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
        if (JniHelper::clearException(info.env)) ADD_FAILURE() << method << " threw";
        std::string out = JniHelper::toString(info.env, s);
        info.env->DeleteLocalRef(s);
        JniHelper::release(info);
        return out;
    }
    bool pending() { return JniHelper::getEnv()->ExceptionCheck() == JNI_TRUE; }

    engine::Engine engine_;
};

TEST_F(JniTest, CallsStaticMethods) {
    const int before = staticInt("pings");
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kProbe, "ping", "()V"));
    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kProbe, "ping", "()V"));
    EXPECT_EQ(staticInt("pings"), before + 2);

    EXPECT_TRUE(JniHelper::callStaticVoidMethod(kProbe, "greet", "(Ljava/lang/String;IZF)V",
                                                {std::string("ab"), 2, true, 0.5f}));
    EXPECT_EQ(staticString("lastText"), "abab!:0.5");

    const auto seconds = JniHelper::callStaticFloatMethod(kProbe, "getTotalDuration", "(Ljava/lang/String;)F",
                                                          {std::string("Sound.mp3")});
    ASSERT_TRUE(seconds.has_value());
    EXPECT_EQ(*seconds, 4.5f);
}

TEST_F(JniTest, MissingClassOrMethodIsSkippedWithNoPendingException) {
    struct Case {
        const char* cls;
        const char* method;
        const char* signature;
    } cases[] = {
        {"kitchen/probe/NoSuchClass", "ping", "()V"},
        {"AppActivity", "showMore", "()V"},  // a simple name is not found
        {kProbe, "noSuchMethod", "()V"},
        {kProbe, "ping", "(I)V"},                    // wrong signature
        {kProbe, "pings", "()V"},                    // wrong return type
        {kProbe, "lastText", "(Ljava/lang/String"},  // malformed signature
    };
    const int before = staticInt("pings");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.method + c.signature);
        engine::JniMethodInfo info;
        EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, c.cls, c.method, c.signature));
        EXPECT_EQ(info.classID, nullptr);
        EXPECT_FALSE(pending());
        EXPECT_FALSE(JniHelper::callStaticVoidMethod(c.cls, c.method, c.signature));
        EXPECT_FALSE(pending());
        EXPECT_FALSE(JniHelper::callStaticFloatMethod(c.cls, c.method, c.signature).has_value());
        EXPECT_FALSE(pending());
    }
    // A method that throws: the call counts as failed and the exception is cleared.
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(kProbe, "fail", "()V"));
    EXPECT_FALSE(pending());
    EXPECT_EQ(staticInt("pings"), before);
    EXPECT_TRUE(engine::Engine::current().service<engine::LogSink>().contains("class not found: kitchen/probe/NoSuchClass"));
}

TEST_F(JniTest, OtherThreadsAreAttachedAndDetachedAgain) {
    const int threads = staticInt("liveThreads");
    const int before = staticInt("pings");
    int during = 0;
    bool called = false;
    std::thread host([&] {
        called = JniHelper::callStaticVoidMethod(kProbe, "ping", "()V");
        during = staticInt("liveThreads");
    });
    host.join();
    EXPECT_TRUE(called);
    EXPECT_EQ(during, threads + 1);
    EXPECT_EQ(staticInt("liveThreads"), threads);
    EXPECT_EQ(staticInt("pings"), before + 1);
}

// The checking VM warns once a thread holds more local references than its
// capacity (32); a fresh thread making many calls shows whether any leak.
TEST_F(JniTest, CallsLeaveNoLocalReferencesBehind) {
    std::string capture = "/tmp/kitchen-jni-XXXXXX";
    const int fd = ::mkstemp(capture.data());
    ASSERT_GE(fd, 0);
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = ::dup(1);
    const int savedErr = ::dup(2);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    std::thread host([] {
        for (int i = 0; i < 100; ++i) {
            JniHelper::callStaticVoidMethod(kProbe, "greet", "(Ljava/lang/String;IZF)V", {std::string("x"), 1, false, 1.0f});
            JniHelper::callStaticFloatMethod(kProbe, "getTotalDuration", "(Ljava/lang/String;)F", {std::string("ab")});
            JniHelper::callStaticVoidMethod(kProbe, "noSuchMethod", "()V");
            JniHelper::callStaticVoidMethod(kProbe, "fail", "()V");
        }
    });
    host.join();
    std::fflush(stdout);
    std::fflush(stderr);
    ::dup2(savedOut, 1);
    ::dup2(savedErr, 2);
    ::close(savedOut);
    ::close(savedErr);
    ::close(fd);
    std::ifstream in(capture);
    const std::string out{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::remove(capture.c_str());
    EXPECT_EQ(out.find("local refs"), std::string::npos) << out.substr(0, 2000);
}

TEST_F(JniTest, NativeCallbacksReachTheGameThreadAtItsNextRun) {
    JNIEnv* env = JniHelper::getEnv();
    jclass cls = env->FindClass(kProbe);
    ASSERT_NE(cls, nullptr);
    const JNINativeMethod natives[] = {
        {const_cast<char*>("getMoreAppImgPath"), const_cast<char*>("([Ljava/lang/String;[Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&getMoreAppImgPath)},
        {const_cast<char*>("getMoreAppExtras"), const_cast<char*>("([I)V"), reinterpret_cast<void*>(&getMoreAppExtras)},
    };
    ASSERT_EQ(env->RegisterNatives(cls, natives, 2), JNI_OK);
    env->DeleteLocalRef(cls);

    g_delivered = Delivered{};
    std::thread host([] { JniHelper::callStaticVoidMethod(kProbe, "sendLists", "()V"); });
    host.join();
    EXPECT_EQ(g_delivered.batches, 0);  // nothing runs on the host's thread
    engine::GameThreadQueue::get().runPending();
    EXPECT_EQ(g_delivered.batches, 2);
    EXPECT_EQ(g_delivered.paths, (std::vector<std::string>{"a.png", "b c.png"}));
    EXPECT_EQ(g_delivered.links, std::vector<std::string>{"https://x.example/1"});
    EXPECT_EQ(g_delivered.extras, (std::vector<int>{3, 5}));
}

TEST_F(JniTest, HostBridgeUsesJniWhenAVmIsThere) {
    engine::HostBridge& bridge = engine::HostBridge::get();
    EXPECT_EQ(bridge.recorder(), nullptr);
    bridge.install(std::make_unique<engine::JniHostCalls>("kitchen/probe/"));
    const int before = staticInt("pings");
    EXPECT_TRUE(bridge.calls().callStaticVoid("HostProbe", "ping", "()V"));
    EXPECT_FALSE(bridge.calls().callStaticVoid("AppActivity", "showMore", "()V"));
    EXPECT_EQ(staticInt("pings"), before + 1);
    EXPECT_EQ(bridge.calls().callStaticFloat("HostProbe", "getTotalDuration", "(Ljava/lang/String;)F", {std::string("ab")}),
              1.0f);
}

}  // namespace
