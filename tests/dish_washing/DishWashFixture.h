#pragma once
// The dish washer on a fresh game: art of distinct sizes for every box a
// rule measures (utensils, outlines, door, basket), a completion particle
// that really bursts, and the child's moves (open, pick, drag in, shut,
// drag out) aimed at where the nodes are now.

#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/label/Label.h"
#include "engine/particle/ParticleSystem.h"
#include "kit/ZelImage.h"
#include "repairing/DishWashingView.h"
#include "tests/support/ParticleArt.h"
#include "tests/support/SceneFixture.h"

namespace dish_test {

using Utensil = DishWashingView::Utensil;

// Unlike the 64 x 64 placeholder and unlike each other: cutlery tall and
// thin, dishes wide, each outline a little larger than its utensil.
inline std::vector<test::ArtSize> dishArt() {
    return {
        {"spoon.png", 30, 110},
        {"spoon 3.png", 34, 106},
        {"knife2.png", 26, 120},
        {"Dishwash_greendish.png", 140, 60},
        {"Dishwash_whitedish.png", 120, 56},
        {"puzzle _spoon.png", 36, 114},
        {"3-sedow.png", 38, 110},
        {"2-sedow.png", 30, 124},
        {"puzzle dish 2.png", 144, 64},
        {"puzzle dish 1.png", 124, 60},
        {"Dishwash_close-door.png", 400, 300},
        {"Dishwash_basket.png", 380, 120},
    };
}

// The orders the child must keep.
inline const std::vector<Utensil> kLoadOrder = {Utensil::SecondSpoon, Utensil::Knife, Utensil::Spoon,
                                                Utensil::GreenDish, Utensil::WhiteDish};
inline const std::vector<Utensil> kUnloadOrder = {Utensil::Spoon, Utensil::Knife, Utensil::SecondSpoon,
                                                  Utensil::WhiteDish, Utensil::GreenDish};
inline const Utensil kAll[] = {Utensil::Spoon, Utensil::SecondSpoon, Utensil::Knife, Utensil::GreenDish,
                               Utensil::WhiteDish};

inline bool isDish(Utensil u) { return u == Utensil::GreenDish || u == Utensil::WhiteDish; }
inline const char* nameOf(Utensil u) {
    switch (u) {
        case Utensil::Spoon: return "spoon";
        case Utensil::SecondSpoon: return "second spoon";
        case Utensil::Knife: return "knife";
        case Utensil::GreenDish: return "green dish";
        case Utensil::WhiteDish: return "white dish";
    }
    return "?";
}
// A point well inside the utensil's basket window.
inline engine::Vec2 intoTheBasket(Utensil u) { return isDish(u) ? engine::Vec2{700, 175} : engine::Vec2{500, 175}; }

class DishWashFixture : public test::SceneFixture {
protected:
    void SetUp() override {
        art = dishArt();
        fresh();
    }

    DishWashingView* dish() { return driver->layer<DishWashingView>(); }
    int step() { return dish()->fetchWashStep(); }
    ZelImage* item(Utensil u) { return dish()->fetchItem(u); }
    ZelImage* dirt(Utensil u) { return dish()->fetchDirt(u); }
    ZelImage* outline(Utensil u) { return dish()->fetchOutline(u); }

    DishWashingView* startDish() {
        // A short burst, so a restart shows as an active system.
        test::writeParticleArt(*driver, {"ParticalCompletion.plist"});
        return start<DishWashingView>();
    }

    // --- The child's moves ------------------------------------------------------
    void openDoor() { tapNode(dish()->fetchClosedDoor()); }
    void pick(Utensil u) { pressOn(item(u)); }
    void lift() {
        const engine::Vec2 p = dish()->fetchTouchPoint();
        driver->release(p.x, p.y);
    }
    // Pick, one move into the window, lift there.
    void load(Utensil u) {
        pick(u);
        const engine::Vec2 p = intoTheBasket(u);
        driver->move(p.x, p.y);
        driver->release(p.x, p.y);
    }
    // From the start to everything loaded (step 11).
    void loadAll() {
        openDoor();
        for (Utensil u : kLoadOrder) load(u);
    }
    void shut() { tapNode(dish()->fetchBasket()); }
    // From the start to the clock at zero (step 14); returns when the door shut.
    double reachWashed() {
        loadAll();
        shut();
        const double shutAt = driver->seconds();
        driver->advanceTo(shutAt + 10.0);
        return shutAt;
    }
    // From the start to the door open again (step 15).
    void reachUnloading() {
        reachWashed();
        openDoor();
    }
    // Pick, one move onto the outline's middle, lift there.
    void unload(Utensil u) {
        pick(u);
        const engine::Vec2 p = centreOf(outline(u));
        driver->move(p.x, p.y);
        driver->release(p.x, p.y);
    }

    // --- What shows -----------------------------------------------------------------
    static void expectAt(const engine::Node* n, engine::Vec2 p) {
        EXPECT_NEAR(n->getPositionX(), p.x, 0.01);
        EXPECT_NEAR(n->getPositionY(), p.y, 0.01);
    }
    std::string clockText() { return dish()->fetchClockLabel()->getString(); }
    std::vector<std::string> plays(const std::string& file) { return linesWith("play \"" + file + "\""); }
    // The time of the only line that plays this file, or -1.
    double playedAt(const std::string& file) {
        const std::vector<std::string> lines = plays(file);
        if (lines.size() != 1) return -1;
        return std::stod(lines[0]);
    }
};

}  // namespace dish_test
