// The scene stack: push, pop, replace, requests within one frame, pause,
// and who owns what when a scene goes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Transition.h"
#include "tests/engine_scene/Stage.h"
#include "tests/engine_scene/TestActions.h"

using namespace engine;
using stage::CountedLayer;
using stage::CountedScene;
using stage::Slide;
using stage::Stage;
using stage::Tally;

namespace {

// A scene with a layer that logs its touches and its timer runs.
struct Probe : Layer {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void tick(float) { log->push_back(name + ":timer"); }
};

struct DirectorFixture : ::testing::Test {
    Stage stage;
    Tally tally;
    std::vector<std::string> log;

    // A counted scene whose probe layer claims every touch.
    CountedScene* makeScene(const std::string& name, Probe** probeOut = nullptr) {
        CountedScene* s = CountedScene::make(tally);
        auto* p = createAutoreleased<Probe>();
        p->log = &log;
        p->name = name;
        s->addChild(p);
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, name](Touch*, Event*) {
            log.push_back(name + ":touch");
            return true;
        };
        stage.dispatcher()->addEventListenerWithSceneGraphPriority(l, p);
        if (probeOut) *probeOut = p;
        return s;
    }
    Director* d() { return stage.director(); }
};

using Log = std::vector<std::string>;

// Calls fn when its duration is over, as a delay-then-call sequence would.
struct CallAfter : ActionInterval {
    std::function<void()> fn;
    bool called = false;
    static CallAfter* make(float seconds, std::function<void()> f) {
        auto* a = createAutoreleased<CallAfter>(seconds);
        a->fn = std::move(f);
        return a;
    }
    bool init(float seconds) { return initWithDuration(seconds); }
    void update(float t) override {
        if (t >= 1.0f && !called) {
            called = true;
            fn();
        }
    }
    CallAfter* clone() const override { return make(getDuration(), fn); }
};

TEST_F(DirectorFixture, APushTakesEffectNextFrameAndFreezesTheCoveredSceneWhole) {
    Probe* pa = nullptr;
    CountedScene* a = makeScene("a", &pa);
    stage.boot(a);
    CountedScene* b = makeScene("b");
    d()->pushScene(b);
    EXPECT_EQ(d()->getRunningScene(), a) << "the push waits for the next frame";

    // Started just after the push call: frozen until the pop.
    pa->scheduleOnce(&Probe::tick, 0.5f);
    pa->runAction(Slide::make(0.5f, 100));
    stage.step();
    EXPECT_EQ(d()->getRunningScene(), b);
    EXPECT_FALSE(a->isRunning());
    stage.tap({5, 5});
    stage.advance(2.0);
    EXPECT_EQ(log, (Log{"b:touch"}));
    EXPECT_EQ(pa->getPositionX(), 0);

    d()->popScene();
    stage.step();
    const Micros back = stage.now();
    EXPECT_EQ(d()->getRunningScene(), a);
    EXPECT_EQ(tally.destroyed, 1) << "the popped scene is released";
    stage.tap({5, 5});
    EXPECT_EQ(log, (Log{"b:touch", "a:touch"}));
    // Full durations counted from the return.
    while (stage.now() < back + 490'000) stage.step();
    EXPECT_EQ(log.size(), 2u);
    EXPECT_LT(pa->getPositionX(), 100);
    stage.advance(0.01);
    EXPECT_EQ(log.back(), "a:timer");
    EXPECT_FLOAT_EQ(pa->getPositionX(), 100);
}

TEST_F(DirectorFixture, PoppingTheOnlySceneDoesNothing) {
    CountedScene* a = makeScene("a");
    stage.boot(a);
    d()->popScene();
    d()->popToRootScene();
    stage.advance(0.1);
    EXPECT_EQ(d()->getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_EQ(tally.destroyed, 0);
}

TEST_F(DirectorFixture, AReplaceFromAPushedSceneReplacesOnlyTheTop) {
    CountedScene* a = makeScene("a");
    stage.boot(a);
    d()->pushScene(makeScene("b"));
    stage.step();
    CountedScene* c = makeScene("c");
    d()->replaceScene(c);
    stage.step();
    EXPECT_EQ(d()->getRunningScene(), c);
    EXPECT_EQ(d()->getSceneCount(), 2u);
    EXPECT_EQ(tally.destroyed, 1) << "b is released";
    EXPECT_FALSE(a->isRunning()) << "the covered scene stays covered";
    d()->popScene();
    stage.step();
    EXPECT_EQ(d()->getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
}

TEST_F(DirectorFixture, TwoRequestsInOneFrameTheLaterWins) {
    CountedScene* a = makeScene("a");
    stage.boot(a);
    RefPtr<CountedScene> b(makeScene("b"));
    CountedScene* c = makeScene("c");
    d()->replaceScene(b.get());
    d()->replaceScene(c);
    stage.step();
    EXPECT_EQ(d()->getRunningScene(), c);
    EXPECT_EQ(b->entered, 0) << "the overridden scene never ran";
    EXPECT_EQ(tally.destroyed, 1) << "a is gone once the frame ends";
    b.reset();
    EXPECT_EQ(tally.destroyed, 2) << "nothing else held the overridden scene";

    // A push overridden by a replace in the same frame leaves one scene.
    d()->pushScene(makeScene("d"));
    CountedScene* e = makeScene("e");
    d()->replaceScene(e);
    stage.step();
    EXPECT_EQ(d()->getRunningScene(), e);
    EXPECT_EQ(d()->getSceneCount(), 1u);
}

TEST_F(DirectorFixture, AReplacedSceneIsReleasedWithItsNodesTimersActionsAndListeners) {
    Probe* pa = nullptr;
    CountedScene* a = makeScene("a", &pa);
    pa->addChild(CountedLayer::make(tally));
    stage.boot(a);
    pa->schedule(&Probe::tick, 0.1f);
    pa->runAction(Slide::make(5, 100));
    stage.step();
    const std::size_t listenersBefore = stage.dispatcher()->listenerCount();

    CountedScene* b = makeScene("b");
    d()->replaceScene(b);
    stage.step();
    EXPECT_EQ(tally.destroyed, 2) << "the scene and its layer";
    EXPECT_EQ(d()->getScheduler()->timerCount(), 0u);
    EXPECT_EQ(d()->getActionManager()->actionCount(), 0u);
    EXPECT_EQ(stage.dispatcher()->listenerCount(), listenersBefore);  // a's went, b's came
    stage.advance(1.0);
    EXPECT_TRUE(log.empty());
}

// However the top scene goes, what it ran goes with it, and what it had
// pending has no effect; the scene uncovered resumes.
TEST_F(DirectorFixture, APoppedSceneIsReleasedWithWhatItRuns) {
    struct Case {
        const char* what;
        void (*leave)(Director*);
    };
    const Case cases[] = {
        {"pop", [](Director* dir) { dir->popScene(); }},
        {"pop to root", [](Director* dir) { dir->popToRootScene(); }},
    };
    Probe* pa = nullptr;
    stage.boot(makeScene("a", &pa));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        tally.destroyed = 0;
        const std::size_t listeners = stage.dispatcher()->listenerCount();
        Probe* pb = nullptr;
        d()->pushScene(makeScene("b", &pb));
        stage.step();
        pb->scheduleOnce(&Probe::tick, 0.2f);
        pb->runAction(Slide::make(0.2f, 100));
        stage.step();
        c.leave(d());
        stage.step();
        EXPECT_EQ(tally.destroyed, 1);
        EXPECT_EQ(d()->getScheduler()->timerCount(), 0u);
        EXPECT_EQ(d()->getActionManager()->actionCount(), 0u);
        EXPECT_EQ(stage.dispatcher()->listenerCount(), listeners);
        stage.advance(0.5);
        stage.tap({5, 5});
        EXPECT_EQ(log, (Log{"a:touch"}));
    }
}

TEST_F(DirectorFixture, NodesOnlyThePoolHoldsDieWhenTheFrameEnds) {
    stage.boot(makeScene("a"));
    CountedLayer::make(tally);                            // held by nobody
    d()->getRunningScene()->addChild(CountedLayer::make(tally));  // held by the tree
    RefPtr<CountedLayer> kept(CountedLayer::make(tally));         // held by the test
    EXPECT_EQ(tally.destroyed, 0) << "nothing dies before the frame ends";
    stage.step();
    EXPECT_EQ(tally.destroyed, 1);
    kept.reset();
    EXPECT_EQ(tally.destroyed, 2);
}

TEST_F(DirectorFixture, AReplaceAskedForInATouchHandlerWaitsForTheNextFrame) {
    Probe* pa = nullptr;
    CountedScene* a = makeScene("a", &pa);
    stage.boot(a);
    CountedScene* b = makeScene("b");
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        d()->replaceScene(b);
        return true;
    };
    stage.dispatcher()->addEventListenerWithSceneGraphPriority(l, pa);
    stage.press({5, 5});
    EXPECT_EQ(d()->getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
    stage.step();
    EXPECT_EQ(d()->getRunningScene(), b);
}

TEST_F(DirectorFixture, PauseStopsActionsAndTimersButNotInputAndIsAFlag) {
    Probe* pa = nullptr;
    stage.boot(makeScene("a", &pa));
    pa->scheduleOnce(&Probe::tick, 0.2f);
    pa->runAction(Slide::make(0.2f, 100));
    d()->pause();
    d()->pause();
    stage.advance(1.0);
    stage.tap({5, 5});
    EXPECT_EQ(log, (Log{"a:touch"}));
    EXPECT_EQ(pa->getPositionX(), 0);
    d()->resume();  // once is enough
    EXPECT_FALSE(d()->isPaused());
    stage.advance(0.2);
    EXPECT_EQ(log, (Log{"a:touch", "a:timer"}));
    EXPECT_FLOAT_EQ(pa->getPositionX(), 100);
}

// One frame: the pending scene change (the new scene starts), actions,
// timers, the pool, the drawing. What an earlier stage asks for within the
// frame waits for the next frame's stage.
TEST_F(DirectorFixture, AFrameAppliesTheSceneChangeThenActionsThenTimersThenPoolThenDraws) {
    Probe* pa = nullptr;
    CountedScene* a = makeScene("a", &pa);
    stage.boot(a);
    RefPtr<Node> dot(Node::create());  // outlives its scene: the drawer reads it
    pa->addChild(dot.get());
    CountedScene* next = makeScene("next");
    Node* placed = Node::create();
    next->getChildren().front()->addChild(placed);
    placed->runAction(Slide::make(0, 7));  // built off stage
    RefPtr<CountedScene> keepNext(next);
    int poolAtDraw = -1;
    d()->setFrameDrawer([&](Scene* s) {
        log.push_back("draw " + std::to_string(stage.now() / 10'000) + " x=" +
                      std::to_string(static_cast<int>(dot->getPositionX())) +
                      (s == next ? " next placed=" + std::to_string(static_cast<int>(placed->getPositionX())) : ""));
        poolAtDraw = tally.destroyed;
    });
    // Both due at 0.1 s (frame 10).
    pa->runAction(CallAfter::make(0.1f, [&] {
        log.push_back("action");
        pa->scheduleOnce(&Probe::tick, 0);  // next frame's timers
    }));
    pa->scheduleOnce(
        [&](float) {
            log.push_back("timer");
            dot->runAction(Slide::make(0, 5));  // next frame's actions
            CountedLayer::make(tally);                      // only the pool holds it
            d()->replaceScene(next);                        // next frame's start
        },
        "late", 0.1f);
    stage.advance(0.1);
    EXPECT_EQ(poolAtDraw, 1) << "the pool is drained before the drawing";
    log.erase(log.begin(), log.end() - 3);
    EXPECT_EQ(log, (Log{"action", "timer", "draw 10 x=0"}));
    log.clear();
    stage.step();
    // The old scene went before any action stepped: neither its move nor its timer ran.
    EXPECT_EQ(log, (Log{"draw 11 x=0 next placed=7"}));
    d()->setFrameDrawer(nullptr);
}

TEST_F(DirectorFixture, PopToRootReleasesEverySceneAboveTheRoot) {
    CountedScene* a = makeScene("a");
    stage.boot(a);
    d()->pushScene(makeScene("b"));
    stage.step();
    d()->pushScene(makeScene("c"));
    stage.step();
    EXPECT_EQ(d()->getSceneCount(), 3u);
    d()->popToRootScene();
    stage.step();
    EXPECT_EQ(d()->getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_EQ(tally.destroyed, 2);
}

// The whole stack goes, covered scenes too, and the new scene runs alone
// as after a replace; with a transition the covered scenes go at its start.
TEST_F(DirectorFixture, ReplacingTheStackReleasesTheCoveredScenes) {
    for (bool faded : {false, true}) {
        SCOPED_TRACE(faded ? "with a fade" : "at once");
        tally.destroyed = 0;
        CountedScene* a = makeScene("a");
        stage.boot(a);
        d()->pushScene(makeScene("b"));
        stage.step();
        d()->pushScene(makeScene("c"));
        stage.step();
        ASSERT_EQ(d()->getSceneCount(), 3u);

        CountedScene* next = makeScene("next");
        d()->replaceSceneStack(faded ? static_cast<Scene*>(TransitionFade::create(0.1f, next)) : next);
        EXPECT_EQ(d()->getSceneCount(), 3u) << "not before the next frame";
        stage.advance(0.2);
        EXPECT_EQ(d()->getSceneCount(), 1u);
        EXPECT_EQ(d()->getRunningScene(), next);
        EXPECT_TRUE(next->isRunning());
        EXPECT_EQ(tally.destroyed, 3);
        log.clear();
        stage.tap({10, 10});
        EXPECT_EQ(log, (Log{"next:touch"}));
        d()->end();
        stage.step();
    }
}

}  // namespace
