#pragma once
// The oven repair on a fresh driver, and the child's moves from one stage
// to the next (towel, panel, screw, wires, gears, door), all through
// touches at where the nodes are now.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/base/Time.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "repairing/OvenRepairingView.h"
#include "tests/support/ParticleArt.h"
#include "tests/support/SceneFixture.h"

namespace oven_test {

class OvenFixture : public test::SceneFixture {
protected:
    // A short burst, so tests can see the completion particle start.
    void writeParticles() { test::writeParticleArt(*driver, {"ParticalCompletion.plist"}, {.size = std::nullopt}); }
    OvenRepairingView* startOven() {
        writeParticles();
        view = start<OvenRepairingView>();
        return view;
    }
    const OvenRepairingView::Nodes& n() const { return view->fetchNodes(); }
    const OvenRepairingView::State& s() const { return view->fetchState(); }

    // --- What happened ------------------------------------------------------
    // Times (whole ms) at which the file started to play.
    std::vector<long> playedAt(const std::string& file) {
        std::vector<long> out;
        const std::string needle = "play \"" + file + "\"";
        for (const engine::DriverEvent& e : driver->events().events())
            if (e.kind == "sound" && e.detail.rfind(needle, 0) == 0) out.push_back(std::lround(e.time / 1000.0));
        return out;
    }
    long nowMs() const { return std::lround(driver->seconds() * 1000); }
    void at(long ms) { driver->advanceTo(ms / 1000.0); }
    engine::SoundState rubState() { return driver->audio().effectState(s().rubSoundId); }
    std::vector<int> dustOpacities() const {
        std::vector<int> out;
        for (const engine::Sprite* layer : n().dust) out.push_back(layer->getOpacity());
        return out;
    }
    // Whether the node swings about the point (it is on its way to or from it).
    static bool swingsAbout(const engine::Node* hand, engine::Vec2 at) {
        const engine::Vec2 p = hand->getPosition();
        return hand->getNumberOfRunningActions() == 1u && std::abs(p.y - at.y) < 0.01f && std::abs(p.x - at.x) <= 10.01f;
    }

    // --- The child's moves ----------------------------------------------------
    // The towel has slid in by 1.0 s.
    void waitForTowel() {
        if (driver->seconds() < 1.0) driver->advanceTo(1.0);
    }
    void grabTowel() {
        waitForTowel();
        pressOn(n().towel);
    }
    // With the towel held: rubs each layer on its centre until it is clear.
    void rubAllDust() {
        for (const engine::Sprite* layer : n().dust) {
            const engine::Vec2 c = centreOf(layer);
            for (int i = 0; i < 13 && layer->getOpacity() > 0; ++i) move(c);
        }
    }
    // From the start to a clean oven (the towel let go).
    void cleanOven() {
        grabTowel();
        rubAllDust();
        release(centreOf(n().towel));
    }
    // Clean, the panel open and the screw out.
    void toWires() {
        cleanOven();
        tapNode(n().spinner);
        tapNode(n().screw);
    }
    void joinAllWires() {
        for (int end = 0; end < 3; ++end) tapNode(n().wireEnd[static_cast<std::size_t>(end)]);
    }
    // The gears stopped and the tool box in (it takes 1.0 s).
    void toBrokenGear() {
        toWires();
        joinAllWires();
        tapNode(n().brokenGear);
        driver->advance(1.0);
    }
    // Picks the node up on its centre, moves it to the point and lets go.
    void dragTo(const engine::Node* node, engine::Vec2 to) {
        pressOn(node);
        move(to);
        release(to);
    }
    void toNewGear() {
        toBrokenGear();
        dragTo(n().brokenGear, {370, 305});
    }
    void fitNewGear() {
        toNewGear();
        dragTo(n().newGear, {650, 450});
    }

    OvenRepairingView* view = nullptr;
};

}  // namespace oven_test
