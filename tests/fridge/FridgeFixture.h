#pragma once
// The fridge activity on a fresh game: art of distinct sizes for every
// node a rule measures, particles that really emit, and the child's moves
// (grab the towel, rub a patch, open the door, throw a vegetable) aimed at
// where the nodes are now.

#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelImage.h"
#include "repairing/FreezerCleaningView.h"
#include "tests/support/ParticleArt.h"
#include "tests/support/SceneFixture.h"

namespace fridge_test {

// Sizes unlike the 64 x 64 placeholder and unlike each other, so every box
// follows its own image. The carrots overlap, as in the fridge.
inline std::vector<test::ArtSize> fridgeArt() {
    return {
        {"Towel.png", 100, 50},  // also the invisible handle
        {"Freezer_dust_on_01.png", 120, 90},
        {"Freezer_dust_on_02.png", 110, 80},
        {"Freezer_dust_1.png", 80, 60},
        {"Freezer_dust_2.png", 70, 70},
        {"Freezer_dust_3.png", 60, 80},
        {"Freezer_dust_4.png", 90, 50},
        {"Tomoto01.png", 60, 60},
        {"Tomoto02.png", 56, 64},
        {"carrot_01.png", 40, 90},
        {"carrot_02.png", 40, 90},
        {"carrot_03.png", 40, 90},
        {"Onion01.png", 70, 50},
        {"Onion02.png", 70, 50},
        {"Onion03.png", 70, 50},
    };
}

// Strictly inside the dustbin's drop window.
constexpr engine::Vec2 kIntoTheBin{290, 290};

class FridgeFixture : public test::SceneFixture {
protected:
    void SetUp() override {
        art = fridgeArt();
        fresh();
    }

    FreezerCleaningView* fridge() { return driver->layer<FreezerCleaningView>(); }

    // The activity at time 0, then until the towel has slid in.
    FreezerCleaningView* startFridge() {
        // A short burst each, so a restart shows as an active system.
        test::writeParticleArt(*driver, {"ParticalCompletion.plist", "ButterflyCatch.plist"});
        FreezerCleaningView* f = start<FreezerCleaningView>();
        driver->advanceTo(1.4);
        return f;
    }

    // --- The towel ----------------------------------------------------------
    void grabTowel() { pressOn(fridge()->fetchTowel()); }
    // Where the finger puts the towel so that its wiping corner (the 20 x 20
    // square at its left edge, from its middle up) sits in the patch's middle.
    engine::Vec2 wipePointFor(const engine::Node* patch) {
        const engine::Rect towel = worldBox(fridge()->fetchTowel());
        const engine::Vec2 c = centreOf(patch);
        return {c.x + towel.size.width / 2 - 10, c.y - 10};
    }
    // That many move events over the patch (the finger is down).
    void rub(const engine::Node* patch, int times) {
        const engine::Vec2 p = wipePointFor(patch);
        for (int i = 0; i < times; ++i) driver->move(p.x, p.y);
    }
    void lift() {
        const engine::Vec2 p = fridge()->fetchTouchPoint();
        driver->release(p.x, p.y);
    }
    int opacity(const engine::Node* n) { return n->getOpacity(); }

    // From the towel offered (step 0) to the door handle offered (step 2).
    void cleanOutside() {
        grabTowel();
        rub(fridge()->fetchOuterDust(0), 80);
        rub(fridge()->fetchOuterDust(1), 80);
        lift();
    }
    void openDoor() { tapNode(fridge()->fetchHandleArea()); }
    // From the start to the inside being wiped: the outside clean, the door
    // open, the towel back and held again.
    FreezerCleaningView* reachInsideWipe() {
        FreezerCleaningView* f = startFridge();
        cleanOutside();
        driver->advance(1.0);
        openDoor();
        driver->advance(1.0);
        grabTowel();
        return f;
    }
    // With the towel held inside: each patch to 10, and so the inside clean.
    void wipeInside() {
        for (int i = 0; i < 4; ++i) rub(fridge()->fetchInnerDust(i), 49);
    }
    // The activity, from its start to the vegetables with the dustbin in.
    FreezerCleaningView* reachVegetables() {
        FreezerCleaningView* f = reachInsideWipe();
        wipeInside();
        lift();
        driver->advance(0.6);
        return f;
    }

    // --- The vegetables --------------------------------------------------------
    // A point of vegetable i's box that lies in no box before it in the
    // vegetable order (so a press there picks i while they are in place).
    engine::Vec2 pointOnlyOn(int i) {
        const engine::Rect box = worldBox(fridge()->fetchVegetable(i));
        for (float y = box.getMinY() + 1; y < box.getMaxY(); y += 2)
            for (float x = box.getMinX() + 1; x < box.getMaxX(); x += 2) {
                bool elsewhere = false;
                for (int k = 0; k < i; ++k)
                    if (fridge()->fetchVegetableState(k) != FreezerCleaningView::kThrown &&
                        worldBox(fridge()->fetchVegetable(k)).containsPoint({x, y}))
                        elsewhere = true;
                if (!elsewhere) return {x, y};
            }
        ADD_FAILURE() << "vegetable " << i << " lies under the ones before it";
        return {};
    }
    void pick(int i) {
        const engine::Vec2 p = pointOnlyOn(i);
        driver->press(p.x, p.y);
    }
    // Pick, one move into the window (the throw), lift there.
    void throwIntoBin(int i) {
        pick(i);
        driver->move(kIntoTheBin.x, kIntoTheBin.y);
        driver->release(kIntoTheBin.x, kIntoTheBin.y);
    }

    // --- What shows ---------------------------------------------------------------
    engine::SoundState rubState() { return driver->audio().effectState(fridge()->fetchRubSoundId()); }
    // The event lines that play this file.
    std::vector<std::string> plays(const std::string& file) { return linesWith("play \"" + file + "\""); }
    // The time of the only line that plays this file, or -1.
    double playedAt(const std::string& file) {
        const std::vector<std::string> lines = plays(file);
        if (lines.size() != 1) return -1;
        return std::stod(lines[0]);
    }
    double lastPlayedAt(const std::string& file) {
        const std::vector<std::string> lines = plays(file);
        return lines.empty() ? -1 : std::stod(lines.back());
    }
};

}  // namespace fridge_test
