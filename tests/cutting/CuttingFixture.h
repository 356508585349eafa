#pragma once
// The cutting board pushed over a scene of the test's own, as the pasta and
// salad scenes push it, and a child's hand that cuts by the live boxes of
// the knife and the cut target (so it works with any image sizes).

#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "app/SceneSkeleton.h"
#include "kit/ZelImage.h"
#include "kit/ZelNavigation.h"
#include "kit/ZelParticle.h"
#include "pasta_salad/CuttingVegetable.h"
#include "tests/support/SceneFixture.h"

namespace cutting_test {

// The scene that pushes the board; it notes when the engine lets it go.
class Beneath : public SceneFactory<Beneath, SceneLayer> {
public:
    ~Beneath() override {
        if (released != nullptr) *released = true;
    }
    bool* released = nullptr;
};

// The board slots, in the order the scene looks at them.
enum Slot { Tomato, Carrot, Capsicum, Aubergine, Meat, Onion };

class CuttingFixture : public test::SceneFixture {
protected:
    // Beneath at time 0, then the board pushed with these two ids; returns
    // the board once it runs (time 0.01).
    CuttingVegetable* pushBoard(int first, int second) {
        driver->runScene(Beneath::scene());
        beneath = driver->layer<Beneath>();
        selectedCuttingItem = {first, second};
        ZelNavigation::pushView(CuttingVegetable::scene());
        driver->step();
        return driver->layer<CuttingVegetable>();
    }

    // Where the finger must be for the probe (10 left of it and 50 above)
    // to sit on the cut target.
    static engine::Vec2 fingerOnTarget(CuttingVegetable* board) {
        const engine::Vec2 target = centreOf(board->fetchCutTarget());
        return {target.x + 10, target.y - 50};
    }

    // Picks the knife up and drags it onto the cut line (it snaps there).
    void placeKnife(CuttingVegetable* board) {
        const engine::Vec2 from = centreOf(board->fetchKnife());
        const engine::Vec2 to = fingerOnTarget(board);
        driver->drag(from.x, from.y, to.x, to.y, 0.05);
    }
    // One whole cut: the knife placed, then tapped.
    void cutOnce(CuttingVegetable* board) {
        placeKnife(board);
        tapNode(board->fetchKnife());
    }

    // The sounds played since the mark.
    std::vector<std::string> playedSince(std::size_t mark) {
        const std::vector<std::string> all = played();
        return {all.begin() + static_cast<long>(mark), all.end()};
    }

    Beneath* beneath = nullptr;
};

}  // namespace cutting_test
