/*
 * Checks that a run under HeadlessDriver repeats exactly. BusyLayer mixes endless actions, timers,
 * random draws, sounds, stored values and a scene change, and writes its node positions into the
 * driver's event log. play builds one such run from a seed and an optional list of scripted draws,
 * and returns the log's hash and text for the tests to compare between runs.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/Move.h"
#include "engine/action/Repeat.h"
#include "engine/action/Rotate.h"
#include "engine/action/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"

using namespace engine;

namespace {

// A busy little scene: nodes moving and turning for ever, a timer that
// draws random numbers and acts on them, and a scene change, as the game's
// step machines do. Everything it does lands in the driver's event log.
struct BusyLayer : Layer {
    static BusyLayer* create() { return createAutoreleased<BusyLayer>(); }
    // Borrowed, and null until start is called. The driver has to outlive the layer, since both
    // tick and leave use it.
    HeadlessDriver* driver = nullptr;
    // The same nodes are children of the layer. tick takes a remainder by the size of this list,
    // so it must not be empty when the timer runs.
    std::vector<Node*> nodes;

    void start(HeadlessDriver& d) {
        driver = &d;
        for (int i = 0; i < 5; ++i) {
            Node* n = Node::create();
            n->setPosition(100.0f * i, 50.0f);
            // The two moves cancel out, so each loop ends where it began. The lengths differ from
            // node to node, 0.5 s for the first and 0.9 s for the last, which keeps the loops out
            // of step.
            n->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(0.3 + 0.1 * i, Vec2(30, 5)), MoveBy::create(0.2, Vec2(-30, -5)))));
            n->runAction(RepeatForever::create(RotateBy::create(0.7, 90)));
            addChild(n);
            nodes.push_back(n);
        }
        schedule(&BusyLayer::tick, 0.25f);
        scheduleOnce(&BusyLayer::leave, 2.0f);
        // Runs on top of the node's endless move, so two actions change one position at the same
        // time.
        nodes[0]->runAction(Sequence::create(MoveBy::create(1.0, Vec2(0, 100)), CallFunc::create([this] {
                                                 AudioEngine::getInstance()->playEffect("Done.mp3");
                                             })));
    }

    void tick(float) {
        // One draw decides the whole step. With r = 3 the fourth node rises by 3 and "Pop 3.mp3"
        // plays; with r = 10 the first node rises by 10, no sound plays and 10 is stored under
        // "Draw".
        const std::uint32_t r = random32();
        Node* n = nodes[r % nodes.size()];
        n->setPositionY(n->getPositionY() + static_cast<float>(r % 17));
        if (r % 3 == 0) AudioEngine::getInstance()->playEffect("Pop " + std::to_string(r % 4) + ".mp3");
        if (r % 5 == 0) UserDefault::getInstance()->setIntegerForKey("Draw", static_cast<int>(r % 1000));
        std::string line = "r=" + std::to_string(r);
        for (Node* m : nodes) {
            char buf[64];
            std::snprintf(buf, sizeof buf, " (%.3f,%.3f,%.2f)", m->getPositionX(), m->getPositionY(),
                          m->getRotation());
            line += buf;
        }
        driver->note("probe", line);
    }

    void leave(float) {
        Scene* next = Scene::create();
        auto* layer = BusyLayer::create();
        next->addChild(layer);
        // The next layer gets the same driver, so its lines continue in the same log. Without this
        // call it would have no nodes and no timers.
        layer->start(*driver);
        Director::getInstance()->replaceScene(next);
    }
};

struct Outcome {
    std::uint64_t hash;
    std::string text;
};

Outcome play(std::uint32_t seed, const std::vector<std::uint32_t>& scripted = {}) {
    DriverOptions o;
    o.randomSeed = seed;
    HeadlessDriver driver(o);
    // The script has to be in place before the scene runs, so that the first tick already takes
    // its first value.
    driver.random().script(scripted);
    Scene* scene = Scene::create();
    auto* layer = BusyLayer::create();
    scene->addChild(layer);
    layer->start(driver);
    driver.runScene(scene);
    driver.advance(1.0);
    driver.drag(100, 100, 300, 200, 0.5);
    driver.advance(2.5);
    // Taken while the driver is alive; it is destroyed on return, and the two runs of a test never
    // overlap.
    return {driver.events().hash(), driver.events().text()};
}

}  // namespace

TEST(Determinism, TheSameScriptedSceneRunTwiceGivesTheSameEventLog) {
    const Outcome a = play(Random::kDefaultSeed);
    const Outcome b = play(Random::kDefaultSeed);
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.text, b.text);
    // The run did things worth comparing.
    EXPECT_NE(a.text.find("probe r="), std::string::npos);
    EXPECT_NE(a.text.find("sound play \"Done.mp3\""), std::string::npos) << a.text;
    // The timer fires at 2.000 and the new scene takes over one frame of 10 ms later.
    EXPECT_NE(a.text.find("2.010 scene BusyLayer -> BusyLayer"), std::string::npos) << a.text;
    EXPECT_NE(a.text.find("0.250 probe"), std::string::npos) << a.text;
}

TEST(Determinism, TheHashSeesADifferentDrawOrASeed) {
    const Outcome base = play(Random::kDefaultSeed);
    EXPECT_NE(play(Random::kDefaultSeed + 1).hash, base.hash);
    const Outcome scripted = play(Random::kDefaultSeed, {3, 10});
    EXPECT_NE(scripted.hash, base.hash);
    // The first two ticks, at 0.25 and 0.5 s, take the scripted values in order.
    EXPECT_NE(scripted.text.find("0.250 probe r=3 "), std::string::npos) << scripted.text;
    EXPECT_NE(scripted.text.find("0.500 probe r=10 "), std::string::npos) << scripted.text;
    // A second run with the same script gives the same hash, so the differences above come from
    // the draws and not from chance.
    EXPECT_EQ(play(Random::kDefaultSeed, {3, 10}).hash, scripted.hash);
}
