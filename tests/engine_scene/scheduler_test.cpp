#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {

constexpr Micros kFrame = 10'000;

struct Probe : Layer {
    std::vector<Micros> runs;
    void tick(float) { runs.push_back(Clock::get().now()); }
    void other(float) { runs.push_back(-Clock::get().now()); }
    void stopAfterOne(float) {
        runs.push_back(Clock::get().now());
        unschedule(&Probe::stopAfterOne);
    }
};

struct SchedulerFixture : ::testing::Test {
    Engine engine;
    Probe* probe = nullptr;
    void SetUp() override {
        engine.service<LogSink>().setEcho(false);
        Scene* scene = Scene::create();
        probe = createAutoreleased<Probe>();
        scene->addChild(probe);
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(0);  // boot frame at time 0
    }
    void advance(double seconds) {
        const Micros end = Clock::get().now() + secondsToMicros(seconds);
        while (Clock::get().now() < end) Director::getInstance()->mainLoop(kFrame);
    }
};

struct Tuple {
    double interval;
    unsigned repeat;
    double delay;
    std::vector<double> expected;
};

TEST_F(SchedulerFixture, RepeatCountGivesRepeatPlusOneRunsAtExactTimes) {
    const std::vector<Tuple> table = {
        {1.0, 1, 1.0, {1.0, 2.0}},
        {0.8, 1, 0.8, {0.8, 1.6}},
        {2.0, 1, 1.0, {1.0, 3.0}},
        {0.5, 9, 0.5, {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0}},
        {2.0, 0, 2.0, {2.0}},
        {0.5, 9, 0.0, {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0}},
        {2.5, 1, 1.0, {1.0, 3.5}},
        {2.0, 1, 2.0, {2.0, 4.0}},
        {3.0, 1, 1.5, {1.5, 4.5}},
        {1.0, 1, 0.3, {0.3, 1.3}},
    };
    for (const Tuple& t : table) {
        probe->runs.clear();
        const Micros start = Clock::get().now();
        probe->schedule(&Probe::tick, static_cast<float>(t.interval), t.repeat, static_cast<float>(t.delay));
        advance(7.0);
        std::vector<Micros> want;
        for (double e : t.expected) want.push_back(start + secondsToMicros(e));
        EXPECT_EQ(probe->runs, want) << "interval " << t.interval << " repeat " << t.repeat << " delay " << t.delay;
        EXPECT_FALSE(probe->isScheduled(&Probe::tick));
    }
}

TEST_F(SchedulerFixture, OnceWithZeroDelayRunsNextFrameNotInsideTheCall) {
    probe->scheduleOnce(&Probe::tick, 0);
    EXPECT_TRUE(probe->runs.empty());
    advance(0.01);
    ASSERT_EQ(probe->runs.size(), 1u);
    EXPECT_EQ(probe->runs[0], kFrame);
}

TEST_F(SchedulerFixture, ReschedulingPendingOperationRestartsIt) {
    probe->scheduleOnce(&Probe::tick, 1.5f);
    advance(1.0);
    probe->scheduleOnce(&Probe::tick, 1.5f);
    advance(3.0);
    ASSERT_EQ(probe->runs.size(), 1u);
    EXPECT_EQ(probe->runs[0], secondsToMicros(2.5));
}

TEST_F(SchedulerFixture, SelfUnscheduleCancelsRemainingRepeatsAndOthersKeepRunning) {
    probe->schedule(&Probe::stopAfterOne, 0.5f, 5, 0.5f);
    probe->schedule(&Probe::other, 1.0f, 1, 0);
    advance(3.0);
    EXPECT_EQ(probe->runs, (std::vector<Micros>{500'000, -1'000'000, -2'000'000}));
}

TEST_F(SchedulerFixture, CoveredSceneStandsStillUntilPopAndCountsFromTheReturn) {
    Director* d = Director::getInstance();
    d->pushScene(Scene::create());
    probe->scheduleOnce(&Probe::tick, 1.0f);  // just after the push call
    advance(2.0);
    EXPECT_TRUE(probe->runs.empty());
    d->popScene();
    advance(0.01);
    const Micros back = Clock::get().now();
    advance(1.5);
    ASSERT_EQ(probe->runs.size(), 1u);
    EXPECT_EQ(probe->runs[0], back + 1'000'000);
}

TEST_F(SchedulerFixture, DirectorPauseFreezesTimers) {
    probe->scheduleOnce(&Probe::tick, 1.0f);
    advance(0.5);
    Director::getInstance()->pause();
    advance(2.0);
    EXPECT_TRUE(probe->runs.empty());
    Director::getInstance()->resume();
    advance(1.0);
    ASSERT_EQ(probe->runs.size(), 1u);
    EXPECT_EQ(probe->runs[0], secondsToMicros(3.0));
}

}  // namespace
