// Before and after the strip and the oven: the dough, the sauce, the cheese
// block and the grater, salt and pepper.
#include "engine/menu/Menu.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/pizza/PizzaFixture.h"

namespace {

using pizza_test::PizzaFixture;

// Drives the pizza activity through a simulated touch driver and compares node positions, scales,
// step numbers, logged sounds and scene names with fixed values. Each test first runs the stages
// before its own through the fixture's helpers, because a stage only accepts touches once the step
// counter has reached it. Times are measured from a moment read off the driver's clock, often with
// one look just before an event is due and one at or just after it. Table tests call fresh() for
// each row, so no state passes from one row to the next.
class PizzaPreparation : public PizzaFixture {
protected:
    std::string doughImage() const { return nodes().dough->getTexture()->getPath(); }
    // The size test must come first: the sizes are unsigned, so a tail longer than the string
    // would wrap the start index and compare would throw.
    static bool endsWith(const std::string& s, const std::string& tail) {
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
    // Leaves the activity with the base rolled and the bottle ready to be taken, which is step 1.
    void reachSauce() {
        startPizza();
        rollDough();
    }
    // The calls follow the order of play and each relies on the state left by the one before.
    // Afterwards both shakers stand on the tray with state 0.
    void reachSeasoning() {
        startPizza();
        reachStrip();
        pickToppings();
        waitForOven();
        bake();
    }
};

TEST_F(PizzaPreparation, ThreeDoughTapsRollTheBaseAndBringTheSauceIn) {
    startPizza();
    driver->advanceTo(2.0);
    const char* rolled[] = {"roti_after_2.png", "roti_after_3.png", "roti_after_4.png"};
    // Two places for three taps: the hand is checked after the first and second tap only, and the
    // guard below keeps the index inside this array.
    const float handAt[] = {435, 445};
    for (int tap = 0; tap < 3; ++tap) {
        SCOPED_TRACE(tap);
        touchNode(nodes().dough);
        // Only the end of the path is compared, so the folder the texture was loaded from does not
        // matter.
        EXPECT_TRUE(endsWith(doughImage(), rolled[tap])) << doughImage();
        EXPECT_EQ(pizza->fetchDoughTaps(), tap + 1);
        if (tap < 2) {
            EXPECT_EQ(at(nodes().hand), engine::Vec2(handAt[tap], 252));
        }
    }
    EXPECT_EQ(timesPlayed("selection .mp3"), 3);
    EXPECT_EQ(timesPlayed("making flour.mp3"), 0) << "chosen by the first taps, never played";
    EXPECT_EQ(pizza->fetchStep(), 1);
    EXPECT_EQ(nodes().dough->getContentSize(), engine::Size(400, 300)) << "the picture changes, not the size";

    touchNode(nodes().dough);  // a fourth tap does nothing
    EXPECT_EQ(timesPlayed("selection .mp3"), 3);
    EXPECT_EQ(pizza->fetchDoughTaps(), 3);

    // 3 s later the tray and the bottle slide in, the hand shows at the bottle, the prompt plays.
    driver->advanceTo(4.99);
    // The taps were made at 2.0, so the sauce is due at 5.0. Looking at 4.99 and at 5.01 pins the
    // moment to one frame on either side.
    EXPECT_EQ(nodes().hand->getScale(), 0);
    EXPECT_EQ(timesPlayed("add tomato puree.ogg"), 0);
    driver->advanceTo(5.01);
    EXPECT_EQ(nodes().hand->getScale(), 1);
    EXPECT_EQ(at(nodes().hand).y, 271);
    const std::vector<std::string> lines = driver->events().lines();
    const auto prompt = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        // rfind with start 0 can match only at the beginning of the line, so this is a prefix
        // test. The time is part of the prefix, and whatever the log adds after the file name is
        // ignored.
        return line.rfind("5.000 sound play \"add tomato puree.ogg\"", 0) == 0;
    });
    // Has to be an ASSERT: going on with the end iterator would make the next line read relative
    // to a line that was never found.
    ASSERT_NE(prompt, lines.end());
    // Looks at the line directly before the prompt. Both carry the time 5.000, so only their order
    // in the log can show that the stop came first.
    EXPECT_EQ(*(prompt - 1), "5.000 sound stop all") << "the prompt first silences the rest";
    driver->advanceTo(5.5);
    EXPECT_EQ(at(nodes().sauceTray), engine::Vec2(1020, 219));
    EXPECT_EQ(at(nodes().bottle), engine::Vec2(905, 320));
}

// A blob pours only when its index equals the number already poured. For {3, 1, 0} the count is 0,
// so 3 and 1 are passed over and 0 pours, giving 1. For {0, 0, 1} the second visit to 0 finds the
// count at 1 and does nothing, then 1 pours, giving 2.
TEST_F(PizzaPreparation, SauceGoesOnEachBlobOnceInIndexOrder) {
    struct Case {
        const char* name;
        std::vector<int> blobsVisited;  // blobs the bottle is moved over, in one drag
        int poured;                     // blobs poured afterwards
    };
    const Case cases[] = {
        {"the next blob pours", {0}, 1},
        {"a later blob does nothing", {2}, 0},
        {"later blobs first, then the next", {3, 1, 0}, 1},
        {"an already poured blob does nothing", {0, 0}, 1},
        {"one after another at once", {0, 1, 2}, 3},
        {"back over a poured blob, then on", {0, 0, 1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts a new activity, so node positions are read only after this and
        // reachSauce().
        fresh();
        reachSauce();
        const engine::Vec2 from = centreOf(nodes().bottle);
        driver->press(from.x, from.y);
        for (int k : c.blobsVisited) {
            const engine::Vec2 p = centreOf(nodes().blobs[static_cast<std::size_t>(k)]);
            driver->move(p.x, p.y);
        }
        EXPECT_EQ(pizza->fetchBlobCount(), c.poured);
        // Poured blobs form a run from index 0, so checking all six against the count also shows
        // that none was poured out of order.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(nodes().blobs[static_cast<std::size_t>(k)]->getOpacity(), k < c.poured ? 255 : 0);
        EXPECT_EQ(timesPlayed("ketchup bottle press.mp3"), c.poured);
        // Step 2 means the bottle is held. It applies even in the row where nothing poured,
        // because taking the bottle sets it, not the pour.
        EXPECT_EQ(pizza->fetchStep(), 2);
        EXPECT_EQ(pizza->fetchMenuButtonMenu()->getPosition(), engine::Vec2(100000000, 100000000))
            << "the menu button is out of the way during the drag";
        driver->release(from.x, from.y);
        EXPECT_EQ(pizza->fetchMenuButtonMenu()->getPosition(), engine::Vec2(70, 650));
    }
}

TEST_F(PizzaPreparation, APourPutsTheBottleOverItsBlobAndGrowsIt) {
    reachSauce();
    const engine::Vec2 from = centreOf(nodes().bottle);
    driver->press(from.x, from.y);
    const engine::Vec2 blob = centreOf(nodes().blobs[0]);
    driver->move(blob.x, blob.y);
    // The bottle does not stay centred on the finger: it jumps to the blob's place (320, 159) plus
    // an offset of (115, 60), that is (435, 219), while the blob starts from scale 0.
    EXPECT_EQ(at(nodes().bottle), engine::Vec2(320 + 115, 159 + 60));
    EXPECT_EQ(nodes().blobs[0]->getScale(), 0);
    EXPECT_EQ(at(nodes().taskParticle), engine::Vec2(320, 159));
    EXPECT_EQ(nodes().hand->getScale(), 0) << "the hand moves on to the next blob";
    EXPECT_EQ(at(nodes().hand), engine::Vec2(491, 228 + 80));
    // Everything below is timed from the pour, which happens during the move above. The hand
    // returns at 1.0 s, the blob is full size and the bottle tipped to -120 degrees at 1.3 s, and
    // the bottle is upright again by 1.7 s.
    const double t = driver->seconds();
    driver->advanceTo(t + 0.99);
    EXPECT_EQ(nodes().hand->getScale(), 0);
    driver->advanceTo(t + 1.0);
    EXPECT_EQ(nodes().hand->getScale(), 1);
    driver->advanceTo(t + 1.3);
    EXPECT_EQ(nodes().blobs[0]->getScale(), 1);
    EXPECT_FLOAT_EQ(nodes().bottle->getRotation(), -120);
    driver->advanceTo(t + 1.7);
    EXPECT_FLOAT_EQ(nodes().bottle->getRotation(), 0);
    driver->release(blob.x, blob.y);
}

// Letting go in mid-sauce takes the step from 2 back to 1 but keeps the blob count, so the next
// grab goes on at blob 2 instead of starting over.
TEST_F(PizzaPreparation, ABottleLetGoComesBackAndContinuesWithTheNextBlob) {
    reachSauce();
    carry(nodes().bottle, {centreOf(nodes().blobs[0]), centreOf(nodes().blobs[1])});
    EXPECT_EQ(pizza->fetchStep(), 1);
    EXPECT_EQ(at(nodes().hand), engine::Vec2(791, 271));
    // The bottle needs this time to slide home. Its centre is read again afterwards, since the
    // next press has to land on it.
    driver->advance(0.4);
    EXPECT_EQ(at(nodes().bottle), engine::Vec2(905, 320));

    const engine::Vec2 from = centreOf(nodes().bottle);
    driver->press(from.x, from.y);
    // One click for each time the bottle is taken, so the second grab makes two.
    EXPECT_EQ(timesPlayed("Button.ogg"), 2);
    EXPECT_EQ(at(nodes().hand), engine::Vec2(431, 360)) << "the hand points at blob 2";
    driver->move(centreOf(nodes().blobs[2]).x, centreOf(nodes().blobs[2]).y);
    // Two blobs from the first grab and one from this one: the count runs across grabs.
    EXPECT_EQ(pizza->fetchBlobCount(), 3);
    driver->release(from.x, from.y);
}

TEST_F(PizzaPreparation, TheSixthBlobEndsTheSauceAndBringsTheCheeseIn) {
    reachSauce();
    std::vector<engine::Vec2> blobs;
    // The centres are collected before the drag starts, so the whole path over the six blobs is
    // fixed in index order.
    for (const ZelImage* blob : nodes().blobs) blobs.push_back(centreOf(blob));
    carry(nodes().bottle, blobs);
    const double t = driver->seconds();
    EXPECT_EQ(pizza->fetchStep(), 3) << "at once, so the release does not send the bottle back";
    // At 2.0 s the bottle is still at its tray place, and by 2.5 s it has left to the right. The
    // same tray that goes out with it comes back from 3 s on, this time with the cheese block and
    // the grater.
    driver->advanceTo(t + 2.0);
    EXPECT_EQ(at(nodes().bottle), engine::Vec2(905, 320));
    driver->advanceTo(t + 2.5);
    EXPECT_EQ(at(nodes().bottle), engine::Vec2(1300, 320));
    EXPECT_EQ(at(nodes().sauceTray), engine::Vec2(1500, 219)) << "out at 2 s";
    driver->advanceTo(t + 2.99);
    EXPECT_EQ(timesPlayed("take some cheese.mp3"), 0);
    driver->advanceTo(t + 3.0);
    EXPECT_EQ(timesPlayed("take some cheese.mp3"), 1);
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), 1);
    EXPECT_EQ(at(nodes().stageParticle), engine::Vec2(512, 384));
    driver->advanceTo(t + 3.5);
    EXPECT_EQ(at(nodes().sauceTray), engine::Vec2(1020, 219)) << "back at 3 s";
    EXPECT_EQ(at(nodes().cheeseBlock), engine::Vec2(876, 337));
    EXPECT_EQ(at(nodes().grater), engine::Vec2(875, 194));
}

// Rows sit one unit either side of an edge. The block is 100 wide, so with its centre at x 200 its
// right edge is at 250 and touches, while at 199 it ends at 249 and misses. The grater is 80 wide:
// at x 440 its left edge is exactly 400, at 441 it is 401. Upright it is 140 high, so a centre at
// y 329 puts its top at 399, just under the window.
TEST_F(PizzaPreparation, BlockAndGraterGoBackWhenLetGoOutsideTheirWindows) {
    struct Case {
        const char* name;
        bool grater;
        engine::Vec2 to;  // where the tool's centre is carried
        bool placed;
    };
    // The block (100 x 80) must meet x 250..350, y 400..600; the grater
    // (80 x 140, upright once taken) x 300..400, y 400..700. Edges touching count.
    const Case cases[] = {
        {"block inside", false, {300, 500}, true},
        {"block touching the left edge", false, {200, 500}, true},
        {"block just left of it", false, {199, 500}, false},
        {"block below it", false, {300, 359}, false},
        {"block touching the bottom", false, {300, 360}, true},
        {"grater inside", true, {350, 500}, true},
        {"grater just right of it", true, {441, 500}, false},
        {"grater touching the right edge", true, {440, 500}, true},
        {"grater below it", true, {350, 329}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        startPizza();
        rollDough();
        pourSauce();
        // The grater can be placed only once the block lies on the pizza, so its rows need this
        // extra stage.
        if (c.grater) placeCheeseBlock();
        const ZelImage* tool = c.grater ? nodes().grater : nodes().cheeseBlock;
        carry(tool, {c.to});
        // Gives a refused tool time to slide back to the tray before its place is read.
        driver->advance(0.4);
        // The step while a tool waits to be taken: 3 for the block, 5 for the grater. Placing it
        // moves the step on by two, to 5 or 7.
        const int waiting = c.grater ? 5 : 3;
        if (c.placed) {
            EXPECT_EQ(pizza->fetchStep(), c.grater ? 7 : 5);
        } else {
            EXPECT_EQ(pizza->fetchStep(), waiting);
            EXPECT_EQ(at(tool), c.grater ? engine::Vec2(875, 194) : engine::Vec2(876, 337));
            if (c.grater) {
                // The grater lies on its side on the tray and is turned upright when taken, so
                // going back has to restore the angle as well as the place.
                EXPECT_FLOAT_EQ(tool->getRotation(), -90);
            }
            // It must be taken again, and then it can be placed.
            carry(tool, {c.grater ? engine::Vec2(350, 500) : engine::Vec2(300, 500)});
            EXPECT_EQ(pizza->fetchStep(), c.grater ? 7 : 5);
        }
    }
}

TEST_F(PizzaPreparation, ThePlacedBlockSitsOnThePizzaAndPulses) {
    startPizza();
    rollDough();
    pourSauce();
    placeCheeseBlock();
    EXPECT_EQ(at(nodes().cheeseBlock), engine::Vec2(353, 412));
    EXPECT_EQ(nodes().cheeseBlock->getLocalZOrder(), 1);
    EXPECT_EQ(at(nodes().hand), engine::Vec2(909, 339)) << "the hand points at the grater";
    // Two samples of the pulse: small after 0.2 s, and back at full size after 0.6 s more.
    driver->advance(0.2);
    EXPECT_FLOAT_EQ(nodes().cheeseBlock->getScale(), 0.8f);
    driver->advance(0.6);
    EXPECT_FLOAT_EQ(nodes().cheeseBlock->getScale(), 1);
}

// Salt at x 400 to 700, pepper at x 200 to 700, both at y 200 to 700, all bounds excluded.
TEST_F(PizzaPreparation, ShakersSprinkleOnlyStrictlyInsideTheirZones) {
    struct Case {
        bool salt;
        engine::Vec2 to;
        bool sprinkled;
    };
    // The bounds themselves fail and half a unit inside passes, as with x 400 and 400.5 for the
    // salt. A point at x 300 is refused for the salt but accepted for the pepper, which shows that
    // the two zones differ on the left.
    const Case cases[] = {
        {true, {400, 450}, false},    {true, {400.5f, 450}, true}, {true, {699.5f, 450}, true},
        {true, {700, 450}, false},    {true, {500, 200}, false},   {true, {500, 700}, false},
        {true, {300, 450}, false},    {false, {200, 300}, false},  {false, {200.5f, 300}, true},
        {false, {300, 300}, true},    {false, {700, 300}, false},  {false, {300, 200}, false},
        {false, {300, 699.5f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.salt ? "salt" : "pepper") + " at " + std::to_string(c.to.x) + ", " +
                     std::to_string(c.to.y));
        fresh();
        reachSeasoning();
        const ZelImage* shaker = c.salt ? nodes().salt : nodes().pepper;
        carry(shaker, {c.to});
        const int state = c.salt ? pizza->fetchSaltState() : pizza->fetchPepperState();
        // The shaker states are 0 on the tray, 1 in the hand and 2 sprinkled. A refused shaker
        // falls back from 1 to 0 and can be taken again.
        EXPECT_EQ(state, c.sprinkled ? 2 : 0);
        EXPECT_EQ(pizza->fetchShakerHeld(), 0);
        EXPECT_EQ(at(nodes().hand), engine::Vec2(773, 365)) << "pointing at the shakers again";
        // Long enough both for the sound of a sprinkle to start and for a refused shaker to get
        // home.
        driver->advance(0.3);
        EXPECT_EQ(timesPlayed("salt and pepper sprinkle.mp3"), c.sprinkled ? 1 : 0);
        if (!c.sprinkled) {
            EXPECT_EQ(at(shaker), c.salt ? engine::Vec2(900, 450) : engine::Vec2(900, 270)) << "back on the tray";
        }
    }
}

TEST_F(PizzaPreparation, ASprinkleTipsShakesAndReturnsTheShaker) {
    reachSeasoning();
    const engine::Vec2 from = centreOf(nodes().salt);
    driver->press(from.x, from.y);
    EXPECT_EQ(at(nodes().hand), engine::Vec2(438, 343));
    EXPECT_FLOAT_EQ(nodes().hand->getRotation(), 30);
    // The held shaker is drawn above the other one. Once it sprinkles it drops to 500, with its
    // grains one below it at 499.
    EXPECT_EQ(nodes().salt->getLocalZOrder(), 10000);
    EXPECT_EQ(nodes().pepper->getLocalZOrder(), 9999);
    driver->move(500, 450);
    // The move into the zone has set off the sprinkle, without waiting for the finger to lift. The
    // shaker has jumped to its fixed place (505, 411), not to the finger's (500, 450).
    const double t = driver->seconds();
    EXPECT_EQ(at(nodes().salt), engine::Vec2(505, 411));
    EXPECT_EQ(nodes().salt->getLocalZOrder(), 500);
    EXPECT_EQ(nodes().saltSprinkle->getLocalZOrder(), 499);
    driver->move(600, 450);  // a sprinkled shaker no longer follows the finger
    EXPECT_EQ(at(nodes().salt), engine::Vec2(505, 411));
    driver->release(600, 450);

    driver->advanceTo(t + 0.3);
    EXPECT_TRUE(nodes().saltSprinkle->isVisible());
    EXPECT_EQ(nodes().saltSprinkle->getScale(), 1);
    EXPECT_EQ(linesWith("salt and pepper sprinkle.mp3").size(), 1u);
    driver->advanceTo(t + 0.5);
    EXPECT_FALSE(nodes().saltSprinkle->isVisible()) << "it fell and went";
    EXPECT_EQ(at(nodes().saltSprinkle), engine::Vec2(363, 298));
    driver->advanceTo(t + 1.4);
    EXPECT_EQ(at(nodes().salt), engine::Vec2(900, 450));
    EXPECT_FLOAT_EQ(nodes().salt->getRotation(), 0);
    // The sprinkle sound is stopped 0.5 s after it began.
    const std::vector<std::string> stops = linesWith("sound stop id=");
    ASSERT_EQ(stops.size(), 1u);
    // The sound starts 0.3 s after the sprinkle and runs for 0.5 s, hence t + 0.8. The time is the
    // text before the first space of the log line.
    EXPECT_EQ(stops[0].substr(0, stops[0].find(' ')), engine::EventLog::formatTime(engine::secondsToMicros(t + 0.8)));
}

// The sprinkle's hint grows only 2 s later; the other shaker taken
// before that still shows the hand over the pizza.
TEST_F(PizzaPreparation, TheSecondShakerTakenSoonAfterASprinkleShowsTheHand) {
    reachSeasoning();
    const engine::Vec2 from = centreOf(nodes().salt);
    driver->press(from.x, from.y);
    driver->move(500, 450);
    driver->release(500, 450);
    driver->advance(1.5);
    const engine::Vec2 pepper = centreOf(nodes().pepper);
    driver->press(pepper.x, pepper.y);
    // State 1 proves the pepper really was taken. Without it the check on the hand would say
    // nothing about this case.
    ASSERT_EQ(pizza->fetchPepperState(), 1);
    // Runs one frame, so that the change to the hand's scale has taken effect before it is read.
    driver->step();
    EXPECT_EQ(nodes().hand->getScale(), 1);
    EXPECT_EQ(at(nodes().hand), engine::Vec2(438, 343));
    driver->release(pepper.x, pepper.y);
}

// Two sprinkles 0.4 s apart: the one stop left pending must not leave the
// first sprinkle's sound running.
TEST_F(PizzaPreparation, QuickSprinklesLeaveNoSoundRunning) {
    reachSeasoning();
    for (ZelImage* shaker : {nodes().salt, nodes().pepper}) {
        const engine::Vec2 from = centreOf(shaker);
        driver->press(from.x, from.y);
        // The two shakers need different points here: x 500 lies in the salt's zone, and x 300
        // lies in the pepper's but outside the salt's.
        driver->move(shaker == nodes().salt ? 500 : 300, 450);
        driver->release(shaker == nodes().salt ? 500 : 300, 450);
        // The first sound begins 0.3 s after its sprinkle and would end at 0.8 s, so it is still
        // playing when the second shaker is taken.
        driver->advance(0.4);
    }
    driver->advance(1.5);
    const std::vector<std::string> plays = linesWith("sound play \"salt and pepper sprinkle.mp3\"");
    ASSERT_EQ(plays.size(), 2u);
    for (const std::string& line : plays) {
        // Skips the three characters of "id=", and stoul stops at the first character that is no
        // digit. The id lets the audio engine be asked about each play on its own, though both use
        // the same file.
        const unsigned id = static_cast<unsigned>(std::stoul(line.substr(line.find("id=") + 3)));
        EXPECT_EQ(driver->audio().effectState(id), engine::SoundState::Stopped) << line;
    }
}

TEST_F(PizzaPreparation, WhileOneShakerIsHeldTheOtherCannotBeTaken) {
    reachSeasoning();
    const engine::Vec2 salt = centreOf(nodes().salt);
    const engine::Vec2 pepper = centreOf(nodes().pepper);
    // Earlier stages have already played this click, so the check compares with a starting count
    // instead of a fixed number.
    const long clicks = timesPlayed("Button.ogg");
    driver->press(salt.x, salt.y, 0);
    // The second argument pair uses touch id 1, a second finger put down while the first still
    // holds the salt.
    driver->press(pepper.x, pepper.y, 1);
    EXPECT_EQ(pizza->fetchSaltState(), 1);
    EXPECT_EQ(pizza->fetchPepperState(), 0);
    EXPECT_EQ(timesPlayed("Button.ogg"), clicks + 1) << "the salt's click only";
    driver->release(pepper.x, pepper.y, 1);
    EXPECT_EQ(pizza->fetchSaltState(), 0) << "any touch end returns the held shaker";
    driver->release(salt.x, salt.y, 0);
}

TEST_F(PizzaPreparation, EitherOrderFinishesTheSeasoningAndThePhotoFollows4sLater) {
    for (bool saltFirst : {true, false}) {
        SCOPED_TRACE(saltFirst ? "salt first" : "pepper first");
        fresh();
        reachSeasoning();
        const ZelImage* first = saltFirst ? nodes().salt : nodes().pepper;
        const ZelImage* second = saltFirst ? nodes().pepper : nodes().salt;
        // (500, 450) lies strictly inside both zones, so the same point serves for either order.
        carry(first, {{500, 450}});
        EXPECT_EQ(at(nodes().hand), engine::Vec2(773, 365));
        // A sprinkled shaker is back on the tray after 1.4 s, so the first is at rest before the
        // second is taken.
        driver->advance(1.5);
        carry(second, {{500, 450}});
        const double t = driver->seconds();
        EXPECT_EQ(pizza->fetchSaltState(), 2);
        EXPECT_EQ(pizza->fetchPepperState(), 2);
        EXPECT_EQ(at(nodes().hand), engine::Vec2(100000, 10000));

        // Further touches change nothing.
        touchNode(nodes().dough);
        // A tap and a drag on the dough, which had a meaning in the first stage, must leave the
        // step at 13 now.
        carry(nodes().dough, {{500, 450}});
        EXPECT_EQ(pizza->fetchStep(), 13);

        driver->advanceTo(t + 2.49);
        EXPECT_EQ(timesPlayed("wow your pizza ready to have.ogg"), 0);
        driver->advanceTo(t + 2.5);
        EXPECT_EQ(timesPlayed("wow your pizza ready to have.ogg"), 1);
        driver->advanceTo(t + 3.5);
        EXPECT_EQ(at(nodes().shakerTray).x, 1500);
        EXPECT_EQ(at(nodes().salt).x, 1300);
        EXPECT_EQ(at(nodes().pepper).x, 1300);
        driver->advanceTo(t + 4.0);
        // The activity is still showing at exactly 4.0 s, and the next scene is in place one frame
        // later.
        EXPECT_EQ(driver->sceneName(), "PizzaView");
        driver->advanceTo(t + 4.01);
        EXPECT_EQ(driver->sceneName(), "EatingView");
        EXPECT_EQ(linesWith("file write Pizza.png").size(), 1u);
    }
}

}  // namespace
