// The pasta scene's build, the shop's pasta choice and the stove.
#include "app/GameGlobals.h"
#include "app/HelloWorld.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "kit/ZelButtonImage.h"
#include "tests/pasta/PastaFixture.h"

namespace {

using pasta_test::PastaFixture;

class Shop : public PastaFixture {};
class Stove : public PastaFixture {};

TEST_F(Shop, BuildOpensTheShopWithItsTwoPromptsAndServesPasta) {
    ASSERT_EQ(IsMaking, 4);
    startPasta();
    EXPECT_EQ(IsMaking, 5);
    EXPECT_EQ(playTimes("lets make some pasta.ogg"), std::vector<std::string>{at(0)});
    driver->advanceTo(0.99);
    EXPECT_TRUE(playTimes("hey choose your pasta type.ogg").empty());
    driver->advanceTo(1.0);
    EXPECT_EQ(playTimes("hey choose your pasta type.ogg"), std::vector<std::string>{at(1.0)});

    // Only the shop is on screen; the plate layer waits on top of them all.
    EXPECT_EQ(pasta->shopLayer->getPosition(), engine::Vec2(0, 0));
    for (engine::Layer* waiting : {pasta->stoveLayer, pasta->strainerLayer, pasta->vegetableLayer, pasta->plateLayer})
        EXPECT_EQ(waiting->getPosition(), engine::Vec2(0, -1000));
    EXPECT_EQ(pasta->plateLayer->getLocalZOrder(), 1000);
    EXPECT_EQ(pasta->stoveLayer->getLocalZOrder(), 1);
    EXPECT_FALSE(pasta->taskParticle->isActive());
    EXPECT_FALSE(pasta->completionParticle->isActive());

    // The tray comes in from 2 s; the hand pops in at 2 s and bobs.
    EXPECT_EQ(pasta->hintHand->getScale(), 0.0f);
    driver->advanceTo(1.99);
    EXPECT_EQ(pasta->hintHand->getScale(), 0.0f);
    EXPECT_EQ(pasta->pastaTray->getPosition(), engine::Vec2(1022, -1000));
    driver->advanceTo(2.0);
    EXPECT_EQ(pasta->hintHand->getScale(), 1.0f);
    EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(72, 204));
    driver->advanceTo(3.0);
    EXPECT_EQ(pasta->pastaTray->getPosition(), engine::Vec2(1022, 99));
    EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(72, 576));
}

// Each of the nine boxes chooses its kind, and the kind decides the bowls,
// the falling pieces and which pasta boils.
TEST_F(Shop, PastaBoxTable) {
    struct Kind {
        int type;
        const char* bowl;
        const char* falling;
        std::size_t boiling;
    };
    const Kind kinds[] = {
        {1, "pasta_red_bowl.png", "pasta_dish_1.png", 0},
        {2, "pasta_yellow_bowl.png", "pasta_cricle_1.png", 2},
        {3, "pasta_blue_bowl.png", "pasta_staraight_1.png", 1},
    };
    const char* boxImages[] = {"shop_1.png", "shop_3.png", "shop_2.png"};
    for (int column = 0; column < 3; ++column) {
        for (const Kind& k : kinds) {
            SCOPED_TRACE("column " + std::to_string(column) + ", kind " + std::to_string(k.type));
            fresh();
            startPasta();
            engine::Sprite* box =
                pasta->pastaBoxes[static_cast<std::size_t>(column)][static_cast<std::size_t>(k.type - 1)];
            EXPECT_EQ(imageOf(box), boxImages[k.type - 1]);
            choosePasta(k.type, column);
            EXPECT_EQ(pasta->pastaType, k.type);
            EXPECT_EQ(pasta->cookingStep, 1);
            EXPECT_EQ(played(), (std::vector<std::string>{"lets make some pasta.ogg", "Button.ogg"}));
            for (engine::Sprite* bowl : {pasta->drainPasta, pasta->strainerPasta, pasta->platePasta})
                EXPECT_EQ(imageOf(bowl), k.bowl);
            for (engine::Sprite* piece : pasta->fallingPasta) EXPECT_EQ(imageOf(piece), k.falling);

            driver->advance(0.5);
            EXPECT_EQ(box->getPosition(), engine::Vec2(900, 189));
            driver->advance(0.79);
            EXPECT_EQ(pasta->stoveLayer->getPosition(), engine::Vec2(0, -1000));
            driver->advance(0.01);
            EXPECT_EQ(pasta->stoveLayer->getPosition(), engine::Vec2(0, 0));
            EXPECT_EQ(pasta->shopLayer->getPosition(), engine::Vec2(0, 1000));
            driver->advance(2.2);  // 3.5 s: the pot is on the stove
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_EQ(pasta->boilPasta[i]->getPosition(),
                          i == k.boiling ? engine::Vec2(600, 375) : engine::Vec2(2000, 375));
            EXPECT_EQ(pasta->boilPan->getPosition(), engine::Vec2(600, 375));
        }
    }
}

// Column by column, and in a column kind 1, 2, 3: the first box whose box
// holds the touch (edges included) is chosen.
TEST_F(Shop, FirstHitBoxInTheTestOrderWins) {
    // Boxes 300 x 500: columns overlap, and so do rows.
    art = {{"shop_1.png", 300, 500}, {"shop_2.png", 300, 500}, {"shop_3.png", 300, 500}};
    struct Case {
        engine::Vec2 touch;
        int column;  // -1: none
        int type;
    };
    const Case cases[] = {
        {{300, 300}, 0, 1},  // also in column 1 and in column 0's middle row
        {{300, 500}, 0, 2},  // in the top row and the middle row of column 0
        {{353, 439}, 0, 1},  // the corner of column 0's bottom box
        {{354, 300}, 1, 1},
        {{900, 700}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.touch.x) + ", " + std::to_string(c.touch.y));
        fresh();
        startPasta();
        driver->tap(c.touch.x, c.touch.y);
        EXPECT_EQ(pasta->pastaType, c.type);
        driver->advance(0.5);
        for (int column = 0; column < 3; ++column)
            for (int type = 1; type <= 3; ++type) {
                const bool chosen = column == c.column && type == c.type;
                EXPECT_EQ(pasta->pastaBoxes[static_cast<std::size_t>(column)][static_cast<std::size_t>(type - 1)]
                                  ->getPosition() == engine::Vec2(900, 189),
                          chosen);
            }
        if (c.column < 0) {
            EXPECT_EQ(played(), std::vector<std::string>{"lets make some pasta.ogg"});
        }
    }
}

TEST_F(Shop, SettingsHomeLeadsToTheTitleHalfASecondLater) {
    startPasta();
    driver->advanceTo(1.0);
    ZelButtonImage* home = nullptr;
    for (ZelButtonImage* item : pasta->fetchSettingItems())
        if (item->getTag() == 1001) home = item;
    ASSERT_NE(home, nullptr);
    pasta->ClickSettingButton(home);
    EXPECT_EQ(played().back(), "selection .mp3");
    driver->advanceTo(1.5);
    EXPECT_EQ(driver->sceneName(), "PastaView");
    driver->advanceTo(1.51);
    EXPECT_EQ(driver->sceneName(), "HelloWorld");
}

TEST_F(Stove, Timeline) {
    startPasta();
    toStove(3);
    const double on = driver->seconds();
    tapNode(pasta->stoveSwitch);
    EXPECT_EQ(pasta->cookingStep, 2);
    for (engine::Sprite* flame : pasta->flames) EXPECT_EQ(flame->getOpacity(), 255);
    EXPECT_EQ(pasta->taskParticle->getPosition(), engine::Vec2(834, 162));
    EXPECT_EQ(playTimes("stove on.mp3"), std::vector<std::string>{at(on)});
    EXPECT_FALSE(pasta->hintHand->isVisible());

    engine::Sprite* cooking = pasta->boilPasta[1];  // kind 3
    driver->advanceTo(on + 0.19);
    EXPECT_TRUE(linesWith("\"gas.mp3\"").empty());
    driver->advanceTo(on + 0.2);
    EXPECT_EQ(playTimes("gas.mp3"), std::vector<std::string>{at(on + 0.2)});
    EXPECT_TRUE(linesWith("\"gas.mp3\"").front().ends_with(" loop"));
    driver->advanceTo(on + 0.3);
    EXPECT_EQ(pasta->stoveSwitch->getRotation(), 0.0f);
    driver->advanceTo(on + 0.49);
    EXPECT_EQ(cooking->getOpacity(), 100);
    driver->advanceTo(on + 0.5);
    EXPECT_EQ(cooking->getOpacity(), 110);
    driver->advanceTo(on + 6.99);
    EXPECT_EQ(cooking->getOpacity(), 230);
    EXPECT_FALSE(pasta->hintHand->isVisible());
    EXPECT_TRUE(playTimes("Sound Particle.ogg").empty());

    // At 7 s the pasta is cooked: the stage burst, and the hand by the switch.
    driver->advanceTo(on + 7.0);
    EXPECT_EQ(cooking->getOpacity(), 240);
    EXPECT_EQ(playTimes("Sound Particle.ogg"), std::vector<std::string>{at(on + 7.0)});
    EXPECT_EQ(pasta->completionParticle->getPosition(), engine::Vec2(512, 384));
    EXPECT_TRUE(pasta->hintHand->isVisible());
    EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(914, 130));
    EXPECT_EQ(pasta->hintHand->getScale(), 1.0f);
    driver->advanceTo(on + 7.1);
    EXPECT_FALSE(pasta->hintHand->isVisible()) << "blinking, 0.5 s a blink";
    driver->advanceTo(on + 7.4);
    EXPECT_TRUE(pasta->hintHand->isVisible());
    driver->advanceTo(on + 9.0);
    EXPECT_EQ(cooking->getOpacity(), 240);
    EXPECT_EQ(pasta->boilPasta[0]->getOpacity(), 100);

    // Off: the gas stops, the strainer comes in half a second later.
    tapNode(pasta->stoveSwitch);
    const double off = driver->seconds();
    EXPECT_EQ(pasta->cookingStep, 3);
    EXPECT_EQ(playTimes("stove off.mp3"), std::vector<std::string>{at(off)});
    EXPECT_EQ(timesOf("sound stop id=" + std::to_string(effectId("gas.mp3"))), std::vector<std::string>{at(off)});
    for (engine::Sprite* flame : pasta->flames) EXPECT_EQ(flame->getOpacity(), 0);
    EXPECT_TRUE(pasta->hintHand->isVisible());
    EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(804, 487));
    EXPECT_EQ(pasta->hintHand->getRotation(), -90.0f);
    driver->advanceTo(off + 0.49);
    EXPECT_EQ(pasta->strainerLayer->getPosition(), engine::Vec2(0, -1000));
    driver->advanceTo(off + 0.5);
    EXPECT_EQ(pasta->strainerLayer->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(pasta->stoveLayer->getPosition(), engine::Vec2(0, 1000));
    EXPECT_EQ(pasta->stoveSwitch->getRotation(), 90.0f);
    driver->advanceTo(off + 1.49);
    EXPECT_EQ(pasta->hintHand->getScale(), 0.0f);
    driver->advanceTo(off + 1.5);
    EXPECT_EQ(pasta->hintHand->getScale(), 1.0f);
}

// The hand is hidden from the switch-on until the 7 s show; a switch-off
// before then shows it again (it would stay hidden for good). The burst and
// the boiling do not depend on the switch.
TEST_F(Stove, SwitchOffBeforeTheBoilShowsTheHandAgain) {
    for (double boiled : {0.3, 3.0, 6.99}) {
        SCOPED_TRACE(boiled);
        fresh();
        startPasta();
        toStove();
        const double on = driver->seconds();
        tapNode(pasta->stoveSwitch);
        driver->advanceTo(on + boiled);
        tapNode(pasta->stoveSwitch);
        EXPECT_TRUE(pasta->hintHand->isVisible());
        driver->advanceTo(on + boiled + 1.5);
        EXPECT_EQ(pasta->hintHand->getScale(), 1.0f);
        driver->advanceTo(on + 7.0);
        EXPECT_EQ(playTimes("Sound Particle.ogg"), std::vector<std::string>{at(on + 7.0)});
        EXPECT_EQ(pasta->boilPasta[0]->getOpacity(), 240);
        driver->advanceTo(on + 10.0);
        EXPECT_TRUE(pasta->hintHand->isVisible());
        EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(804, 487));
    }
}

// The effect prompt reads its step when it fires: off within 0.2 s of on,
// the delayed prompt plays "stove off.mp3" a second time and the gas never
// starts, so no loop is left sounding.
TEST_F(Stove, SwitchOffWithinTheGasDelay) {
    startPasta();
    toStove();
    const double on = driver->seconds();
    tapNode(pasta->stoveSwitch);
    driver->advanceTo(on + 0.1);
    tapNode(pasta->stoveSwitch);
    driver->advanceTo(on + 3.0);
    EXPECT_EQ(playTimes("stove off.mp3"), (std::vector<std::string>{at(on + 0.1), at(on + 0.2)}));
    EXPECT_EQ(timesPlayed("gas.mp3"), 0);
    for (unsigned id : driver->audio().soundingEffects()) EXPECT_NE(driver->audio().effectFile(id), "gas.mp3");
    EXPECT_EQ(pasta->cookingStep, 3);
}

// The switch answers where it lies in its layer, before the layer is on
// screen.
TEST_F(Stove, SwitchAnswersBeforeTheStoveIsShown) {
    startPasta();
    choosePasta(1);
    driver->advance(0.5);
    ASSERT_EQ(pasta->stoveLayer->getPosition(), engine::Vec2(0, -1000));
    tapBox(pasta->stoveSwitch);
    EXPECT_EQ(pasta->cookingStep, 2);
    EXPECT_EQ(timesPlayed("stove on.mp3"), 1);
}

// The hand shows by the switch 7 s after the switch-on however early the
// pasta was chosen (before the hand's first pop-in at 2 s it would stay at
// scale 0) and however soon the stove was switched on (before the hand's
// jump to the switch at 3.5 s it would show far off screen).
TEST_F(Stove, HandShowsByTheSwitchAfterTheBoil) {
    struct Case {
        double chosen;
        double switchedOnAfter;
    };
    for (const Case c : {Case{0.5, 3.6}, Case{1.99, 1.3}, Case{2.5, 2.0}, Case{3.0, 5.0}}) {
        SCOPED_TRACE(std::to_string(c.chosen) + " + " + std::to_string(c.switchedOnAfter));
        fresh();
        startPasta();
        driver->advanceTo(c.chosen);
        choosePasta(2);
        EXPECT_EQ(pasta->hintHand->getRotation(), 30.0f);
        driver->advanceTo(c.chosen + c.switchedOnAfter);
        tapNode(pasta->stoveSwitch);
        driver->advance(6.99);
        EXPECT_FALSE(pasta->hintHand->isVisible());
        driver->advance(0.01);
        EXPECT_TRUE(pasta->hintHand->isVisible());
        EXPECT_EQ(pasta->hintHand->getScale(), 1.0f);
        EXPECT_EQ(pasta->hintHand->getPosition(), engine::Vec2(914, 130));
    }
}

}  // namespace
