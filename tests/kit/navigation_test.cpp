/*
 * Checks how scene changes asked for through ZelNavigation show up in the director. A change is
 * only requested by the call and takes effect as time advances, so the tests advance the clock
 * before they read the running scene or the scene count. The timer and movement of a probe layer
 * tell whether a scene is live or paused.
 */
#include <vector>

#include "engine/action/Move.h"
#include "engine/scene/Transition.h"
#include "kit/ZelNavigation.h"
#include "tests/kit/KitFixture.h"

using namespace kit_test;

namespace {

// Counts its timer runs and moves right at 100 units a second.
struct Probe : engine::Layer {
    int ticks = 0;
    void tick(float) { ++ticks; }
    void start() {
        schedule(&Probe::tick, 0.1f);
        runAction(engine::MoveTo::create(10.0, {1000, 0}));
    }
};

struct NavigationFixture : KitFixture {
    // The scene holds the probe as its child, so the pointer handed back is good only while that
    // scene lives.
    static engine::Scene* sceneWith(Probe** probe) {
        engine::Scene* s = engine::Scene::create();
        *probe = engine::createAutoreleased<Probe>();
        s->addChild(*probe);
        return s;
    }
};

TEST_F(NavigationFixture, PushKeepsTheCoveredScenePausedAndPopResumesIt) {
    Probe* below = nullptr;
    engine::Scene* first = sceneWith(&below);
    ZelNavigation::presentView(first);
    advance(0.01);
    ASSERT_EQ(director()->getRunningScene(), first);
    below->start();
    advance(0.5);
    const int ticks = below->ticks;
    const float x = below->getPositionX();
    // Without these two checks a probe that never ran would pass the equality checks below.
    EXPECT_GT(ticks, 0);
    EXPECT_GT(x, 0);

    Probe* above = nullptr;
    engine::Scene* second = sceneWith(&above);
    ZelNavigation::pushView(second);
    advance(1.0);
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_EQ(director()->getSceneCount(), 2u);
    // One second uncovered would add about ten ticks and 100 units, so equal values show that both
    // the timer and the action stood still.
    EXPECT_EQ(below->ticks, ticks);
    EXPECT_EQ(below->getPositionX(), x);

    ZelNavigation::popView();
    advance(0.5);
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_GT(below->ticks, ticks);
    EXPECT_GT(below->getPositionX(), x);
}

TEST_F(NavigationFixture, PoppingTheOnlySceneDoesNothing) {
    ZelNavigation::popView();
    advance(0.1);
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

TEST_F(NavigationFixture, PopToRootLeavesTheBottomScene) {
    Probe* p = nullptr;
    ZelNavigation::pushView(sceneWith(&p));
    advance(0.01);
    ZelNavigation::pushView(sceneWith(&p));
    advance(0.01);
    ASSERT_EQ(director()->getSceneCount(), 3u);
    ZelNavigation::popToRootView();
    advance(0.01);
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_EQ(director()->getSceneCount(), 1u);
}

TEST_F(NavigationFixture, EveryTransitionKindReplacesTheSceneWithinItsDuration) {
    for (int kind = 0; kind < 34; ++kind) {
        Probe* p = nullptr;
        engine::Scene* next = sceneWith(&p);
        ZelNavigation::presentView(next, kind, 0.2f);
        advance(0.01);
        auto* transition = dynamic_cast<engine::TransitionScene*>(director()->getRunningScene());
        ASSERT_NE(transition, nullptr) << "kind " << kind;
        EXPECT_EQ(transition->getInScene(), next) << "kind " << kind;
        EXPECT_FLOAT_EQ(transition->getDuration(), 0.2f) << "kind " << kind;
        // Together with the 0.01 s above this outlasts the 0.2 s transition, so the next kind
        // starts from a plain scene.
        advance(0.3);
        EXPECT_EQ(director()->getRunningScene(), next) << "kind " << kind;
        EXPECT_EQ(director()->getSceneCount(), 1u) << "kind " << kind;
    }
}

TEST_F(NavigationFixture, KindsOutOfRangeLeaveTheRunningScene) {
    for (int kind : {34, -1, 1000}) {
        Probe* p = nullptr;
        ZelNavigation::presentView(sceneWith(&p), kind, 1.0f);
        // Read before any frame runs: the refused kind must not even queue a change. The 1.1 s
        // that follow outlast the 1.0 s asked for.
        EXPECT_FALSE(director()->hasPendingSceneChange()) << "kind " << kind;
        advance(1.1);
        EXPECT_EQ(director()->getRunningScene(), scene) << "kind " << kind;
    }
}

TEST_F(NavigationFixture, PauseResumeAndEnd) {
    ZelNavigation::pause();
    EXPECT_TRUE(director()->isPaused());
    ZelNavigation::resume();
    EXPECT_FALSE(director()->isPaused());
    ZelNavigation::end();
    EXPECT_EQ(director()->getRunningScene(), nullptr);
}

}  // namespace
