// The start and the loading: the voices, the door, the fixed load order,
// the drop the moment the finger enters a window (edges out), the glide
// back of a short release and picking again during it, and the hands that
// show the way.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/menu/Menu.h"
#include "tests/dish_washing/DishWashFixture.h"

namespace {

using dish_test::DishWashFixture;
using dish_test::kAll;
using dish_test::kLoadOrder;
using dish_test::nameOf;
using dish_test::Utensil;

class Loading : public DishWashFixture {
protected:
    // Whether the pointer hand wiggles at the point: over a second it runs
    // along the diagonal to 5 left and 5 up and back, whatever its phase.
    void expectWiggleAt(engine::Vec2 p) {
        ZelImage* hand = dish()->fetchPointerHand();
        float minX = hand->getPositionX(), maxX = minX, minY = hand->getPositionY(), maxY = minY;
        for (int frame = 0; frame < 101; ++frame) {
            const engine::Vec2 at = hand->getPosition();
            EXPECT_NEAR(at.x - p.x, p.y - at.y, 0.01) << "off the diagonal at frame " << frame;
            minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
            minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
            driver->step();
        }
        EXPECT_NEAR(minX, p.x - 5, 0.15);
        EXPECT_NEAR(maxX, p.x, 0.15);
        EXPECT_NEAR(minY, p.y, 0.15);
        EXPECT_NEAR(maxY, p.y + 5, 0.15);
    }
    // Whether a comes before b in the scene's drawing order.
    static bool drawnBefore(const engine::Node* a, const engine::Node* b) {
        const std::vector<engine::Node*> order = a->getParent()->sortedChildren();
        return std::find(order.begin(), order.end(), a) < std::find(order.begin(), order.end(), b);
    }
};

TEST_F(Loading, TheVoicesAndWhatShowsAtTheStart) {
    DishWashingView* d = startDish();
    EXPECT_DOUBLE_EQ(playedAt("hey clean the dishes.ogg"), 0.0);
    driver->advanceTo(1.49);
    EXPECT_TRUE(plays("put them into the dish washer.ogg").empty());
    driver->advanceTo(1.5);
    EXPECT_DOUBLE_EQ(playedAt("put them into the dish washer.ogg"), 1.5);

    EXPECT_EQ(d->fetchWashStep(), 0);
    EXPECT_TRUE(d->fetchClosedDoor()->isVisible());
    const std::vector<const engine::Node*> hidden = {d->fetchOpenDoor(), d->fetchOpenInterior(), d->fetchBasket(),
                                                     d->fetchTimerPanel(), d->fetchClockLabel()};
    for (const engine::Node* n : hidden) EXPECT_FALSE(n->isVisible());
    for (Utensil u : kAll) {
        SCOPED_TRACE(nameOf(u));
        EXPECT_TRUE(item(u)->isVisible());
        EXPECT_TRUE(dirt(u)->isVisible());
        EXPECT_FALSE(outline(u)->isVisible());
    }
    // Every dirt overlay draws over its own utensil, and the hands over all.
    for (Utensil u : kAll) {
        SCOPED_TRACE(nameOf(u));
        EXPECT_TRUE(drawnBefore(item(u), dirt(u)));
        EXPECT_TRUE(drawnBefore(dirt(u), d->fetchPointerHand()));
    }
    EXPECT_EQ(clockText(), "00:10   min");
    EXPECT_EQ(d->fetchClockLabel()->getFont().name, "CHEESEBU.TTF");
    EXPECT_TRUE(d->fetchClockLabel()->getFont().isFile);
    EXPECT_FLOAT_EQ(d->fetchClockLabel()->getFontSize(), 30);
    EXPECT_FALSE(d->fetchCompletionParticle()->isActive());
    EXPECT_EQ(isCompleteStage[9], 0);
}

TEST_F(Loading, TheDoorOpensOnlyToATapOnIt) {
    DishWashingView* d = startDish();
    driver->advance(0.3);
    expectWiggleAt({716, 191});  // on the door from the start

    // Nothing but the door acts yet.
    for (Utensil u : kAll) tapNode(item(u));
    tapNode(d->fetchBackground());
    EXPECT_EQ(d->fetchWashStep(), 0);
    EXPECT_TRUE(plays("Button.ogg").empty());

    openDoor();
    EXPECT_EQ(d->fetchWashStep(), 1);
    EXPECT_DOUBLE_EQ(playedAt("dish washer open.ogg"), driver->seconds());
    EXPECT_FALSE(d->fetchClosedDoor()->isVisible());
    EXPECT_TRUE(d->fetchOpenDoor()->isVisible());
    EXPECT_TRUE(d->fetchOpenInterior()->isVisible());
    EXPECT_TRUE(d->fetchBasket()->isVisible());
    expectWiggleAt({417, 460});  // over the second spoon
}

TEST_F(Loading, UtensilsGoInOnlyInTheirOrder) {
    DishWashingView* d = startDish();
    openDoor();
    // Where the pointer hand waits once each one is in: over the next.
    const engine::Vec2 nextHint[] = {{370, 460}, {280, 460}, {970, 478}, {880, 478}, {941, 60}};
    const int markerX[] = {530, 480, 450, 751, 751};
    for (std::size_t k = 0; k < kLoadOrder.size(); ++k) {
        const Utensil next = kLoadOrder[k];
        SCOPED_TRACE(nameOf(next));
        const long clicks = timesPlayed("Button.ogg");
        // The others, at home or in the basket already.
        for (Utensil other : kAll) {
            if (other == next) continue;
            tapNode(item(other));
            EXPECT_EQ(d->fetchWashStep(), static_cast<int>(2 * k + 1)) << nameOf(other);
        }
        EXPECT_EQ(timesPlayed("Button.ogg"), clicks);  // a missed tap is silent

        pick(next);
        EXPECT_EQ(d->fetchWashStep(), static_cast<int>(2 * k + 2));
        EXPECT_EQ(timesPlayed("Button.ogg"), clicks + 1);
        // The marker hand over the basket, turned, standing still.
        ZelImage* marker = d->fetchHintHand();
        expectAt(marker, {static_cast<float>(markerX[k]), 150});
        EXPECT_FLOAT_EQ(marker->getRotation(), 50);

        const engine::Vec2 in = dish_test::intoTheBasket(next);
        driver->move(in.x, in.y);
        EXPECT_EQ(d->fetchWashStep(), static_cast<int>(2 * k + 3));
        expectAt(marker, {10000, 10000});
        driver->release(in.x, in.y);
        expectWiggleAt(nextHint[k]);
    }
    EXPECT_EQ(d->fetchWashStep(), 11);
}

TEST_F(Loading, ADropComesTheMomentTheFingerEntersTheWindowEdgesExcluded) {
    DishWashingView* d = startDish();
    openDoor();
    engine::Menu* menu = d->fetchMenuButtonMenu();

    struct Case {
        Utensil utensil;
        std::vector<engine::Vec2> outside;  // on an edge, or in the other kind's window
        engine::Vec2 inside;
        engine::Vec2 offset;  // where the dirt follows the finger
        engine::Vec2 basketItem, basketDirt;
    };
    const Case cases[] = {
        {Utensil::SecondSpoon,
         {{350, 175}, {650, 175}, {500, 120}, {500, 230}, {350, 120}, {650, 230}, {700, 175}},
         {350.5f, 229.5f}, {0, 60}, {505, 155}, {505, 215}},
        {Utensil::Knife, {{349, 175}, {651, 175}}, {649.5f, 120.5f}, {0, 50}, {445, 160}, {445, 210}},
        {Utensil::Spoon, {{500, 119}, {500, 231}}, {500, 175}, {0, 60}, {373, 156}, {373, 216}},
        {Utensil::GreenDish,
         {{500, 175}, {900, 175}, {700, 120}, {700, 230}, {450, 175}},
         {500.5f, 120.5f}, {0, 0}, {713, 160}, {713, 160}},
        {Utensil::WhiteDish, {{900, 230}, {600, 231}}, {899.5f, 229.5f}, {0, -50}, {644, 164}, {620, 114}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.utensil));
        const int held = d->fetchWashStep() + 1;
        pick(c.utensil);
        ASSERT_EQ(d->fetchWashStep(), held);
        for (engine::Vec2 p : c.outside) {
            SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
            driver->move(p.x, p.y);
            EXPECT_EQ(d->fetchWashStep(), held);
            expectAt(item(c.utensil), p);
            expectAt(dirt(c.utensil), p + c.offset);
            expectAt(menu, {100000000, 100000000});
        }
        driver->move(c.inside.x, c.inside.y);
        EXPECT_EQ(d->fetchWashStep(), held + 1);  // before any release
        expectAt(item(c.utensil), c.basketItem);
        expectAt(dirt(c.utensil), c.basketDirt);
        // The rest of that drag moves nothing.
        driver->move(300, 300);
        expectAt(item(c.utensil), c.basketItem);
        driver->release(300, 300);
        expectAt(item(c.utensil), c.basketItem);
        expectAt(menu, {70, 650});
    }
    EXPECT_EQ(d->fetchWashStep(), 11);
}

TEST_F(Loading, TheDishesTakeTheirPlacesInTheBasketAndTheLastIsPraised) {
    DishWashingView* d = startDish();
    openDoor();
    for (std::size_t k = 0; k < 3; ++k) load(kLoadOrder[k]);

    pick(Utensil::GreenDish);
    EXPECT_EQ(item(Utensil::GreenDish)->getLocalZOrder(), 50);
    EXPECT_EQ(dirt(Utensil::GreenDish)->getLocalZOrder(), 60);
    driver->move(700, 175);
    driver->release(700, 175);
    EXPECT_EQ(d->fetchWashStep(), 9);
    EXPECT_EQ(item(Utensil::GreenDish)->getLocalZOrder(), 1);
    EXPECT_EQ(dirt(Utensil::GreenDish)->getLocalZOrder(), 2);

    EXPECT_TRUE(plays("good.ogg").empty());
    pick(Utensil::WhiteDish);
    EXPECT_EQ(item(Utensil::WhiteDish)->getLocalZOrder(), 55);
    EXPECT_EQ(dirt(Utensil::WhiteDish)->getLocalZOrder(), 65);
    driver->move(700, 175);
    EXPECT_DOUBLE_EQ(playedAt("good.ogg"), driver->seconds());
    EXPECT_EQ(d->fetchVoiceStep(), 2);
    EXPECT_EQ(item(Utensil::WhiteDish)->getLocalZOrder(), 4);
    EXPECT_EQ(dirt(Utensil::WhiteDish)->getLocalZOrder(), 5);
    // In the basket the white dish stands in front of the green one.
    EXPECT_TRUE(drawnBefore(item(Utensil::GreenDish), item(Utensil::WhiteDish)));
    driver->release(700, 175);
}

TEST_F(Loading, AShortReleaseGlidesBackAndCanBePickedAgainDuringTheGlide) {
    DishWashingView* d = startDish();
    openDoor();
    driver->advance(0.5);
    struct Case {
        Utensil utensil;
        engine::Vec2 home, dirtStart, dirtReturn;
        engine::Vec2 hint;  // the pointer hand's place while it waits
    };
    const Case cases[] = {
        {Utensil::SecondSpoon, {319, 492}, {310, 545}, {319, 552}, {417, 460}},
        {Utensil::Knife, {255, 490}, {250, 525}, {255, 540}, {370, 460}},
        {Utensil::Spoon, {189, 498}, {197, 555}, {189, 558}, {280, 460}},
        {Utensil::GreenDish, {872, 550}, {873, 548}, {872, 550}, {970, 478}},
        {Utensil::WhiteDish, {723, 551}, {700, 510}, {723, 501}, {880, 478}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.utensil));
        const int waiting = d->fetchWashStep();
        expectAt(item(c.utensil), c.home);
        expectAt(dirt(c.utensil), c.dirtStart);

        pick(c.utensil);
        driver->move(400, 350);
        driver->release(400, 350);
        const double t = driver->seconds();
        EXPECT_EQ(d->fetchWashStep(), waiting);
        expectAt(d->fetchHintHand(), {10000, 10000});
        expectAt(d->fetchPointerHand(), c.hint);
        driver->advanceTo(t + 0.25);
        expectAt(item(c.utensil), c.home);
        expectAt(dirt(c.utensil), c.dirtReturn);  // not where it started

        // Again, and picked halfway home: the glide stops where it is.
        pick(c.utensil);
        driver->move(400, 350);
        driver->release(400, 350);
        driver->advance(0.1);
        const engine::Vec2 halfway = item(c.utensil)->getPosition();
        const engine::Vec2 dirtHalfway = dirt(c.utensil)->getPosition();
        EXPECT_GT(std::abs(halfway.x - c.home.x) + std::abs(halfway.y - c.home.y), 20);
        pick(c.utensil);
        EXPECT_EQ(d->fetchWashStep(), waiting + 1);
        driver->advance(0.3);
        expectAt(item(c.utensil), halfway);
        expectAt(dirt(c.utensil), dirtHalfway);

        // Into the basket from there.
        const engine::Vec2 in = dish_test::intoTheBasket(c.utensil);
        driver->move(in.x, in.y);
        driver->release(in.x, in.y);
        EXPECT_EQ(d->fetchWashStep(), waiting + 2);
    }
}

}  // namespace
