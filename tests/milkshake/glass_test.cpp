// The glass half of the milkshake: the pour's timeline, the scoop, which
// of several overlapping choices a tap takes, the topping board that must
// come back for the straws, and the hand-over to the eating scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/progress/ProgressTimer.h"
#include "tests/milkshake/MilkShakeFixture.h"

namespace {

using milkshake_test::Choices;
using milkshake_test::MilkShakeFixture;

class Glass : public MilkShakeFixture {
protected:
    // Carries the node to the point with moves between frames, and returns
    // the time of the move that reached it (the drop).
    double carryAndTime(const engine::Node* node, engine::Vec2 to) {
        const engine::Vec2 from = centreOf(node);
        driver->press(from.x, from.y);
        driver->step();
        driver->move(to.x, to.y);
        const double dropped = driver->seconds();
        driver->release(to.x, to.y);
        return dropped;
    }
    static bool holds(const engine::Node* node, engine::Vec2 p) { return node->getBoundingBox().containsPoint(p); }
};

TEST_F(Glass, ThePourEmptiesTheJarIntoTheGlassAndClearsTheJuicerAway) {
    open();
    playUpTo(15);
    const MilkShakeNodes& n = nodes();
    const double t = carryAndTime(n.jar, milkshake_test::kOverGlass);
    EXPECT_EQ(step(), 17);
    EXPECT_EQ(n.jar->getPosition(), engine::Vec2(719, 597));
    EXPECT_EQ(n.jar->getRotation(), -90);
    EXPECT_EQ(n.rim->getPosition(), engine::Vec2(584, 584));
    EXPECT_EQ(n.rim->getRotation(), -90);
    EXPECT_FALSE(n.juicerMilk->isVisible());
    EXPECT_TRUE(n.jarBar->isVisible());
    EXPECT_EQ(n.jarBar->getPosition(), engine::Vec2(762, 577));
    EXPECT_EQ(n.jarBar->getRotation(), -90);
    EXPECT_GT(n.glass2->getLocalZOrder(), n.pourStream->getLocalZOrder()) << "the glass's front covers the stream";
    EXPECT_FALSE(shake->isTouchEnabled());
    EXPECT_TRUE(parked(n.hand));

    driver->advanceTo(t + 0.29);
    EXPECT_TRUE(parked(n.pourStream));
    driver->advanceTo(t + 0.3);
    EXPECT_EQ(n.pourStream->getPosition(), engine::Vec2(577, 436));

    // The two bars move together, one down, one up.
    driver->advanceTo(t + 1.55);
    EXPECT_NEAR(n.jarBar->getPercentage(), 50, 1);
    EXPECT_NEAR(n.glassFill->getPercentage(), 50, 1);
    driver->advanceTo(t + 3.09);
    EXPECT_EQ(linesWith("sound stop all").size(), 3u);  // build, milk, blender
    driver->advanceTo(t + 3.1);
    EXPECT_EQ(n.jarBar->getPercentage(), 0);
    EXPECT_EQ(n.glassFill->getPercentage(), 100);
    EXPECT_EQ(linesWith("sound stop all").size(), 4u) << "the pour's loop ends with the pour";

    driver->advanceTo(t + 3.3);
    EXPECT_TRUE(parked(n.pourStream));
    driver->advanceTo(t + 3.5);
    EXPECT_EQ(n.jar->getPosition(), engine::Vec2(247, 423));
    EXPECT_EQ(n.jar->getRotation(), 0);
    EXPECT_EQ(n.rim->getRotation(), 0);
    driver->advanceTo(t + 4.89);
    EXPECT_FALSE(shake->isTouchEnabled());
    driver->advanceTo(t + 4.9);
    EXPECT_TRUE(shake->isTouchEnabled());

    driver->advanceTo(t + 5.99);
    EXPECT_FALSE(parked(n.button));
    driver->advanceTo(t + 6.0);
    for (const ZelImage* part : n.juicer) EXPECT_TRUE(parked(part)) << imageOf(part);
    driver->advanceTo(t + 6.5);
    EXPECT_EQ(n.tub->getPosition(), engine::Vec2(770, 280));
    EXPECT_EQ(n.tubLid->getPosition(), engine::Vec2(775, 382));
    EXPECT_EQ(n.hand->getPosition(), engine::Vec2(943, 386));
}

TEST_F(Glass, TheScoopGoesIntoTheGlassAndTheToppingsComeUp) {
    open();
    playUpTo(18);
    const MilkShakeNodes& n = nodes();
    EXPECT_EQ(n.scooper->getRotation(), -90);
    const double t = carryAndTime(n.scooper, milkshake_test::kIntoGlass);
    EXPECT_EQ(step(), 20);
    EXPECT_EQ(n.scoop->getPosition(), engine::Vec2(520, 468));
    EXPECT_TRUE(n.glassScoop->isVisible());
    EXPECT_EQ(n.glassScoop->getPosition(), n.glass4->getPosition() - engine::Vec2(0, 10));
    // Glass rim in front, then the in-glass scoop, then the scoop on top of it.
    EXPECT_GT(n.glass4->getLocalZOrder(), n.glassScoop->getLocalZOrder());
    EXPECT_GT(n.glassScoop->getLocalZOrder(), n.scoop->getLocalZOrder());

    // The toppings cannot be chosen before they have grown.
    driver->advanceTo(t + 1.0);
    EXPECT_EQ(n.board->getScale(), 0);
    tapAt(engine::HeadlessDriver::worldPosition(n.toppingThumbs[0]));
    EXPECT_EQ(step(), 20);
    EXPECT_EQ(n.tub->getPositionY(), -400) << "the tub has gone";
    EXPECT_EQ(n.scooper->getPositionX(), 3000);
    driver->advanceTo(t + 1.3);
    EXPECT_EQ(n.board->getScale(), 1);
    EXPECT_EQ(n.toppingThumbs[5]->getScale(), 0);
    driver->advanceTo(t + 1.6);
    for (const ZelImage* thumb : n.toppingThumbs) EXPECT_EQ(thumb->getScale(), 1);
}

// Big art, so the choices of one step overlap one another.
class FirstHit : public Glass {
protected:
    struct Case {
        int winner;               // 1-based, in the step's order
        std::vector<int> others;  // the later choices under the same point
    };

    // A point in the winner's and the others' boxes and in no earlier
    // choice's box, found on the live boxes.
    static engine::Vec2 pointFor(const std::vector<const engine::Node*>& choices, const Case& c) {
        for (float y = 1; y < 768; y += 2) {
            for (float x = 1; x < 1024; x += 2) {
                const engine::Vec2 p(x, y);
                bool ok = holds(choices[static_cast<std::size_t>(c.winner - 1)], p);
                for (int o : c.others) ok = ok && holds(choices[static_cast<std::size_t>(o - 1)], p);
                for (int e = 1; e < c.winner; ++e) ok = ok && !holds(choices[static_cast<std::size_t>(e - 1)], p);
                if (ok) return p;
            }
        }
        ADD_FAILURE() << "no such point";
        return {};
    }
    template <class Array>
    static std::vector<const engine::Node*> asNodes(const Array& a) {
        return std::vector<const engine::Node*>(a.begin(), a.end());
    }
};

TEST_F(FirstHit, TheFirstChoiceUnderTheFingerIsTaken) {
    std::vector<test::ArtSize> big;
    for (const char* name : {"Milkshake_stroberryDemo_.png", "Milkshake_orange_Demo_.png", "Milkshake_kiviDemo_.png",
                             "orange_syrup_1.png", "choco_syrup_1.png", "stro_anim_juicer_1.png"})
        big.push_back({name, 300, 300});
    for (int i = 1; i <= 6; ++i) {
        big.push_back({"milkshake_Thumb_" + std::to_string(i) + ".png", 300, 300});
        big.push_back({"stro_juicer_" + std::to_string(i) + ".png", 300, 300});
    }

    struct Step {
        const char* name;
        int tapStep;
        std::function<std::vector<const engine::Node*>(const MilkShakeNodes&)> choices;
        std::vector<Case> cases;
        // What the chosen one left behind.
        std::function<int(MilkShakeView*)> chosen;
    };
    const Step steps[] = {
        {"fruit", 6, [](const MilkShakeNodes& n) { return asNodes(n.fruitDemos); }, {{1, {2, 3}}, {2, {3}}, {3, {}}},
         [](MilkShakeView* s) { return s->fetchPick(); }},
        {"syrup", 8, [](const MilkShakeNodes& n) { return asNodes(n.bottles); }, {{1, {2, 3}}, {2, {3}}},
         [](MilkShakeView* s) { return s->fetchPick(); }},
        {"topping", 20, [](const MilkShakeNodes& n) { return asNodes(n.toppingThumbs); },
         {{1, {2, 4, 5}}, {2, {5}}, {4, {5}}}, [](MilkShakeView*) { return MilkFlag[3]; }},
        {"straw", 22, [](const MilkShakeNodes& n) { return asNodes(n.strawThumbs); },
         {{1, {2, 4, 5}}, {2, {3, 5, 6}}, {5, {6}}}, [](MilkShakeView*) { return MilkFlag[4]; }},
    };
    for (const Step& s : steps) {
        for (const Case& c : s.cases) {
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(c.winner));
            art = big;
            fresh();
            open();
            playUpTo(s.tapStep);
            const engine::Vec2 p = pointFor(s.choices(nodes()), c);
            // Held, since a lifted fruit or bottle goes back unpicked.
            driver->press(p.x, p.y);
            EXPECT_EQ(step(), s.tapStep + 1);
            EXPECT_EQ(s.chosen(shake), c.winner);
            driver->release(p.x, p.y);
        }
    }
}

TEST_F(Glass, TheToppingIsChosenOnceAndShownTwice) {
    open();
    playUpTo(20);
    const MilkShakeNodes& n = nodes();
    tapNode(n.toppingThumbs[3]);
    EXPECT_EQ(step(), 21);
    EXPECT_EQ(MilkFlag[3], 4);
    // The board is still there for a moment; it takes no second choice.
    tapNode(n.toppingThumbs[0]);
    EXPECT_EQ(MilkFlag[3], 4);
    EXPECT_EQ(shake->fetchChosenIndex(), 3);
    wait(0.3);
    for (const ZelImage* topping : n.glassToppings) {
        EXPECT_EQ(imageOf(topping), "milkshake_Thumb_inglass_4.png");
        EXPECT_EQ(topping->getScale(), 1);
    }
    EXPECT_EQ(n.toppingThumbs[3]->getScale(), 0);
    // The hand shows the scoop a second after the choice.
    EXPECT_EQ(n.hand->getScale(), 0);
    wait(0.7);
    EXPECT_EQ(n.hand->getScale(), 1);
    EXPECT_EQ(n.hand->getRotation(), -50);
}

// The board hides 0.3 s after the topping, in 0.3 s; a scoop tap inside
// those 0.6 s must still bring it back for the straws.
TEST_F(Glass, TheStrawBoardComesBackHoweverSoonTheScoopIsTapped) {
    for (double soon : {0.0, 0.1, 0.3, 0.45, 0.59, 0.6, 1.0}) {
        SCOPED_TRACE("scoop " + std::to_string(soon) + " s after the topping");
        fresh();
        open();
        playUpTo(20);
        const MilkShakeNodes& n = nodes();
        tapNode(n.toppingThumbs[0]);
        wait(soon);
        tapNode(n.scoop);
        ASSERT_EQ(step(), 22);
        wait(1.0);
        EXPECT_EQ(n.board->getScale(), 1);
        for (const ZelImage* thumb : n.strawThumbs) EXPECT_EQ(thumb->getScale(), 1);
        EXPECT_EQ(timesPlayed("take a straw.ogg"), 1);
    }
}

TEST_F(Glass, TheEatingSceneOpensTwoSecondsAfterTheStrawWhateverIsTouched) {
    open();
    playUpTo(22);
    const MilkShakeNodes& n = nodes();
    tapNode(n.strawThumbs[4]);
    const double chosen = driver->seconds();
    EXPECT_EQ(step(), 23);
    EXPECT_EQ(MilkFlag[4], 5);

    // Everything a restless child could touch meanwhile.
    for (const ZelImage* node : {n.strawThumbs[0], n.toppingThumbs[1], n.scoop, n.glass1, n.board}) {
        tapNode(node);
        driver->advance(0.2);
    }
    driver->drag(500, 450, 650, 620, 0.3);
    EXPECT_EQ(step(), 23);
    EXPECT_EQ(MilkFlag[4], 5);
    driver->advanceTo(chosen + 0.6);
    EXPECT_EQ(n.board->getScale(), 0);
    EXPECT_EQ(n.glassStraw->getScale(), 1);
    EXPECT_EQ(imageOf(n.glassStraw), "stro_juicer_inglass_5.png");

    // The wait, then one frame for the hand-over itself; the log shows a
    // replacement from the frame after the one that asked for it.
    driver->advanceTo(chosen + 2.01);
    EXPECT_EQ(driver->sceneName(), "MilkShakeView");
    driver->advanceTo(chosen + 2.02);
    EXPECT_EQ(driver->sceneName(), "EatingView");
    EXPECT_EQ(sceneLines().back(), engine::EventLog::formatTime(engine::secondsToMicros(chosen + 2.02)) +
                                       " scene MilkShakeView -> EatingView");
    EXPECT_EQ(sceneLines().size(), 2u) << "one hand-over, no transition";
    EXPECT_EQ(MilkFlag, (std::array<int, 5>{79, 56, 39, 3, 5}));
}

TEST_F(Glass, TheMenuButtonLeavesAtAnyStepKeepingWhatWasWritten) {
    open();
    playUpTo(10, Choices{1, 3, 1, 1});
    tapAt({70, 650});
    wait(0.2);
    EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
    EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), 1);
    EXPECT_EQ(MilkFlag, (std::array<int, 5>{241, 113, 178, 0, 0}));
}

TEST_F(Glass, TheMenuButtonDuringTheLastWaitStillLeadsToTheFamilySelection) {
    open();
    playUpTo(22);
    tapNode(nodes().strawThumbs[4]);
    const double chosen = driver->seconds();
    driver->advanceTo(chosen + 1.95);  // the fade outlasts the hand-over's time
    tapAt({70, 650});
    driver->advanceTo(chosen + 3);
    EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
    EXPECT_TRUE(linesWith("EatingView").empty());
}

}  // namespace
