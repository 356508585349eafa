// Instant actions and call-functions.

#include <vector>

#include "ActionFixture.h"
#include "engine/action/Actions.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Checks that instant actions act in the step that reaches them and that call-functions hold and
// call their target properly. Counter tallies calls in itself and, through optional pointers, in
// locals of the test, so that results can still be read once the object is destroyed. The lifetime
// tests follow its reference count while the autorelease pool is drained and the sequence ends.
// Panel and its derived class serve to call a base member on a derived object.
struct Counter : Ref {
    int hits = 0;
    int* external = nullptr;
    bool* gone = nullptr;
    Node* lastNode = nullptr;
    ~Counter() override {
        if (gone) *gone = true;
    }
    bool init() { return true; }
    void hit() {
        ++hits;
        if (external) ++*external;
    }
    // Also keeps the node handed over by CallFuncN, so a test can check it is the one running the
    // action.
    void hitWith(Node* n) {
        ++hits;
        lastNode = n;
    }
};

struct Panel : Layer {
    int closed = 0;
    void close() { ++closed; }
};
// Adds nothing, so close() exists only in the base class.
struct SettingsPanel : Panel {};

using Instants = ActionFixture;

TEST_F(Instants, VisibilityAndPlaceActAtTheirFirstStep) {
    node->setPosition(0, 0);
    node->runAction(Sequence::create({Hide::create(), DelayTime::create(0.1), ToggleVisibility::create(),
                                      Place::create(Vec2(5, 6)), DelayTime::create(0.1), Hide::create()->reverse()}));
    EXPECT_TRUE(node->isVisible());
    step();
    EXPECT_FALSE(node->isVisible());
    advanceTo(0.1);
    // The toggle at 0.1 turns the hidden node visible, and Place follows in the same frame.
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
    // Hidden by hand so that the action at 0.2 has something to change.
    node->setVisible(false);
    advanceTo(0.2);
    EXPECT_TRUE(node->isVisible());  // Hide reversed is Show
}

TEST_F(Instants, MemberCallKeepsItsTargetAliveUntilTheActionGoes) {
    int hits = 0;
    bool gone = false;
    auto* counter = createAutoreleased<Counter>();
    counter->external = &hits;
    counter->gone = &gone;
    CallFunc* call = CallFunc::create(counter, &Counter::hit);
    // One reference belongs to the autorelease pool and one to the call; the clone below adds a
    // third.
    EXPECT_EQ(counter->referenceCount(), 2u);
    RefPtr<CallFunc> copy = call->clone();
    EXPECT_EQ(counter->referenceCount(), 3u);
    copy.reset();
    node->runAction(Sequence::create(DelayTime::create(0.1), call));
    Engine::current().autoreleasePool().drain();  // now only the action holds the counter
    EXPECT_EQ(counter->referenceCount(), 1u);
    advanceTo(0.09);
    EXPECT_FALSE(gone);
    advanceTo(0.1);
    EXPECT_EQ(hits, 1);
    // The sequence let go of the last reference in its ending frame. From here the counter pointer
    // must not be used; only the locals are valid.
    EXPECT_TRUE(gone);
}

TEST_F(Instants, MemberCallRunsOnTheTargetAfterItsOwnerDroppedIt) {
    auto* counter = createAutoreleased<Counter>();
    // The test's own reference, given back by release() at the end. It keeps the counter readable
    // after the sequence is gone.
    counter->retain();
    node->runAction(Sequence::create(DelayTime::create(0.1), CallFunc::create(counter, &Counter::hit),
                                     CallFuncN::create(counter, &Counter::hitWith)));
    Engine::current().autoreleasePool().drain();
    // The test's reference plus one for each of the two calls; the pool's share is gone.
    EXPECT_EQ(counter->referenceCount(), 3u);
    advanceTo(0.1);
    EXPECT_EQ(counter->hits, 2);
    EXPECT_EQ(counter->lastNode, node);
    // Empties the pool first, so that references still waiting there do not blur the count.
    Engine::current().autoreleasePool().drain();
    EXPECT_EQ(counter->referenceCount(), 1u);  // the finished sequence let go
    counter->release();
}

TEST_F(Instants, MemberOfABaseClassCanBeCalledOnADerivedTarget) {
    auto* panel = createAutoreleased<SettingsPanel>();
    scene->addChild(panel);
    // The member pointer has the type of the base class while the target is of the derived one, so
    // create() must accept two different classes.
    panel->runAction(CallFunc::create(panel, &Panel::close));
    step();
    EXPECT_EQ(panel->closed, 1);
}

TEST_F(Instants, InstantsReachedTogetherFireInOrderInOneFrame) {
    std::vector<int> order;
    node->runAction(Sequence::create({DelayTime::create(0.05), CallFunc::create([&] { order.push_back(1); }),
                                      CallFunc::create([&] { order.push_back(2); }),
                                      CallFunc::create([&] { order.push_back(3); })}));
    advanceTo(0.04);
    EXPECT_TRUE(order.empty());
    // This frame reaches 0.05, where the delay ends. The calls take no time, so all three run in
    // it.
    step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
