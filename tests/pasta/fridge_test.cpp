// The fridge: the end of the draining, the choice of two vegetables, and
// the hand-over to the cutting scene pushed over the pasta scene.
#include <algorithm>
#include <tuple>

#include "app/GameGlobals.h"
#include "engine/scene/Layer.h"
#include "tests/pasta/PastaFixture.h"

namespace {

using namespace pasta;
using pasta_test::PastaFixture;

class Fridge : public PastaFixture {
protected:
    // Position, scale, turn, visibility and opacity of every node under the
    // node: what a frozen scene must keep.
    static void snapshot(const engine::Node* node,
                         std::vector<std::tuple<float, float, float, float, float, bool, int>>& out) {
        out.emplace_back(node->getPositionX(), node->getPositionY(), node->getScaleX(), node->getScaleY(),
                         node->getRotation(), node->isVisible(), node->getOpacity());
        for (const engine::Node* child : node->getChildren()) snapshot(child, out);
    }
    static auto snapshot(const engine::Node* node) {
        std::vector<std::tuple<float, float, float, float, float, bool, int>> out;
        snapshot(node, out);
        return out;
    }
};

TEST_F(Fridge, DrainingEndsAndTheFridgeComesIn) {
    startPasta();
    toStrainer();
    pour();
    const double p = driver->seconds();

    driver->advanceTo(p + 2.0);
    EXPECT_EQ(pasta->drainWater->getScale(), 0.0f);
    EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(339, 474));
    EXPECT_EQ(pasta->hintHand->getRotation(), 180.0f);
    EXPECT_EQ(pasta->hintHand->getScale(), 0.0f);
    driver->advanceTo(p + 2.8);
    EXPECT_EQ(pasta->drainPan->getPosition(), engine::Vec2(813, 339));
    EXPECT_EQ(pasta->drainPan->getRotation(), 0.0f);
    EXPECT_EQ(playTimes("Sound Particle.ogg"), std::vector<std::string>{at(p + 2.8)});
    driver->advanceTo(p + 3.49);
    EXPECT_EQ(pasta->vegetableLayer->getPosition(), engine::Vec2(0, -1000));
    driver->advanceTo(p + 3.5);
    EXPECT_EQ(pasta->vegetableLayer->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(pasta->strainerLayer->getPosition(), engine::Vec2(0, 1000));
    driver->advanceTo(p + 4.0);
    EXPECT_EQ(playTimes("choose the vegetable you want to add.ogg"), std::vector<std::string>{at(p + 4.0)});
    driver->advanceTo(p + 4.49);
    EXPECT_EQ(pasta->hintHand->getScale(), 0.0f);
    driver->advanceTo(p + 4.5);
    EXPECT_EQ(pasta->hintHand->getScale(), 1.0f);
    driver->advanceTo(p + 5.0);
    EXPECT_EQ(pasta->vegetableTray->getPosition(), engine::Vec2(937, -500));
    driver->advanceTo(p + 5.5);
    EXPECT_EQ(pasta->vegetableTray->getPosition(), engine::Vec2(937, 66));
}

// The tap order decides which is cut first; the vegetable order decides
// whose pieces are plated first, and the images and sizes of the pieces.
TEST_F(Fridge, ChoicesAndTheirPieces) {
    struct Case {
        Vegetable first, second;
        std::array<int, 2> cutting;
        const char* firstImage;
        float firstScale;
        const char* secondImage;
        float secondScale;
    };
    const Case cases[] = {
        {Carrot, Tomato, {3, 6}, "Single_Pieces_Bowl_3.png", 1, "cutting_tomato_12.png", 1},
        {Tomato, Carrot, {6, 3}, "Single_Pieces_Bowl_3.png", 1, "cutting_tomato_12.png", 1},
        {Tomato, Onion, {6, 5}, "cutting_tomato_12.png", 0.6f, "Single_Pieces_Bowl_5.png", 1},
        {Capsicum, Meat, {2, 4}, "Single_Pieces_Bowl_2.png", 1, "Single_Pieces_Bowl_4.png", 1},
        {Meat, Brinjal, {4, 1}, "began_14.png", 1, "Single_Pieces_Bowl_4.png", 1},
        {Brinjal, Onion, {1, 5}, "began_14.png", 1, "Single_Pieces_Bowl_5.png", 1},
        {Brinjal, Capsicum, {1, 2}, "Single_Pieces_Bowl_2.png", 1, "Single_Pieces_Bowl_1.png", 1},
        {Onion, Carrot, {5, 3}, "Single_Pieces_Bowl_3.png", 1, "Single_Pieces_Bowl_5.png", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        fresh();
        startPasta();
        toFridge();
        const long clicks = timesPlayed("Button.ogg");

        chooseVegetable(c.first);
        EXPECT_EQ(pasta->vegetableCount, 1);
        EXPECT_EQ(pasta->cookingStep, 5);
        chooseVegetable(c.second);
        EXPECT_EQ(timesPlayed("Button.ogg"), clicks + 2);
        EXPECT_EQ(pasta->cookingStep, 6);
        EXPECT_EQ(selectedCuttingItem, c.cutting);
        for (int v = 0; v < kVegetableCount; ++v)
            EXPECT_EQ(pasta->vegetableChosen[static_cast<std::size_t>(v)], v == c.first || v == c.second ? 3 : 0);

        for (std::size_t k = 0; k < 5; ++k) {
            engine::Sprite* first = pasta->firstPieces[k];
            engine::Sprite* second = pasta->secondPieces[k];
            ASSERT_NE(first, nullptr);
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(imageOf(first), c.firstImage);
            EXPECT_EQ(first->getScale(), c.firstScale);
            EXPECT_EQ(imageOf(second), c.secondImage);
            EXPECT_EQ(second->getScale(), c.secondScale);
            EXPECT_EQ(first->getParent(), pasta->plateLayer);
            EXPECT_EQ(first->getLocalZOrder(), 2);
            EXPECT_EQ(first->getPosition(), kPiecesWaiting[k]);
            EXPECT_EQ(second->getPosition(), kPiecesWaiting[k]);
        }

        // Sprite [1] of each flies to the tray and stays there, under the plate.
        driver->advance(0.4);
        engine::Sprite* firstFlown = pasta->vegetableSprites(c.first)[1];
        engine::Sprite* secondFlown = pasta->vegetableSprites(c.second)[1];
        EXPECT_EQ(firstFlown->getPosition(), engine::Vec2(827, 182));
        EXPECT_EQ(firstFlown->getScale(), 1.5f);
        EXPECT_EQ(firstFlown->getLocalZOrder(), 5);
        EXPECT_EQ(secondFlown->getPosition(), engine::Vec2(857, 60));
        EXPECT_EQ(secondFlown->getLocalZOrder(), 6);
        EXPECT_EQ(pasta->vegetableSprites(c.first)[0]->getPosition(), kVegetables[c.first].at[0]);
        driver->advance(3.0);
        EXPECT_EQ(secondFlown->getPosition(), engine::Vec2(857, 60));
    }
}

// Both sprites of a vegetable answer, a chosen one never again, and the
// vegetables answer from the pour on, before the fridge is seen.
TEST_F(Fridge, WhichTouchesChooseAVegetable) {
    startPasta();
    toStrainer();
    pour();
    driver->advance(0.01);
    ASSERT_EQ(pasta->vegetableLayer->getPosition(), engine::Vec2(0, -1000));
    // The lower part of carrot [1], below carrot [0].
    const engine::Rect lower = pasta->carrotSprites[1]->getBoundingBox();
    const engine::Vec2 touch(lower.getMidX(), lower.getMinY() + 2);
    ASSERT_FALSE(pasta->carrotSprites[0]->getBoundingBox().containsPoint(touch));
    driver->tap(touch.x, touch.y);
    EXPECT_EQ(pasta->vegetableCount, 1);
    EXPECT_EQ(selectedCuttingItem[0], 3);

    const long clicks = timesPlayed("Button.ogg");
    tapBox(pasta->carrotSprites[0]);
    driver->tap(touch.x, touch.y);
    EXPECT_EQ(pasta->vegetableCount, 1);
    EXPECT_EQ(timesPlayed("Button.ogg"), clicks);
    driver->tap(1000, 700);  // nothing there
    EXPECT_EQ(pasta->vegetableCount, 1);

    tapBox(pasta->meatSprites[1]);
    EXPECT_EQ(pasta->vegetableCount, 2);
    EXPECT_EQ(selectedCuttingItem, (std::array<int, 2>{3, 4}));
}

// All sprites [0] are tested before any sprite [1]: a touch on carrot [1]
// that is also on onion [0] takes the onion.
TEST_F(Fridge, SpritesZeroAreTestedFirst) {
    art = {{"carrot_use1.png", 60, 60}, {"onion_use.png", 300, 300}};
    fresh();
    startPasta();
    toFridge();
    const engine::Rect carrotLower = worldBox(pasta->carrotSprites[1]);
    const engine::Vec2 touch(carrotLower.getMidX(), carrotLower.getMinY() + 2);
    ASSERT_FALSE(worldBox(pasta->carrotSprites[0]).containsPoint(touch));
    ASSERT_TRUE(worldBox(pasta->onionSprites[0]).containsPoint(touch));
    driver->tap(touch.x, touch.y);
    EXPECT_EQ(pasta->vegetableChosen[Onion], 3);
    EXPECT_EQ(pasta->vegetableChosen[Carrot], 0);
    EXPECT_EQ(selectedCuttingItem[0], 5);
}

// Half a second after the second choice the cutting scene covers the pasta
// scene, which stands still (timers and actions) until it pops; then the
// plate stage plays: the bowl comes with the first pieces, then the hand.
TEST_F(Fridge, HandOverFreezesThePastaSceneUntilTheCuttingScenePops) {
    startPasta();
    toFridge();
    chooseVegetable(Carrot);
    chooseVegetable(Tomato);
    const double chosen = driver->seconds();
    EXPECT_EQ(pasta->hintHand->getScale(), 0.0f);

    driver->advanceTo(chosen + 0.49);
    EXPECT_EQ(pasta->platingStep, -1);
    driver->advanceTo(chosen + 0.5);
    EXPECT_EQ(pasta->platingStep, 0);
    EXPECT_EQ(pasta->plateLayer->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(pasta->fridge->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(878, 578));
    driver->advanceTo(chosen + 0.51);
    ASSERT_EQ(driver->sceneName(), "CuttingVegetable");
    EXPECT_EQ(sceneLines().back(), at(chosen + 0.51) + " scene PastaView -> CuttingVegetable push");

    engine::Node* pastaScene = pasta->getParent();
    const auto frozen = snapshot(pastaScene);
    driver->advance(0.9);
    EXPECT_EQ(snapshot(pastaScene), frozen);
    EXPECT_EQ(pasta->vegetableBowl->getPosition(), engine::Vec2(1300, 408));
    EXPECT_EQ(pasta->hintHand->getScale(), 0.0f);

    finishCutting();
    const double popped = driver->seconds();
    EXPECT_EQ(sceneLines().back(), at(popped) + " scene CuttingVegetable -> PastaView pop");

    // What the hand-over started plays from the pop: the bowl's 0.5 s, the
    // hand's 1 s, the tray's exit.
    driver->advanceTo(popped + 0.49);
    EXPECT_NE(pasta->vegetableBowl->getPosition(), engine::Vec2(827, 345));
    driver->advanceTo(popped + 0.5);
    EXPECT_EQ(pasta->vegetableBowl->getPosition(), engine::Vec2(827, 345));
    EXPECT_EQ(pasta->vegetableBowlFront->getPosition(), engine::Vec2(827, 345));
    EXPECT_EQ(pasta->vegetableTray->getPosition(), engine::Vec2(2000, 66));
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(pasta->firstPieces[k]->getPosition(), kFirstPiecesInBowl[k]);
    EXPECT_EQ(pasta->secondPieces[0]->getPosition(), kPiecesWaiting[0]);
    driver->advanceTo(popped + 0.99);
    EXPECT_EQ(pasta->hintHand->getScale(), 0.0f);
    driver->advanceTo(popped + 1.0);
    EXPECT_EQ(pasta->hintHand->getScale(), 1.0f);
    EXPECT_EQ(pasta->hintHand->getRotation(), -90.0f);
}

// Chosen right after the pour (the vegetables answer before the fridge is
// seen), the draining's timers fall due under the cutting scene and run
// after it, late by the time it covered the pasta scene; its prompt to
// choose and its hand at the fridge are left out, the hand stays by the bowl.
TEST_F(Fridge, TimersDueUnderTheCuttingSceneRunAfterIt) {
    startPasta();
    toStrainer();
    pour();
    const double p = driver->seconds();
    driver->advanceTo(p + 1.0);
    tapBox(pasta->carrotSprites[0]);
    tapBox(pasta->tomatoSprites[0]);
    const double chosen = driver->seconds();
    driver->advanceTo(p + 2.5);
    EXPECT_EQ(pasta->drainWater->getScale(), 1.0f) << "the draining has not ended";
    finishCutting();
    const double frozen = driver->seconds() - (chosen + 0.5);

    driver->advanceTo(p + 5.0 + frozen);
    auto has = [](const std::vector<std::string>& times, const std::string& t) {
        return std::find(times.begin(), times.end(), t) != times.end();
    };
    EXPECT_TRUE(has(timesOf("sound stop all"), at(p + 2.0 + frozen)));
    EXPECT_TRUE(has(playTimes("Sound Particle.ogg"), at(p + 2.8 + frozen)));
    EXPECT_TRUE(playTimes("choose the vegetable you want to add.ogg").empty());
    EXPECT_EQ(pasta->drainWater->getScale(), 0.0f);
    driver->advanceTo(p + 8.0 + frozen);
    EXPECT_TRUE(playTimes("choose the vegetable you want to add.ogg").empty());
    EXPECT_EQ(pasta->hintHand->getRotation(), -90.0f);
    EXPECT_EQ(pasta->hintHand->getPositionX(), 878.0f);
    EXPECT_EQ(pasta->hintHand->getScale(), 1.0f);
}

// The first vegetable chosen during the draining, the second once the
// fridge's prompt is asked for but before it plays: it never plays.
TEST_F(Fridge, TheFridgesPromptIsDroppedOnceBothAreChosen) {
    startPasta();
    toStrainer();
    pour();
    const double p = driver->seconds();
    driver->advanceTo(p + 1.0);
    tapBox(pasta->carrotSprites[0]);
    driver->advanceTo(p + 2.5);
    tapBox(pasta->tomatoSprites[0]);
    driver->advance(0.51);
    finishCutting();
    driver->advance(6.0);
    EXPECT_TRUE(playTimes("choose the vegetable you want to add.ogg").empty());
}

}  // namespace
