// Timing and composition: sequences, spawns, repeats, counts, stopping.

#include <string>
#include <vector>

#include "ActionFixture.h"
#include "engine/action/Actions.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Runs sequences, spawns and repeats on the fixture's node and checks when their parts act and
// what they leave behind. Calls made by mark() append a name and the current clock time to log
// while frames are stepped, and expect() builds a list of the same shape from milliseconds for
// comparison. Other tests read position, visibility or the running count between steps. Times are
// picked to fall on 10 ms frames, since a call can only be noticed when a frame is stepped.
struct Composition : ActionFixture {
    std::vector<std::pair<std::string, Micros>> log;
    // The name is captured by value because the call runs in a later frame, when the argument may
    // be gone. The log is reached through this, so the fixture must outlive the action.
    CallFunc* mark(const std::string& name) {
        return CallFunc::create([this, name] { log.emplace_back(name, now()); });
    }
    // The result is compared as a whole vector, so order, names and times must all agree, and an
    // extra or missing call fails too.
    std::vector<std::pair<std::string, Micros>> expect(std::initializer_list<std::pair<const char*, int>> items) {
        std::vector<std::pair<std::string, Micros>> out;
        for (const auto& [n, t] : items) out.emplace_back(n, ms(t));
        return out;
    }
};

TEST_F(Composition, SequenceCallsFireAtExactSumsOfPrecedingDurations) {
    node->setPosition(0, 0);
    node->runAction(Sequence::create({DelayTime::create(0.3), mark("a"), MoveBy::create(0.25, Vec2(100, 0)),
                                      mark("b"), DelayTime::create(0.05), mark("c"), mark("d"),
                                      DelayTime::create(0.1), mark("e")}));
    // 0.13 s into the 0.25 s move: 100 * 0.13 / 0.25 = 52.
    advanceTo(0.43);
    EXPECT_FLOAT_EQ(node->getPositionX(), 52.0f);
    advanceTo(1.0);
    // 0.3 + 0.25 = 0.55 for b, and 0.05 more gives 0.6 for c. Nothing takes time between c and d,
    // so they share that time.
    EXPECT_EQ(log, expect({{"a", 300}, {"b", 550}, {"c", 600}, {"d", 600}, {"e", 700}}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
}

TEST_F(Composition, SequenceStepReadsItsStartWhenReachedNotWhenBuilt) {
    node->setPosition(0, 0);
    node->runAction(Sequence::create(DelayTime::create(0.1), MoveBy::create(0.1, Vec2(10, 0))));
    step();
    // The move begins at 0.1 and must take 500 as its start. Had it read the position when it was
    // built, it would end at 10.
    node->setPosition(500, 0);  // moved by someone else during the delay
    advanceTo(0.2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 510.0f);
}

TEST_F(Composition, LongFrameFinishesEveryStepInOrder) {
    node->setPosition(0, 0);
    std::vector<float> xs;
    auto record = [&] { xs.push_back(node->getPositionX()); };
    node->runAction(Sequence::create({MoveBy::create(0.2, Vec2(10, 0)), CallFunc::create(record),
                                      MoveBy::create(0.3, Vec2(5, 0)), CallFunc::create(record),
                                      MoveTo::create(0.1, Vec2(-1, 0)), CallFunc::create(record)}));
    // One frame of 2 s covers the whole 0.6 s sequence. Each move must still write its end before
    // the call behind it reads x: 0 + 10, then 10 + 5, then the absolute -1.
    Director::getInstance()->mainLoop(2'000'000);
    EXPECT_EQ(xs, (std::vector<float>{10, 15, -1}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Composition, InstantActsAtFirstStepAndNeverInsideRunAction) {
    node->setPosition(1, 2);
    node->runAction(MoveTo::create(0, Vec2(300, 400)));
    node->runAction(Hide::create());
    // Checked before any step: runAction has only queued the two actions, even though both have
    // zero length.
    EXPECT_EQ(node->getPosition(), Vec2(1, 2));
    EXPECT_TRUE(node->isVisible());
    step();
    EXPECT_EQ(node->getPosition(), Vec2(300, 400));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Composition, ZeroLengthMoveOfASceneBuiltOffStageIsDrawnMovedOnItsFirstFrame) {
    Scene* next = Scene::create();
    Node* n = Node::create();
    next->addChild(n);
    n->runAction(MoveTo::create(0, Vec2(70, 80)));
    std::vector<Vec2> drawn;
    // Collects the node's position each time the new scene is drawn, so front() is what its very
    // first frame showed. A move applied only after drawing would leave the old position there.
    Director::getInstance()->setFrameDrawer([&](Scene* s) {
        if (s == next) drawn.push_back(n->getPosition());
    });
    Director::getInstance()->replaceScene(next);
    step();
    // Must stop the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), Vec2(70, 80));
    // The drawer refers to locals of this test, so it is taken off before they go out of scope.
    Director::getInstance()->setFrameDrawer(nullptr);
}

TEST_F(Composition, SpawnInstantMembersActAtStartAndSpawnLastsAsLongAsItsLongest) {
    node->setPosition(0, 0);
    // The length is the longest of 0.5, 0, 1.0 and 0.7, so the spawn ends at 1.0. The node counts
    // it as one action, whatever its number of members.
    node->runAction(Spawn::create({MoveBy::create(0.5, Vec2(100, 0)), Hide::create(), DelayTime::create(1.0),
                                   Sequence::create(DelayTime::create(0.7), mark("late"))}));
    step();
    EXPECT_FALSE(node->isVisible());
    // One 10 ms frame of a 0.5 s move over 100 gives 2.
    EXPECT_FLOAT_EQ(node->getPositionX(), 2.0f);
    advanceTo(0.99);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
    advanceTo(1.0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(log, expect({{"late", 700}}));
}

TEST_F(Composition, SpawnInsideSequenceStartsWhenReached) {
    node->runAction(Sequence::create({DelayTime::create(0.2), Spawn::create(Show::create(), mark("s")),
                                      DelayTime::create(0.1), mark("end")}));
    // Set after runAction, so only the Show reached at 0.2 can make the node visible again. Both
    // members of the spawn are instant, so it takes no time and the last call comes at 0.3.
    node->setVisible(false);
    advanceTo(0.19);
    EXPECT_FALSE(node->isVisible());
    advanceTo(0.2);
    EXPECT_TRUE(node->isVisible());
    advanceTo(0.5);
    EXPECT_EQ(log, expect({{"s", 200}, {"end", 300}}));
}

TEST_F(Composition, RepeatRerunsALeadingDelayEachCycle) {
    // The delay is part of the repeated cycle, so the calls lie 0.2 s apart and the third one ends
    // the action at 0.6.
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.2), mark("r")), 3));
    advanceTo(0.59);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    advanceTo(0.6);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    advanceTo(1.5);
    EXPECT_EQ(log, expect({{"r", 200}, {"r", 400}, {"r", 600}}));
}

TEST_F(Composition, RepeatOnceRunsOnceAndEachCycleRereadsItsStart) {
    node->setPosition(0, 0);
    node->runAction(Repeat::create(MoveBy::create(0.1, Vec2(10, 0)), 1));
    advanceTo(0.5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);
    node->runAction(Repeat::create(MoveBy::create(0.1, Vec2(10, 0)), 3));
    // The clock already stands at 0.5, so this is relative. The start is 10; one full cycle gives
    // 20 and half of the second adds 5.
    advance(0.15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25.0f);
    advance(1.0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 40.0f);
}

TEST_F(Composition, RepeatForeverRerunsALeadingDelayAndNeverEnds) {
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.3), mark("f"))));
    advanceTo(1.0);
    EXPECT_EQ(log, expect({{"f", 300}, {"f", 600}, {"f", 900}}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // A frame spanning several cycles runs each of them.
    Director::getInstance()->mainLoop(700'000);
    // The long frame goes from 1.0 to 1.7, so the cycle ending at 1.8 is not reached yet.
    EXPECT_EQ(log.size(), 5u);  // 1.2 and 1.5
}

TEST_F(Composition, RepeatForeverOfAZeroLengthActionRunsOncePerFrame) {
    int calls = 0;
    // A zero-length cycle uses up no time, so repeating until the frame's time is spent would
    // never finish. The rule is one run per frame, hence five calls for five steps.
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    step(5);
    EXPECT_EQ(calls, 5);
    node->stopAllActions();
    step(2);
    EXPECT_EQ(calls, 5);
}

TEST_F(Composition, RunningCountIncludesDelaysAndFallsToZeroInTheEndingStep) {
    // A sequence counts as one action over its whole length, its leading delay included. Together
    // with the separate delay that makes two until 0.3.
    node->runAction(Sequence::create(DelayTime::create(0.5), MoveBy::create(0.5, Vec2(1, 1))));
    node->runAction(DelayTime::create(0.3));
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    advanceTo(0.29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    advanceTo(0.3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    advanceTo(0.99);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    advanceTo(1.0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Composition, TwoMovesOnOneNodeLastWriterWins) {
    node->setPosition(0, 0);
    node->runAction(MoveTo::create(1.0, Vec2(100, 0)));
    // Started later: it steps after the first and overwrites it; both read
    // their start (0, 0) before either wrote in their common first frame.
    node->runAction(MoveTo::create(0.5, Vec2(0, 100)));
    // The first move writes (25, 0) and the second then writes (0, 50) in the same frame. A move
    // writes both coordinates, so x goes back to 0 as well.
    advanceTo(0.25);
    EXPECT_FLOAT_EQ(node->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 50.0f);
    advanceTo(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(0, 100));
    advanceTo(0.6);  // only the first is left and writes its own line again
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 0.0f);
    advanceTo(1.0);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
}

// A composite's first step starts with the composite, so it reads the node
// before any action of that frame has written to it, like a plain action.
TEST_F(Composition, CompositesStartedInOneFrameReadTheirFirstStartBeforeAnyoneSteps) {
    // The makers are plain function pointers, so the lambdas capture nothing, and the casts give
    // them one common return type.
    struct Case {
        const char* what;
        Action* (*make)();
    };
    // The ease uses rate 1, which leaves time unchanged, so one expected value fits the whole
    // table.
    const Case cases[] = {
        {"sequence", [] { return static_cast<Action*>(Sequence::create(MoveBy::create(0.1, Vec2(10, 0)), Hide::create())); }},
        {"repeat", [] { return static_cast<Action*>(Repeat::create(MoveBy::create(0.1, Vec2(10, 0)), 1)); }},
        {"repeat forever", [] { return static_cast<Action*>(RepeatForever::create(MoveBy::create(0.1, Vec2(10, 0)))); }},
        {"spawn", [] { return static_cast<Action*>(Spawn::create(MoveBy::create(0.1, Vec2(10, 0)), Show::create())); }},
        {"eased sequence", [] {
             return static_cast<Action*>(EaseIn::create(Sequence::create(MoveBy::create(0.1, Vec2(10, 0)), Show::create()), 1));
         }},
    };
    for (const Case& c : cases) {
        // The previous case stopped after one frame of its 0.1 s move. What is left of it must go
        // before the position is reset, or it would write into this case.
        node->stopAllActions();
        node->setPosition(0, 0);
        node->runAction(MoveTo::create(0, Vec2(50, 0)));  // writes first in the common frame
        node->runAction(c.make());
        step();
        // 10 * 0.01 / 0.1 = 1 from a start of 0. A start read after the first action had written
        // would give 51.
        EXPECT_FLOAT_EQ(node->getPositionX(), 1.0f) << c.what << ": started from 0, not from 50";
    }
}

TEST_F(Composition, MovesByAreNotAddedTogether) {
    node->setPosition(0, 0);
    // A move writes its own start plus its share of the distance, not an increment on what it
    // finds. Two overlapping moves therefore overwrite each other.
    node->runAction(MoveBy::create(1.0, Vec2(100, 0)));
    advanceTo(0.5);
    node->runAction(MoveBy::create(1.0, Vec2(100, 0)));
    advanceTo(1.0);
    // The second started from where the frame found the node (50) and
    // overwrites the first: 50 + 50.
    EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
    advanceTo(1.5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 150.0f);  // not 200
}

TEST_F(Composition, StoppingLeavesTheNodeWhereItIsAndCancelsPendingSteps) {
    node->setPosition(0, 0);
    node->runAction(Sequence::create(MoveTo::create(1.0, Vec2(100, 0)), mark("never")));
    advanceTo(0.4);
    node->stopAllActions();
    // 0.4 of the way to 100. Stopping neither finishes the move nor puts the node back at its
    // start.
    EXPECT_FLOAT_EQ(node->getPositionX(), 40.0f);
    advanceTo(2.0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 40.0f);
    EXPECT_TRUE(log.empty());
}

TEST_F(Composition, StopAllLeavesTheChildrenRunningAndPauseHoldsEvenNewActions) {
    node->setPosition(0, 0);
    Node* child = Node::create();
    node->addChild(child);
    node->runAction(MoveBy::create(1.0, Vec2(100, 0)));
    child->runAction(MoveBy::create(1.0, Vec2(100, 0)));
    advanceTo(0.5);
    node->stopAllActions();
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    advanceTo(1.0);
    // Stopped at the half-way point, while the child went on to its full 100, measured in its
    // parent's space.
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f);
    EXPECT_FLOAT_EQ(child->getPositionX(), 100.0f);

    // A paused node holds its actions, those run while paused included,
    // and they count from the resume.
    node->pause();
    node->runAction(MoveBy::create(0.2, Vec2(10, 0)));
    // Half a second is longer than the 0.2 s move, so it would be over by now if paused time
    // counted.
    advanceTo(1.5);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.0f);
    node->resume();
    advance(0.1);
    // 0.1 s after the resume is half of the new move: 50 + 5.
    EXPECT_FLOAT_EQ(node->getPositionX(), 55.0f);
    advance(0.1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60.0f);
}

TEST_F(Composition, CallThatStopsItsOwnSequenceEndsItThere) {
    node->runAction(Sequence::create({mark("a"), CallFunc::create([this] { node->stopAllActions(); }), mark("b")}));
    node->runAction(Sequence::create(DelayTime::create(0.1), mark("other")));
    advanceTo(0.5);
    // Only the first call gets through, in the first frame at 10 ms. The stop takes effect within
    // the running step, so b is skipped, and the second sequence goes with it before its delay is
    // over.
    EXPECT_EQ(log, expect({{"a", 10}}));
}

TEST_F(Composition, CallMayStartActionsOnItsOwnNode) {
    node->setPosition(0, 0);
    node->runAction(Sequence::create(DelayTime::create(0.1), CallFunc::create([this] {
                                         node->runAction(MoveBy::create(0.2, Vec2(10, 0)));
                                     }),
                                     DelayTime::create(0.1)));
    advanceTo(0.2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);  // the new move; the sequence ended
    // The new move counts from 0.1, when the call started it, so at 0.2 it is half-way.
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.0f);
    advanceTo(0.3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.0f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Composition, CloneRunsIndependentlyAndReverseGoesBack) {
    node->setPosition(0, 0);
    Node* other = Node::create();
    scene->addChild(other);
    // Held by a RefPtr because reverse() is called on it long after its own run has ended.
    RefPtr<Sequence> seq = Sequence::create(MoveBy::create(0.2, Vec2(10, 0)), JumpBy::create(0.2, Vec2(0, 20), 5, 2),
                                 ScaleBy::create(0.1, 2.0f));
    ASSERT_EQ(seq->getDurationMicros(), ms(500));
    node->runAction(seq.get());
    other->runAction(seq->clone());
    advanceTo(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    // The clone ran on another node at the same time and kept its own progress and start values.
    EXPECT_EQ(other->getPosition(), Vec2(10, 20));
    EXPECT_FLOAT_EQ(other->getScale(), 2.0f);
    Sequence* back = seq->reverse();
    ASSERT_NE(back, nullptr);
    node->runAction(back);
    advance(0.5);
    // The reverse runs the opposite steps in opposite order: scale by one half, jump by (0, -20),
    // move by (-10, 0).
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(node->getScale(), 1.0f);
    // A MoveTo has no opposite without a known start, so the sequence holding it gives null as a
    // whole. Callers have to check for that.
    EXPECT_EQ(Sequence::create(MoveTo::create(1, Vec2()), Hide::create())->reverse(), nullptr);
}

TEST_F(Composition, LongDurationsStayExactToTheMicrosecond) {
    auto* d = DelayTime::create(1000.0);
    EXPECT_EQ(d->getDurationMicros(), 1'000'000'000);
    EXPECT_EQ(d->clone()->getDurationMicros(), 1'000'000'000);
    // 99,990,000 + 10,000 microseconds. Near 100 s neighbouring float values lie about 7.6
    // microseconds apart, so seconds kept as float could miss this sum.
    EXPECT_EQ(Sequence::create(DelayTime::create(99.99), DelayTime::create(0.01))->getDurationMicros(),
              100'000'000);
}

}  // namespace
