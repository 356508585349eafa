#pragma once
// The salad scene from its start, with a child's hand that takes it stage
// by stage to where a test begins: two vegetables chosen, both cut on the
// pushed board, the lettuce tossed, the bowls emptied.

#include <string>
#include <vector>

#include "pasta_salad/VegetableSaladView.h"
#include "tests/cutting/CuttingFixture.h"

namespace salad_test {

using Kind = VegetableSaladView::Kind;

class SaladFixture : public cutting_test::CuttingFixture {
protected:
    VegetableSaladView* startSalad() {
        salad = start<VegetableSaladView>();
        return salad;
    }

    // Taps the first sprite of each kind, once the tray is in (1 s).
    void chooseKinds(Kind first, Kind second) {
        driver->advanceTo(std::max(driver->seconds(), 1.0));
        tapNode(salad->fetchVegetable(first, 0));
        tapNode(salad->fetchVegetable(second, 0));
        chosenAt = driver->seconds();
    }

    // The board is pushed half a second after the second choice; cuts
    // both vegetables on it until it pops. Returns the time of the return.
    double cutOnTheBoard() {
        driver->advanceTo(chosenAt + 0.51);
        for (int i = 0; i < 1000; ++i) {
            CuttingVegetable* board = driver->layer<CuttingVegetable>();
            if (board == nullptr) break;
            // Only while a vegetable is active (the board cannot pop then).
            bool active = false;
            for (int slot = 0; slot < 6; ++slot) active = active || board->fetchTurnState(slot) == CuttingVegetable::Active;
            if (active) cutOnce(board);
            driver->advance(0.1);
        }
        EXPECT_EQ(driver->sceneName(), "VegetableSaladView");
        const std::vector<std::string> pops = linesWith("CuttingVegetable -> VegetableSaladView pop");
        EXPECT_EQ(pops.size(), 1u);
        returnedAt = pops.empty() ? 0 : std::stod(pops.front());
        return returnedAt;
    }

    // The four leaves, once they lie in the bowl (1.3 s after the return);
    // returns the time of the fourth toss.
    double tossLettuce() {
        driver->advanceTo(returnedAt + 1.3);
        for (int k = 0; k < 4; ++k) tapNode(salad->fetchLeaf(1));
        return driver->seconds();
    }

    // Both bowls, each as soon as it can be tapped; returns the time of the second.
    double emptyBowls(double lastToss) {
        driver->advanceTo(lastToss + 2.0);
        tapNode(salad->fetchBowlBack());
        driver->advance(3.0);
        tapNode(salad->fetchBowlBack());
        return driver->seconds();
    }

    // From the start to the oil bottle on its tray (3.2 s after the second bowl).
    void reachTheOil(Kind first = VegetableSaladView::Meat, Kind second = VegetableSaladView::Onion) {
        startSalad();
        chooseKinds(first, second);
        cutOnTheBoard();
        secondBowlAt = emptyBowls(tossLettuce());
        driver->advanceTo(secondBowlAt + 3.2);
    }

    VegetableSaladView* salad = nullptr;
    double chosenAt = 0;
    double returnedAt = 0;
    double secondBowlAt = 0;
};

}  // namespace salad_test
