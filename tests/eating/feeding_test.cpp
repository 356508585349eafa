// Feeding: bites and the milkshake glass dragged to the characters' mouths,
// the sounds and lips, the completion, and the lock that follows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/scene/Layer.h"
#include "kit/ZelButton.h"
#include "tests/eating/EatingFixture.h"

namespace {

using eating_test::EatingFixture;
using engine::Vec2;

// Where the menu button's menu is put while a finger drags, far out of reach; kMenuAt is its
// normal place, restored when the finger lifts.
const Vec2 kParked{100000000, 100000000};
const Vec2 kMenuAt{70, 650};

// The tests read progress from the eat state: 2k - 1 while bite k is held and 2k once it is eaten,
// so six bites end at 12. The milkshake glass counts as one bite and goes 0, 1, 2. A pick comes
// from a press, feeding from a move into a mouth zone, and a release in between puts the food
// back.
class Feeding : public EatingFixture {
protected:
    // A point inside each character's mouth zone, by dish code.
    static Vec2 mouthOf(int code, int character) {
        // The points lie strictly inside the zones, as a point on a bound does not count. Codes 5
        // and 8 share the default, and an unlisted code would get it too without any warning.
        switch (code) {
            case 1: return character == 1 ? Vec2{260, 460} : Vec2{775, 450};
            case 2: return character == 1 ? Vec2{300, 325} : Vec2{850, 340};
            case 3: return character == 1 ? Vec2{250, 400} : Vec2{750, 400};
            case 4: return character == 1 ? Vec2{250, 300} : Vec2{800, 300};
            case 6: return character == 1 ? Vec2{200, 400} : Vec2{800, 400};
            default: return character == 1 ? Vec2{200, 400} : Vec2{770, 400};
        }
    }
    EatingView* photoDish(int code, const char* file) {
        // Written first, so that the photo is in the folder when the scene starts.
        writePhoto(file, 1024, 768);
        return startEating(code);
    }
    // The lips' picture is the visible sign of chewing and sipping, so the tests compare its file
    // name.
    std::string lipsOf(int character) { return imageOf(scene()->fetchCharacter(character).lips); }
};

TEST_F(Feeding, AWholeBurgerIsEatenBiteByBiteByEitherCharacter) {
    EatingView* eating = photoDish(1, "Burger.png");
    // Where an eaten bite is placed, by character. It is not the touch point: a finger at (260,
    // 460) leaves the bite at (203, 456).
    const Vec2 point[2] = {{203, 456}, {775, 456}};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(testing::Message() << "bite " << k);
        // Odd bites go to character 1 and even ones to character 2, so both take part in emptying
        // one plate.
        const int c = k % 2 == 1 ? 1 : 2;
        // The bites are 1.5 s apart. The checks of one run to 1.01 s after it began, so they are
        // over before the next starts.
        const double t = 1.5 * k;
        driver->advanceTo(t);
        engine::Sprite* bite = eating->fetchBite(k);
        const Vec2 plate = plateCentre();
        driver->press(plate.x, plate.y);
        // The press alone takes the bite, before any move: for k = 3 the state goes from 4 to 5.
        EXPECT_EQ(eating->fetchEatState(), 2 * k - 1);
        EXPECT_EQ(timesPlayed("Button.ogg"), k);
        EXPECT_EQ(bite->getAnchorPoint(), Vec2(1, 0)) << "hangs by its lower-right corner";
        EXPECT_EQ(bite->getLocalZOrder(), 100000);

        const Vec2 mouth = mouthOf(1, c);
        driver->move(mouth.x, mouth.y);
        EXPECT_EQ(eating->fetchEatState(), 2 * k);
        EXPECT_EQ(timesPlayed("Eat.mp3"), k);
        EXPECT_EQ(bite->getPosition(), point[c - 1]);
        // The finger is still down, so the menu button is still parked although the bite has
        // already been eaten.
        EXPECT_EQ(eating->fetchMenuButtonMenu()->getPosition(), kParked);
        driver->move(mouth.x + 5, mouth.y);  // a later move drags nothing
        EXPECT_EQ(bite->getPosition(), point[c - 1]);
        driver->release(mouth.x + 5, mouth.y);
        EXPECT_EQ(eating->fetchMenuButtonMenu()->getPosition(), kMenuAt);
        // A release sends a held bite back, but here the state is even, so there is nothing left
        // to undo.
        EXPECT_EQ(eating->fetchEatState(), 2 * k) << "an eaten bite stays eaten";

        // The character chews at once and again 0.8 s later.
        driver->advanceTo(t + 0.75);
        // At 0.75 s the first chew is over and the second has not begun; at 0.85 s the second one,
        // started at 0.8 s, shows.
        EXPECT_EQ(lipsOf(c), "char" + std::to_string(c) + "_lips_17.png");
        driver->advanceTo(t + 0.85);
        EXPECT_EQ(lipsOf(c), "char" + std::to_string(c) + "_lips_11.png");
        driver->advanceTo(t + 1.01);
        // Swallowed after one second: the bite has shrunk to nothing while rising by 20, for
        // character 1 from (203, 456) to (203, 476).
        EXPECT_EQ(bite->getScale(), 0.0f);
        EXPECT_EQ(bite->getPosition(), point[c - 1] + Vec2(0, 20));
    }
    // The sixth bite is eaten at 9 s, so the particle's sound is due at 10 s and the settings
    // signal at 10.5 s.
    const double last = 1.5 * 6;
    driver->advanceTo(last + 2);
    // Comparing with a list of one element checks the number as well as the time: a second
    // completion would add an entry.
    EXPECT_EQ(timesOf("\"Sound Particle.ogg\""), std::vector<double>{last + 1.0});
    EXPECT_EQ(timesOf("\"setting button.mp3\""), std::vector<double>{last + 1.5});
    EXPECT_EQ(eating->fetchSettingsOpen(), 1);
    EXPECT_TRUE(eating->touchLocked());
    EXPECT_EQ(eating->fetchCompletionParticle()->getPosition(), Vec2(512, 384));
    EXPECT_TRUE(eating->fetchCompletionParticle()->isActive());

    // Nothing more to pick, and touches are locked; the menu button still leads out.
    const Vec2 plate = plateCentre();
    driver->press(plate.x, plate.y);
    driver->move(plate.x + 40, plate.y);
    // With a photo dish a moving finger parks the menu button, so its staying in place shows that
    // the move was ignored.
    EXPECT_EQ(eating->fetchMenuButtonMenu()->getPosition(), kMenuAt);
    driver->release(plate.x + 40, plate.y);
    // Six clicks for six bites; the press under the lock added none.
    EXPECT_EQ(timesPlayed("Button.ogg"), 6);
    tapNode(eating->fetchMenuButton());
    driver->advance(0.5);
    EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
    EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), 1);
}

// The menu button pulses once the completion has run.
TEST_F(Feeding, AfterTheCompletionTheMenuButtonPulses) {
    EatingView* eating = startEating(4);
    // Called directly, so no feeding is needed and the pulse can be timed from 0.
    eating->CompleteStageParticle();
    engine::MenuItemImage* item = eating->fetchMenuButton();
    driver->advanceTo(0.5);
    // Both scales drop by 0.1 in the first half second and return in the second, so one pulse
    // takes a second. The resting scale is 0.8 by 1.0, not the same on both axes.
    EXPECT_NEAR(item->getScaleX(), 0.7f, 1e-4);
    EXPECT_NEAR(item->getScaleY(), 0.9f, 1e-4);
    driver->advanceTo(1.0);
    EXPECT_NEAR(item->getScaleX(), 0.8f, 1e-4);
    EXPECT_NEAR(item->getScaleY(), 1.0f, 1e-4);
    // The start of a second pulse shows that it repeats.
    driver->advanceTo(1.5);
    EXPECT_NEAR(item->getScaleX(), 0.7f, 1e-4);
}

// The settings group (at scale 0, so only its sound is perceived) opens to
// the eating scene's own slots, and shakes when already open.
TEST_F(Feeding, TheTaskFinishedSignalOpensTheSettingsColumnThenShakesIt) {
    EatingView* eating = startEating(4);
    // The first call opens the column and sets the flag that makes the next call shake it.
    eating->ButtonAnimation();
    EXPECT_EQ(timesPlayed("setting button.mp3"), 1);
    EXPECT_EQ(eating->fetchSettingsOpen(), 1);
    // Enough time for the buttons to reach their slots, which are 110 apart: 465, 355 and 245.
    driver->advance(0.6);
    const std::vector<ZelButton*>& menus = eating->fetchSettingMenus();
    ASSERT_EQ(menus.size(), 4u);
    EXPECT_EQ(menus[1]->getPosition(), Vec2(60, 465));
    EXPECT_EQ(menus[2]->getPosition(), Vec2(60, 355));
    EXPECT_EQ(menus[3]->getPosition(), Vec2(60, 245));
    eating->ButtonAnimation();
    EXPECT_EQ(timesPlayed("setting button.mp3"), 2);
    driver->advance(0.1);
    // Read in the middle of the shake; the check after another second makes sure that it ends
    // exactly on the slot.
    EXPECT_NE(menus[1]->getPosition(), Vec2(60, 465)) << "shaking";
    driver->advance(1);
    EXPECT_EQ(menus[1]->getPosition(), Vec2(60, 465));
}

TEST_F(Feeding, AMilkshakeIsDrunkWithThreeSipsAndTheGlassGoesBack) {
    struct Case {
        int character, straw;
        Vec2 drinkingAt;
        // Offsets in seconds from the move into the mouth. Character 1 sips every 1.0 s and
        // character 2 every 0.8 s.
        std::vector<double> sips;  // after the sip's move
    };
    const Case cases[] = {
        {1, 1, {-296, -110}, {0, 1.0, 2.0}},
        {2, 3, {304, -124}, {0, 0.8, 1.6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << c.character);
        // Each case runs the scene twice. The first run follows the lips past the end of the
        // drink, so the glass and its contents, which change over the same seconds, are checked in
        // a second run.
        fresh();
        // Of these values just the last, the straw, differs between the cases.
        MilkFlag = {244, 105, 44, 2, c.straw};
        driver->random().script({4, 5, 4, 5});  // the idle ticks play nothing
        EatingView* eating = startEating(4);
        engine::Layer* glass = eating->fetchDishLayer();
        driver->advanceTo(1.0);
        const Vec2 plate = plateCentre();
        driver->press(plate.x, plate.y);
        EXPECT_EQ(eating->fetchEatState(), 1);
        EXPECT_EQ(timesPlayed("Button.ogg"), 1);
        driver->move(600, 500);
        // The layer moves by the finger's distance from the middle of the scene (512, 384), so a
        // finger at (600, 500) gives (88, 116).
        EXPECT_EQ(glass->getPosition(), Vec2(600 - 512, 500 - 384)) << "the glass follows the finger";
        EXPECT_EQ(eating->fetchMenuButtonMenu()->getPosition(), kParked);
        const Vec2 mouth = mouthOf(4, c.character);
        driver->move(mouth.x, mouth.y);
        // The moves take no time, so the drink starts at the 1.0 s reached above.
        const double t = 1.0;
        EXPECT_EQ(eating->fetchEatState(), 2);
        EXPECT_EQ(timesOf("\"SIP.mp3\""), std::vector<double>{t});
        // A fixed place per case, not the finger's: following the finger, character 1's glass
        // would be at (250 - 512, 300 - 384) = (-262, -84) and not at (-296, -110).
        EXPECT_EQ(glass->getPosition(), c.drinkingAt);
        driver->release(mouth.x, mouth.y);

        const std::string lips = "char" + std::to_string(c.character) + "_lips_";
        const int other = 3 - c.character;
        for (double sip : c.sips) {
            driver->advanceTo(t + sip + 0.05);
            EXPECT_EQ(lipsOf(c.character), lips + "11.png") << "a sip starts at " << sip;
            // 0.75 s is late enough for a sip to be over and still before the next one, even at
            // character 2's interval of 0.8 s.
            driver->advanceTo(t + sip + 0.75);
            EXPECT_EQ(lipsOf(c.character), lips + "17.png");
        }
        // A fourth sip would start one interval after the third.
        const double fourth = c.sips[2] + (c.sips[2] - c.sips[1]);
        driver->advanceTo(t + fourth + 0.05);
        EXPECT_EQ(lipsOf(c.character), lips + "17.png") << "three sips only";
        // The other character's lips do not change, which also relies on the scripted draws
        // keeping the idle ticks quiet.
        EXPECT_EQ(lipsOf(other), "char" + std::to_string(other) + "_lips_14.png");

        fresh();
        MilkFlag = {244, 105, 44, 2, c.straw};
        eating = startEating(4);
        glass = eating->fetchDishLayer();
        driver->advanceTo(1.0);
        // The finger stays down in the mouth, so what happens to the glass from here on is not
        // caused by a release.
        feed(mouth, false);
        engine::ProgressTimer* milk = eating->fetchMilkBar();
        driver->advanceTo(t + 1.01);
        // The milk runs out in two seconds. At a steady rate 1.01 s leaves 49.5, which is within
        // the tolerance of 1.
        EXPECT_NEAR(milk->getPercentage(), 50, 1);
        driver->advanceTo(t + 2.01);
        EXPECT_EQ(milk->getPercentage(), 0.0f);
        EXPECT_EQ(eating->fetchScoop(1)->getScale(), 0.0f);
        // The second scoop is taken away by a jump of 100000 upwards, while the first one has
        // shrunk to scale 0.
        EXPECT_EQ(eating->fetchScoop(2)->getPositionY(), 453 + 100000.0f);
        EXPECT_EQ(eating->fetchTopping(1)->getPosition(), Vec2(518, 460));
        EXPECT_EQ(eating->fetchTopping(2)->getPosition(), Vec2(525, 460));
        driver->advanceTo(t + 2.5);
        // The glass is still at the mouth when the particle's sound plays and is back in its
        // resting place half a second later.
        EXPECT_EQ(glass->getPosition(), c.drinkingAt);
        EXPECT_EQ(timesOf("\"Sound Particle.ogg\""), std::vector<double>{t + 2.5});
        driver->advanceTo(t + 3.01);
        EXPECT_EQ(glass->getPosition(), Vec2(0, -30));
        EXPECT_EQ(timesOf("\"setting button.mp3\""), std::vector<double>{t + 3.0});
        driver->release(mouth.x, mouth.y);
        // Drunk for good: the glass cannot be picked again.
        const Vec2 plate2 = plateCentre();
        driver->press(plate2.x, plate2.y);
        driver->release(plate2.x, plate2.y);
        // Had the glass been picked again, the state would have changed from 2.
        EXPECT_EQ(eating->fetchEatState(), 2);
    }
}

TEST_F(Feeding, AGlassWithAnUnknownStrawIsDrunkWhereTheFingerPutsIt) {
    MilkFlag = {1, 0, 0, 0, 0};  // as a fresh process has it
    EatingView* eating = startEating(4);
    // The last flag is 0, which has no drinking place of its own, so the glass stays where the
    // move put it. The drink still counts, and the state goes to 2.
    feed({250, 300}, false);
    EXPECT_EQ(eating->fetchEatState(), 2);
    EXPECT_EQ(eating->fetchDishLayer()->getPosition(), Vec2(250 - 512, 300 - 384));
}

TEST_F(Feeding, AGlassReleasedAwayFromTheMouthsGoesBackAndCanBePickedAgain) {
    EatingView* eating = startEating(4);
    engine::Layer* glass = eating->fetchDishLayer();
    // Not holding the glass, a moving finger leaves the menu button alone.
    driver->press(900, 700);
    driver->move(910, 700);
    // This holds for the glass alone; with a photo dish the same move parks the button.
    EXPECT_EQ(eating->fetchMenuButtonMenu()->getPosition(), kMenuAt);
    driver->release(910, 700);

    // Pressed, moved and released outside both mouths, so the state goes to 1 and back to 0.
    feed({600, 600});
    EXPECT_EQ(eating->fetchEatState(), 0);
    // The resting place is (0, -30), not the layer's origin.
    EXPECT_EQ(glass->getPosition(), Vec2(0, -30));
    EXPECT_EQ(eating->fetchMenuButtonMenu()->getPosition(), kMenuAt);
    feed({250, 300}, false);
    EXPECT_EQ(eating->fetchEatState(), 2);
    // One click for each of the two picks; the first press, away from the glass, made none.
    EXPECT_EQ(timesPlayed("Button.ogg"), 2);
}

// A touch point on a zone's bound is outside it.
TEST_F(Feeding, MouthZonesExcludeTheirBounds) {
    struct Case {
        Vec2 at;
        bool eaten;
    };
    // For the burger, zone 1 spans x from 170 to 350 and y from 420 to 500, and zone 2 spans x
    // from 750 to 800 and y from 400 to 500. Each of the eight bounds is tried once with the other
    // coordinate well inside, and then points one unit inside the corners are tried.
    const Case cases[] = {
        {{170, 460}, false}, {{350, 460}, false}, {{260, 420}, false}, {{260, 500}, false},
        {{171, 460}, true},  {{349, 499}, true},  {{750, 450}, false}, {{800, 450}, false},
        {{775, 400}, false}, {{775, 500}, false}, {{751, 401}, true},  {{799, 499}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.at.x << ", " << c.at.y << ")");
        fresh();
        photoDish(1, "Burger.png");
        // The finger stays down because a release would return an uneaten bite and set the state
        // to 0. Kept down, 1 means held and 2 means eaten.
        feed(c.at, false);
        EXPECT_EQ(scene()->fetchEatState(), c.eaten ? 2 : 1);
        EXPECT_EQ(timesPlayed("Eat.mp3"), c.eaten ? 1 : 0);
    }
}

TEST_F(Feeding, ABiteDroppedShortOfTheMouthsGoesBackToItsSlot) {
    EatingView* eating = photoDish(1, "Burger.png");
    engine::Sprite* bite = eating->fetchBite(1);
    // With a photo dish every moving finger parks the menu button.
    driver->press(900, 700);
    driver->move(905, 700);
    EXPECT_EQ(eating->fetchMenuButtonMenu()->getPosition(), kParked);
    driver->release(905, 700);
    EXPECT_EQ(eating->fetchMenuButtonMenu()->getPosition(), kMenuAt);
    // The press was off the plate, so the button was parked without any bite being held.
    EXPECT_EQ(eating->fetchEatState(), 0);

    const Vec2 plate = plateCentre();
    driver->press(plate.x, plate.y);
    driver->move(600, 600);
    EXPECT_EQ(bite->getPosition(), Vec2(600, 600)) << "the touch point, taken as it stands";
    driver->release(600, 600);
    EXPECT_EQ(eating->fetchEatState(), 0);
    // The slot and the middle anchor go together: with the anchor left at (1, 0), the same
    // position would show the bite shifted up and to the left.
    EXPECT_EQ(bite->getPosition(), Vec2(440, 434));
    EXPECT_EQ(bite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(bite->getLocalZOrder(), 100000) << "the pick z stays";

    // Lifting the finger in a mouth without a move there feeds nothing.
    driver->press(plate.x, plate.y);
    // The release point is inside character 1's zone, yet the bite is returned, because the mouths
    // are tested on a move and not on a release.
    driver->release(260, 460);
    EXPECT_EQ(eating->fetchEatState(), 0);
    EXPECT_EQ(timesPlayed("Eat.mp3"), 0);
    // Off the plate nothing is picked.
    driver->press(900, 100);
    EXPECT_EQ(eating->fetchEatState(), 0);
    driver->release(900, 100);
    // Two presses on the plate gave the two clicks; the presses at (900, 700) and (900, 100) gave
    // none.
    EXPECT_EQ(timesPlayed("Button.ogg"), 2);
}

// Where each dish's bites go and how they are swallowed, the odd bites included.
TEST_F(Feeding, EachDishFeedsToItsOwnMouthPoints) {
    struct Case {
        const char* name;
        int code;
        const char* file;
        int bite, character;
        // The point is where the bite is set when it is eaten, and the end is where it is a second
        // later. The cake's first bite goes from (267, 335) to (247, 375), so 20 to the left and
        // 40 up.
        Vec2 point, end;
        // The burger and the cake hang by their lower-right corner; the others listed are held by
        // the middle.
        Vec2 anchor;
    };
    const Case cases[] = {
        {"burger", 1, "Burger.png", 1, 2, {775, 456}, {775, 476}, {1, 0}},
        {"cake rises leftwards", 2, "Cake.png", 1, 1, {267, 335}, {247, 375}, {1, 0}},
        {"cake, character 2", 2, "Cake.png", 2, 2, {835, 337}, {815, 377}, {1, 0}},
        {"frankie", 3, "Frankie.png", 1, 1, {258, 365}, {258, 405}, {0.5f, 0.5f}},
        {"frankie's third bite", 3, "Frankie.png", 3, 1, {278, 365}, {278, 405}, {0.5f, 0.5f}},
        {"frankie, character 2", 3, "Frankie.png", 3, 2, {830, 371}, {830, 396}, {0.5f, 0.5f}},
        {"pasta", 5, "Pasta.png", 1, 2, {766, 380}, {766, 390}, {0.5f, 0.5f}},
        {"pasta's second bite", 5, "Pasta.png", 2, 2, {766, 380}, {766, 395}, {0.5f, 0.5f}},
        {"pasta, character 1", 5, "Pasta.png", 2, 1, {195, 380}, {195, 390}, {0.5f, 0.5f}},
        {"noodles' second bite", 6, "Noodle.png", 2, 2, {765, 361}, {765, 376}, {0.5f, 0.5f}},
        {"noodles, character 1", 6, "Noodle.png", 1, 1, {192, 358}, {192, 368}, {0.5f, 0.5f}},
        {"pizza", 8, "Pizza.png", 1, 1, {195, 377}, {195, 417}, {0.5f, 0.5f}},
        {"pizza, character 2", 8, "Pizza.png", 4, 2, {771, 382}, {771, 412}, {0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        EatingView* eating = photoDish(c.code, c.file);
        // Bites come off the plate in order, so to reach bite 3 the first two are fed to character
        // 1. That leaves the state at 2 * (3 - 1) = 4.
        for (int k = 1; k < c.bite; ++k) feed(mouthOf(c.code, 1));
        ASSERT_EQ(eating->fetchEatState(), 2 * (c.bite - 1));
        feed(mouthOf(c.code, c.character), false);
        engine::Sprite* bite = eating->fetchBite(c.bite);
        ASSERT_EQ(eating->fetchEatState(), 2 * c.bite);
        EXPECT_EQ(bite->getPosition(), c.point);
        EXPECT_EQ(bite->getAnchorPoint(), c.anchor);
        // Just over the one second that swallowing takes in all of these cases, whatever the
        // distance.
        driver->advance(1.01);
        EXPECT_EQ(bite->getPosition(), c.end);
        EXPECT_EQ(bite->getScale(), 0.0f);
        // Ends the touch after the checks. The place does not matter, since the bite has already
        // been eaten.
        driver->release(0, 0);
    }
}

TEST_F(Feeding, TheCompletionComesAfterEachDishsOwnDelays) {
    struct Case {
        int code;
        const char* file;
        // Seconds from the last bite to the particle's sound and to the settings signal, which
        // follows half a second after it.
        double particle, button;
    };
    for (const Case& c : {Case{1, "Burger.png", 1.0, 1.5}, Case{3, "Frankie.png", 2.5, 3.0},
                          Case{5, "Pasta.png", 1.0, 1.5}, Case{8, "Pizza.png", 1.0, 1.5}}) {
        SCOPED_TRACE(c.file);
        fresh();
        EatingView* eating = photoDish(c.code, c.file);
        // All six bites are fed without advancing the time, so the last one is eaten at 0 and the
        // delays can be read directly as event times.
        for (int k = 1; k <= 6; ++k) feed(mouthOf(c.code, 2));
        ASSERT_EQ(eating->fetchEatState(), 12);
        // Longer than the latest delay, 3.0 s, with a second to spare in which a repeated
        // completion would be noticed.
        driver->advance(4);
        EXPECT_EQ(timesOf("\"Sound Particle.ogg\""), std::vector<double>{c.particle});
        EXPECT_EQ(timesOf("\"setting button.mp3\""), std::vector<double>{c.button});
    }
}

// Noodles: the pick area is the whole hidden photo, and a released lower-row
// bite drops to z 5000.
TEST_F(Feeding, NoodlesArePickedAlmostAnywhere) {
    EatingView* eating = photoDish(6, "Noodle.png");
    for (int k = 1; k <= 3; ++k) {
        driver->press(950, 650);  // far from the (hidden) plate
        EXPECT_EQ(eating->fetchEatState(), 2 * k - 1);
        // The first noodle bite is raised less than the next two, unlike the burger's bites, which
        // all get 100000.
        EXPECT_EQ(eating->fetchBite(k)->getLocalZOrder(), k == 1 ? 100000 : 1000000);
        driver->move(200, 400);
        driver->release(200, 400);
    }
    EXPECT_EQ(eating->fetchEatState(), 6);
    // The fourth bite is pressed and released without a move, so the state goes from 6 to 7 and
    // back to 6.
    driver->press(950, 650);
    EXPECT_EQ(eating->fetchBite(4)->getLocalZOrder(), 1000000);
    driver->release(950, 650);
    EXPECT_EQ(eating->fetchEatState(), 6);
    // A return changes the z here, whereas a returned burger bite keeps the one it got when it was
    // picked.
    EXPECT_EQ(eating->fetchBite(4)->getLocalZOrder(), 5000);
    EXPECT_EQ(eating->fetchBite(4)->getPosition(), Vec2(395, 266));
}

// Once the lock is on, a new touch neither glances nor picks and a moving
// one neither parks the menu button nor drags; a finger already down stops
// steering the eyes, and lifting it still sets them back.
TEST_F(Feeding, TheLockStopsTouchesButNotTheirEnd) {
    MilkFlag[4] = 1;
    EatingView* eating = startEating(4);
    const auto& ch = eating->fetchCharacter(1);
    // The finger is left down on purpose: the touch has to begin before the lock and end after it.
    feed(mouthOf(4, 1), false);  // drunk at time 0; the lock comes at 2.5 s
    driver->advanceTo(2.6);
    ASSERT_TRUE(eating->touchLocked());
    // Noted with the lock already on, so that any change after the next move would come from that
    // move.
    const Vec2 before = ch.leftEyeball->getPosition();
    driver->move(900, 700);
    EXPECT_EQ(ch.leftEyeball->getPosition(), before) << "no follow under the lock";
    driver->release(900, 700);
    // The end of the touch is still handled: the eyes return to their resting place, the idle
    // expressions are scheduled again and the tracking is off. If the lock blocked this too, the
    // eyes would stay turned.
    EXPECT_EQ(ch.leftEyeball->getPosition(), Vec2(227, 439));
    EXPECT_TRUE(eating->isScheduled(&CharacterRig::Random_Expression));
    EXPECT_EQ(eating->fetchEyeTracking(), 0);

    // The count so far, so that the check below concerns just the press made under the lock.
    const std::size_t buttons = static_cast<std::size_t>(timesPlayed("Button.ogg"));
    const Vec2 plate = plateCentre();
    driver->press(plate.x, plate.y);
    EXPECT_EQ(eating->fetchEyeTracking(), 0);
    // A touch that steered the eyes would have interrupted the idle expressions, so their still
    // being scheduled shows that the press was not taken.
    EXPECT_TRUE(eating->isScheduled(&CharacterRig::Random_Expression)) << "the idle ticks go on";
    driver->move(plate.x + 30, plate.y);
    EXPECT_EQ(eating->fetchMenuButtonMenu()->getPosition(), kMenuAt);
    driver->advance(0.5);
    EXPECT_EQ(ch.leftEyeball->getPosition(), Vec2(227, 439));
    driver->release(plate.x + 30, plate.y);
    EXPECT_EQ(static_cast<std::size_t>(timesPlayed("Button.ogg")), buttons);
    // The lock does not cover the menu button, which remains the way out of the scene.
    tapNode(eating->fetchMenuButton());
    driver->advance(0.5);
    EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
}

}  // namespace
