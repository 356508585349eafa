#pragma once
// A fresh milkshake scene per test, and a child who makes the shake: each
// step done on the nodes where they stand now, with the waits the scene's
// arrivals need (the next ingredient has landed before it is touched).

#include <string>

#include "cooking/MilkShakeView.h"
#include "engine/render/Texture2D.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelImage.h"
#include "tests/support/SceneFixture.h"

namespace milkshake_test {

// The child's choices, by the numbers the game uses: fruit 1 strawberry,
// 2 orange, 3 kiwi; syrup 1 orange, 2 chocolate, 3 strawberry; topping and
// straw 1 to 6.
struct Choices {
    int fruit = 3;
    int syrup = 2;
    int topping = 3;
    int straw = 5;
};

// Points well inside each drag step's drop window.
inline const engine::Vec2 kIntoJuicer{275, 600};
inline const engine::Vec2 kOverGlass{800, 550};
inline const engine::Vec2 kIntoGlass{625, 625};

class MilkShakeFixture : public test::SceneFixture {
protected:
    MilkShakeView* open() {
        shake = start<MilkShakeView>();
        return shake;
    }
    const MilkShakeNodes& nodes() const { return shake->fetchNodes(); }
    int step() const { return shake->fetchStep(); }
    void wait(double seconds) { driver->advance(seconds); }

    // Press on the node, carry it to the point in 0.2 s, lift there.
    void carry(const engine::Node* node, engine::Vec2 to) { dragNodeTo(node, to, 0.2); }

    // Plays on from the current step until the step is `last` (a tap or
    // still step), failing the test if a step does not move on.
    void playUpTo(int last, const Choices& c = {}) {
        const MilkShakeNodes& n = nodes();
        while (step() < last) {
            const int before = step();
            switch (before) {
                case 0: tapNode(n.lid); wait(0.6); break;
                case 1: carry(n.carton, kIntoJuicer); wait(5.1); break;
                case 3: tapNode(n.butterLid); wait(0.9); break;
                case 4: carry(n.spoon, kIntoJuicer); wait(4.1); break;
                case 6: carry(n.fruitDemos[c.fruit - 1], kIntoJuicer); wait(2.8); break;
                case 8: carry(n.bottles[c.syrup - 1], {475, 600}); wait(4.4); break;
                case 10: carry(n.lid, kIntoJuicer); break;
                case 12: tapNode(n.button); wait(0.5); break;
                case 13: tapNode(n.button); break;
                case 14: tapNode(n.lid); wait(0.6); break;
                case 15: carry(n.jar, kOverGlass); wait(6.6); break;
                case 17: tapNode(n.tubLid); wait(0.6); break;
                case 18: carry(n.scooper, kIntoGlass); wait(1.7); break;
                case 20: tapNode(n.toppingThumbs[c.topping - 1]); wait(0.7); break;
                case 21: tapNode(n.scoop); wait(0.7); break;
                case 22: tapNode(n.strawThumbs[c.straw - 1]); break;
                default: FAIL() << "no way on from step " << before; return;
            }
            ASSERT_GT(step(), before) << "step " << before << " did not move on";
        }
    }

    static bool parked(const engine::Node* node) {
        const engine::Vec2 p = node->getPosition();
        return p.x >= 1500 || p.y >= 1500;
    }

    MilkShakeView* shake = nullptr;
};

}  // namespace milkshake_test
