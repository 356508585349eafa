// The knife and the cut.
#include <string>
#include <vector>

#include "engine/particle/ParticleSystem.h"
#include "tests/burger/BurgerFixture.h"

namespace {

using burger_test::BurgerFixture;
using engine::Vec2;

// Drives the first touch of the scene, taking the knife and bringing it down on the bun, and
// follows what the cut sets off. The cut state runs from 0 (free) to 1 (in hand) to 2 (cut), and
// falls from 1 back to 0 when the knife is let go uncut. Moves make the cut, not the release.
// Later checks are timed from the cut itself.
class BurgerCut : public BurgerFixture {
protected:
    Vec2 menuButtonAt() { return burger->fetchMenuButtonMenu()->getPosition(); }
};

// The knife cuts when the finger takes it strictly inside x 0..500, y 100..355.
TEST_F(BurgerCut, CutWindow) {
    struct Case {
        Vec2 to;
        bool cuts;
    };
    // Both inner corners cut, while a point on any of the four edges does not: x 499.5 is in and x
    // 500 is out.
    const Case cases[] = {
        {{250, 250}, true},    {{1, 101}, true},       {{499.5f, 354.5f}, true}, {{0, 250}, false},
        {{500, 250}, false},   {{250, 100}, false},    {{250, 355}, false},      {{250, 99}, false},
        {{600, 200}, false},   {{250, 500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.y);
        // A cut can't be undone, so each case needs its own scene.
        fresh();
        startBurger();
        // The knife comes to rest at 2.3 s, so the press at (938, 424) finds it there.
        driver->advanceTo(2.3);
        driver->press(938, 424);
        EXPECT_EQ(burger->fetchCutState(), 1);
        driver->step();
        driver->move(c.to.x, c.to.y);
        EXPECT_EQ(burger->fetchCutState(), c.cuts ? 2 : 1);
        EXPECT_EQ(timesPlayed("burger slice.mp3"), c.cuts ? 1 : 0);
        driver->release(c.to.x, c.to.y);
        // Let go outside the window, the knife is back at once and can be taken again.
        EXPECT_EQ(burger->fetchCutState(), c.cuts ? 2 : 0);
        if (!c.cuts) {
            EXPECT_EQ(at(burger->fetchKnife()), Vec2(938, 424));
        }
    }
}

TEST_F(BurgerCut, KnifeHeldHighFollowsTheFingerAndCutsOnceItComesDown) {
    startBurger();
    driver->advanceTo(2.3);
    driver->press(938, 424);
    EXPECT_EQ(played().back(), "Button.ogg");
    driver->step();
    driver->move(250, 400);
    EXPECT_EQ(at(burger->fetchKnife()), Vec2(250, 400));
    // The menu button is moved far away while the knife is held, and is back at (70, 650) after
    // the release.
    EXPECT_EQ(menuButtonAt(), Vec2(100000000, 100000000));
    EXPECT_EQ(burger->fetchCutState(), 1);
    driver->step();
    driver->move(250, 300);
    EXPECT_EQ(burger->fetchCutState(), 2);
    driver->release(250, 300);
    EXPECT_EQ(menuButtonAt(), Vec2(70, 650));
}

// The knife can be taken while it still slides in; it stops where it is.
TEST_F(BurgerCut, KnifeTakenOnItsWayInStopsSliding) {
    startBurger();
    driver->advanceTo(2.2);
    const Vec2 knife = at(burger->fetchKnife());
    // The knife must be on the 1024-wide screen to be touched. A linear slide from 1500 to 938
    // would still be near 1125 here, so this relies on the easing.
    ASSERT_LT(knife.x, 1024);
    driver->press(knife.x, knife.y);
    EXPECT_EQ(burger->fetchCutState(), 1);
    // This runs to 2.4 s, past the slide's end; a slide still running would have carried the knife
    // to x 938.
    driver->advance(0.2);
    EXPECT_EQ(at(burger->fetchKnife()), knife);
}

TEST_F(BurgerCut, CutSendsKnifeAndTopBunAwayAndBringsTheDish) {
    startBurger();
    driver->advanceTo(2.5);
    stroke({938, 424}, {{250, 250}});  // the cut, at 2.51
    const double t = 2.51;
    ASSERT_EQ(burger->fetchCutState(), 2);
    EXPECT_EQ(timesOf("burger slice.mp3"), std::vector<std::string>{"2.510"});

    driver->advanceTo(t + 0.3);
    EXPECT_EQ(at(burger->fetchKnife()), Vec2(393, 374));
    EXPECT_EQ(at(burger->fetchTopBun()), Vec2(500, 480));
    EXPECT_EQ(timesOf("place some Lettuce leaves.mp3"), std::vector<std::string>{"2.810"});

    driver->advanceTo(t + 0.59);
    EXPECT_FALSE(burger->fetchDish()->isVisible());
    EXPECT_FALSE(burger->fetchTaskParticle()->isActive());
    driver->advanceTo(t + 0.6);
    EXPECT_EQ(at(burger->fetchTopBun()), Vec2(167, 467));
    EXPECT_EQ(at(burger->fetchPlate()), Vec2(161, 461));
    EXPECT_TRUE(burger->fetchDish()->isVisible());
    EXPECT_EQ(burger->fetchDishState(), 1);
    // The counter starts at 1 when the dish comes, before anything has been picked.
    EXPECT_EQ(burger->fetchPickCounter(), 1);
    EXPECT_TRUE(burger->fetchTaskParticle()->isActive());
    EXPECT_EQ(at(burger->fetchTaskParticle()), Vec2(547, 503));

    driver->advanceTo(t + 0.8);
    EXPECT_EQ(at(burger->fetchKnife()), Vec2(1200, 424));

    // The build's second prompt was still to come: it never plays.
    driver->advanceTo(10);
    // The cut at 2.51 s came before this prompt's time, 3.5 s.
    EXPECT_TRUE(timesOf("cut it into half.ogg").empty());
    EXPECT_EQ(timesOf("let me try a burger.ogg").size(), 1u);
    EXPECT_EQ(timesOf("place some Lettuce leaves.mp3").size(), 1u);
}

TEST_F(BurgerCut, LateCutAfterBothBuildPrompts) {
    startBurger();
    driver->advanceTo(5);
    stroke({938, 424}, {{250, 250}});
    // One second covers the lettuce prompt, due 0.3 s after the cut.
    driver->advance(1);
    EXPECT_EQ(played(), (std::vector<std::string>{"its kitchen time.ogg", "let me try a burger.ogg",
                                                  "cut it into half.ogg", "Button.ogg", "burger slice.mp3",
                                                  "place some Lettuce leaves.mp3"}));
}

}  // namespace
