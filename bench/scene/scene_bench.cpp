// The scene graph alone, without drawing: 1,000 nodes with running actions
// and timers, stepped frame by frame.
//
// Counters: sim_s_per_wall_s is simulated seconds per wall second;
// per_node_frame is the wall time one node costs in one frame.

#include <benchmark/benchmark.h>

#include "engine/action/Move.h"
#include "engine/action/Repeat.h"
#include "engine/action/Rotate.h"
#include "engine/action/Sequence.h"
#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {

constexpr Micros kFrame = 10'000;

// A node with a repeating timer of its own, as the game's step machines have.
struct TickingNode : Node {
    static TickingNode* create() { return createAutoreleased<TickingNode>(); }
    long ticks = 0;
    void tick(float) { ++ticks; }
};

// Ten layers of a hundred nodes: each moves back and forth and turns for
// ever; every node has a timer, some every frame, some every 0.1 s.
Scene* buildScene(int nodes) {
    Scene* scene = Scene::create();
    Layer* layer = nullptr;
    for (int i = 0; i < nodes; ++i) {
        if (i % 100 == 0) {
            layer = Layer::create();
            scene->addChild(layer, i / 100);
        }
        TickingNode* n = TickingNode::create();
        n->setPosition(static_cast<float>(i % 32) * 32, static_cast<float>(i / 32) * 24);
        n->setContentSize(Size(20, 20));
        auto* there = MoveBy::create(0.5 + (i % 7) * 0.1, Vec2(40, 10));
        auto* back = MoveBy::create(0.5 + (i % 7) * 0.1, Vec2(-40, -10));
        n->runAction(RepeatForever::create(Sequence::create(there, back)));
        n->runAction(RepeatForever::create(RotateBy::create(1.0 + (i % 5) * 0.25, 360)));
        n->schedule(&TickingNode::tick, i % 2 == 0 ? 0.0f : 0.1f);
        layer->addChild(n);
    }
    return scene;
}

void BM_SceneGraphFrame(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    Engine engine;
    engine.service<LogSink>().setEcho(false);
    Director* director = Director::getInstance();
    director->runWithScene(buildScene(nodes));
    director->mainLoop(0);
    for (auto _ : state) director->mainLoop(kFrame);

    const double frames = static_cast<double>(state.iterations());
    state.counters["sim_s_per_wall_s"] = benchmark::Counter(frames * microsToSeconds(kFrame), benchmark::Counter::kIsRate);
    state.counters["per_node_frame"] =
        benchmark::Counter(frames * nodes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["nodes"] = nodes;
}

}  // namespace

BENCHMARK(BM_SceneGraphFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
