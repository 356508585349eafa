// The kitchen hub: the dishes its clouds propose, its opening timeline,
// cloud taps and where they lead, and its draw order.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasRenderContext.h"
#include "engine/render/PixelOps.h"
#include "tests/kitchen_hub/HubFixture.h"

namespace {

using hub_test::HubFixture;

// Indexed directly by dish number, 1 to 5; the empty entry fills index 0, which stands for no dish
// chosen.
const char* const kDishScene[] = {"", "BurgerView", "FrankieView", "MilkShakeView", "PastaView", "PizzaView"};

class Hub : public HubFixture {
protected:
    // Sets the image sizes and starts nothing: each test starts its own hub, some of them many
    // times. A test that wants other sizes has to replace art before that start.
    void SetUp() override { art = clouds(200, 150); }

    // Picks out the scene changes that leave the hub. A change to the family selection matches
    // too, so a test for one dish compares the whole line.
    std::vector<std::string> dishSceneLines() {
        std::vector<std::string> out;
        for (const std::string& line : sceneLines())
            if (line.find("MainKitchen ->") != std::string::npos) out.push_back(line);
        return out;
    }
};

TEST_F(Hub, CloudsShowTwoDifferentDishesFromTheDraws) {
    struct Case {
        const char* name;
        // A draw r gives dish r % 5 + 1, and the second dish is drawn again while it equals the
        // first. So 9 gives 5, 4294967294 gives 5 again and is dropped, and 6 gives 2. Taken as
        // signed, the top value would be -1 and fall outside 1 to 5; unsigned, its remainder is 0
        // and the dish is 1.
        std::vector<std::uint32_t> draws;
        int first, second;
    };
    const Case cases[] = {
        {"plain", {0, 1}, 1, 2},
        {"large values, equal once", {9, 4294967294u, 6}, 5, 2},
        {"equal twice, then different", {7, 2, 12, 3}, 3, 4},
        {"unsigned remainder of the top value", {4294967295u, 3}, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainKitchen* hub = startHub(c.draws);
        EXPECT_EQ(hub->fetchFirstDish(), c.first);
        EXPECT_EQ(hub->fetchSecondDish(), c.second);
        EXPECT_EQ(imageOf(hub->fetchFirstCloud()), "cloud_popup_" + std::to_string(c.first) + ".png");
        EXPECT_EQ(imageOf(hub->fetchSecondCloud()), "cloud_popup_" + std::to_string(c.second) + ".png");
    }
}

TEST_F(Hub, EveryOrderedPairOfDifferentDishesCanBeDrawn) {
    std::set<std::pair<int, int>> seen;
    for (int a = 1; a <= 5; ++a) {
        for (int b = 1; b <= 5; ++b) {
            MainKitchen* hub = startHub(dishes(a, b));
            // For a = b = 3 the script is 2, 2, 0, 0: the repeat is dropped and the zero meant for
            // a pause becomes dish 1. For a = b = 1 the zeros are dropped as well. So the test
            // asks just for a different dish, not for a certain one.
            if (a == b) {
                // The second draw is taken again; the generator's own value follows.
                EXPECT_NE(hub->fetchSecondDish(), a);
                continue;
            }
            seen.insert({hub->fetchFirstDish(), hub->fetchSecondDish()});
        }
    }
    // Of the 25 pairs the 5 equal ones are skipped, which leaves 20; the set would be smaller if
    // two scripts led to the same pair.
    EXPECT_EQ(seen.size(), 20u);
}

// Each cloud pulses (1.0 -> 1.2 -> 1.0 in 1 s) after its own pause of
// 1 + 4 r / 2^32 s, then again every pause + 1 s.
TEST_F(Hub, EachCloudPulsesAfterItsOwnPause) {
    struct Case {
        const char* name;
        std::uint32_t r1, r2;
        double d1, d2;
    };
    const Case cases[] = {
        {"shortest and middle", 0, 2147483648u, 1.0, 3.0},
        {"longest (the top value rounds up to 5 s)", 4294967295u, 1073741824u, 5.0, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int cloud = 1; cloud <= 2; ++cloud) {
            SCOPED_TRACE(testing::Message() << "cloud " << cloud);
            // Time cannot be turned back, and the two clouds have different sample times, so each
            // cloud is followed in a hub of its own. The script's first two values settle the
            // dishes and the next two the pauses.
            MainKitchen* hub = startHub({0, 1, c.r1, c.r2});
            engine::Sprite* sprite = cloud == 1 ? hub->fetchFirstCloud() : hub->fetchSecondCloud();
            const double d = cloud == 1 ? c.d1 : c.d2;
            struct Sample {
                double t;
                float scale;
            };
            // The first pulse starts at d, peaks half a second later and ends at d + 1. After
            // another pause the second one starts at 2d + 1. For d = 3 the samples are 3.5, 4, 7.5
            // and 8.
            std::vector<Sample> samples = {{d + 0.5, 1.2f}, {d + 1.0, 1.0f}, {2 * d + 1.5, 1.2f}, {2 * d + 2.0, 1.0f}};
            // With a pause of 1 s the pulse starts at the moment the pop-in ends, so the check
            // that the cloud is still at rest is made for longer pauses.
            if (d > 1.0) samples.insert(samples.begin(), Sample{d, 1.0f});
            for (const Sample& s : samples) {
                driver->advanceTo(s.t);
                EXPECT_NEAR(sprite->getScale(), s.scale, 1e-3) << "at " << s.t;
            }
        }
    }
}

TEST_F(Hub, PromptsAndPopInFollowTheOpeningTimeline) {
    MainKitchen* hub = startHub(dishes(1, 2));
    EXPECT_EQ(firstTimeOf("\"aaa what shell we it.ogg\""), 0.0);
    // The step already points at the second prompt as soon as the first one has been played.
    EXPECT_EQ(hub->fetchVocalStep(), 2);
    struct Sample {
        double t;
        float scale;
    };
    // The clouds stay at scale 0 until 0.5 s and then grow evenly to full size at 1.0 s, so 0.75 s
    // is halfway.
    for (const Sample& s : {Sample{0.3, 0}, Sample{0.5, 0}, Sample{0.75, 0.5f}, Sample{1.0, 1.0f}}) {
        driver->advanceTo(s.t);
        EXPECT_NEAR(hub->fetchFirstCloud()->getScale(), s.scale, 1e-4) << "at " << s.t;
        EXPECT_NEAR(hub->fetchSecondCloud()->getScale(), s.scale, 1e-4) << "at " << s.t;
    }
    driver->advanceTo(1.49);
    EXPECT_EQ(timesPlayed("ahhaa lets try somthing.mp3"), 0);
    driver->advanceTo(1.5);
    EXPECT_EQ(firstTimeOf("\"ahhaa lets try somthing.mp3\""), 1.5);
    // Runs far past the opening to show that neither prompt comes back.
    driver->advance(10);
    EXPECT_EQ(timesPlayed("aaa what shell we it.ogg"), 1);
    EXPECT_EQ(timesPlayed("ahhaa lets try somthing.mp3"), 1);
}

TEST_F(Hub, ACloudTapBeforeThePromptsEndStillLetsPromptTwoPlay) {
    MainKitchen* hub = startHub(dishes(4, 1));
    driver->advanceTo(0.7);  // the clouds are growing: scale 0.4
    tapNode(hub->fetchFirstCloud());
    driver->advanceTo(1.5);
    EXPECT_EQ(firstTimeOf("\"ahhaa lets try somthing.mp3\""), 1.5);
    driver->advanceTo(2.3);
    // The tap's own wait runs beside the prompt's timer: 0.7 + 1.5 asks for the scene at 2.2, and
    // the next frame of 0.01 s shows it.
    EXPECT_EQ(dishSceneLines(), std::vector<std::string>{"2.210 scene MainKitchen -> PastaView"});
}

TEST_F(Hub, ACloudTapOpensItsDishOneAndAHalfSecondsLater) {
    for (int dish = 1; dish <= 5; ++dish) {
        SCOPED_TRACE(kDishScene[dish]);
        const bool onFirst = dish % 2 == 1;
        // The next dish number, wrapping from 5 to 1, so it never equals the tapped one. Odd
        // dishes sit on the first cloud and even ones on the second, which covers both clouds in
        // one loop.
        const int other = dish % 5 + 1;
        MainKitchen* hub = startHub(onFirst ? dishes(dish, other) : dishes(other, dish));
        engine::Sprite* cloud = onFirst ? hub->fetchFirstCloud() : hub->fetchSecondCloud();
        engine::ParticleSystem* particle = hub->fetchTapParticle();
        EXPECT_FALSE(particle->isActive());
        EXPECT_EQ(particle->getPosition(), engine::Vec2(246, 292));

        driver->advanceTo(1.2);
        tapNode(cloud);
        EXPECT_EQ(linesWith("Level Changing.mp3").size(), 1u);
        EXPECT_EQ(firstTimeOf("\"Level Changing.mp3\""), 1.2);
        EXPECT_EQ(hub->fetchChosenDish(), dish);
        EXPECT_EQ(particle->getPosition(), cloud->getPosition());
        EXPECT_TRUE(particle->isActive());
        // The flag goes off with the first tap, yet a tap on the other cloud during the wait is
        // still taken, as the next test shows.
        EXPECT_FALSE(hub->isTouchEnabled());

        // At 2.7 the wait of 1.5 s is over and the change has been asked for, but the hub is still
        // the running scene until the next frame.
        driver->advanceTo(2.7);
        EXPECT_EQ(driver->sceneName(), "MainKitchen");
        driver->advanceTo(2.71);
        EXPECT_EQ(driver->sceneName(), kDishScene[dish]);
        EXPECT_EQ(dishSceneLines(), std::vector<std::string>{std::string("2.710 scene MainKitchen -> ") + kDishScene[dish]});
    }
}

TEST_F(Hub, TheLastTappedCloudWinsAndRestartsTheWait) {
    MainKitchen* hub = startHub(dishes(5, 2));
    driver->advanceTo(1.2);
    tapNode(hub->fetchFirstCloud());
    driver->advanceTo(2.0);
    tapNode(hub->fetchSecondCloud());
    EXPECT_EQ(hub->fetchTapParticle()->getPosition(), hub->fetchSecondCloud()->getPosition());
    driver->advanceTo(3.49);
    EXPECT_EQ(driver->sceneName(), "MainKitchen");
    driver->advanceTo(4.0);
    // The second tap at 2.0 moves the opening to 3.5, shown at 3.51. Had the first wait kept
    // running, PizzaView would have come at 2.71.
    EXPECT_EQ(dishSceneLines(), std::vector<std::string>{"3.510 scene MainKitchen -> FrankieView"});
    EXPECT_EQ(timesPlayed("Level Changing.mp3"), 2);
}

// The dish is asked for in one frame and comes in the next: a tap in
// between neither sounds nor changes the dish.
TEST_F(Hub, ATapAsTheDishIsAskedForIsNotTaken) {
    MainKitchen* hub = startHub(dishes(3, 5));
    driver->advanceTo(1.2);
    tapNode(hub->fetchFirstCloud());
    driver->advanceTo(2.7);
    // Makes sure the hub is still there to receive the next tap; otherwise the silence checked
    // below would prove nothing.
    ASSERT_EQ(driver->sceneName(), "MainKitchen");
    tapNode(hub->fetchSecondCloud());
    EXPECT_EQ(timesPlayed("Level Changing.mp3"), 1);
    driver->advanceTo(4.5);
    EXPECT_EQ(dishSceneLines(), std::vector<std::string>{"2.710 scene MainKitchen -> MilkShakeView"});
}

TEST_F(Hub, WhereTheCloudsOverlapTheFirstCloudIsTapped) {
    art = clouds(400, 200);  // first 403..803 x 329..529, second 672..1072 x 348..548
    MainKitchen* hub = startHub(dishes(3, 5));
    driver->advanceTo(1.2);
    // The point lies in both boxes: 740 is within 672..803 and 440 within 348..529. The choice
    // therefore shows the order in which the clouds are tested.
    driver->tap(740, 440);
    EXPECT_EQ(hub->fetchChosenDish(), 3);
    driver->advanceTo(2.71);
    EXPECT_EQ(driver->sceneName(), "MilkShakeView");
}

// Only the cloud's size at the tap counts: an empty box at scale 0 holds
// not even its own centre.
TEST_F(Hub, ACloudIsHitOnlyWithinItsCurrentSize) {
    struct Case {
        double t;
        engine::Vec2 offset;  // from the first cloud's centre
        bool hit;
    };
    const Case cases[] = {
        {0.2, {0, 0}, false},   {0.5, {0, 0}, false},  // scale 0, exactly on the centre
        {0.51, {0, 0}, true},                            // scale 0.02
        {0.75, {80, 0}, false},                          // half size: 50 to each side
        {0.75, {45, 0}, true},   {1.0, {80, 0}, true},
        {1.0, {101, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.t << " offset " << c.offset.x);
        MainKitchen* hub = startHub(dishes(1, 2));
        driver->advanceTo(c.t);
        tapAt(centreOf(hub->fetchFirstCloud()) + c.offset);
        EXPECT_EQ(timesPlayed("Level Changing.mp3"), c.hit ? 1 : 0);
        // Longer than the 1.5 s wait, so a hit has opened its dish by then, and a miss that still
        // started the wait would show up here.
        driver->advance(2);
        EXPECT_EQ(driver->sceneName(), c.hit ? "BurgerView" : "MainKitchen");
    }
}

TEST_F(Hub, ATapAwayFromTheCloudsOnlyMakesTheCharactersGlance) {
    MainKitchen* hub = startHub(dishes(1, 2));
    driver->advanceTo(1.2);
    const engine::Vec2 leftEye = hub->fetchCharacter(1).leftEyeball->getPosition();
    // Holds the finger down instead of tapping, because the glance needs time to move the eyes.
    driver->press(300, 600);
    driver->advance(0.5);
    EXPECT_NE(hub->fetchCharacter(1).leftEyeball->getPosition(), leftEye);
    driver->release(300, 600);
    EXPECT_EQ(timesPlayed("Level Changing.mp3"), 0);
    EXPECT_FALSE(hub->fetchTapParticle()->isActive());
    EXPECT_EQ(hub->fetchTapParticle()->getPosition(), engine::Vec2(246, 292));
    driver->advance(5);
    EXPECT_EQ(driver->sceneName(), "MainKitchen");
    EXPECT_EQ(hub->fetchChosenDish(), 0);
}

TEST_F(Hub, WithoutAChosenDishOpeningDoesNothing) {
    MainKitchen* hub = startHub(dishes(1, 2));
    driver->advanceTo(1.0);
    // Called directly, without a tap, while the chosen dish is still 0; the single scene line is
    // the hub's own start.
    hub->MoveToNextView();
    driver->advance(0.5);
    EXPECT_EQ(driver->sceneName(), "MainKitchen");
    EXPECT_EQ(sceneLines().size(), 1u);
}

// The menu button's fade pauses the hub, so a cloud's pending wait never
// fires: the child lands on the family selection and stays there.
TEST_F(Hub, LeavingByTheMenuButtonCancelsAPendingDish) {
    // The dish would be due at 2.7. The fade takes 0.1 s, so with the menu at 2.65 or 2.69 the
    // wait would end in the middle of the fade, while at 1.3 the hub has long been left.
    for (double menuAt : {1.3, 2.6, 2.65, 2.69}) {
        SCOPED_TRACE(testing::Message() << "menu at " << menuAt);
        MainKitchen* hub = startHub(dishes(1, 2));
        driver->advanceTo(1.2);
        tapNode(hub->fetchFirstCloud());
        driver->advanceTo(menuAt);
        tapNode(hub->fetchMenuButton());
        driver->advance(5);
        EXPECT_EQ(driver->sceneName(), "LevelSelectionView");
        ASSERT_EQ(dishSceneLines().size(), 1u);
        EXPECT_NE(dishSceneLines()[0].find("MainKitchen -> LevelSelectionView via TransitionFade 0.100"),
                  std::string::npos);
        EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), 1);
    }
}

TEST_F(Hub, BuildPutsBothCharactersNumbersBack) {
    fresh();
    // Must come after fresh, which resets the globals. For the same reason the hub is started
    // directly here: startHub would call fresh again and wipe the odd numbers before the build
    // sees them.
    selectedcharacter = {7, 9};
    driver->random().script(dishes(1, 2));
    MainKitchen* hub = start<MainKitchen>();
    EXPECT_EQ(selectedcharacter, (std::array<int, 2>{1, 2}));
    EXPECT_EQ(imageOf(hub->fetchCharacter(1).face), "char1_face.png");
    EXPECT_EQ(imageOf(hub->fetchCharacter(2).face), "char2_face.png");
}

// The table covers the characters' lower bodies, and the bowl stands on the table.
TEST_F(Hub, TheTableIsDrawnOverTheCharactersAndTheBowlOverTheTable) {
    // One flat colour for each layer: red table, blue bowl, green bodies. The colour of a pixel
    // then tells which image was drawn last at that point.
    art = {{"main_kitchen_table.png", 600, 200, engine::Color4B(200, 0, 0, 255)},
           {"Complete_Bowl.png", 100, 60, engine::Color4B(0, 0, 200, 255)},
           {"char1_body_2.png", 300, 300, engine::Color4B(0, 200, 0, 255)},
           {"char2_body_2.png", 300, 300, engine::Color4B(0, 200, 0, 255)}};
    MainKitchen* hub = startHub(dishes(1, 2));
    engine::Canvas canvas(1024, 768);
    engine::drawScene(driver->scene(), canvas);
    auto colourAt = [&](engine::Vec2 p) {
        // Scene heights count from the bottom and canvas rows from the top, hence 767 minus y for
        // a canvas 768 high.
        const std::uint32_t px = canvas.pixel(static_cast<int>(p.x), 767 - static_cast<int>(p.y));
        return engine::Color4B(static_cast<std::uint8_t>(engine::pixel::red(px)),
                               static_cast<std::uint8_t>(engine::pixel::green(px)),
                               static_cast<std::uint8_t>(engine::pixel::blue(px)), 255);
    };
    for (int n : {1, 2}) {
        const engine::Rect body = worldBox(hub->fetchCharacter(n).body);
        const engine::Rect table = worldBox(hub->fetchTable());
        // A point of the body inside the table's box.
        const float x = body.getMinX() + 10;  // clear of the face's parts
        // Five units below the lower of the two top edges, which puts the height inside both
        // boxes; the assertion after it confirms that the point is on the table sideways too.
        const engine::Vec2 both{x, std::min(body.getMaxY(), table.getMaxY()) - 5};
        ASSERT_TRUE(table.containsPoint(both));
        EXPECT_EQ(colourAt(both), engine::Color4B(200, 0, 0, 255)) << "character " << n;
        // Above the table the body shows.
        EXPECT_EQ(colourAt({x, table.getMaxY() + 10}), engine::Color4B(0, 200, 0, 255));
    }
    EXPECT_EQ(colourAt(centreOf(hub->fetchBowl())), engine::Color4B(0, 0, 200, 255));
}

}  // namespace
