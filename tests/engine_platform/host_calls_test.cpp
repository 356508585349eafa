#include <gtest/gtest.h>

#include <thread>

#include "engine/base/GameThreadQueue.h"
#include "engine/base/Log.h"
#include "engine/platform/HostCalls.h"
#include "engine/platform/JniHelper.h"

using engine::HostArg;
using engine::HostBridge;
using engine::JniHelper;

namespace {

class HostCallsTest : public ::testing::Test {
protected:
    HostCallsTest() { engine::Engine::current().service<engine::LogSink>().setEcho(false); }
    engine::Engine engine_;
};

TEST_F(HostCallsTest, WithoutAVmEveryLookupFails) {
    ASSERT_EQ(JniHelper::getJavaVM(), nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    engine::JniMethodInfo info;
    EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, "com/example/AppActivity", "adshow", "()V"));
    EXPECT_EQ(info.env, nullptr);
    EXPECT_FALSE(JniHelper::callStaticVoidMethod("com/example/AppActivity", "adshow", "()V"));
    EXPECT_FALSE(JniHelper::callStaticFloatMethod("com/example/MediaManager", "getTotalDuration",
                                                  "(Ljava/lang/String;)F", {std::string("a.mp3")}));
    engine::JniHostCalls jni("com/example");
    EXPECT_EQ(jni.qualified("AppActivity"), "com/example/AppActivity");
    EXPECT_EQ(jni.qualified("org/other/Thing"), "org/other/Thing");
    EXPECT_FALSE(jni.callStaticVoid("AppActivity", "adshow", "()V"));
}

TEST_F(HostCallsTest, StandInRecordsCallsAndFailsLookupsOnRequest) {
    engine::RecordingHostCalls* rec = HostBridge::get().recorder();
    ASSERT_NE(rec, nullptr);  // the default with no VM
    rec->failLookup("AndroidJNI", "rateThisApp");
    rec->failLookup("ZelActivity");
    rec->setFloatResult("MediaManager", "getTotalDuration", 2.5f);

    engine::HostCalls& host = HostBridge::get().calls();
    EXPECT_TRUE(host.callStaticVoid("AppActivity", "mainScreenFalse", "()V"));
    EXPECT_FALSE(host.callStaticVoid("AndroidJNI", "rateThisApp", "()V"));
    EXPECT_TRUE(host.callStaticVoid("AndroidJNI", "taskbarRemoveCallback", "()V"));
    EXPECT_FALSE(host.callStaticVoid("ZelActivity", "showInterstitialAd", "()V"));
    EXPECT_EQ(host.callStaticFloat("MediaManager", "getTotalDuration", "(Ljava/lang/String;)F",
                                   {std::string("Sound Particle.ogg")}),
              2.5f);

    EXPECT_EQ(rec->callNames(), (std::vector<std::string>{"AppActivity.mainScreenFalse",
                                                          "AndroidJNI.taskbarRemoveCallback",
                                                          "MediaManager.getTotalDuration"}));
    ASSERT_EQ(rec->calls().size(), 5u);
    const engine::HostCall& last = rec->calls().back();
    EXPECT_EQ(last.signature, "(Ljava/lang/String;)F");
    EXPECT_EQ(last.args, std::vector<HostArg>{std::string("Sound Particle.ogg")});
    EXPECT_FALSE(rec->calls()[1].found);
    rec->clear();
    EXPECT_TRUE(rec->calls().empty());
}

TEST_F(HostCallsTest, CallbacksPostedFromTheHostThreadRunOnTheGameThread) {
    int runs = 0;
    std::thread::id ranOn;
    std::thread host([&] {
        HostBridge::postToGameThread([&] {
            ++runs;
            ranOn = std::this_thread::get_id();
        });
    });
    host.join();
    EXPECT_EQ(runs, 0);
    engine::GameThreadQueue::get().runPending();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
