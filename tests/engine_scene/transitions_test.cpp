// Transitions: timing and end state of every kind, what the two scenes do
// while one plays, and how the simple kinds are drawn.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Transitions.h"
#include "tests/engine_scene/Stage.h"
#include "tests/engine_scene/TestActions.h"

using namespace engine;
using stage::CountedScene;
using stage::Recorder;
using stage::Slide;
using stage::Stage;
using stage::Swatch;
using stage::Tally;

namespace {

const Color4F kOld(1, 0, 0, 1);
const Color4F kNew(0, 1, 0, 1);

// Writes what happens to its scene into a log shared by the scenes of a test, prefixed with its
// name. log has to be set before a timer runs, and replacement before goElsewhere does; makeScene
// sets the log but leaves replacement null.
struct Probe : Layer {
    std::vector<std::string>* log = nullptr;
    std::string name;
    Scene* replacement = nullptr;
    void tick(float) { log->push_back(name + ":timer"); }
    void goElsewhere(float) {
        log->push_back(name + ":replaces");
        Director::getInstance()->replaceScene(replacement);
    }
};

struct TransitionFixture : ::testing::Test {
    Stage stage;
    Tally tally;
    Recorder recorder;
    std::vector<std::string> log;

    void SetUp() override {
        // Draws each frame into the recorder instead of onto a screen. Clearing it first means
        // that recorder.fills describes the last frame alone, which the tests rely on when they
        // count fills. The scene can be null, and then the frame stays empty.
        stage.director()->setFrameDrawer([this](Scene* s) {
            recorder.clear();
            if (s != nullptr) s->visit(recorder, DrawState{});
        });
    }
    // Builds a scene that can be recognised in three ways: the tally counts its destruction, a
    // full-size swatch marks it by colour in the recording, and its probe logs timers and touches
    // under its name. The listener is tied to the probe, so it follows that node's place in the
    // scene graph. Pass probeOut to schedule something on the probe later.
    CountedScene* makeScene(const std::string& name, Color4F colour, Probe** probeOut = nullptr) {
        CountedScene* s = CountedScene::make(tally);
        auto* p = createAutoreleased<Probe>();
        p->log = &log;
        p->name = name;
        p->addChild(Swatch::make(colour, {1024, 768}));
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
    // The transforms the recorder saw for a colour in the last frame.
    std::vector<Recorder::Fill> fillsOf(Color4F c) const {
        std::vector<Recorder::Fill> out;
        for (const auto& f : recorder.fills)
            if (f.color == c) out.push_back(f);
        return out;
    }
    // Boots the old scene, asks for kind, steps the frame that starts it.
    TransitionScene* startTransition(int kind, float seconds, CountedScene*& oldScene, CountedScene*& newScene) {
        oldScene = makeScene("old", kOld);
        stage.boot(oldScene);
        newScene = makeScene("new", kNew);
        TransitionScene* t = createTransition(kind, seconds, newScene);
        // The replacement takes effect in the step that follows, so on return the transition is at
        // its start and a test's advance(0.1) means 0.1 s into it.
        stage.director()->replaceScene(t);
        stage.step();
        return t;
    }
};

using Log = std::vector<std::string>;

TEST_F(TransitionFixture, EveryKindLastsItsDurationThenLeavesTheIncomingSceneRunning) {
    std::set<std::type_index> kinds;
    for (int kind = 0; kind < kTransitionKindCount; ++kind) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        Stage fresh;  // each kind on its own engine
        Tally t;
        // A fresh stage has its own director, so the drawer has to be set again; it still fills
        // the fixture's recorder, which fillsOf reads.
        fresh.director()->setFrameDrawer([this](Scene* s) {
            recorder.clear();
            if (s != nullptr) s->visit(recorder, DrawState{});
        });
        CountedScene* a = CountedScene::make(t);
        a->addChild(Swatch::make(kOld, {1024, 768}));
        fresh.boot(a);
        CountedScene* b = CountedScene::make(t);
        b->addChild(Swatch::make(kNew, {1024, 768}));
        TransitionScene* tr = createTransition(kind, 0.3f, b);
        ASSERT_NE(tr, nullptr);
        // Dereferencing gives the class of the actual object rather than TransitionScene. If two
        // kinds were built from one class, the set would end up smaller than the number of kinds.
        kinds.insert(typeid(*tr));
        EXPECT_FLOAT_EQ(tr->getDuration(), 0.3f);
        fresh.director()->replaceScene(tr);
        fresh.step();
        const Micros start = fresh.now();
        EXPECT_EQ(fresh.director()->getRunningScene(), tr);
        EXPECT_FALSE(a->isRunning());
        EXPECT_TRUE(b->isRunning());
        // Follows a 0.3 s transition up to 290,000 microseconds after its start, requiring it to
        // be still running and drawing something in each frame. The single step after the loop
        // must then bring it to its end, so finishing a frame early or late fails.
        while (fresh.now() < start + 290'000) {
            fresh.step();
            ASSERT_EQ(fresh.director()->getRunningScene(), tr) << "ended early at " << fresh.now() - start;
            EXPECT_FALSE(recorder.fills.empty()) << "draws nothing at " << fresh.now() - start;
        }
        fresh.step();
        EXPECT_EQ(fresh.director()->getRunningScene(), b);
        EXPECT_TRUE(b->isRunning());
        EXPECT_EQ(t.destroyed, 1) << "the outgoing scene is released at the end";
        EXPECT_EQ(fillsOf(kNew).size(), 1u);
        EXPECT_TRUE(fillsOf(kOld).empty());
    }
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(kTransitionKindCount)) << "two kinds share a class";
}

TEST_F(TransitionFixture, KindsOutsideTheTableGiveNothing) {
    Scene* s = Scene::create();
    EXPECT_EQ(createTransition(-1, 1, s), nullptr);
    EXPECT_EQ(createTransition(kTransitionKindCount, 1, s), nullptr);
    // A missing incoming scene gives null as well, even for a kind that exists, so callers have to
    // check the result before using it.
    EXPECT_EQ(createTransition(0, 1, nullptr), nullptr);
}

TEST_F(TransitionFixture, TheOutgoingSceneStandsStillAndHearsNothing) {
    Probe* po = nullptr;
    CountedScene* old = makeScene("old", kOld, &po);
    stage.boot(old);
    // A change pending in the old scene must not override the transition.
    po->replacement = makeScene("elsewhere", kOld);
    // Due at 0.05 s, inside the 0.1 s fade. If the outgoing scene's timers went on, this one would
    // log an entry and replace the transition with the other scene.
    po->scheduleOnce(&Probe::goElsewhere, 0.05f);
    CountedScene* next = makeScene("new", kNew);
    stage.director()->replaceScene(TransitionFade::create(0.1f, next));
    stage.step();
    stage.tap({5, 5});
    stage.advance(0.5);
    EXPECT_EQ(stage.director()->getRunningScene(), next);
    // front() on an empty vector would be undefined, but the message is evaluated only when the
    // expectation fails, and then the log has an entry.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(TransitionFixture, TheIncomingSceneRunsFromTheStartButInputWaitsForTheEnd) {
    Probe* pn = nullptr;
    CountedScene* old = nullptr;
    CountedScene* next = nullptr;
    stage.boot(old = makeScene("old", kOld));
    next = makeScene("new", kNew, &pn);
    // Built before the transition: these count from its start.
    pn->scheduleOnce(&Probe::tick, 0.1f);
    pn->runAction(Slide::make(0.2f, 50));
    stage.director()->replaceScene(TransitionCrossFade::create(0.3f, next));
    stage.step();
    const Micros start = stage.now();
    // Taps before each step for 0.2 s, so a listener of either scene that was active too early
    // would leave an entry. The timer at 0.1 s has fired and the 0.2 s slide has reached its full
    // 50, while 0.1 s of the transition is left.
    while (stage.now() < start + 200'000) {
        stage.tap({5, 5});
        stage.step();
    }
    EXPECT_EQ(log, (Log{"new:timer"}));
    EXPECT_FLOAT_EQ(pn->getPositionX(), 50);
    EXPECT_NE(stage.director()->getRunningScene(), next) << "still the transition";
    stage.advance(0.1);
    EXPECT_EQ(stage.director()->getRunningScene(), next);
    stage.tap({5, 5});
    EXPECT_EQ(log, (Log{"new:timer", "new:touch"}));
}

TEST_F(TransitionFixture, AReplacementDuringATransitionEndsItAndReleasesBothScenes) {
    CountedScene* old = nullptr;
    CountedScene* next = nullptr;
    startTransition(1, 0.3f, old, next);
    stage.advance(0.1);
    CountedScene* third = makeScene("third", kNew);
    stage.director()->replaceScene(third);
    stage.step();
    EXPECT_EQ(stage.director()->getRunningScene(), third);
    // Both the outgoing and the incoming scene are gone, while the third lives on. The tap that
    // follows reaches the third scene alone.
    EXPECT_EQ(tally.destroyed, 2);
    stage.tap({5, 5});
    EXPECT_EQ(log, (Log{"third:touch"}));
    // Goes past the moment the 0.3 s transition would have ended, to show that it no longer puts
    // its own incoming scene in place.
    stage.advance(0.5);
    EXPECT_EQ(stage.director()->getRunningScene(), third);
}

TEST_F(TransitionFixture, TheFadeDarkensTheOldSceneThenUncoversTheNewOne) {
    CountedScene* old = nullptr;
    CountedScene* next = nullptr;
    startTransition(1, 0.4f, old, next);
    struct Frame {
        double at;
        Color4F scene;
        float cover;
    };
    // The fade takes 0.4 s, so each half lasts 0.2 s. The cover's opacity rises as 0.1 / 0.2 = 0.5
    // and 0.19 / 0.2 = 0.95, is full at 0.2 s, where the scenes are swapped behind it, and is back
    // to 0.5 at 0.3 s.
    const Frame frames[] = {{0.1, kOld, 0.5f}, {0.19, kOld, 0.95f}, {0.2, kNew, 1.0f}, {0.3, kNew, 0.5f}};
    double done = 0;
    for (const Frame& f : frames) {
        // advance takes a span while the table holds times from the start, hence the difference to
        // the previous row.
        stage.advance(f.at - done);
        done = f.at;
        SCOPED_TRACE(f.at);
        ASSERT_EQ(recorder.fills.size(), 2u);
        EXPECT_EQ(recorder.fills[0].color, f.scene);
        EXPECT_EQ(recorder.fills[1].rect, Rect(0, 0, 1024, 768));
        EXPECT_NEAR(recorder.fills[1].color.a, f.cover, 1e-4);
        EXPECT_EQ(recorder.fills[1].color.r, 0);
    }
}

TEST_F(TransitionFixture, TheCrossFadeDrawsTheNewSceneInAGroupOverTheOld) {
    CountedScene* old = nullptr;
    CountedScene* next = nullptr;
    startTransition(0, 0.4f, old, next);
    stage.advance(0.1);
    ASSERT_EQ(recorder.fills.size(), 2u);
    EXPECT_EQ(recorder.fills[0].color, kOld);
    EXPECT_EQ(recorder.fills[0].group, 0);
    EXPECT_EQ(recorder.fills[1].color, kNew);
    // The new scene's swatch keeps its own colour and the opacity sits on the group around it, 0.1
    // / 0.4 = 0.25. The old scene is drawn first, outside any group.
    EXPECT_EQ(recorder.fills[1].group, 1);
    ASSERT_EQ(recorder.groupAlphas.size(), 1u);
    EXPECT_NEAR(recorder.groupAlphas[0], 0.25f, 1e-4);
}

// Offsets are half of the 1024 x 768 screen, with y pointing up, so coming from the bottom means
// -384. In a move the old scene stays at zero; in a slide it leaves on the opposite side, for
// example at +384 while the new one is at -384, exactly one screen height apart.
struct Shift {
    int kind;
    const char* what;
    Vec2 oldAt, newAt;  // offsets halfway through
};

TEST_F(TransitionFixture, MovesAndSlidesComeFromTheirSide) {
    const Shift shifts[] = {
        {10, "move in from the bottom", {0, 0}, {0, -384}}, {11, "move in from the left", {0, 0}, {-512, 0}},
        {12, "move in from the right", {0, 0}, {512, 0}},   {13, "move in from the top", {0, 0}, {0, 384}},
        {24, "slide in from the bottom", {0, 384}, {0, -384}}, {25, "slide in from the left", {512, 0}, {-512, 0}},
        {26, "slide in from the right", {-512, 0}, {512, 0}},  {27, "slide in from the top", {0, -384}, {0, 384}},
    };
    for (const Shift& s : shifts) {
        SCOPED_TRACE(s.what);
        Stage fresh;
        fresh.director()->setFrameDrawer([this](Scene* sc) {
            recorder.clear();
            if (sc != nullptr) sc->visit(recorder, DrawState{});
        });
        Scene* a = Scene::create();
        a->addChild(Swatch::make(kOld, {1024, 768}));
        fresh.boot(a);
        Scene* b = Scene::create();
        b->addChild(Swatch::make(kNew, {1024, 768}));
        fresh.director()->replaceScene(createTransition(s.kind, 0.4f, b));
        fresh.step();
        fresh.advance(0.2);
        const auto olds = fillsOf(kOld);
        const auto news = fillsOf(kNew);
        ASSERT_EQ(olds.size(), 1u);
        ASSERT_EQ(news.size(), 1u);
        EXPECT_NEAR(olds[0].transform.tx, s.oldAt.x, 0.01f);
        EXPECT_NEAR(olds[0].transform.ty, s.oldAt.y, 0.01f);
        EXPECT_NEAR(news[0].transform.tx, s.newAt.x, 0.01f);
        EXPECT_NEAR(news[0].transform.ty, s.newAt.y, 0.01f);
        // Where the two overlap, as they do in a move, the order of the fills decides which is
        // seen.
        EXPECT_EQ(recorder.fills[1].color, kNew) << "the incoming scene is drawn on top";
    }
}

TEST_F(TransitionFixture, FlipsShowTheOldSceneFoldingThenTheNewOneUnfolding) {
    for (int kind : {6, 7, 8, 31, 32, 33}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        Stage fresh;
        fresh.director()->setFrameDrawer([this](Scene* sc) {
            recorder.clear();
            if (sc != nullptr) sc->visit(recorder, DrawState{});
        });
        Scene* a = Scene::create();
        a->addChild(Swatch::make(kOld, {1024, 768}));
        fresh.boot(a);
        Scene* b = Scene::create();
        b->addChild(Swatch::make(kNew, {1024, 768}));
        fresh.director()->replaceScene(createTransition(kind, 0.4f, b));
        fresh.step();
        fresh.advance(0.1);
        ASSERT_EQ(recorder.fills.size(), 1u);
        EXPECT_EQ(recorder.fills[0].color, kOld);
        // A fold shrinks the drawn area, so the determinant's size drops below 1. Without abs, a
        // merely mirrored scene with determinant -1 would pass too.
        EXPECT_LT(std::abs(recorder.fills[0].transform.determinant()), 0.99f) << "not folded";
        // Goes from 0.1 to 0.3 s, across the midpoint at 0.2 s where the old scene gives way to
        // the new one. One fill on each side means that the two are never seen together at these
        // times.
        fresh.advance(0.2);
        ASSERT_EQ(recorder.fills.size(), 1u);
        EXPECT_EQ(recorder.fills[0].color, kNew);
        // The centre stays in place while folding.
        const Vec2 c = recorder.fills[0].transform.apply({512, 384});
        EXPECT_NEAR(c.x, 512, 0.01f);
        EXPECT_NEAR(c.y, 384, 0.01f);
    }
}

}  // namespace
