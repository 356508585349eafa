#pragma once
// A fresh stove activity per test, with art of distinct sizes where the
// activity's hit and probe rules depend on them, particles that really
// emit, and a child who does each task on the nodes where they stand now.

#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "kit/ZelImage.h"
#include "repairing/StoveRepairingView.h"
#include "tests/support/ParticleArt.h"
#include "tests/support/SceneFixture.h"

namespace stove_test {

using Nodes = StoveRepairingView::Nodes;

// Sizes chosen so that no two tap targets of one step overlap, and so that
// the probes' corners lie far from the pictures' centres.
inline const std::vector<test::ArtSize> kStoveArt = {
    {"Towel.png", 120, 80},
    {"Stove_dust-1.png", 90, 60},
    {"Stove_dust-2.png", 90, 60},
    {"Stove_dust-3.png", 90, 60},
    {"Stove_dust-4.png", 90, 60},
    {"Stove_2_Button.png", 70, 70},
    {"Stove_peen.png", 30, 150},
    {"Stove_dust.png", 40, 40},
    {"Stove_Hole-cleaning-stove-part.png", 100, 100},
    {"Stove_Pipe.png", 300, 60},
    {"Stove_puzzle-pipe-1.png", 120, 40},
    {"Stove_puzzle-pipe-2.png", 120, 40},
    {"Stove_puzzle-pipe-3.png", 120, 40},
};

// Finger points strictly inside the windows the activity names: the knob's
// socket, and each pipe piece's slot (piece n at index n - 1).
inline const engine::Vec2 kIntoSocket{915, 235};
inline const engine::Vec2 kIntoSlot[3] = {{379, 230}, {217, 265}, {662, 230}};

class StoveFixture : public test::SceneFixture {
protected:
    void SetUp() override {
        art = kStoveArt;
        fresh();
    }
    // The activity built on the current driver (globals as they stand).
    StoveRepairingView* open() {
        // A short burst each, so a restart shows as live particles.
        test::writeParticleArt(*driver, {"ButterflyCatch.plist", "ParticalCompletion.plist"});
        stove = start<StoveRepairingView>();
        openedAt = driver->seconds();
        return stove;
    }
    // The activity a play or the hub has just opened.
    StoveRepairingView* adopt() {
        stove = driver->layer<StoveRepairingView>();
        openedAt = driver->seconds();
        return stove;
    }
    const Nodes& nodes() const { return stove->fetchNodes(); }
    int step() const { return stove->fetchRepairStep(); }
    void wait(double seconds) { driver->advance(seconds); }

    engine::Vec2 finger() const { return stove->fetchTouchPoint(); }

    // --- The towel -----------------------------------------------------------
    // The towel has slid in and rests beside the stove.
    void waitForTowel() { driver->advanceTo(openedAt + 2.5); }
    void takeTowel() { pressOn(nodes().towel); }
    // Strokes of the towel's centre over patch i (the finger holds the
    // towel by its centre).
    void stroke(std::size_t patch, int times = 1) {
        for (int k = 0; k < times; ++k) move(centreOf(nodes().stoveDust[patch]));
    }
    // Takes the towel, clears every patch with three strokes each (plus
    // `extra` strokes over the last one) and lets go.
    void wipeAll(int extra = 0) {
        takeTowel();
        for (std::size_t i = 0; i < 5; ++i) stroke(i, 3);
        stroke(4, extra);
        release(finger());
    }

    // --- The knob ---------------------------------------------------------------
    void fitKnob() {
        pressOn(nodes().knob);
        move(kIntoSocket);
        release(kIntoSocket);
    }
    // From the start to the fitted knob, close-ups not yet opened.
    void reachCloseUps() {
        waitForTowel();
        wipeAll();
        wait(1.0);
        fitKnob();
        ASSERT_EQ(step(), 4);
    }

    // --- The burner close-up -------------------------------------------------
    void openPin() { tapNode(nodes().holeHotspot); }
    // The finger point that puts the pin's lower-left corner on the centre
    // of speck i (the pin follows the finger by its anchor).
    engine::Vec2 pinOver(std::size_t speck) const {
        const engine::Rect pinBox = nodes().pin->getBoundingBox();
        const engine::Vec2 grip = nodes().pin->getPosition() - pinBox.origin;
        return centreOf(nodes().burnerSpecks[speck]) + grip;
    }
    void poke(std::size_t speck) { move(pinOver(speck)); }
    // Picks the pin, pokes the four dirty specks and lets go.
    void pokeAll() {
        pressOn(nodes().pin);
        for (std::size_t i : {0u, 1u, 3u, 4u}) poke(i);
        release(finger());
    }

    // --- The pipe close-up ---------------------------------------------------
    void openPipe() { tapNode(nodes().closeUpPipe); }
    ZelImage* piece(int n) const { return nodes().pipePieces[static_cast<std::size_t>(n - 1)]; }
    // Presses on piece n, carries it into its slot's window and lets go.
    void layPiece(int n) {
        pressOn(piece(n));
        move(kIntoSlot[n - 1]);
        release(kIntoSlot[n - 1]);
    }
    void layPipe() {
        for (int n : {2, 3, 1}) layPiece(n);
    }

    // From the start to the end of the touch that finishes the stove: the
    // burner first, then the pipe.
    void finishStove() {
        reachCloseUps();
        openPin();
        pokeAll();
        wait(1.0);
        openPipe();
        layPipe();
    }

    StoveRepairingView* stove = nullptr;
    double openedAt = 0;
};

}  // namespace stove_test
