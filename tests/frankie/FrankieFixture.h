#pragma once
// The frankie scene on a fresh driver, with art sized so that the boxes
// its rules test are known, and the child's moves from one stage to the
// next (dough, bowls, sauces, seasoning, fold, oven), all done through
// taps and drags at where the nodes are.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cooking/FrankieView.h"
#include "engine/base/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelButtonImage.h"
#include "tests/support/SceneFixture.h"

namespace frankie_test {

// Boxes the rules depend on (design units at the start places):
//   dough 233..533 x 124..364; bowls 160 x 120;
//   tomato bottle 868..918 x 289..399, chilli bottle 923..973 x 159..269 on the tray;
//   left half 266..416, right half 382..532 (so they overlap on 382..416), y 110..370;
//   open door -410..10 x 141..521 (its right edge reaches into the screen);
//   closed door 188..608 x 151..531; key 832..892 x 251..311.
inline const std::vector<test::ArtSize> kFrankieArt = {
    {"roti_after_1.png", 300, 240},
    {"frankie_1.png", 160, 120},
    {"frankie_2.png", 160, 120},
    {"frankie_3.png", 160, 120},
    {"frankie_4.png", 160, 120},
    {"frankie_5.png", 160, 120},
    {"frankie_6.png", 160, 120},
    {"frankie_7.png", 160, 120},
    {"frankie_8.png", 160, 120},
    {"Burger_tomato_Tamoto-Sauce-bottal.png", 50, 110},
    {"Burger_Chely-Sauce-bottal.png", 50, 110},
    {"Burger_salt-bottle.png", 50, 90},
    {"Burger_Black-pepper.png", 50, 90},
    {"roti_after_5.png", 150, 260},
    {"roti_after_6.png", 150, 260},
    {"OVEN_DOOR.png", 420, 380},
    {"KEY_TOP.png", 60, 60},
};

class FrankieFixture : public test::SceneFixture {
protected:
    void SetUp() override {
        art = kFrankieArt;
        fresh();
    }

    FrankieView* startFrankie() {
        view = start<FrankieView>();
        return view;
    }
    const FrankieView::Nodes& n() const { return view->fetchNodes(); }
    const FrankieView::State& s() const { return view->fetchState(); }

    // --- What happened ------------------------------------------------------
    // Times (seconds) at which the file started to play.
    std::vector<double> playedAt(const std::string& file) {
        std::vector<double> out;
        const std::string needle = "play \"" + file + "\"";
        for (const engine::DriverEvent& e : driver->events().events())
            if (e.kind == "sound" && e.detail.rfind(needle, 0) == 0) out.push_back(engine::microsToSeconds(e.time));
        return out;
    }
    // Times in whole milliseconds, so they compare exactly.
    static std::vector<long> ms(const std::vector<double>& seconds) {
        std::vector<long> out;
        for (double t : seconds) out.push_back(std::lround(t * 1000));
        return out;
    }
    long nowMs() const { return std::lround(driver->seconds() * 1000); }

    // --- The child's moves ----------------------------------------------------
    // Three taps on the dough, then the strip's 1 s slide in.
    void flattenDough() {
        for (int i = 0; i < 3; ++i) tapNode(n().dough);
        driver->advance(1.0);
    }
    // A fast drag along y 120 (below the dough, away from the bowls): every
    // move is longer than 10 units.
    void scrollStripBy(float dx) {
        const float from = dx < 0 ? 900.0f : 100.0f;
        driver->drag(from, 120, from + dx, 120, 0.3);
    }
    // Scrolls the strip so that the bowl stands on screen, if it does not.
    void showBowl(int index) {
        const float x = centreOf(n().bowls[static_cast<std::size_t>(index)]).x;
        if (x >= 100 && x <= 924) return;
        const float stripX = n().strip->getPositionX();
        const float wanted = std::clamp(stripX + (512 - x), -1240.0f, 0.0f);
        scrollStripBy(wanted - stripX);
    }
    void tapBowl(int index) {
        showBowl(index);
        tapNode(n().bowls[static_cast<std::size_t>(index)]);
    }
    void addAllToppings() {
        for (int i = 0; i < 8; ++i) tapBowl(i);
    }
    // From the start to the bottles standing on the tray.
    void toSauces() {
        flattenDough();
        addAllToppings();
        driver->advance(4.8);  // tray at 3.7 s, a 1 s move
    }
    // Picks the node up, moves it to the point in one move and lets go
    // there, all at once: whatever the move does happens now.
    void dragInto(const engine::Node* node, engine::Vec2 target) {
        pressOn(node);
        move(target);
        release(target);
    }
    void pourBothSauces() {
        dragInto(n().tomatoBottle, {450, 275});
        driver->advance(2.0);
        dragInto(n().chilliBottle, {400, 425});
        driver->advance(3.4);  // the shakers come up 2.3 s later, a 1 s move
    }
    void sprinkleBoth() {
        dragInto(n().saltShaker, {400, 350});
        driver->advance(1.6);
        dragInto(n().pepperShaker, {400, 350});
        driver->advance(2.5);  // the fold opens 2.5 s after the second
    }
    void toFold() {
        toSauces();
        pourBothSauces();
        sprinkleBoth();
    }
    // The fold done and the oven in (1.0 s wait and a 0.5 s move).
    void toOven() {
        toFold();
        tapNode(n().rightHalf);
        driver->advance(0.4);
        tapAt({280, 240});  // the left half only
        driver->advance(1.6);
    }
    // The open door's right edge, inside the screen.
    static constexpr engine::Vec2 kOpenDoorEdge{5, 331};
    // Shuts the door and turns the key.
    void closeDoorAndStart() {
        tapAt(kOpenDoorEdge);
        driver->advance(0.6);
        tapNode(n().key);
    }
    // From the start to the frankie out of the oven after a short bake; the
    // photo and the eating scene follow 2.5 s later.
    void bakeAndTakeOut() {
        toOven();
        closeDoorAndStart();
        driver->advance(0.5);
        tapNode(n().key);
        tapNode(n().door);
    }

    FrankieView* view = nullptr;
};

}  // namespace frankie_test
