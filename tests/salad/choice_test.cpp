// Choosing the two vegetables: which kind a touch takes where sprites
// overlap, what the choice writes for the cutting board, and which pieces
// go to which bowl.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/salad/SaladFixture.h"

namespace {

using engine::Rect;
using engine::Vec2;
using salad_test::SaladFixture;
using V = VegetableSaladView;

Rect overlap(const Rect& a, const Rect& b) {
    const float x1 = std::max(a.getMinX(), b.getMinX()), x2 = std::min(a.getMaxX(), b.getMaxX());
    const float y1 = std::max(a.getMinY(), b.getMinY()), y2 = std::min(a.getMaxY(), b.getMaxY());
    return {x1, y1, std::max(0.0f, x2 - x1), std::max(0.0f, y2 - y1)};
}

class Choice : public SaladFixture {
protected:
    // A long carrot, a tall onion and a large tomato, so that sprites of
    // different kinds overlap.
    void startWithOverlaps() {
        art = {{"carrot_use1.png", 300, 60}, {"onion_use.png", 64, 200}, {"tomato_use1.png", 300, 300}};
        fresh();
        startSalad();
        driver->advanceTo(1.0);
    }
    Rect box(int kind, int which) { return worldBox(salad->fetchVegetable(kind, which)); }
};

TEST_F(Choice, OverlappingSpritesChooseFirstSpritesFirstThenByKindOrder) {
    startWithOverlaps();
    // Inside the carrot's second sprite and the onion's first, below the carrot's first.
    const Rect carrotAndOnion = overlap(box(V::Carrot, 1), box(V::Onion, 0));
    const Vec2 a{carrotAndOnion.getMinX() + carrotAndOnion.size.width / 2,
                 (carrotAndOnion.getMinY() + std::min(carrotAndOnion.getMaxY(), box(V::Carrot, 0).getMinY())) / 2};
    ASSERT_TRUE(box(V::Carrot, 1).containsPoint(a) && box(V::Onion, 0).containsPoint(a));
    ASSERT_FALSE(box(V::Carrot, 0).containsPoint(a));
    // The capsicum's first sprite lies inside the tomato's.
    const Vec2 b = centreOf(salad->fetchVegetable(V::Capsicum, 0));
    ASSERT_TRUE(box(V::Tomato, 0).containsPoint(b));
    ASSERT_FALSE(box(V::Carrot, 0).containsPoint(b) || box(V::Carrot, 1).containsPoint(b));

    struct Case {
        const char* name;
        std::vector<Vec2> taps;
        std::vector<int> chosen;  // selectedCuttingItem entries written, in order
    };
    const Case cases[] = {
        {"a first sprite before an earlier kind's second", {a}, {5}},
        {"kind order among first sprites", {b}, {2}},
        {"a chosen kind is passed over for the next under the touch", {b, b}, {2, 6}},
        {"then the second sprites", {a, a}, {5, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWithOverlaps();
        for (Vec2 p : c.taps) tapAt(p);
        EXPECT_EQ(salad->fetchChoiceCount(), static_cast<int>(c.chosen.size()));
        for (std::size_t i = 0; i < c.chosen.size(); ++i) EXPECT_EQ(selectedCuttingItem[i], c.chosen[i]) << i;
        EXPECT_EQ(timesPlayed("Button.ogg"), static_cast<long>(c.chosen.size()));
    }
}

// Either sprite of a kind sends its second sprite to the tray; the first
// stays in the picture.
TEST_F(Choice, EitherSpriteSendsTheSecondSpriteToTheTray) {
    for (int which : {0, 1}) {
        SCOPED_TRACE(which);
        fresh();
        startSalad();
        driver->advanceTo(1.0);
        const Rect first = box(V::Meat, 0), second = box(V::Meat, 1);
        // The meat's second sprite lies to the right of its first.
        const Vec2 p = which == 0 ? Vec2(first.getMinX() + 2, first.getMinY() + first.size.height / 2)
                                  : Vec2(second.getMaxX() - 2, second.getMinY() + second.size.height / 2);
        ASSERT_NE(first.containsPoint(p), second.containsPoint(p));
        const Vec2 firstAt = salad->fetchVegetable(V::Meat, 0)->getPosition();
        tapAt(p);
        EXPECT_EQ(selectedCuttingItem[0], 4);
        EXPECT_EQ(salad->fetchKindState(V::Meat), 3);
        engine::Sprite* tray = salad->fetchVegetable(V::Meat, 1);
        EXPECT_EQ(tray->getLocalZOrder(), 5);
        driver->advance(0.3);
        EXPECT_EQ(tray->getPosition(), Vec2(827, 182));
        EXPECT_EQ(tray->getScale(), 1);
        driver->advance(0.1);
        EXPECT_EQ(tray->getScale(), 1.5f);
        EXPECT_EQ(salad->fetchVegetable(V::Meat, 0)->getPosition(), firstAt);
    }
}

TEST_F(Choice, TheSecondChoiceEndsTheChoosing) {
    startSalad();
    chooseKinds(V::Tomato, V::Aubergine);
    EXPECT_EQ(selectedCuttingItem, (std::array<int, 2>{6, 1}));
    EXPECT_EQ(salad->fetchChoiceStep(), 6);
    EXPECT_EQ(salad->fetchChoiceCount(), 2);
    EXPECT_EQ(salad->fetchHintHand()->getScale(), 0);
    engine::Sprite* second = salad->fetchVegetable(V::Aubergine, 1);
    EXPECT_EQ(second->getLocalZOrder(), 6);
    driver->advance(0.4);
    EXPECT_EQ(second->getPosition(), Vec2(857, 60));
    EXPECT_EQ(second->getScale(), 1.5f);

    // A third vegetable cannot be chosen.
    tapNode(salad->fetchVegetable(V::Carrot, 0));
    EXPECT_EQ(salad->fetchKindState(V::Carrot), 0);
    EXPECT_EQ(timesPlayed("Button.ogg"), 2);
}

// The order of choice goes to the cutting board; the bowls go by kind order.
TEST_F(Choice, TheFirstBowlHoldsTheKindThatComesFirst) {
    struct Case {
        V::Kind first, second;
        std::array<int, 2> items;
        const char* firstBowl;
        const char* secondBowl;
    };
    const Case cases[] = {
        {V::Onion, V::Carrot, {5, 3}, "Single_Pieces_Bowl_3.png", "salad_Onion.png"},
        {V::Carrot, V::Onion, {3, 5}, "Single_Pieces_Bowl_3.png", "salad_Onion.png"},
        {V::Meat, V::Capsicum, {4, 2}, "Single_Pieces_Bowl_2.png", "Single_Pieces_Bowl_4.png"},
        {V::Aubergine, V::Tomato, {1, 6}, "Salad_Tomato.png", "began_09.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.firstBowl) + " " + c.secondBowl);
        fresh();
        startSalad();
        chooseKinds(c.first, c.second);
        EXPECT_EQ(selectedCuttingItem, c.items);
        const float waitingY[] = {388, 388, 388, 356, 365, 364, 335, 333, 318};
        for (std::size_t i = 0; i < 9; ++i) {
            for (engine::Sprite* piece : {salad->fetchFirstPieces()[i], salad->fetchSecondPieces()[i]}) {
                ASSERT_NE(piece, nullptr);
                EXPECT_EQ(piece->getParent(), salad->fetchSaladLayer());
                EXPECT_EQ(piece->getPosition(), Vec2(1300, waitingY[i]));
                EXPECT_EQ(piece->getLocalZOrder(), 2);
            }
            EXPECT_EQ(imageOf(salad->fetchFirstPieces()[i]), c.firstBowl);
            EXPECT_EQ(imageOf(salad->fetchSecondPieces()[i]), c.secondBowl);
        }
    }
}

}  // namespace
