#pragma once
// A fresh pasta scene per test, and the child's moves that bring it to each
// stage, made at the nodes' live places (never at coordinates of the test's
// own). Times are the driver's clock: 10 ms frames from 0.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/driver/EventLog.h"
#include "engine/render/Texture2D.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelNavigation.h"
#include "pasta_salad/PastaTables.h"
#include "pasta_salad/PastaView.h"
#include "tests/support/SceneFixture.h"

namespace pasta_test {

using pasta::Vegetable;

class PastaFixture : public test::SceneFixture {
protected:
    void startPasta() { pasta = start<PastaView>(); }

    // --- Where the scene looks --------------------------------------------------
    // The middle of a node's box in its parent's space: where the scene
    // takes it to be, whether or not its stage layer is on screen.
    void tapBox(const engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        driver->tap(box.getMidX(), box.getMidY());
    }

    // --- Times in the event log ------------------------------------------------
    static std::string at(double seconds) { return engine::EventLog::formatTime(engine::secondsToMicros(seconds)); }
    // The times of the lines that hold the fragment.
    std::vector<std::string> timesOf(const std::string& fragment) {
        std::vector<std::string> out;
        for (const std::string& line : linesWith(fragment)) out.push_back(line.substr(0, line.find(' ')));
        return out;
    }
    // The times a sound file was played.
    std::vector<std::string> playTimes(const std::string& file) { return timesOf("sound play \"" + file + "\""); }

    // --- The child's moves -------------------------------------------------------
    // The pasta of that kind from the column; the stove is on screen 1.3 s later.
    void choosePasta(int kind, int column = 0) {
        tapNode(pasta->pastaBoxes[static_cast<std::size_t>(column)][static_cast<std::size_t>(kind - 1)]);
    }
    void toStove(int kind = 1) {
        choosePasta(kind);
        driver->advance(1.3);
    }
    // Boiled for `boiling` seconds, switched off; the strainer is on screen.
    void toStrainer(int kind = 1, double boiling = 1.0) {
        toStove(kind);
        tapNode(pasta->stoveSwitch);
        driver->advance(boiling);
        tapNode(pasta->stoveSwitch);
        driver->advance(0.5);
    }
    // The pan dragged from its stand over the strainer; it pours there.
    void pour() {
        pressOn(pasta->drainPan);
        driver->move(600, 550);
        driver->release(600, 550);
    }
    // Drained; the fridge and its tray are in.
    void toFridge(int kind = 1) {
        toStrainer(kind);
        pour();
        driver->advance(5.5);
    }
    void chooseVegetable(Vegetable v) { tapNode(pasta->vegetableSprites(v)[0]); }
    // The cutting scene on top ends as it does when its last cut is done:
    // it pops itself. (Popped here, the tests do not depend on how long the
    // cutting takes.)
    void finishCutting() {
        ASSERT_EQ(driver->sceneName(), "CuttingVegetable");
        ZelNavigation::popView();
        driver->step();
        ASSERT_EQ(driver->sceneName(), "PastaView");
    }
    // Both vegetables chosen, cut by the pushed scene, and the pasta scene
    // back: the bowl beside the plate with the first pieces, the hand above it.
    void toPlate(Vegetable first = pasta::Carrot, Vegetable second = pasta::Tomato, int kind = 1) {
        toFridge(kind);
        chooseVegetable(first);
        chooseVegetable(second);
        driver->advance(0.51 + 0.5);
        finishCutting();
        driver->advance(1.0);
        ASSERT_EQ(pasta->platingStep, 0);
    }
    // Each bowl tipped once it is there; the garlic tray is in.
    void tipBothBowls() {
        tapNode(pasta->vegetableBowl);
        driver->advance(2.4);
        tapNode(pasta->vegetableBowl);
        driver->advance(2.4);
    }
    // The bowls and the chillies plated.
    void toGarlic() {
        tipBothBowls();
        tapNode(pasta->chillies[0]);
        driver->advance(1.0);
    }
    // The garlic plated too; the sauce bottles are on their tray.
    void toSauces() {
        toGarlic();
        tapNode(pasta->garlics[0]);
        driver->advance(2.0);
        ASSERT_EQ(pasta->platingStep, 4);
    }
    // A bottle dragged over the plate, where it pours.
    void pourBottle(const engine::Sprite* bottle) {
        pressOn(bottle);
        driver->move(550, 550);
        driver->release(550, 550);
    }
    // Both sauces poured; salt and pepper are on their tray.
    void toShakers() {
        toSauces();
        pourBottle(pasta->chilliSauceBottle);
        driver->advance(1.0);
        pourBottle(pasta->tomatoSauceBottle);
        driver->advance(1.5 + 1.1);
        ASSERT_EQ(pasta->platingStep, 5);
    }

    // Salt and pepper poured; returns when the last was poured. The photo
    // follows 5 s later.
    double pourShakers() {
        pourBottle(pasta->saltBottle);
        driver->advance(2.5);
        pourBottle(pasta->pepperBottle);
        return driver->seconds();
    }
    // A whole game of that pasta in the running pasta scene, up to the eating scene.
    void playToTheEatingScene(int kind) {
        toPlate(pasta::Carrot, pasta::Tomato, kind);
        toShakers();
        pourShakers();
        driver->advance(5.01);
        ASSERT_EQ(driver->sceneName(), "EatingView");
    }

    PastaView* pasta = nullptr;
};

}  // namespace pasta_test
