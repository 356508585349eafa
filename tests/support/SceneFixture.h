#pragma once
// A fresh game per test for the scene tests: the globals of a new process,
// a headless driver with 10 ms frames, sized fixture art, and touches aimed
// at where nodes live now (never at coordinates written into the test).
//
//   class PizzaTest : public test::SceneFixture {};
//   TEST_F(PizzaTest, ...) {
//       art = {{"dough.png", 300, 300}};
//       auto* pizza = start<PizzaView>();        // fresh driver, art, scene at time 0
//       tapNode(pizza->dough);
//       dragNodeTo(pizza->sauce, pizza->dough, 0.5);
//   }
//
// Plays (tools/plays/*.play) run through runPlay(), which skips screenshots
// (or hands their names to a check of the test's own).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/GameGlobals.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/driver/PlayScript.h"
#include "engine/platform/HostCalls.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"
#include "tests/support/SizedArt.h"

namespace test {

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    void TearDown() override { driver.reset(); }

    // A new process's globals and a new driver with the art of `art` written.
    void fresh(engine::DriverOptions options = {}) {
        driver.reset();
        resetGameGlobals();
        driver = std::make_unique<engine::HeadlessDriver>(std::move(options));
        writeSizedArt(*driver, art);
    }

    // The scene X (X::scene()) as the first scene, at time 0; its layer.
    template <class X>
    X* start() {
        driver->runScene(X::scene());
        return driver->layer<X>();
    }
    // The whole game from launch (splash at time 0).
    void bootGame() { ASSERT_TRUE(driver->boot(std::make_unique<AppDelegate>())); }

    // --- Where nodes are --------------------------------------------------
    // The node's content rectangle as the screen shows it (design units, y
    // up), through every ancestor's transform.
    static engine::Rect worldBox(const engine::Node* node) {
        const engine::Size s = node->getContentSize();
        return node->nodeToWorldTransform().applyToRect(engine::Rect(0, 0, s.width, s.height));
    }
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Rect r = worldBox(node);
        return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
    }
    void tapNode(const engine::Node* node) {
        const engine::Vec2 p = centreOf(node);
        driver->tap(p.x, p.y);
    }
    void tapAt(engine::Vec2 p) { driver->tap(p.x, p.y); }
    // The finger at a point: down, moved there, lifted there.
    void press(engine::Vec2 p) { driver->press(p.x, p.y); }
    void move(engine::Vec2 p) { driver->move(p.x, p.y); }
    void release(engine::Vec2 p) { driver->release(p.x, p.y); }
    // The same down on the node's centre, or moved to the point, each then a
    // frame, so that what the touch started has run before the next check.
    void grab(const engine::Node* node) {
        pressOn(node);
        driver->step();
    }
    void moveTo(engine::Vec2 p) {
        move(p);
        driver->step();
    }
    // A finger down on the node's centre (it stays down).
    void pressOn(const engine::Node* node) {
        const engine::Vec2 p = centreOf(node);
        driver->press(p.x, p.y);
    }
    // Press on the node's centre, move to the point along a line for
    // `seconds`, release there.
    void dragNodeTo(const engine::Node* node, engine::Vec2 to, double seconds) {
        const engine::Vec2 from = centreOf(node);
        driver->drag(from.x, from.y, to.x, to.y, seconds);
    }
    void dragNodeTo(const engine::Node* node, const engine::Node* target, double seconds) {
        dragNodeTo(node, centreOf(target), seconds);
    }

    // The file name of the image a sprite shows now, without its folder.
    static std::string imageOf(const engine::Sprite* sprite) {
        const std::string path = sprite->getTexture() != nullptr ? sprite->getTexture()->getPath() : "";
        return path.substr(path.find_last_of('/') + 1);
    }

    // --- What happened ----------------------------------------------------
    std::vector<std::string> played() { return driver->audio().playedFiles(); }
    long timesPlayed(const std::string& file) {
        const auto files = played();
        return std::count(files.begin(), files.end(), file);
    }
    // Success when the files were played in this order, whatever else
    // played between them; else names the first one missing.
    testing::AssertionResult playedInOrder(const std::vector<std::string>& files) {
        const std::vector<std::string> all = played();
        auto from = all.begin();
        for (const std::string& file : files) {
            from = std::find(from, all.end(), file);
            if (from == all.end()) return testing::AssertionFailure() << "\"" << file << "\" not played in its turn";
            ++from;
        }
        return testing::AssertionSuccess();
    }
    // The id of the last effect played from the file (0: none).
    unsigned effectId(const std::string& file) {
        unsigned id = 0;
        for (const engine::AudioRecord& r : driver->audio().records())
            if (r.call == "playEffect" && r.file == file) id = r.id;
        return id;
    }
    std::vector<std::string> hostCalls() { return driver->host().callNames(); }
    long timesCalled(const std::string& call) {
        const auto calls = hostCalls();
        return std::count(calls.begin(), calls.end(), call);
    }
    std::vector<std::string> sceneLines() { return driver->events().lines("scene"); }
    // The event lines that contain the fragment.
    std::vector<std::string> linesWith(const std::string& fragment) {
        std::vector<std::string> out;
        for (const std::string& line : driver->events().lines())
            if (line.find(fragment) != std::string::npos) out.push_back(line);
        return out;
    }

    // --- Plays ---------------------------------------------------------------
    // Runs a play file on the current driver (boot first, or start a scene
    // for a play that begins at one); screenshots are skipped.
    void runPlay(const std::string& path) {
        runPlay(path, [](const std::string&) {});
    }
    // The same, calling atShot with each screenshot's file name (the last
    // part of its path) where the play would take it, so a test can check
    // what the picture would show.
    void runPlay(const std::string& path, const std::function<void(const std::string&)>& atShot) {
        engine::PlayScript script;
        ASSERT_TRUE(script.load(path)) << script.error();
        for (const engine::PlayCommand& command : script.commands()) {
            if (command.kind == engine::PlayCommand::Kind::Shot) {
                atShot(command.name.substr(command.name.find_last_of('/') + 1));
                continue;
            }
            std::string error;
            ASSERT_TRUE(engine::runPlayCommand(*driver, command, error)) << error;
        }
    }

    std::vector<ArtSize> art;
    std::unique_ptr<engine::HeadlessDriver> driver;
};

}  // namespace test
