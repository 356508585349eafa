/*
 * Checks when scheduled operations run on a node, using a clock that moves in 10 ms frames so that
 * run times can be compared exactly. The fixture boots one scene with one probe; a test schedules
 * operations on it, steps frames with advance, and compares the times the probe recorded with
 * those worked out from the moment of the call. The clock isn't reset between table rows, so each
 * row clears the record and adds its own start time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {

constexpr Micros kFrame = 10'000;

// Operations append the clock's time to one shared vector, in the order they are called. other and
// tock store it negated, so {-300'000, 500'000} reads as other at 0.3 s followed by tick at 0.5 s.
struct Probe : Layer {
    std::vector<Micros> runs;
    void tick(float) { runs.push_back(Clock::get().now()); }
    void other(float) { runs.push_back(-Clock::get().now()); }
    std::function<void()> onTick;  // run by hook
    void hook(float) {
        runs.push_back(Clock::get().now());
        if (onTick) onTick();
    }
    void stopAfterOne(float) {
        runs.push_back(Clock::get().now());
        unschedule(&Probe::stopAfterOne);
    }
    // Operations without an argument, as the scenes' step operations are.
    void plain() { runs.push_back(Clock::get().now()); }
    void tock() { runs.push_back(-Clock::get().now()); }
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
        // Runs a first frame in which no time passes, so the scene is running and the clock still
        // reads 0 when the test body starts. Expected times can then be written as absolute
        // values.
        Director::getInstance()->mainLoop(0);  // boot frame at time 0
    }
    // Steps whole frames until the clock reaches the target, so 0.25 s takes 25 frames and a frame
    // landing exactly on the target still runs. The loop ends through the clock alone, so the
    // clock has to keep moving while the director is paused.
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
    // The first run comes after the delay and the later ones follow at the interval: interval 2,
    // one repeat and delay 1 give 1.0 and 3.0. With delay 0 the interval takes its place, so the
    // row 0.5, 9, 0.0 has the same ten times as the row with delay 0.5.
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
        {0.5, 15, 0.5, {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 6.0, 6.5, 7.0, 7.5, 8.0}},
    };
    for (const Tuple& t : table) {
        probe->runs.clear();
        const Micros start = Clock::get().now();
        probe->schedule(&Probe::tick, static_cast<float>(t.interval), t.repeat, static_cast<float>(t.delay));
        // Goes past the last expected time, 8.0 s, so the timer must have removed itself by the
        // time isScheduled is asked.
        advance(8.5);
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
    // Runs on to 4.0 s, past both 1.5 s, when the first request was due, and 2.5 s, when the
    // second is. A single entry shows that the second replaced the first.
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

// Endless schedules have their first run one interval after the call;
// interval 0 means every frame, from the next one on.
TEST_F(SchedulerFixture, EndlessSchedulesFirstRunOneIntervalAfterTheCall) {
    const std::vector<Tuple> table = {
        {3.0, kRepeatForever, 0, {3.0, 6.0, 9.0}},
        {1.0, kRepeatForever, 0, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0}},
        {5.0, kRepeatForever, 0, {5.0}},
        {0.1, kRepeatForever, 9.5, {9.5}},
        {0, kRepeatForever, 0, {0.01, 0.02, 0.03}},
    };
    for (const Tuple& t : table) {
        probe->runs.clear();
        const Micros start = Clock::get().now();
        probe->schedule(&Probe::tick, static_cast<float>(t.interval), t.repeat, static_cast<float>(t.delay));
        // Interval 0 fires each frame, so three frames give its three expected runs. The other
        // rows need 9.5 s, whose last frame is the one the delayed row fires in.
        advance(t.interval == 0 ? 0.03 : 9.5);
        std::vector<Micros> want;
        for (double e : t.expected) want.push_back(start + secondsToMicros(e));
        EXPECT_EQ(probe->runs, want) << "interval " << t.interval << " delay " << t.delay;
        EXPECT_TRUE(probe->isScheduled(&Probe::tick));
        probe->unschedule(&Probe::tick);
    }
}

// What happens to a pending operation when, at 1.0 s, something else is
// asked of it (the explicit cancel-then-schedule of the settings columns and
// title panel, a plain re-schedule, a re-schedule with another shape).
TEST_F(SchedulerFixture, RequestsOnAPendingOperationRestartOrCancelIt) {
    struct Case {
        const char* what;
        void (*first)(Probe*);
        void (*atOneSecond)(Probe*);
        std::vector<double> expected;
    };
    // Expected times count from the first request, so the ones caused by the second include the
    // 1.0 s before it: interval 0.3 with one repeat gives 1.3 and 1.6, and a one-shot with delay 0
    // gives 1.01, the next frame.
    const Case cases[] = {
        {"once re-scheduled", [](Probe* p) { p->scheduleOnce(&Probe::tick, 1.5f); },
         [](Probe* p) { p->scheduleOnce(&Probe::tick, 1.5f); }, {2.5}},
        {"once cancelled then scheduled", [](Probe* p) { p->scheduleOnce(&Probe::tick, 1.5f); },
         [](Probe* p) {
             p->unschedule(&Probe::tick);
             p->scheduleOnce(&Probe::tick, 0.5f);
         },
         {1.5}},
        {"once cancelled", [](Probe* p) { p->scheduleOnce(&Probe::tick, 1.5f); },
         [](Probe* p) { p->unschedule(&Probe::tick); }, {}},
        {"repeat re-scheduled with a new shape", [](Probe* p) { p->schedule(&Probe::tick, 0.4f, 5, 0.4f); },
         [](Probe* p) { p->schedule(&Probe::tick, 0.3f, 1, 0); }, {0.4, 0.8, 1.3, 1.6}},
        {"repeat turned into a one-shot", [](Probe* p) { p->schedule(&Probe::tick, 0.4f, 5, 0.4f); },
         [](Probe* p) { p->scheduleOnce(&Probe::tick, 0); }, {0.4, 0.8, 1.01}},
        {"endless cancelled", [](Probe* p) { p->schedule(&Probe::tick, 0.6f); },
         [](Probe* p) { p->unschedule(&Probe::tick); }, {0.6}},
    };
    for (const Case& c : cases) {
        probe->runs.clear();
        const Micros start = Clock::get().now();
        c.first(probe);
        advance(1.0);
        c.atOneSecond(probe);
        advance(2.0);
        std::vector<Micros> want;
        for (double e : c.expected) want.push_back(start + secondsToMicros(e));
        EXPECT_EQ(probe->runs, want) << c.what;
        // Also reached when the operation has finished or was cancelled, so unschedule has to
        // accept one that isn't pending.
        probe->unschedule(&Probe::tick);
    }
}

// A callback may unschedule an operation due in the same frame (it does not
// run), schedule a new one (it runs from the next frame on, never within
// this one) and re-schedule itself.
TEST_F(SchedulerFixture, CallbacksMayChangeTimersWhileTheSchedulerIterates) {
    probe->scheduleOnce(&Probe::hook, 1.0f);
    probe->scheduleOnce(&Probe::other, 1.0f);  // due in the same frame, after hook
    bool again = true;
    // At 1.0 s hook removes other, asks for tick in the next frame and for itself at 1.5 s; the
    // second time it asks for tick alone. The record is therefore 1.00, 1.01, 1.50 and 1.51 s,
    // with no negative entry.
    probe->onTick = [&] {
        probe->unschedule(&Probe::other);
        probe->scheduleOnce(&Probe::tick, 0);
        if (again) probe->scheduleOnce(&Probe::hook, 0.5f);
        again = false;
    };
    advance(2.0);
    EXPECT_EQ(probe->runs, (std::vector<Micros>{1'000'000, 1'010'000, 1'500'000, 1'510'000}));
    EXPECT_FALSE(probe->isScheduled(&Probe::hook));
}

struct Stranger : Layer {
    int calls = 0;
    void tick(float) { ++calls; }
};

// Timers are keyed by (node, operation): the same operation on two nodes is
// two timers, and an operation of a class the node is not is never called on it.
TEST_F(SchedulerFixture, TimersAreKeyedByNodeAndOperationOfTheNodesOwnClass) {
    auto* second = createAutoreleased<Probe>();
    Director::getInstance()->getRunningScene()->addChild(second);
    probe->scheduleOnce(&Probe::tick, 0.5f);
    second->scheduleOnce(&Probe::tick, 0.2f);
    probe->scheduleOnce(&Probe::other, 0.3f);
    // This compiles although the probe isn't a Stranger, so the mismatch has to be caught at run
    // time: the request must leave no timer behind, or the operation would be called on an object
    // of another class.
    probe->schedule(&Stranger::tick, 0.1f);
    EXPECT_FALSE(probe->isScheduled(&Stranger::tick));
    advance(1.0);
    EXPECT_EQ(probe->runs, (std::vector<Micros>{-300'000, 500'000}));
    EXPECT_EQ(second->runs, (std::vector<Micros>{200'000}));
}

// Keyed by the operation, whatever its argument; scheduling it again
// restarts it like any other.
TEST_F(SchedulerFixture, OperationsWithoutArgumentsAreScheduledUnderTheirOwnKey) {
    probe->scheduleOnce(&Probe::plain, 0.3f);
    probe->scheduleOnce(&Probe::plain, 0.5f);  // restarts: one run, at 0.5 s
    probe->schedule(&Probe::tock, 0.2f, 1, 0.1f);
    probe->scheduleOnce(&Probe::tick, 0.25f);
    EXPECT_TRUE(probe->isScheduled(&Probe::plain));
    advance(1.0);
    EXPECT_EQ(probe->runs, (std::vector<Micros>{-100'000, 250'000, -300'000, 500'000}));
    EXPECT_FALSE(probe->isScheduled(&Probe::plain));

    probe->runs.clear();
    probe->schedule(&Probe::plain, 0.1f);
    // Runs fall at 1.1 and 1.2 s; cancelling at 1.25 s comes before the third, due at 1.3 s.
    advance(0.25);
    probe->unschedule(&Probe::plain);
    advance(0.5);
    EXPECT_EQ(probe->runs, (std::vector<Micros>{1'100'000, 1'200'000}));
}

TEST_F(SchedulerFixture, CoveredSceneStandsStillUntilPopAndCountsFromTheReturn) {
    Director* d = Director::getInstance();
    d->pushScene(Scene::create());
    probe->scheduleOnce(&Probe::tick, 1.0f);  // just after the push call
    advance(2.0);
    EXPECT_TRUE(probe->runs.empty());
    d->popScene();
    // One frame lets the pop take effect before the time is noted. The timer's full second counts
    // from there, so the two covered seconds add nothing to it.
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
    // The clock goes on during the pause but the timer doesn't. Half of its second had passed
    // before and half is left after, which puts the run at 0.5 + 2.0 + 0.5 = 3.0 s.
    advance(2.0);
    EXPECT_TRUE(probe->runs.empty());
    Director::getInstance()->resume();
    advance(1.0);
    ASSERT_EQ(probe->runs.size(), 1u);
    EXPECT_EQ(probe->runs[0], secondsToMicros(3.0));
}

}  // namespace
