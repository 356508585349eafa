// The oven: door, key, fan, lamp and countdown, and the base hidden while
// the oven shows.
#include "engine/label/Label.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/pizza/PizzaFixture.h"

namespace {

using pizza_test::PizzaFixture;

// Brings a game to the oven and drives it through its steps: 9 with the door open, 10 closed, 11
// baking, 12 stopped and 13 opened again. Helpers return or start from exact moments, so the tests
// can place their checks relative to the last topping, the key or the door. Tests that loop over
// several stop times start a fresh game each round and must fetch the nodes again.
class PizzaOven : public PizzaFixture {
protected:
    // Up to the last topping; returns its time.
    double reachLastTopping() {
        startPizza();
        reachStrip();
        pickToppings();
        // pickToppings() waits 0.1 s after its last tap; taking that off gives the moment of the
        // tap, from which the oven's 3 s and 4 s count.
        return driver->seconds() - 0.1;
    }
    void reachOven() {
        reachLastTopping();
        waitForOven();
    }
    void startBaking() {
        touchNode(nodes().door);
        // The door needs 0.5 s to slide shut. No time is added after the key, so a caller can read
        // driver->seconds() as the start of the baking.
        driver->advance(0.6);
        touchNode(nodes().key);
    }
    // A fresh game baked for that long.
    void bakeFor(double seconds) {
        fresh();
        reachOven();
        startBaking();
        driver->advance(seconds);
        touchNode(nodes().key);
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(pizza->fetchStep(), 12);
    }
    // Taps where the part stands in the oven's own space, which the taps
    // compare with whether or not the oven has arrived.
    void tapOvenPart(const engine::Node* part) {
        const engine::Rect box = part->getBoundingBox();
        // Aims at the middle, but not left of x = 1, where the window could not be touched. A box
        // from -500 to 100 has its middle at -200 and is tapped at 1. The right edge must be at 1
        // or more, as std::clamp needs its low bound not above its high one.
        const float x = std::clamp(box.getMidX(), std::max(box.getMinX(), 1.0f), box.getMaxX());
        driver->tap(x, box.getMidY());
    }
    bool baseShown() const {
        const PizzaView::Nodes& n = nodes();
        bool all = n.dough->isVisible() && n.board->isVisible();
        for (const ZelImage* blob : n.blobs) all = all && blob->isVisible();
        for (const auto& pieces : n.pieces)
            for (const ZelImage* piece : pieces) all = all && piece->isVisible();
        return all;
    }
    // Not the opposite of baseShown(): if some parts show and others do not, both are false, so
    // each test proves that the base changes as a whole.
    bool baseHidden() const {
        const PizzaView::Nodes& n = nodes();
        bool none = !n.dough->isVisible() && !n.board->isVisible();
        for (const ZelImage* blob : n.blobs) none = none && !blob->isVisible();
        for (const auto& pieces : n.pieces)
            for (const ZelImage* piece : pieces) none = none && !piece->isVisible();
        return none;
    }
    static bool endsWith(const std::string& s, const std::string& tail) {
        // The size test must come first, since the unsigned subtraction would wrap round for a
        // string shorter than the tail.
        return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
    }
};

TEST_F(PizzaOven, TheOvenComesInAndTheBaseGoesWhileItShows) {
    const double t = reachLastTopping();
    driver->advanceTo(t + 3.0);
    EXPECT_EQ(pizza->fetchStep(), 9);
    EXPECT_EQ(at(nodes().hand), engine::Vec2(100, 346));
    EXPECT_EQ(nodes().hand->getScale(), 0);
    // One frame before the oven arrives the base must still be there, or the child would see the
    // kitchen without it while the oven slides in.
    driver->advanceTo(t + 3.99);
    EXPECT_TRUE(baseShown());
    driver->advanceTo(t + 4.0);
    EXPECT_EQ(nodes().oven->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(baseHidden());
    EXPECT_TRUE(nodes().cheeseStrips[0]->isVisible()) << "the cheese stays; the oven covers it";
    EXPECT_EQ(nodes().hand->getScale(), 1);
}

TEST_F(PizzaOven, EachPartAnswersOnlyAtItsStep) {
    reachOven();
    struct Tap {
        const char* name;
        bool door;  // else the key
        int stepAfter;
        const char* sound;  // nullptr: nothing plays
    };
    // The rows build on each other: each tap meets the step left by the row before. The rows with
    // no sound try the wrong part or repeat a tap, and must leave the step as it was.
    const Tap taps[] = {
        {"key, door still open", false, 9, nullptr},
        {"door closes", true, 10, "microwave open & close.mp3"},
        {"door again", true, 10, nullptr},
        {"key starts the baking", false, 11, "microwave oven start stop.mp3"},
        {"door while baking", true, 11, nullptr},
        {"key stops the baking", false, 12, "Button.ogg"},
        {"key again", false, 12, nullptr},
        {"door opens", true, 13, "microwave open & close.mp3"},
        {"door once more", true, 13, nullptr},
    };
    for (const Tap& tap : taps) {
        SCOPED_TRACE(tap.name);
        // The sounds are counted anew for each row, so that only what this tap adds is judged.
        const std::size_t before = played().size();
        touchNode(tap.door ? static_cast<const engine::Node*>(nodes().door) : nodes().key);
        EXPECT_EQ(pizza->fetchStep(), tap.stepAfter);
        const std::vector<std::string> now = played();
        if (tap.sound == nullptr) {
            EXPECT_EQ(now.size(), before);
        } else {
            ASSERT_EQ(now.size(), before + 1);
            EXPECT_EQ(now.back(), tap.sound);
        }
        // Lets the door or the key finish moving. It also ends before the particle sound, which
        // comes 0.9 s after the door opens, so the last row still hears nothing new.
        driver->advance(0.6);
    }
}

TEST_F(PizzaOven, ClosingStartingStoppingAndOpening) {
    reachOven();
    const PizzaView::Nodes& n = nodes();
    touchNode(n.door);
    EXPECT_EQ(at(n.hand), engine::Vec2(930, 282));
    EXPECT_EQ(n.hand->getScale(), 1);
    driver->advance(0.5);
    EXPECT_EQ(at(n.door), engine::Vec2(398, 341));

    touchNode(n.key);
    EXPECT_FLOAT_EQ(n.key->getRotation(), 90);
    EXPECT_EQ(n.hand->getScale(), 0) << "hidden while the countdown runs";
    driver->advance(0.25);
    EXPECT_NE(n.fan->getRotation(), 0) << "the fan turns";
    // With the 0.25 s above this makes 5.25 s since the key, just past the 5 s for which the hand
    // stays hidden.
    driver->advance(5.0);
    EXPECT_EQ(n.hand->getScale(), 1);

    touchNode(n.key);
    // Taken right after the stop and compared exactly 0.3 s later, so even a small further turn
    // would fail.
    const float fanAngle = n.fan->getRotation();
    EXPECT_TRUE(endsWith(n.ovenPizza->getTexture()->getPath(), "oven pizza after.png"));
    EXPECT_EQ(at(n.hand), engine::Vec2(731, 331));
    driver->advance(0.3);
    EXPECT_FLOAT_EQ(n.key->getRotation(), 0);
    EXPECT_EQ(n.fan->getRotation(), fanAngle) << "the fan stopped";

    touchNode(n.door);
    const double t = driver->seconds();
    EXPECT_EQ(at(n.hand), engine::Vec2(10000, 10000));
    EXPECT_TRUE(baseShown());
    EXPECT_TRUE(endsWith(n.dough->getTexture()->getPath(), "roti_pizza_after-cooking.png"));
    EXPECT_EQ(n.dough->getContentSize(), engine::Size(400, 300));
    driver->advanceTo(t + 0.5);
    EXPECT_EQ(at(n.door), engine::Vec2(-200, 341));
    driver->advanceTo(t + 0.89);
    // The particle sound has already played in earlier stages, so the check is for one more and
    // not for a fixed number.
    const long particles = timesPlayed("Sound Particle.ogg");
    driver->advanceTo(t + 0.9);
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), particles + 1);
    driver->advanceTo(t + 1.0);
    EXPECT_EQ(timesPlayed("ohhh your pizza its looking nice.ogg"), 1);
    driver->advanceTo(t + 1.5);
    EXPECT_EQ(n.oven->getPosition(), engine::Vec2(-2000, 0));
    driver->advanceTo(t + 2.5);
    EXPECT_EQ(at(n.shakerTray), engine::Vec2(1006, 299));
    EXPECT_EQ(at(n.salt), engine::Vec2(900, 450));
    EXPECT_EQ(at(n.pepper), engine::Vec2(900, 270));
    driver->advanceTo(t + 2.99);
    EXPECT_EQ(timesPlayed("add some salt add some pepper.mp3"), 0);
    driver->advanceTo(t + 3.0);
    EXPECT_EQ(timesPlayed("add some salt add some pepper.mp3"), 1);
    // A longer wait shows that neither prompt repeats.
    driver->advance(5);
    EXPECT_EQ(timesPlayed("ohhh your pizza its looking nice.ogg"), 1);
    EXPECT_EQ(timesPlayed("add some salt add some pepper.mp3"), 1);
}

// Ten ticks, 0.5 s apart from 0.5 s after the key; stopping the baking does not stop them.
TEST_F(PizzaOven, TheCountdownRunsToZeroWhenEverTheBakingStops) {
    // 0.0 stops before the first tick and 2.2 between the fourth (2.0 s) and the fifth (2.5 s).
    // 6.0 lies after the last tick at 5.0 s, so in that round the loop does not stop the baking at
    // all.
    for (double stopAfter : {0.0, 2.2, 6.0}) {
        SCOPED_TRACE(stopAfter);
        fresh();
        reachOven();
        startBaking();
        const double t = driver->seconds();
        const engine::Label* label = nodes().timeLabel;
        auto shown = [](int seconds) {
            // Ten needs its own case, as the one-digit form would give 00:010.
            return seconds == 10 ? std::string("00:10") : "00:0" + std::to_string(seconds);
        };
        bool stopped = false;
        for (int k = 1; k <= 10; ++k) {
            SCOPED_TRACE(k);
            const double tick = t + 0.5 * k;
            if (!stopped && t + stopAfter < tick) {
                driver->advanceTo(t + stopAfter);
                touchNode(nodes().key);
                ASSERT_EQ(pizza->fetchStep(), 12);
                stopped = true;
            }
            driver->advanceTo(tick - 0.01);
            // For k = 1 the label reads 00:10 at 0.49 s and 00:09 at 0.5 s; for k = 10 it goes
            // from 00:01 to 00:00 at 5.0 s.
            EXPECT_EQ(label->getString(), shown(10 - k + 1)) << "one frame before";
            driver->advanceTo(tick);
            EXPECT_EQ(label->getString(), shown(10 - k));
        }
        // Room for six more ticks, which would show if the countdown ran on below zero.
        driver->advance(3);
        EXPECT_EQ(label->getString(), "00:00");
        EXPECT_EQ(pizza->fetchSecondsLeft(), 0);
    }
}

TEST_F(PizzaOven, TheLampBlinksInACycleOf1_7s) {
    reachOven();
    startBaking();
    const double t = driver->seconds();
    const ZelImage* lamp = nodes().lamp;
    struct Sample {
        double at;
        int opacity;
    };
    // The lamp lights at 0.1 s and loses 10 every 0.1 s: by 1.6 s that is 15 steps, 255 - 150 =
    // 105. It lights again at 0.1 + 1.7 = 1.8 s and at 3.5 s. The times must rise, since the clock
    // only moves forward.
    const Sample samples[] = {
        {0.09, 0},  {0.1, 255}, {0.2, 245}, {0.3, 235}, {1.6, 105}, {1.7, 105},  // the pause
        {1.8, 255}, {1.9, 245}, {3.3, 105}, {3.4, 105}, {3.5, 255},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        driver->advanceTo(t + s.at);
        EXPECT_EQ(lamp->getOpacity(), s.opacity);
    }
}

// Stopping the baking puts the lamp out, wherever its blink was.
TEST_F(PizzaOven, StoppingTheBakingPutsTheLampOut) {
    // The stops fall before the lamp first lights at 0.1 s, in the middle of its first fade, and
    // in a later cycle.
    for (double stopAfter : {0.05, 0.75, 6.0}) {
        SCOPED_TRACE(stopAfter);
        bakeFor(stopAfter);
        EXPECT_EQ(nodes().lamp->getOpacity(), 0);
        EXPECT_EQ(pizza->fetchLampOpacity(), 0);
        // Longer than one cycle of 1.7 s, so a blink that was still running would have lit the
        // lamp again.
        driver->advance(2);
        EXPECT_EQ(nodes().lamp->getOpacity(), 0);
    }
}

// Stopping the baking within the 5 s in which the hand waits unseen leaves
// it pointing at the door, seen, for the rest of the oven.
TEST_F(PizzaOven, StoppingEarlyLeavesTheHandSeen) {
    // 4.99 is the last frame before the hand would show by itself, and 6.0 comes after it has.
    for (double stopAfter : {0.0, 0.5, 4.99, 6.0}) {
        SCOPED_TRACE(stopAfter);
        bakeFor(stopAfter);
        EXPECT_EQ(nodes().hand->getScale(), 1);
        // Carries every case past the 5 s mark, where the pending show of the hand would have
        // come.
        driver->advance(6);
        EXPECT_EQ(nodes().hand->getScale(), 1);
        // The height tells the two hints apart: 331 at the door, 282 at the key.
        EXPECT_EQ(at(nodes().hand).y, 331);
    }
}

// The door can be closed while the oven still slides in: the hand that was
// still to show is shown at the key.
TEST_F(PizzaOven, AnEarlyDoorShowsTheHandAtTheKey) {
    const double t = reachLastTopping();
    // The step is 9 from t + 3.0 but the oven arrives at t + 4.0, so at t + 3.2 the door already
    // answers while the hand still has scale 0.
    driver->advanceTo(t + 3.2);
    tapOvenPart(nodes().door);
    ASSERT_EQ(pizza->fetchStep(), 10);
    EXPECT_EQ(nodes().hand->getScale(), 1);
    EXPECT_EQ(at(nodes().hand), engine::Vec2(930, 282));
}

// Door, key, key and door within the second in which the oven slides in:
// the base, brought back by the open door, stays.
TEST_F(PizzaOven, AQuickBakeKeepsTheBase) {
    const double t = reachLastTopping();
    driver->advanceTo(t + 3.0);
    ASSERT_EQ(pizza->fetchStep(), 9);
    // No time is advanced between the four taps, so steps 10 to 13 are passed while the oven is
    // still on its way in.
    tapOvenPart(nodes().door);
    tapOvenPart(nodes().key);
    tapOvenPart(nodes().key);
    tapOvenPart(nodes().door);
    ASSERT_EQ(pizza->fetchStep(), 13);
    // One second past t + 4.0, when the arriving oven would otherwise have hidden the base.
    driver->advanceTo(t + 5.0);
    EXPECT_TRUE(baseShown());
}

}  // namespace
