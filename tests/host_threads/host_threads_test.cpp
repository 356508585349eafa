// Host callbacks arrive on the host's own threads while the game thread
// starts up and makes its services on first use. Run in the ThreadSanitizer
// build too, where any shared state touched without a lock is reported.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/base/GameThreadQueue.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/label/Label.h"
#include "engine/platform/HostCalls.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"

namespace {

using engine::HeadlessDriver;
using engine::HostBridge;

// What the posted work saw, written on the game thread only.
struct Seen {
    int runs = 0;
    bool offThread = false;
    std::vector<int> order;
};

void postNumbered(Seen& seen, int from, int to, std::thread::id game) {
    for (int i = from; i < to; ++i)
        HostBridge::postToGameThread([&seen, i, game] {
            ++seen.runs;
            if (std::this_thread::get_id() != game) seen.offThread = true;
            seen.order.push_back(i);
        });
}

// A scene that makes services lazily, as the title does with its first label.
engine::Scene* busyScene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = engine::Layer::create();
    scene->addChild(layer);
    layer->addChild(engine::Label::createWithSystemFont("Kitchen", "DejaVu Sans", 40));
    layer->addChild(engine::Sprite::create("title.png"));
    return scene;
}

TEST(HostThreads, WorkPostedBeforeAndDuringStartUpRunsOnTheGameThreadInOrder) {
    Seen seen;
    const std::thread::id game = std::this_thread::get_id();
    // Before any engine of the game exists, as a host may call at once.
    std::thread early([&] { postNumbered(seen, 0, 200, game); });
    early.join();

    std::atomic<bool> go{false};
    std::thread host([&] {
        while (!go.load()) std::this_thread::yield();
        postNumbered(seen, 200, 2000, game);
    });
    {
        HeadlessDriver driver;
        go.store(true);
        // Services are made while the host posts: labels, fonts, textures.
        driver.runScene(busyScene());
        for (int i = 0; i < 20; ++i) {
            driver.step();
            driver.scene()->addChild(engine::Label::createWithSystemFont("again", "DejaVu Sans", 20));
        }
        host.join();
        driver.step();
        EXPECT_EQ(seen.runs, 2000);
        EXPECT_FALSE(seen.offThread);
        ASSERT_EQ(seen.order.size(), 2000u);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(seen.order[static_cast<std::size_t>(i)], i);
    }
}

TEST(HostThreads, TheQueueKeepsOneAddressForEveryThreadAndEngine) {
    engine::GameThreadQueue* here = &engine::GameThreadQueue::get();
    engine::GameThreadQueue* there = nullptr;
    std::thread host([&] { there = &engine::GameThreadQueue::get(); });
    host.join();
    EXPECT_EQ(here, there);
    HeadlessDriver driver;
    EXPECT_EQ(&engine::GameThreadQueue::get(), here);
}

TEST(HostThreads, WorkLeftWhenAGameEndsDoesNotRunInTheNextOne) {
    int runs = 0;
    {
        HeadlessDriver first;
        first.runScene(busyScene());
        std::thread host([&] { HostBridge::postToGameThread([&runs] { ++runs; }); });
        host.join();
    }
    HeadlessDriver second;
    second.runScene(busyScene());
    second.step();
    EXPECT_EQ(runs, 0);
}

// Several host threads at once, each posting while the others do.
TEST(HostThreads, ManyHostThreadsLoseNoWork) {
    HeadlessDriver driver;
    driver.runScene(busyScene());
    int runs = 0;
    std::vector<std::thread> hosts;
    for (int t = 0; t < 4; ++t)
        hosts.emplace_back([&runs] {
            for (int i = 0; i < 500; ++i) HostBridge::postToGameThread([&runs] { ++runs; });
        });
    for (int i = 0; i < 10; ++i) driver.step();
    for (auto& h : hosts) h.join();
    driver.step();
    EXPECT_EQ(runs, 2000);
}

}  // namespace
