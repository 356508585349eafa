// Step 2: the sauce bottles and the shakers, their open drop windows and
// where they go back to, and both orders of each pair.
#include <map>
#include <string>

#include "tests/frankie/FrankieFixture.h"

namespace {

using frankie_test::FrankieFixture;

// Exercises step 2, where two sauce bottles and then two shakers are dragged over the dough. Each
// item has a state that the tests follow: 0 at rest, 1 while held, 2 once it is used. The shakers
// come in after both sauces are poured, so tests about them call pourBothSauces() first. Tables
// and loops run the same checks for each item and for both orders of a pair, with fresh() before
// each round so that sound counts and times start anew.
class FrankieSauces : public FrankieFixture {
protected:
    // Maps the names used in the tables to sprites. A name that matches none of the three tests, a
    // misspelt one included, yields the pepper shaker; stateOf() falls through in the same way.
    const engine::Sprite* item(const std::string& name) const {
        if (name == "tomato") return n().tomatoBottle;
        if (name == "chilli") return n().chilliBottle;
        if (name == "salt") return n().saltShaker;
        return n().pepperShaker;
    }
    int stateOf(const std::string& name) const {
        if (name == "tomato") return s().tomatoState;
        if (name == "chilli") return s().chilliState;
        if (name == "salt") return s().saltState;
        return s().pepperState;
    }
};

TEST_F(FrankieSauces, DropWindowsExcludeTheirBoundsAndMissesGoBack) {
    struct Row {
        const char* name;
        float minX, maxX, minY, maxY;
        engine::Vec2 back;  // where a miss glides to
        engine::Vec2 hand;  // the hint hand while it is held
    };
    const Row rows[] = {
        {"tomato", 350, 550, 200, 350, {816, 370}, {220, 157}},
        {"chilli", 300, 500, 350, 500, {948, 214}, {220, 355}},
        {"salt", 300, 500, 250, 450, {893, 344}, {272, 295}},
        {"pepper", 300, 500, 250, 450, {948, 214}, {272, 295}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fresh();
        startFrankie();
        toSauces();
        // The shakers can be picked up after both sauces are used, so their rows need the extra
        // pouring, which also accounts for the two bottle sounds expected further down.
        const bool seasoning = std::string(row.name) == "salt" || std::string(row.name) == "pepper";
        if (seasoning) pourBothSauces();

        const float midX = (row.minX + row.maxX) / 2;
        const float midY = (row.minY + row.maxY) / 2;
        // One point on each side of the window, with the other coordinate in the middle so that a
        // single bound decides. For the tomato the middle is (450, 275), giving (350, 275), (550,
        // 275), (450, 200) and (450, 350).
        const engine::Vec2 edges[] = {{row.minX, midY}, {row.maxX, midY}, {midX, row.minY}, {midX, row.maxY}};
        for (const engine::Vec2& edge : edges) {
            SCOPED_TRACE(::testing::Message() << "edge " << edge.x << ", " << edge.y);
            pressOn(item(row.name));
            EXPECT_EQ(stateOf(row.name), 1);
            EXPECT_EQ(n().hintHand->getPosition(), row.hand);
            EXPECT_EQ(n().hintHand->getRotation(), 180);
            move(edge);
            EXPECT_EQ(item(row.name)->getPosition(), edge) << "follows the finger";
            EXPECT_EQ(stateOf(row.name), 1) << "on the bound: not used";
            release(edge);
            EXPECT_EQ(stateOf(row.name), 0);
            // The glide back takes up to 0.3 s, and the next round presses the item again, so it
            // has to be back on its place by then.
            driver->advance(0.3);
            EXPECT_EQ(item(row.name)->getPosition(), row.back);
        }
        EXPECT_EQ(timesPlayed("ketchup bottle press.mp3"), seasoning ? 2 : 0) << "only the sauces poured before";
        EXPECT_EQ(timesPlayed("salt and pepper sprinkle.mp3"), 0);

        // Just inside: used at once, on the move.
        pressOn(item(row.name));
        // Half a unit inside the left bound, x 350.5 for the tomato. The state is read before the
        // release, which shows that the move itself uses the item.
        move({row.minX + 0.5f, midY});
        EXPECT_EQ(stateOf(row.name), 2);
        release({row.minX + 0.5f, midY});
    }
}

TEST_F(FrankieSauces, AMissedSauceBringsTheHandBackToTheTray) {
    startFrankie();
    toSauces();
    pressOn(n().chilliBottle);
    // At x 700 the bottle is well outside the chilli's window, which ends at 500.
    move({700, 300});
    release({700, 300});
    EXPECT_EQ(n().hintHand->getPosition(), engine::Vec2(10000, 10000));
    // The hand stays parked while the bottle glides back for 0.3 s. The checks at 0.29 s and 0.31
    // s sit on either side of that moment.
    driver->advance(0.29);
    EXPECT_EQ(n().hintHand->getPosition(), engine::Vec2(10000, 10000));
    driver->advance(0.02);
    EXPECT_EQ(n().hintHand->getPosition(), engine::Vec2(818, 178));
    EXPECT_EQ(n().hintHand->getScale(), 1);
    driver->advance(0.25);
    EXPECT_NE(n().hintHand->getRotation(), 180) << "swinging";
}

TEST_F(FrankieSauces, TheSaucesPourInEitherOrder) {
    const std::vector<std::string> orders[] = {{"tomato", "chilli"}, {"chilli", "tomato"}};
    for (const std::vector<std::string>& order : orders) {
        SCOPED_TRACE(order[0] + " first");
        fresh();
        startFrankie();
        toSauces();
        // These are the middles of the two drop windows, such as (350 + 550) / 2 = 450 for the
        // tomato. The map is const, so it is read with at(), because operator[] could insert.
        const std::map<std::string, engine::Vec2> inside = {{"tomato", {450, 275}}, {"chilli", {400, 425}}};
        dragInto(item(order[0]), inside.at(order[0]));
        const long first = nowMs();
        EXPECT_EQ(s().toppingCounter, 10);
        // Gives the first pour time to finish before the second bottle is picked up.
        driver->advance(2.0);
        EXPECT_EQ(ms(playedAt("ketchup bottle press.mp3")), (std::vector<long>{first + 300}));
        dragInto(item(order[1]), inside.at(order[1]));
        const long second = nowMs();
        auto at = [&](long offsetMs) { driver->advanceTo((second + offsetMs) / 1000.0); };

        // The end states differ by item and not by order: the tomato finishes at 3 and the chilli
        // at 2, whichever was poured first.
        EXPECT_EQ(s().tomatoState, 3);
        EXPECT_EQ(s().chilliState, 2);
        EXPECT_EQ(s().toppingCounter, 11);
        // The chilli bottle's drawing order does depend on the sequence: 11111 when the tomato
        // comes second, 13 when the chilli does.
        EXPECT_EQ(n().chilliBottle->getLocalZOrder(), order[1] == "tomato" ? 11111 : 13);
        EXPECT_EQ(n().hintHand->getPosition(), engine::Vec2(10000, 10000));
        at(2000);
        EXPECT_EQ(ms(playedAt("add some salt and pepper.mp3")), (std::vector<long>{second + 2000}));
        EXPECT_EQ(n().tomatoSauce->getScale(), 1);
        EXPECT_EQ(n().chilliSauce->getScale(), 1);
        // The bottles poured and went back to the tray.
        EXPECT_EQ(n().tomatoBottle->getPositionX(), 893);
        EXPECT_EQ(n().chilliBottle->getPositionX(), 948);
        // The shakers are still below the screen here. The sauce bottles are down by 2500 ms, and
        // the tray is up with the shakers on it by 3300 ms.
        at(2300);
        EXPECT_EQ(n().saltShaker->getPositionY(), -200);
        at(2500);
        EXPECT_EQ(n().tomatoBottle->getPosition(), engine::Vec2(893, -200)) << "the sauce tray left 1.5 s after";
        EXPECT_EQ(n().chilliBottle->getPosition(), engine::Vec2(948, -200));
        at(3300);
        EXPECT_EQ(n().tray->getPosition(), engine::Vec2(1019, 164));
        EXPECT_EQ(n().saltShaker->getPosition(), engine::Vec2(893, 344));
        EXPECT_EQ(n().pepperShaker->getPosition(), engine::Vec2(948, 214));
        // Pouring the sauces does not move the step on; seasoning belongs to step 2 as well.
        EXPECT_EQ(s().step, 2);
    }
}

TEST_F(FrankieSauces, TheSeasoningsGoInEitherOrderAndTheFoldOpens2_5sAfterTheSecond) {
    const std::vector<std::string> orders[] = {{"salt", "pepper"}, {"pepper", "salt"}};
    for (const std::vector<std::string>& order : orders) {
        SCOPED_TRACE(order[0] + " first");
        fresh();
        startFrankie();
        toSauces();
        pourBothSauces();
        dragInto(item(order[0]), {400, 350});
        // The first shaker's grains show until 1.5 s after the drop, so the second one is used
        // just after they are gone.
        driver->advance(1.6);
        dragInto(item(order[1]), {400, 350});
        const long second = nowMs();
        auto at = [&](long offsetMs) { driver->advanceTo((second + offsetMs) / 1000.0); };

        EXPECT_EQ(s().saltState, 3);
        EXPECT_EQ(s().pepperState, 2);
        // Salt last points at the fold at once; pepper last leaves the hand parked.
        EXPECT_EQ(n().hintHand->getPosition(),
                  order[1] == "salt" ? engine::Vec2(481, 254) : engine::Vec2(10000, 10000));

        // The fold opens on a delay, so 10 ms early the right half must ignore a tap: no fold and
        // no click.
        at(2490);
        EXPECT_EQ(s().step, 2);
        tapNode(n().rightHalf);  // too early: the fold has not opened
        EXPECT_EQ(s().foldState, 0);
        EXPECT_EQ(timesPlayed("Button.ogg"), 4) << "only the four pick-ups";
        at(2500);
        EXPECT_EQ(s().step, 3);
        // Whatever the order left behind, the hand ends up here, pointing at the right half.
        EXPECT_EQ(n().hintHand->getPosition(), engine::Vec2(531, 254));
        EXPECT_EQ(n().hintHand->getRotation(), 30);
        EXPECT_EQ(n().hintHand->getScale(), 1);
        EXPECT_EQ(ms(playedAt("now carefully fold the frankie.mp3")), (std::vector<long>{second + 2500}));
        at(3500);
        EXPECT_EQ(n().tray->getPositionY(), -200);
        EXPECT_EQ(n().saltShaker->getPosition(), engine::Vec2(893, -200));
        EXPECT_EQ(n().pepperShaker->getPosition(), engine::Vec2(948, -200));
    }
}

TEST_F(FrankieSauces, GrainsShowOnlyWhileTheyShake) {
    startFrankie();
    toSauces();
    pourBothSauces();
    dragInto(n().pepperShaker, {400, 350});
    const long sprinkled = nowMs();
    auto at = [&](long offsetMs) { driver->advanceTo((sprinkled + offsetMs) / 1000.0); };
    const engine::Sprite* grains = n().pepperGrains;
    EXPECT_EQ(playedAt("salt and pepper sprinkle.mp3").size(), 1u);
    EXPECT_EQ(grains->getPosition(), engine::Vec2(384, 313));
    // The grains appear 300 ms after the drop and vanish at 1500 ms, so they show for 1.2 s. Each
    // change is checked 10 ms before and after.
    at(290);
    EXPECT_EQ(grains->getScale(), 0);
    at(310);
    EXPECT_EQ(grains->getScale(), 1);
    EXPECT_TRUE(grains->isVisible());
    at(1490);
    EXPECT_TRUE(grains->isVisible());
    at(1510);
    EXPECT_FALSE(grains->isVisible());
    EXPECT_EQ(n().saltGrains->getScale(), 0) << "the salt has not been used";
    // The shaker has its place and its upright angle back about 0.6 s after the grains vanish.
    at(2110);
    EXPECT_EQ(n().pepperShaker->getPosition(), engine::Vec2(948, 214)) << "back on the tray";
    EXPECT_EQ(n().pepperShaker->getRotation(), 0);
}

}  // namespace
