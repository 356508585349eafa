// Touch and key delivery: order, claiming, swallowing, cancelling, changes
// during a dispatch, and the switches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Transition.h"
#include "tests/engine_scene/Stage.h"

using namespace engine;
using stage::Stage;

namespace {

struct InputFixture : ::testing::Test {
    Stage stage;
    Scene* scene = nullptr;
    Layer* root = nullptr;  // the scene layer
    std::vector<std::string> log;

    void SetUp() override {
        scene = Scene::create();
        root = Layer::create();
        scene->addChild(root);
        stage.boot(scene);
    }

    // A non-swallowing listener on node that writes "<name>:<phase>" and
    // claims the touch when claim is true. No cancelled callback, as in the scenes.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim = true,
                                       bool swallow = false) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + ":began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ":ended"); };
        stage.dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    void drag() {
        stage.press({100, 100});
        stage.move({110, 100});
        stage.release({120, 100});
    }
};

using Log = std::vector<std::string>;

TEST_F(InputFixture, TouchesGoInReverseDrawingOrderCountingZAndTreeOrder) {
    Layer* a = Layer::create();
    Node* above = Node::create();  // z 5 inside a
    Node* below = Node::create();  // z -1 inside a: drawn before a itself
    Layer* d = Layer::create();    // added after a at the same z
    a->addChild(above, 5);
    a->addChild(below, -1);
    root->addChild(a);
    root->addChild(d);
    listen(root, "root");
    listen(a, "a");
    listen(above, "above");
    listen(below, "below");
    listen(d, "d");
    stage.press({1, 1});
    EXPECT_EQ(log, (Log{"d:began", "above:began", "a:began", "below:began", "root:began"}));

    // Changing z counts as a new arrival: a now draws after d.
    stage.release({1, 1});
    log.clear();
    a->setLocalZOrder(0);
    stage.press({1, 1});
    EXPECT_EQ(log, (Log{"above:began", "a:began", "below:began", "d:began", "root:began"}));
}

TEST_F(InputFixture, OnlyAListenerThatClaimedTheTouchHearsItsMovesAndEnd) {
    listen(root, "scene");
    Node* menuLike = Node::create();
    root->addChild(menuLike);
    listen(menuLike, "miss", /*claim=*/false);
    drag();
    EXPECT_EQ(log, (Log{"miss:began", "scene:began", "scene:moved", "scene:ended"}));
}

TEST_F(InputFixture, ASwallowingClaimerKeepsTheTouchFromListenersBelow) {
    listen(root, "scene");
    Node* top = Node::create();
    root->addChild(top);
    auto* swallower = listen(top, "top", /*claim=*/true, /*swallow=*/true);
    drag();
    EXPECT_EQ(log, (Log{"top:began", "top:moved", "top:ended"}));

    // A swallowing listener that does not claim lets the touch through.
    log.clear();
    swallower->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("top:refused");
        return false;
    };
    drag();
    EXPECT_EQ(log, (Log{"top:refused", "scene:began", "scene:moved", "scene:ended"}));
}

TEST_F(InputFixture, NonSwallowingClaimersAllHearTheTouch) {
    listen(root, "scene");
    Node* bowls = Node::create();
    root->addChild(bowls);
    listen(bowls, "bowls");
    drag();
    EXPECT_EQ(log, (Log{"bowls:began", "scene:began", "bowls:moved", "scene:moved", "bowls:ended",
                        "scene:ended"}));
}

TEST_F(InputFixture, ACancelledTouchEndsWhereNoCancelledCallbackIsBound) {
    listen(root, "scene");
    Node* menuLike = Node::create();
    root->addChild(menuLike);
    auto* kit = listen(menuLike, "kit");
    kit->onTouchCancelled = [this](Touch*, Event*) { log.push_back("kit:cancelled"); };
    stage.press({5, 5});
    stage.cancel({5, 5});
    EXPECT_EQ(log, (Log{"kit:began", "scene:began", "kit:cancelled", "scene:ended"}));

    // The touch is over: a later end reaches nobody.
    log.clear();
    stage.release({5, 5});
    EXPECT_TRUE(log.empty());
}

// The scene being left hears nothing more of a touch in progress: its
// handlers cannot act (or ask for another scene) once it is gone.
TEST_F(InputFixture, ASceneChangeSilencesTheTouchesInProgress) {
    listen(root, "scene");
    stage.press({5, 5});
    stage.director()->replaceScene(Scene::create());
    stage.step();
    stage.move({6, 6});
    stage.release({6, 6});
    EXPECT_EQ(log, (Log{"scene:began"}));
    EXPECT_EQ(stage.dispatcher()->activeTouchCount(), 0u);
}

TEST_F(InputFixture, SeveralTouchIdsAreClaimedSeparately) {
    listen(root, "scene");
    stage.press({5, 5}, 1);
    stage.press({50, 50}, 2);
    EXPECT_EQ(stage.dispatcher()->activeTouchCount(), 2u);
    stage.release({5, 5}, 1);
    stage.move({60, 60}, 2);
    stage.release({60, 60}, 2);
    EXPECT_EQ(log, (Log{"scene:began", "scene:began", "scene:ended", "scene:moved", "scene:ended"}));
}

TEST_F(InputFixture, ListenersMayBeAddedAndRemovedDuringADispatch) {
    Node* top = Node::create();
    Node* middle = Node::create();
    root->addChild(middle);
    root->addChild(top);
    auto* middleListener = listen(middle, "middle");
    listen(root, "scene");
    auto* topListener = listen(top, "top");
    EventListenerTouchOneByOne* added = nullptr;
    topListener->onTouchBegan = [&](Touch*, Event*) {
        log.push_back("top:began");
        // Removes the next listener in line and adds a new one on top.
        stage.dispatcher()->removeEventListener(middleListener);
        if (added == nullptr) {
            Node* fresh = Node::create();
            root->addChild(fresh, 10);
            added = listen(fresh, "fresh");
        }
        return true;
    };
    stage.press({5, 5});
    stage.release({5, 5});
    EXPECT_EQ(log, (Log{"top:began", "scene:began", "top:ended", "scene:ended"}));

    // The listener added during the dispatch hears the next touch.
    log.clear();
    stage.press({5, 5});
    EXPECT_EQ(log, (Log{"fresh:began", "top:began", "scene:began"}));
}

TEST_F(InputFixture, ANodeDestroyedDuringADispatchHearsNoMore) {
    Node* doomed = Node::create();
    root->addChild(doomed);
    listen(doomed, "doomed");
    Node* top = Node::create();
    root->addChild(top);
    auto* topListener = listen(top, "top");
    topListener->onTouchEnded = [&](Touch*, Event*) {
        log.push_back("top:ended");
        doomed->removeFromParent();  // its last reference: destroyed here
    };
    stage.step();  // the pool lets go of the new nodes
    stage.press({5, 5});
    stage.release({5, 5});
    EXPECT_EQ(log, (Log{"top:began", "doomed:began", "top:ended"}));
}

TEST_F(InputFixture, TheDispatcherSwitchBlocksEveryTouchAndKey) {
    listen(root, "scene");
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode k, Event*) { log.push_back("key " + std::to_string(int(k))); };
    stage.dispatcher()->addEventListenerWithSceneGraphPriority(keys, root);

    stage.dispatcher()->setEnabled(false);
    drag();
    stage.back();
    EXPECT_TRUE(log.empty());

    stage.dispatcher()->setEnabled(true);
    drag();
    stage.back();
    EXPECT_EQ(log, (Log{"scene:began", "scene:moved", "scene:ended", "key 6"}));
}

// A touch in progress when input goes off ends without a word to the game;
// only listeners with a cancelled callback (menus) hear it was cancelled, so
// they wait for touches again. A scene being left hears nothing at all.
TEST_F(InputFixture, ATouchEndingWhileInputIsOffIsCancelledOnlyToCancelListenersThatStillRun) {
    struct Case {
        const char* what;
        bool byTransition;  // else the dispatcher switch
        bool platformCancel;  // else the finger lifts
        Log expected;
    };
    const Case cases[] = {
        {"switch off, finger lifts", false, false, {"kit:cancelled"}},
        {"switch off, platform cancels", false, true, {"kit:cancelled"}},
        {"transition, finger lifts", true, false, {}},
        {"transition, platform cancels", true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene* s = Scene::create();
        Layer* layer = Layer::create();
        s->addChild(layer);
        Node* menuLike = Node::create();
        layer->addChild(menuLike);
        listen(layer, "scene");
        auto* kit = listen(menuLike, "kit");
        kit->onTouchCancelled = [this](Touch*, Event*) { log.push_back("kit:cancelled"); };
        stage.director()->replaceScene(s);
        stage.step();
        stage.press({5, 5});
        log.clear();
        if (c.byTransition) {
            stage.director()->replaceScene(TransitionFade::create(0.5f, Scene::create()));
            stage.step();
        } else {
            stage.dispatcher()->setEnabled(false);
        }
        if (c.platformCancel)
            stage.cancel({6, 6});
        else
            stage.release({6, 6});
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(stage.dispatcher()->activeTouchCount(), 0u);
        stage.dispatcher()->setEnabled(true);
        stage.advance(0.6);
        log.clear();
    }
}

TEST_F(InputFixture, LayerTouchAndKeypadSwitchesAreFlagsThatGateNothing) {
    listen(root, "scene");
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](KeyCode, Event*) { log.push_back("key"); };
    stage.dispatcher()->addEventListenerWithSceneGraphPriority(keys, root);
    const std::size_t listeners = stage.dispatcher()->listenerCount();

    root->setTouchEnabled(false);
    root->setKeypadEnabled(false);
    drag();
    stage.back();
    EXPECT_EQ(log, (Log{"scene:began", "scene:moved", "scene:ended", "key"}));

    // Switching them on neither adds a listener nor delivers twice.
    log.clear();
    root->setTouchEnabled(true);
    root->setKeypadEnabled(true);
    EXPECT_TRUE(root->isTouchEnabled());
    EXPECT_TRUE(root->isKeypadEnabled());
    EXPECT_EQ(stage.dispatcher()->listenerCount(), listeners);
    stage.tap({5, 5});
    stage.back();
    EXPECT_EQ(log, (Log{"scene:began", "scene:ended", "key"}));
}

TEST_F(InputFixture, ListenersOfHiddenAndParkedNodesStillHear) {
    Layer* parked = Layer::create();
    parked->setPosition(5000, 5000);
    parked->setVisible(false);
    Node* inside = Node::create();
    parked->addChild(inside);
    root->addChild(parked);
    listen(inside, "parked");
    stage.tap({5, 5});
    EXPECT_EQ(log, (Log{"parked:began", "parked:ended"}));
}

TEST_F(InputFixture, TheTouchIsInViewAndGlCoordinates) {
    Vec2 gl, view;
    auto* l = listen(root, "scene");
    l->onTouchBegan = [&](Touch* t, Event*) {
        gl = t->getLocation();
        view = t->getLocationInView();
        return true;
    };
    stage.dispatcher()->touchBegan(0, Vec2(100, 68));  // view: y down from the top
    EXPECT_EQ(view, Vec2(100, 68));
    EXPECT_EQ(gl, Vec2(100, 700));
}

}  // namespace
