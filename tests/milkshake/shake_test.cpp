// The milkshake from the first tap to the hand-over: what the build sets
// up, what each choice of fruit and syrup leaves in the juicer, the glass
// and MilkFlag, the sounds of a whole shake, and the blender.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/progress/ProgressTimer.h"
#include "kitchen/EatingView.h"
#include "tests/milkshake/MilkShakeFixture.h"

namespace {

using milkshake_test::Choices;
using milkshake_test::MilkShakeFixture;

// Runs the shake on simulated time and compares nodes, globals and the driver's sound log with
// exact values. A test starts with open(), or fresh() then open() when it loops over cases, and
// playUpTo(n) leaves the scene waiting at step n with the earlier steps done. Those calls go
// upwards within one shake, because each continues from where the last one stopped. MilkFlag is
// shared global state: the shake fills it in and the eating scene rebuilds the glass from it, so
// tests look at it before, during and after the hand-over.
class Shake : public MilkShakeFixture {
protected:
    // The files played so far, in order, without the ids.
    std::vector<std::string> sounds() { return played(); }
};

TEST_F(Shake, BuildSetsTheDishAndGreetsWithTheLidHinted) {
    // Both globals get values the build would not produce by itself, and they must be set before
    // open(). A change then shows as a write by the build (IsMaking goes from 1 to 4), and five
    // nines still in place show that MilkFlag was left alone.
    IsMaking = 1;
    MilkFlag = {9, 9, 9, 9, 9};  // what an earlier shake left
    open();

    EXPECT_EQ(IsMaking, 4);
    EXPECT_EQ(MilkFlag, (std::array<int, 5>{9, 9, 9, 9, 9})) << "the build keeps the last shake";
    // Effects stop before the greeting, not after it.
    const std::vector<std::string> lines = linesWith("sound");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "0.000 sound stop all");
    EXPECT_EQ(lines[1], "0.000 sound play \"oh i wana have a milk shake.mp3\" id=1");
    EXPECT_EQ(shake->fetchVocalStep(), 5);
    EXPECT_EQ(step(), 0);

    const MilkShakeNodes& n = nodes();
    // The hand bobs next to the lid, between two points.
    wait(0.3);
    // The two samples are 0.3 s apart and differ by (-10, -10). Exact positions can be compared
    // because the time is simulated and does not depend on the machine.
    EXPECT_EQ(n.hand->getPosition(), engine::Vec2(359, 625));
    wait(0.3);
    EXPECT_EQ(n.hand->getPosition(), engine::Vec2(349, 615));

    // The glass's bars fill from the bottom up; the jar's waits, full and unseen.
    for (const engine::ProgressTimer* bar : {n.glassFill, n.jarBar}) {
        EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::Bar);
        EXPECT_EQ(bar->getMidpoint(), engine::Vec2(0, 0));
        // A change rate of 0 in x keeps the bar at full width whatever the percentage. With 1 in
        // y, only the height follows, so 50 percent shows the lower half of the picture.
        EXPECT_EQ(bar->getBarChangeRate(), engine::Vec2(0, 1));
    }
    EXPECT_EQ(n.glassFill->getPercentage(), 0);
    // The glass bar may be visible from the start since 0 percent draws nothing. The jar bar is at
    // 100 percent and would show a full jar, so it has to be hidden.
    EXPECT_TRUE(n.glassFill->isVisible());
    EXPECT_EQ(n.jarBar->getPercentage(), 100);
    EXPECT_FALSE(n.jarBar->isVisible());

    // Both particles wait, stopped.
    EXPECT_FALSE(n.taskParticle->isActive());
    EXPECT_FALSE(n.stageParticle->isActive());
    // Far outside the window, so the stage particle would not be seen here even if it ran.
    EXPECT_EQ(n.stageParticle->getPosition(), engine::Vec2(10000, 10000));
}

TEST_F(Shake, OnlyTheLidStartsTheShake) {
    open();
    const MilkShakeNodes& n = nodes();
    // Everything else a later step waits for, where it stands at the start.
    for (const ZelImage* node : {n.button, n.jar, n.board, n.scoop, n.toppingThumbs[0], n.strawThumbs[0], n.juicer[0]}) {
        tapNode(node);
        // Gives a wrongly accepted tap some scene time to show its effect before the step is read.
        wait(0.05);
        EXPECT_EQ(step(), 0);
    }
    // A quick diagonal swipe: a moving touch must not count as the first step either.
    driver->drag(600, 300, 300, 600, 0.2);
    EXPECT_EQ(step(), 0);
    // The list is compared whole, so an ignored touch must also be silent, without even the button
    // sound.
    EXPECT_EQ(sounds(), std::vector<std::string>{"oh i wana have a milk shake.mp3"});
    // The closing tap proves that the scene was taking touches all along and that the earlier ones
    // were turned down by the step, not lost.
    tapNode(n.lid);
    EXPECT_EQ(step(), 1);
}

// Every fruit and every syrup once, with toppings and straws from both ends,
// and the glass the eating scene rebuilds from them.
TEST_F(Shake, EachChoiceEndsInItsGlassAndInMilkFlagAndIsServedSo) {
    struct Case {
        const char* name;
        Choices choices;
        // Red, green and blue of the syrup, then the topping's number and the straw's. The kiwi
        // case ends in 3, 5: topping 3 and straw 5.
        std::array<int, 5> flag;
        const char* still;     // the blender's picture once the syrup is in
        const char* stream;    // the syrup stream's first picture
        const char* pour;      // the stream from jar to glass
        const char* piece;     // what went into the juicer
    };
    const Case cases[] = {
        {"strawberry, orange syrup", {1, 1, 1, 6}, {244, 105, 44, 1, 6}, "orange_juicer_1.png",
         "orange_syrup_S_1.png", "orange_anim_1.png", "Milkshake_stroberry_1.png"},
        {"kiwi, chocolate syrup", {3, 2, 3, 5}, {79, 56, 39, 3, 5}, "Juicer_animation_1.png", "choco_syrup_S_1.png",
         "choco_anim_1.png", "Milkshake_kivi1.png"},
        {"orange, strawberry syrup", {2, 3, 6, 1}, {241, 113, 178, 6, 1}, "stroberry_juicer_anim_1.png",
         "stro_anim_juicer_S_1.png", "stro_anim_1.png", "Milkshake_orange_1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the previous case's scene and globals before the next shake opens.
        fresh();
        open();
        const MilkShakeNodes& n = nodes();

        playUpTo(8, c.choices);
        // Only the chosen fruit's pieces are in the juicer.
        for (std::size_t f = 0; f < 3; ++f)
            for (const ZelImage* piece : n.fruitPieces[f])
                EXPECT_EQ(piece->isVisible(), static_cast<int>(f) == c.choices.fruit - 1) << "fruit " << f + 1;
        // Choices count from 1 and the node arrays from 0, so fruit 3 is found at index 2. The
        // picture's name ties that index to the fruit the case is named after.
        EXPECT_EQ(imageOf(n.fruitPieces[static_cast<std::size_t>(c.choices.fruit - 1)][0]), c.piece);
        // The build does not touch MilkFlag, so these are the values that stood before open(),
        // still unchanged at step 8.
        EXPECT_EQ(MilkFlag, (std::array<int, 5>{1, 0, 0, 0, 0})) << "nothing is written before the syrup";

        playUpTo(10, c.choices);
        // The colour parts in the table all lie within 0 to 255, so narrowing them to bytes loses
        // nothing.
        const engine::Color3B colour(static_cast<std::uint8_t>(c.flag[0]), static_cast<std::uint8_t>(c.flag[1]),
                                     static_cast<std::uint8_t>(c.flag[2]));
        EXPECT_EQ(shake->fetchFlavour(), c.choices.syrup);
        // Just the colour part is compared here, as topping and straw are not chosen yet. The full
        // array is checked at step 23.
        EXPECT_EQ((std::array<int, 3>{MilkFlag[0], MilkFlag[1], MilkFlag[2]}),
                  (std::array<int, 3>{c.flag[0], c.flag[1], c.flag[2]}));
        EXPECT_EQ(imageOf(n.blender), c.still);
        EXPECT_EQ(imageOf(n.syrupStream), c.stream);
        EXPECT_EQ(imageOf(n.pourStream), c.pour);
        EXPECT_EQ(n.glassFill->getColor(), colour);
        EXPECT_EQ(n.jarBar->getColor(), colour);

        playUpTo(13, c.choices);
        EXPECT_EQ(n.juicerMilk->getColor(), colour) << "the milk takes the syrup's colour when blending";

        playUpTo(23, c.choices);
        EXPECT_EQ(MilkFlag, c.flag);
        // The index counts from 0 while the choice counts from 1: straw 6 is stored as 5.
        EXPECT_EQ(shake->fetchChosenIndex(), c.choices.straw - 1);
        const std::string topping = "milkshake_Thumb_inglass_" + std::to_string(c.choices.topping) + ".png";
        EXPECT_EQ(imageOf(n.glassToppings[0]), topping);
        EXPECT_EQ(imageOf(n.glassToppings[1]), topping);
        EXPECT_EQ(imageOf(n.glassStraw), "stro_juicer_inglass_" + std::to_string(c.choices.straw) + ".png");
        // Topping and straw must have reached their full size of 1 after this wait.
        wait(0.3);
        EXPECT_EQ(n.glassStraw->getScale(), 1);
        EXPECT_EQ(n.glassToppings[0]->getScale(), 1);

        // Together with the 0.3 s above this makes 2.3 s, enough to pass the change to the eating
        // scene. In the milkshake play that change comes 2.02 s after the straw's spoken line
        // (50.650 to 52.670).
        wait(2.0);
        EXPECT_EQ(driver->sceneName(), "EatingView");
        EXPECT_EQ(MilkFlag, c.flag) << "the eating scene gets the shake as it was made";

        // Served: the shake's colour in the full glass, the topping twice,
        // the straw (number 5 a little to the left of the others).
        const EatingView* eating = driver->layer<EatingView>();
        ASSERT_NE(eating, nullptr);
        ASSERT_NE(eating->fetchMilkBar(), nullptr);
        EXPECT_EQ(eating->fetchMilkBar()->getColor(), colour);
        EXPECT_EQ(eating->fetchMilkBar()->getPercentage(), 100);
        // The eating scene uses other picture files than the shake's own glass: the same topping
        // number, but without "inglass" in the name.
        const std::string thumb = "milkshake_Thumb_" + std::to_string(c.choices.topping) + ".png";
        // fetchTopping counts from 1, unlike the glassToppings array, which starts at 0.
        EXPECT_EQ(imageOf(eating->fetchTopping(1)), thumb);
        EXPECT_EQ(imageOf(eating->fetchTopping(2)), thumb);
        EXPECT_EQ(imageOf(eating->fetchStraw()), "stro_juicer_inglass_" + std::to_string(c.choices.straw) + ".png");
        EXPECT_EQ(eating->fetchStraw()->getPosition(),
                  c.choices.straw == 5 ? engine::Vec2(515, 468) : engine::Vec2(531, 468));
    }
}

TEST_F(Shake, AWholeShakeSoundsInOrder) {
    open();
    playUpTo(23);
    // Goes past the scene change, so a sound started during the hand-over would also land in the
    // list.
    wait(2.1);
    // The number at the end of a row is the step in which its sounds start. Comparing whole lists
    // makes a missing, extra or swapped sound fail, so a new effect in the scene needs its place
    // here too.
    EXPECT_EQ(sounds(), (std::vector<std::string>{
                            "oh i wana have a milk shake.mp3",
                            "lid open.mp3", "take some milk in the juicer.mp3",          // 0
                            "Button.ogg",                                                // 1
                            "milk pour.mp3", "add some peanut butter.mp3",               // 2
                            "Button.ogg",                                                // 3
                            "Button.ogg",                                                // 4
                            "drop in milk.mp3", "turn for the strawberry.mp3",           // 5
                            "Button.ogg",                                                // 6
                            "drop in milk.mp3", "choose your favourite syrup.ogg",       // 7
                            "Button.ogg",                                                // 8
                            "milk pour.mp3",                                             // 9
                            "Button.ogg",                                                // 10
                            "lid close.mp3",                                             // 11
                            "Button.ogg", "blender on off.mp3",                          // 12
                            "Button.ogg",                                                // 13
                            "lid open.mp3", "Button.ogg",                                // 14
                            "Button.ogg",                                                // 15
                            "pour.mp3",                                                  // 16
                            "pop up scoop.mp3",                                          // 17
                            "Button.ogg",                                                // 18
                            "pop up cream.ogg", "pop up scoop.mp3",                      // 19
                            "pop up cream.ogg", "Button.ogg",                            // 20
                            "Button.ogg", "take a straw.ogg",                            // 21
                            "Button.ogg", "i will have a yamee shake.ogg",               // 22
                        }));
    // The three looping effects loop; the others play once.
    EXPECT_EQ(linesWith(" loop").size(), 3u);
    for (const char* file : {"milk pour.mp3", "blender on off.mp3", "pour.mp3"}) {
        bool looped = false;
        // One looping line is enough for a file, because the milk pour is played twice and loops
        // just once.
        for (const std::string& line : linesWith(file)) looped = looped || line.ends_with(" loop");
        EXPECT_TRUE(looped) << file;
    }
    EXPECT_EQ(linesWith("\"milk pour.mp3\"").size(), 2u);
    // back() is the later of the two pours, the syrup's at step 9; the looping one is the milk's
    // at step 2.
    EXPECT_TRUE(linesWith("\"milk pour.mp3\"").back().find("loop") == std::string::npos) << "the syrup's pour";
}

TEST_F(Shake, LoopingEffectsStopOnTime) {
    open();
    playUpTo(1);
    // The milk: the carton reaches the juicer, the loop runs 3 s.
    const double poured = [&] {
        carry(nodes().carton, milkshake_test::kIntoJuicer);
        // A log line begins with its time in seconds, so the text before the first space is the
        // start of the pour. at(0) throws if the pour was never logged.
        const std::string line = linesWith("\"milk pour.mp3\"").at(0);
        return std::stod(line.substr(0, line.find(' ')));
    }();
    // Two looks 0.01 s apart pin the stop to the third second: a pour starting at 4.20 is checked
    // at 7.19 and again at 7.20.
    driver->advanceTo(poured + 2.99);
    EXPECT_TRUE(linesWith("sound stop all").size() == 1) << "only the build's stop so far";
    driver->advanceTo(poured + 3.0);
    EXPECT_EQ(linesWith("sound stop all").size(), 2u);
}

TEST_F(Shake, OneTapStartsTheBlenderAndTheNextStopsIt) {
    open();
    playUpTo(12);
    const MilkShakeNodes& n = nodes();
    tapNode(n.button);  // the same node the stop step waits for
    EXPECT_EQ(step(), 13);
    EXPECT_EQ(imageOf(n.button), "juicer_machine_9.png");
    // The stop tap further down still works with the switch off, so the switch alone does not
    // decide whether the button is heard.
    EXPECT_FALSE(shake->isTouchEnabled()) << "the touch switch is off while blending";
    wait(1.0);
    EXPECT_EQ(step(), 13) << "still blending";
    EXPECT_EQ(n.blender->getScale(), 1);
    // rfind from position 0 is a test for the prefix. The frame number is left open because it
    // depends on how far the animation has got.
    EXPECT_EQ(imageOf(n.blender).rfind("orange_juicer_", 0), 0u) << "the orange frames, whatever the syrup";

    // Earlier steps log stops of their own, so the tap is judged by the difference and not by the
    // total.
    const std::size_t stops = linesWith("sound stop all").size();
    tapNode(n.button);
    EXPECT_EQ(step(), 14);
    EXPECT_EQ(imageOf(n.button), "juicer_machine_8.png");
    EXPECT_TRUE(parked(n.blender));
    // Moving the blender away is not enough: its frame animation has to end as well.
    EXPECT_EQ(n.blender->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(linesWith("sound stop all").size(), stops + 1) << "the blender's loop ends with the tap";
}

TEST_F(Shake, TheBlenderHintComesAfterFiveSecondsOnlyWhileItRuns) {
    struct Case {
        const char* name;
        bool stopEarly;
    };
    for (const Case c : {Case{"left running", false}, Case{"stopped at once", true}}) {
        SCOPED_TRACE(c.name);
        fresh();
        open();
        playUpTo(12);
        const MilkShakeNodes& n = nodes();
        tapNode(n.button);
        // Taken before the early stop, so both cases measure from the blender's start and not from
        // its stop.
        const double started = driver->seconds();
        if (c.stopEarly) {
            tapNode(n.button);
            EXPECT_EQ(step(), 14);
            EXPECT_EQ(n.hand->getPosition(), engine::Vec2(363, 650));
            EXPECT_EQ(n.hand->getRotation(), 0);
        }
        driver->advanceTo(started + 4.99);
        // Stopping early does not bring the switch back sooner. In both cases it is off at 4.99 s
        // and on at 5.0 s after the start.
        EXPECT_FALSE(shake->isTouchEnabled());
        if (!c.stopEarly) {
            EXPECT_TRUE(parked(n.hand)) << "no hint while the blender has just started";
        }
        driver->advanceTo(started + 5.0);
        EXPECT_TRUE(shake->isTouchEnabled());
        if (c.stopEarly) {
            // Still bobbing next to the lid, not pointing at the button.
            EXPECT_NE(n.hand->getPosition(), engine::Vec2(254, 110));
            EXPECT_EQ(n.hand->getRotation(), 0);
        } else {
            EXPECT_EQ(n.hand->getPosition(), engine::Vec2(254, 110));
            EXPECT_EQ(n.hand->getRotation(), 90);
            wait(0.6);  // bobs upwards, from below the button
            EXPECT_EQ(n.hand->getPosition(), engine::Vec2(254, 120));
        }
    }
}

TEST_F(Shake, PromptsAreHeardOnlyWhereTheyBelong) {
    open();
    // Step 22 still waits for the straw, so this is the last moment at which the closing line must
    // not have been heard.
    playUpTo(22);
    EXPECT_EQ(timesPlayed("i will have a yamee shake.ogg"), 0) << "heard only from the straw on";
    playUpTo(23);
    wait(2.1);
    EXPECT_EQ(timesPlayed("i will have a yamee shake.ogg"), 1);
    // Counted after the scene change, so the hand-over must not start these sounds either.
    EXPECT_EQ(timesPlayed("lets garnish it.ogg"), 0);
    EXPECT_EQ(timesPlayed("wow.ogg"), 0);
    EXPECT_EQ(timesPlayed("Sound Particle.ogg"), 0) << "no stage celebration before the eating scene";
}

}  // namespace
