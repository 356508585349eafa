// The dressing: the oil bottle pours when its box meets the pour area, the
// shakers sprinkle when the finger is strictly inside their zone, and after
// both the salad is finished and takes no more touches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "tests/salad/SaladFixture.h"

namespace {

using engine::Vec2;
using salad_test::SaladFixture;

// The helpers act through touch events alone and take an item at the centre it has at that moment,
// so it must have come to rest on its tray before they are called. The two move helpers leave the
// finger down, which lets a test look at the item while it is held; the caller must then release.
class Dressing : public SaladFixture {
protected:
    // Takes the bottle from the tray and moves it with one move event to `to`.
    void moveBottle(Vec2 to) {
        const Vec2 from = centreOf(salad->fetchOilBottle());
        driver->press(from.x, from.y);
        driver->move(to.x, to.y);
    }
    // Pours at once, on the middle of the pour area.
    double pour() {
        // The area spans x 397 to 597 and y 282 to 582, so its middle is (994 / 2, 864 / 2) =
        // (497, 432).
        moveBottle({497, 432});
        driver->release(497, 432);
        return driver->seconds();
    }
    // Picks the shaker where it lies and moves it with one move event to `to`.
    void moveShaker(engine::Sprite* shaker, Vec2 to) {
        const Vec2 from = centreOf(shaker);
        driver->press(from.x, from.y);
        driver->move(to.x, to.y);
    }
    // The time returned is also that of the sprinkle itself, since the move sets it off and no
    // time is advanced before the release.
    double sprinkle(engine::Sprite* shaker) {
        moveShaker(shaker, {550, 550});
        driver->release(550, 550);
        return driver->seconds();
    }
};

// A 100 x 200 bottle is centred on the finger: it pours when its box
// touches the area (397, 282)-(597, 582) and not one unit short.
TEST_F(Dressing, TheBottlePoursWhenItsBoxTouchesThePourArea) {
    // Half the bottle is 50 wide and 100 high, so each limit is an area edge moved out by that
    // much: 397 - 50 = 347 and 597 + 50 = 647 across, 282 - 100 = 182 and 582 + 100 = 682 up. The
    // other coordinate stays at the middle, so a single edge decides each case.
    struct Case {
        const char* name;
        Vec2 finger;
        bool pours;
    };
    const Case cases[] = {
        {"right edge on the area's left", {347, 432}, true},  {"one short on the left", {346, 432}, false},
        {"left edge on the area's right", {647, 432}, true},  {"one short on the right", {648, 432}, false},
        {"top edge on the area's bottom", {497, 182}, true},  {"one short below", {497, 181}, false},
        {"bottom edge on the area's top", {497, 682}, true},  {"one short above", {497, 683}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The size has to be set before reachTheOil builds the scene, or the bottle would not
        // measure 100 x 200 and the limits above would not hold.
        art = {{"oil_bottle.png", 100, 200}};
        fresh();
        reachTheOil();
        ASSERT_EQ(salad->fetchOilBottle()->getPosition(), Vec2(909, 400));
        moveBottle(c.finger);
        // Read with the finger still down: the move alone starts the pour. Step 4 is the bottle
        // waiting on its tray, 5 the bottle held, 6 the pour begun.
        EXPECT_EQ(salad->fetchSaladStep(), c.pours ? 6 : 5);
        // A pouring bottle leaves the finger for a fixed point, whichever edge it touched with;
        // otherwise its position is exactly the finger's.
        EXPECT_EQ(salad->fetchOilBottle()->getPosition(), c.pours ? Vec2(497, 382) : c.finger);
        driver->release(c.finger.x, c.finger.y);
        driver->advance(0.3);
        if (c.pours) {
            EXPECT_EQ(salad->fetchSaladStep(), 6) << "lifting the finger changes nothing";
            EXPECT_EQ(salad->fetchOilBottle()->getRotation(), -110);
        } else {
            // Back on the tray, and it can be taken again.
            EXPECT_EQ(salad->fetchSaladStep(), 4);
            EXPECT_EQ(salad->fetchOilBottle()->getPosition(), Vec2(909, 400));
            moveBottle({497, 432});
            EXPECT_EQ(salad->fetchSaladStep(), 6);
            driver->release(497, 432);
        }
    }
}

TEST_F(Dressing, ThePourRunsItsCourse) {
    reachTheOil();
    const double t = pour();
    driver->advanceTo(t + 5.0);
    // Seconds from the pour to the first time the file was played, or -1 if it never was. Log
    // lines begin with their time, which is the part std::stod reads.
    auto when = [&](const std::string& file) {
        for (const std::string& line : linesWith("sound play \"" + file + "\"")) return std::stod(line) - t;
        return -1.0;
    };
    EXPECT_NEAR(when("olive oil drop.ogg"), 0.3, 1e-6);
    EXPECT_EQ(timesPlayed("olive oil drop.ogg"), 2);
    EXPECT_NEAR(std::stod(linesWith("olive oil drop.ogg").back()) - t, 1.3, 1e-6);
    // This is the last timed event checked here, so the other tests wait until 5.0 s after the
    // pour before they touch a shaker.
    EXPECT_NEAR(when("add some salt add some pepper.mp3"), 4.5, 1e-6);
    EXPECT_EQ(salad->fetchOilStream()->getPosition(), Vec2(10000, 10000));
    EXPECT_EQ(salad->fetchOilBottle()->getPosition(), Vec2(1300, 400));
    EXPECT_EQ(salad->fetchDressingTray()->getPosition(), Vec2(1006, 299));
    EXPECT_EQ(salad->fetchSaltShaker()->getPosition(), Vec2(900, 450));
    EXPECT_EQ(salad->fetchPepperShaker()->getPosition(), Vec2(900, 270));
    EXPECT_EQ(salad->fetchTaskParticle()->getPosition(), Vec2(343, 280));
}

// The zone 400 < x < 700, 400 < y < 700 tests the finger, borders outside.
TEST_F(Dressing, AShakerSprinklesOnlyStrictlyInsideItsZone) {
    struct Case {
        Vec2 finger;
        bool sprinkles;
    };
    const Case cases[] = {
        {{400, 550}, false}, {{401, 550}, true}, {{700, 550}, false}, {{699, 550}, true},
        {{550, 400}, false}, {{550, 401}, true}, {{550, 700}, false}, {{550, 699}, true},
    };
    reachTheOil();
    driver->advanceTo(pour() + 5.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.finger.x) + ", " + std::to_string(c.finger.y));
        // The state is 0 for a shaker ready on the tray, 1 while it is held and 2 once it has
        // sprinkled.
        ASSERT_EQ(salad->fetchSaltState(), 0);
        moveShaker(salad->fetchSaltShaker(), c.finger);
        EXPECT_EQ(salad->fetchSaltState(), c.sprinkles ? 2 : 1);
        driver->release(c.finger.x, c.finger.y);
        if (c.sprinkles) break;
        // Released unsprinkled: back on the tray, ready again.
        EXPECT_EQ(salad->fetchSaltState(), 0);
        EXPECT_EQ(salad->fetchHoldingShaker(), 0);
        driver->advance(0.3);
        EXPECT_EQ(salad->fetchSaltShaker()->getPosition(), Vec2(900, 450));
    }
    EXPECT_EQ(salad->fetchSaltState(), 2);

    // The sprinkle: the shaker at its point, the grains falling onto the salad.
    EXPECT_EQ(salad->fetchSaltShaker()->getPosition(), Vec2(505, 411));
    driver->advance(0.5);
    EXPECT_TRUE(salad->fetchSaltGrains()->isVisible());
    EXPECT_EQ(salad->fetchSaltGrains()->getPosition(), Vec2(363, 298));
    EXPECT_EQ(salad->fetchSaltGrains()->getScale(), 1);
    driver->advance(1.0);
    EXPECT_EQ(salad->fetchSaltShaker()->getPosition(), Vec2(900, 450));
    EXPECT_EQ(salad->fetchSaltShaker()->getRotation(), 0);

    // A shaker that has sprinkled cannot be picked again.
    const long picks = timesPlayed("Button.ogg");
    tapNode(salad->fetchSaltShaker());
    EXPECT_EQ(timesPlayed("Button.ogg"), picks);
    EXPECT_EQ(salad->fetchSaltState(), 2);
}

TEST_F(Dressing, OneShakerAtATimeInEitherOrderAndThePeppersLaterSoundIsStopped) {
    reachTheOil();
    driver->advanceTo(pour() + 5.0);

    // While the pepper is held, a second finger cannot take the salt.
    const Vec2 pepper = centreOf(salad->fetchPepperShaker());
    // The last argument of press and release is the finger: 0 holds the pepper, 1 tries for the
    // salt.
    const Vec2 salt = centreOf(salad->fetchSaltShaker());
    driver->press(pepper.x, pepper.y, 0);
    driver->press(salt.x, salt.y, 1);
    EXPECT_EQ(salad->fetchPepperState(), 1);
    EXPECT_EQ(salad->fetchSaltState(), 0);
    driver->release(salt.x, salt.y, 1);
    // The second finger's release sends the held pepper back.
    EXPECT_EQ(salad->fetchPepperState(), 0);
    driver->release(pepper.x, pepper.y, 0);
    // Gives the pepper time to glide back, because sprinkle presses wherever its centre is at that
    // moment.
    driver->advance(0.3);

    const double t = sprinkle(salad->fetchPepperShaker());
    EXPECT_EQ(salad->fetchPepperState(), 2);
    // One shaker is not enough to leave step 6, whichever of the two it is.
    EXPECT_EQ(salad->fetchSaladStep(), 6);
    driver->advanceTo(t + 1.0);
    const std::vector<std::string> lines = linesWith("salt and pepper sprinkle.mp3");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(std::stod(lines[0]), t, 1e-6);
    EXPECT_NEAR(std::stod(lines[1]), t + 0.3, 1e-6);
    // Both plays name the same file, so only the id at the end of the line tells which of them a
    // stop refers to.
    const std::string later = lines[1].substr(lines[1].find("id="));
    const std::string earlier = lines[0].substr(lines[0].find("id="));
    EXPECT_EQ(linesWith("sound stop " + later).size(), 1u);
    // The second play starts at 0.3 s and is cut at 0.6 s, while the first is not stopped in the
    // second that is looked at.
    EXPECT_NEAR(std::stod(linesWith("sound stop " + later).front()), t + 0.6, 1e-6);
    EXPECT_TRUE(linesWith("sound stop " + earlier).empty());

    // The salt second finishes the salad.
    driver->advance(1.0);
    sprinkle(salad->fetchSaltShaker());
    EXPECT_EQ(salad->fetchSaladStep(), 7);
}

TEST_F(Dressing, TheMenuButtonStepsAsideOnlyWhileSomethingIsDragged) {
    reachTheOil();
    engine::Menu* menu = salad->fetchMenuButtonMenu();
    driver->press(200, 600);
    driver->move(210, 600);
    EXPECT_EQ(menu->getPosition(), Vec2(70, 650)) << "nothing held";
    driver->release(210, 600);

    // This point lies to the right of the pour area, which ends at x = 597, so the bottle is still
    // being dragged when the menu is checked.
    moveBottle({800, 600});
    EXPECT_EQ(menu->getPosition(), Vec2(100000000, 100000000));
    driver->release(800, 600);
    EXPECT_EQ(menu->getPosition(), Vec2(70, 650));
    // The bottle must be back on its tray before pour looks up its centre.
    driver->advance(0.3);
    driver->advanceTo(pour() + 5.0);

    // Outside the sprinkle zone in both x and y, so the shaker stays held and the drag goes on.
    moveShaker(salad->fetchSaltShaker(), {800, 300});
    EXPECT_EQ(menu->getPosition(), Vec2(100000000, 100000000));
    driver->release(800, 300);
    EXPECT_EQ(menu->getPosition(), Vec2(70, 650));
}

TEST_F(Dressing, TheFinishAndThenNothing) {
    reachTheOil();
    driver->advanceTo(pour() + 5.0);
    sprinkle(salad->fetchSaltShaker());
    driver->advance(1.5);
    const double t = sprinkle(salad->fetchPepperShaker());
    EXPECT_EQ(salad->fetchSaladStep(), 7);
    EXPECT_EQ(salad->fetchHintHand()->getPosition(), Vec2(100000, 10000));
    // Read as soon as the finish begins, because the pepper slides out at this height and not at
    // its tray height of 270. The salt has long been back on the tray, so its 450 can be written
    // out below.
    const float pepperY = salad->fetchPepperShaker()->getPositionY();

    driver->advanceTo(t + 3.5);
    EXPECT_EQ(salad->fetchDressingTray()->getPositionX(), 1500);
    EXPECT_EQ(salad->fetchSaltShaker()->getPosition(), Vec2(1300, 450));
    EXPECT_EQ(salad->fetchPepperShaker()->getPosition(), Vec2(1300, pepperY)) << "the y it had when the finish began";

    driver->advanceTo(t + 3.99);
    // Counting 0.01 s before the end pins the four sounds to the 4.0 s mark; one played earlier
    // would be missing from the list.
    const std::size_t before = played().size();
    driver->advanceTo(t + 4.0);
    EXPECT_EQ(playedSince(before), (std::vector<std::string>{"Sound Particle.ogg", "Sound Particle.ogg",
                                                            "selection .mp3", "hey your salad is ready.ogg"}));
    EXPECT_EQ(salad->fetchStageParticle()->getPosition(), Vec2(512, 384));

    // Nothing acts any more.
    driver->advance(1.0);
    const std::size_t quiet = played().size();
    // Something touchable from each earlier stage, from the vegetables to the shakers.
    for (engine::Node* node : std::vector<engine::Node*>{salad->fetchSaltShaker(), salad->fetchPepperShaker(),
                                                         salad->fetchOilBottle(), salad->fetchLeaf(1),
                                                         salad->fetchBowlBack(), salad->fetchVegetable(0, 0)}) {
        pressOn(node);
        // (550, 550) is inside both the pour area and the shakers' zone, so a bottle or shaker
        // that could still be picked up would act here.
        driver->move(550, 550);
        driver->release(550, 550);
    }
    // Leaves time for a delayed sound set off by one of these touches to show up in the count.
    driver->advance(5.0);
    EXPECT_EQ(played().size(), quiet);
    EXPECT_EQ(salad->fetchSaladStep(), 7);
    EXPECT_EQ(driver->sceneName(), "VegetableSaladView");
}

}  // namespace
