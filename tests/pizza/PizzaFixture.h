#pragma once
// The pizza scene on a fresh game, with art of plausible sizes for every
// picture whose box a rule reads, and the child's moves for each stage,
// aimed at where the nodes stand at that moment.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/ScenePhoto.h"
#include "cooking/PizzaView.h"
#include "engine/render/Image.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelImage.h"
#include "tests/support/SceneFixture.h"

namespace engine {
inline void PrintTo(const Vec2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
}  // namespace engine

namespace pizza_test {

inline std::vector<test::ArtSize> pizzaArt() {
    std::vector<test::ArtSize> art = {
        {"frankie_background-i-pad.png", 1024, 768},
        {"BTN_Menu.png", 80, 80},
        {"wood-board.png", 480, 360},
        {"roti_after_1.png", 400, 300},
        {"roti_after_2.png", 400, 300},
        {"roti_after_3.png", 400, 300},
        {"roti_after_4.png", 400, 300},
        {"roti_pizza_after-cooking.png", 400, 300},
        {"Burger_tomato_Sauce.png", 60, 40},
        {"Burger_tomato_Tamoto-Sauce-bottal.png", 60, 160},
        {"pasta_cheez.png", 100, 80},
        {"chini.png", 80, 140},
        {"cheez.png", 40, 8},
        {"OVEN_DOOR.png", 600, 400},
        {"KEY_TOP.png", 60, 60},
        {"Burger_salt-bottle.png", 70, 110},
        {"Burger_Black-pepper.png", 70, 110},
    };
    for (const pizza::Topping& t : pizza::kToppingTable) {
        art.push_back({t.bowlImage, 180, 120});
        art.push_back({t.pieceImage, 24, 24});
    }
    return art;
}

struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

class PizzaFixture : public test::SceneFixture {
protected:
    void SetUp() override {
        art = pizzaArt();
        fresh();
    }

    PizzaView* startPizza() {
        pizza = start<PizzaView>();
        return pizza;
    }
    const PizzaView::Nodes& nodes() const { return pizza->fetchNodes(); }

    // --- Where things are -----------------------------------------------------
    static engine::Vec2 at(const engine::Node* node) { return engine::HeadlessDriver::worldPosition(node); }
    // The centre of the part of the node's box that the window shows (a
    // node partly off screen is touched where the child can reach it).
    static engine::Vec2 visibleCentreOf(const engine::Node* node) {
        const engine::Rect r = worldBox(node);
        const float x0 = std::max(r.getMinX(), 0.0f), x1 = std::min(r.getMaxX(), 1024.0f);
        const float y0 = std::max(r.getMinY(), 0.0f), y1 = std::min(r.getMaxY(), 768.0f);
        return {(x0 + x1) / 2, (y0 + y1) / 2};
    }
    void touchNode(const engine::Node* node) {
        const engine::Vec2 p = visibleCentreOf(node);
        driver->tap(p.x, p.y);
    }
    // Takes the node, moves it to each point in one move event, lets go at the last.
    void carry(const engine::Node* node, const std::vector<engine::Vec2>& points) {
        const engine::Vec2 from = centreOf(node);
        driver->press(from.x, from.y);
        for (engine::Vec2 p : points) driver->move(p.x, p.y);
        const engine::Vec2 end = points.empty() ? from : points.back();
        driver->release(end.x, end.y);
    }
    bool onScreen(const engine::Node* node) const {
        return worldBox(node).intersectsRect(engine::Rect(0, 0, 1024, 768)) && node->isVisible() &&
               node->getScaleX() != 0 && node->getScaleY() != 0;
    }

    // --- The stages, each from the end of the one before ---------------------
    void rollDough() {
        for (int i = 0; i < 3; ++i) touchNode(nodes().dough);
        driver->advance(3.5);  // the bottle is in
    }
    void pourSauce() {
        std::vector<engine::Vec2> blobs;
        for (const ZelImage* blob : nodes().blobs) blobs.push_back(centreOf(blob));
        carry(nodes().bottle, blobs);
        driver->advance(3.5);  // the cheese block and the grater are in
    }
    void placeCheeseBlock() { carry(nodes().cheeseBlock, {{300, 500}}); }
    void grate() {
        carry(nodes().grater, {{350, 500}});
        driver->advance(3.7);  // the strip is in
    }
    void reachStrip() {
        rollDough();
        pourSauce();
        placeCheeseBlock();
        grate();
    }
    // Scrolls the strip (touching below the bowls) until the bowl is well inside the window.
    void bringIntoView(int index) {
        const ZelButtonImage* bowl = nodes().bowls[static_cast<std::size_t>(index)];
        for (int tries = 0; tries < 4; ++tries) {
            const float x = centreOf(bowl).x;
            if (x > 120 && x < 904) return;
            if (x >= 904)
                driver->drag(900, 460, std::max(124.0f, 900 - (x - 512)), 460, 0.3);
            else
                driver->drag(124, 460, std::min(900.0f, 124 + (512 - x)), 460, 0.3);
        }
    }
    void tapBowl(int index) {
        bringIntoView(index);
        tapNode(nodes().bowls[static_cast<std::size_t>(index)]);
    }
    // The eight bowls on the strip, left to right.
    void pickToppings() {
        for (int index : {0, 4, 2, 3, 1, 5, 6, 7}) {
            tapBowl(index);
            driver->advance(0.1);
        }
    }
    void waitForOven() { driver->advance(4.0); }  // ShowOvenLayer at 3 s, the oven in 1 s later
    void bake(double seconds = 6.0) {
        touchNode(nodes().door);
        driver->advance(0.6);
        touchNode(nodes().key);
        driver->advance(seconds);
        touchNode(nodes().key);
        driver->advance(0.6);
        touchNode(nodes().door);
        driver->advance(2.6);  // the shakers are in
    }
    void season() {
        carry(nodes().salt, {{500, 450}});
        driver->advance(1.5);
        carry(nodes().pepper, {{500, 300}});
    }
    void wholeGame() {
        reachStrip();
        pickToppings();
        waitForOven();
        bake();
        season();
    }

    // --- Photos -------------------------------------------------------------------
    // The RGBA pixels of a 1024 x 768 photo in the writable folder (empty if it is not one).
    static std::vector<std::uint8_t> photo(const std::string& name) {
        engine::Image image;
        EXPECT_TRUE(image.initWithImageFile(writablePathOf(name))) << name;
        EXPECT_EQ(image.getWidth(), 1024);
        EXPECT_EQ(image.getHeight(), 768);
        if (image.getWidth() != 1024 || image.getHeight() != 768) return {};
        return image.getData();
    }
    // Design point (x, y) is column x, row 767 - y.
    static Pixel pixelOf(const std::vector<std::uint8_t>& rgba, engine::Vec2 design) {
        if (rgba.size() != 1024u * 768u * 4u) return {-1, -1, -1, -1};
        const int column = static_cast<int>(design.x);
        const int row = 767 - static_cast<int>(design.y);
        const std::uint8_t* p =
            rgba.data() + (static_cast<std::size_t>(row) * 1024 + static_cast<std::size_t>(column)) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    static Pixel colourOf(const std::string& image) {
        const engine::Color4B c = test::colourOfName(image);
        return {c.r, c.g, c.b, c.a};
    }

    PizzaView* pizza = nullptr;
};

}  // namespace pizza_test
