#pragma once
// A fresh platform activity per test, and the child's moves that bring it
// to each stage, made at the nodes' live boxes (never at coordinates of the
// test's own). Times are the driver's clock: 10 ms frames from 0.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/driver/EventLog.h"
#include "engine/menu/Menu.h"
#include "engine/particle/ParticleSystem.h"
#include "kit/ZelButton.h"
#include "kit/ZelImage.h"
#include "repairing/PlatformRepairingView.h"
#include "tests/support/ParticleArt.h"
#include "tests/support/SceneFixture.h"

namespace platform_test {

class PlatformFixture : public test::SceneFixture {
protected:
    // Its three particles as bursts that last, so a restarted system shows
    // as active for a while.
    void writeParticles() {
        test::writeParticleArt(*driver, {"PlatformParticle.plist", "ButterflyCatch.plist", "ParticalCompletion.plist"},
                               {.duration = 5});
    }
    // The activity built from the globals as they stand now, with particle
    // files that emit.
    void startPlatform() {
        writeParticles();
        platform = start<PlatformRepairingView>();
        ASSERT_NE(platform, nullptr);
    }

    // --- Where the scene looks ------------------------------------------------------
    // Where the finger holds the driller so that the bit (the square at the
    // middle of its lower edge) starts at the point.
    engine::Vec2 fingerForBitAt(engine::Vec2 bit) const {
        return bit + engine::Vec2(0, worldBox(platform->movingDriller).size.height / 2);
    }

    // --- Times in the event log -------------------------------------------------------
    static std::string at(double seconds) { return engine::EventLog::formatTime(engine::secondsToMicros(seconds)); }
    std::vector<std::string> playTimes(const std::string& file) {
        std::vector<std::string> out;
        for (const std::string& line : linesWith("sound play \"" + file + "\"")) out.push_back(line.substr(0, line.find(' ')));
        return out;
    }

    // --- The child's moves ------------------------------------------------------------
    // With the driller held: `moves` moves with the bit on the tile's centre
    // (a unit to and fro, as a hand trembles).
    void drillMoves(std::size_t tile, int moves) {
        const engine::Vec2 finger = fingerForBitAt(centreOf(platform->brokenTile[tile]));
        for (int i = 0; i < moves; ++i) driver->move(finger.x + static_cast<float>(i % 2), finger.y);
    }
    // The driller taken up, `moves` touches on the tile, let go there.
    void drillGrab(std::size_t tile, int moves) {
        const engine::Vec2 finger = fingerForBitAt(centreOf(platform->brokenTile[tile]));
        pressOn(platform->driller);
        drillMoves(tile, moves);
        driver->release(finger.x, finger.y);
        driver->step();
    }
    // All four tiles drilled out in one grab; let go, the drilling is done.
    void drillAll() {
        pressOn(platform->driller);
        engine::Vec2 last;
        for (std::size_t t = 0; t < 4; ++t) {
            last = fingerForBitAt(centreOf(platform->brokenTile[t]));
            drillMoves(t, 50);
        }
        driver->release(last.x, last.y);
        driver->step();
        ASSERT_EQ(platform->drillerState, 2);
    }
    // The trowel taken up and pulled above y 350; the spread has started.
    void startSpread() {
        pressOn(platform->trowel);
        const engine::Vec2 from = centreOf(platform->trowel);
        driver->move(from.x, 400);
        driver->release(from.x, 400);
        ASSERT_EQ(platform->trowelState, 2);
    }
    // Drilled, spread to its end, the panel open.
    void toPanel() {
        drillAll();
        startSpread();
        driver->advance(3.1);
        tapNode(platform->tilesButton);
        ASSERT_EQ(platform->tilePanelOpen, 1);
    }
    // The design of choice (1 to 5) dragged onto a point and let go there.
    void dropChoiceAt(int choice, engine::Vec2 to) {
        pressOn(platform->tileChoice[static_cast<std::size_t>(choice - 1)]);
        driver->move(to.x, to.y);
        driver->release(to.x, to.y);
    }
    void layChoice(int choice, int slot) {
        dropChoiceAt(choice, centreOf(platform->tileSlot[static_cast<std::size_t>(slot - 1)]));
    }

    PlatformRepairingView* platform = nullptr;
};

}  // namespace platform_test
