#pragma once
// The burger scene on a fresh game, and the child's moves as helpers: cut
// the bun, turn the dish, drag a piece from its bowl, Next, the sauces, the
// seasoning, the top bun, a pattern. Every touch aims at where the node is
// now (through the dish's turn for the bowls).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/BurgerView.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelBeganMenu.h"
#include "kit/ZelButton.h"
#include "kit/ZelButtonImage.h"
#include "tests/support/ParticleArt.h"
#include "tests/support/SceneFixture.h"

namespace burger_test {

using engine::Vec2;

// Well inside every filling's window, and inside the pour window.
constexpr Vec2 kOnBun{540, 505};
constexpr Vec2 kPourPoint{660, 560};
constexpr Vec2 kTopBunPoint{550, 480};

class BurgerFixture : public test::SceneFixture {
protected:
    // The task particle emits for 0.2 s after each restart, so a test sees when it was restarted.
    BurgerView* startBurger() {
        test::writeParticleArt(*driver, {"ButterflyCatch.plist"},
                               {.maxParticles = 10, .duration = 0.2, .size = std::nullopt});
        burger = start<BurgerView>();
        return burger;
    }

    static Vec2 at(const engine::Node* node) { return engine::HeadlessDriver::worldPosition(node); }
    // Press, moves through the points, release at the last one.
    void stroke(Vec2 from, const std::vector<Vec2>& through) {
        driver->press(from.x, from.y);
        for (const Vec2& p : through) {
            driver->step();
            driver->move(p.x, p.y);
        }
        const Vec2 end = through.empty() ? from : through.back();
        driver->step();
        driver->release(end.x, end.y);
    }

    // From the build: the knife is in at 2.3 s; cut, and wait until the dish is up.
    void cutBun() {
        if (driver->seconds() < 2.3) driver->advanceTo(2.3);
        stroke(at(burger->fetchKnife()), {{600, 300}, {250, 250}});
        driver->advance(0.7);
        ASSERT_EQ(burger->fetchDishState(), 1);
    }
    // One swipe along the lower screen, a quarter turn either way, and its second.
    void turnDish(bool clockwise) {
        const Vec2 left{200, 250}, right{650, 250};
        if (clockwise)
            stroke(left, {{425, 250}, right});
        else
            stroke(right, {{425, 250}, left});
        driver->advance(1.0);
    }
    // The turn that brings the filling's bowl onto the screen, from the dish at rest.
    void bringUp(Filling f) {
        switch (f) {
            case Filling::Kiwi:
                turnDish(true);
                break;
            case Filling::Onion:
                turnDish(true);
                turnDish(true);
                break;
            case Filling::Tikki:
                turnDish(false);
                break;
            default:
                break;
        }
    }
    Vec2 bowlAt(Filling f) { return centreOf(burger->fetchBowl(f)); }
    // Takes a piece from the bowl and lets it go at `to`.
    void dragPiece(Filling f, Vec2 to) {
        const Vec2 from = bowlAt(f);
        stroke(from, {{(from.x + to.x) / 2, (from.y + to.y) / 2}, to});
    }

    void pressNext() {
        tapNode(burger->fetchNextItem());
        driver->advance(1.1);  // the tray is in
    }
    void pour(BurgerView::Sauce s) {
        stroke(at(burger->fetchBottle(s)), {{760, 450}, kPourPoint});
    }
    void pourBoth() {
        pour(BurgerView::Tomato);
        driver->advance(1.5);
        pour(BurgerView::Chilli);
        driver->advance(3.4);  // the shakers are in
    }
    void sprinkle(BurgerView::Shaker s) {
        stroke(at(burger->fetchShaker(s)), {{760, 450}, kPourPoint});
    }
    void sprinkleBoth() {
        sprinkle(BurgerView::Salt);
        driver->advance(2.2);
        sprinkle(BurgerView::Pepper);
        driver->advance(2.2);
    }
    void placeTopBun() {
        stroke(at(burger->fetchTopBun()), {{350, 480}, kTopBunPoint});
        driver->advance(1.5);  // the pop-up is fully open
    }

    // From the build to the open pop-up: cut, three fillings, Next, sauces,
    // seasoning, top bun.
    void makeUpToThePopUp() {
        cutBun();
        dragPiece(Filling::Cabbage, kOnBun);
        dragPiece(Filling::Tomato, kOnBun);
        dragPiece(Filling::Cheese, kOnBun);
        pressNext();
        makeUpToThePopUpAfterNext();
    }
    void makeUpToThePopUpAfterNext() {
        pourBoth();
        sprinkleBoth();
        placeTopBun();
        ASSERT_EQ(burger->fetchPopUpState(), 1);
    }

    // Times of the plays of one sound ("1.000").
    std::vector<std::string> timesOf(const std::string& file) {
        std::vector<std::string> out;
        for (const std::string& line : linesWith("sound play \"" + file + "\""))
            out.push_back(line.substr(0, line.find(' ')));
        return out;
    }

    BurgerView* burger = nullptr;
};

}  // namespace burger_test
