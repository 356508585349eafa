// Wiping the oven: what one move of the towel takes off the three dust
// layers, the paused rub, letting go early, and the clean oven.
#include "engine/menu/Menu.h"
#include "tests/oven/OvenFixture.h"

namespace {

using oven_test::OvenFixture;

class OvenWipe : public OvenFixture {};

// Big dust, so that the towel's probe (from the towel's centre: 30 back,
// 50 ahead, 40 up) can meet several layers at once. Boxes:
//   layer 1: 491..991 x 13..413, layer 2: 43..543 x 122..522,
//   layer 3: 390..890 x 315..715.
const std::vector<test::ArtSize> kBigDust = {
    {"Oven_dustview_1.png", 500, 400},
    {"Oven_dustview_2.png", 500, 400},
    {"Oven_dustview_3.png", 500, 400},
};

TEST_F(OvenWipe, OneMoveThinsTheFirstThickLayerItMeetsAndClearsTheThinOnesBefore) {
    // Towel centres and which layers the probe meets there.
    const engine::Vec2 all{500, 340};      // 1, 2, 3
    const engine::Vec2 oneTwo{520, 200};   // 1, 2
    const engine::Vec2 twoThree{450, 450};  // 2, 3
    const engine::Vec2 onlyTwo{300, 200};  // 2
    struct Case {
        const char* what;
        std::vector<int> before;
        engine::Vec2 towel;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"the first layer takes the rub and ends the pass", {255, 255, 255}, all, {235, 255, 255}},
        {"a thin first layer clears, the second thins", {15, 255, 255}, all, {0, 235, 255}},
        {"20 counts as thin", {15, 20, 255}, all, {0, 0, 235}},
        {"21 is thick: it thins to 1", {15, 21, 255}, all, {0, 1, 255}},
        {"thin layers after a thick one stay", {255, 15, 15}, all, {235, 15, 15}},
        {"cleared layers let the rub through", {0, 0, 255}, all, {0, 0, 235}},
        {"only what the probe meets", {255, 255, 255}, onlyTwo, {255, 235, 255}},
        {"the pass skips a layer it misses", {15, 255, 255}, twoThree, {15, 235, 255}},
        {"two met, both thin", {20, 5, 255}, oneTwo, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        art = kBigDust;
        fresh();
        startOven();
        for (std::size_t i = 0; i < 3; ++i) n().dust[i]->setOpacity(static_cast<std::uint8_t>(c.before[i]));
        grabTowel();
        move(c.towel);
        EXPECT_EQ(dustOpacities(), c.after);
        EXPECT_TRUE(playedAt("Sound Particle.ogg").empty());
    }
}

TEST_F(OvenWipe, ClearingTheLastLayerPlaysTheParticleOnceWhileTheTowelIsStillHeld) {
    art = kBigDust;
    fresh();
    startOven();
    for (engine::Sprite* layer : n().dust) layer->setOpacity(20);
    grabTowel();
    const long rubbed = nowMs();
    move({500, 340});
    EXPECT_EQ(dustOpacities(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(playedAt("Sound Particle.ogg"), (std::vector<long>{rubbed}));
    EXPECT_TRUE(n().completionParticle->isActive());
    EXPECT_EQ(n().completionParticle->getPosition(), engine::Vec2(512, 384));
    EXPECT_EQ(s().cleanState, 1) << "clean needs the release";
    EXPECT_FALSE(n().sceneHintHand->isVisible());

    move({500, 340});
    move({520, 200});
    EXPECT_EQ(playedAt("Sound Particle.ogg").size(), 1u);

    driver->advance(0.5);
    const long released = nowMs();
    release({520, 200});
    EXPECT_EQ(s().cleanState, 2);
    EXPECT_EQ(playedAt("oh whats wrong in it let me check it.ogg"), (std::vector<long>{released}));
    EXPECT_EQ(rubState(), engine::SoundState::Stopped);
    EXPECT_TRUE(n().sceneHintHand->isVisible());
    EXPECT_TRUE(swingsAbout(n().sceneHintHand, {672, 380}));
    EXPECT_EQ(imageOf(n().towel), "Oven_towel_1.png");

    // The towel and its hint bow in at their places and leave.
    at(released + 300);
    EXPECT_EQ(n().towel->getPosition(), engine::Vec2(890, 375));
    EXPECT_EQ(n().towelHintHand->getPosition(), engine::Vec2(905, 367));
    at(released + 500);
    EXPECT_EQ(n().towel->getPosition(), engine::Vec2(890, 375));
    at(released + 900);
    EXPECT_EQ(n().towel->getPosition(), engine::Vec2(1300, 375));
    EXPECT_EQ(n().towelHintHand->getPosition(), engine::Vec2(1300, 367));

    // Clean is final: the towel is not on offer again.
    const std::size_t rubs = playedAt("cloth rub.mp3").size();
    driver->tap(1300, 375);
    EXPECT_EQ(playedAt("cloth rub.mp3").size(), rubs);
}

TEST_F(OvenWipe, TheRubWaitsPausedUntilTheTowelFirstMeetsTheOvenBody) {
    startOven();
    grabTowel();
    const long grabbed = nowMs();
    EXPECT_EQ(playedAt("cloth rub.mp3"), (std::vector<long>{grabbed}));
    EXPECT_EQ(linesWith("loop").size(), 1u);
    EXPECT_EQ(rubState(), engine::SoundState::Paused);
    EXPECT_EQ(s().cleanState, 1);

    // Off the body (64 x 64 at (500, 363)): still paused, even on the dust.
    move(centreOf(n().dust[0]));
    move({435, 363});  // its right edge at 467, the body's left at 468
    EXPECT_EQ(n().dust[0]->getOpacity(), 235);
    EXPECT_EQ(rubState(), engine::SoundState::Paused);

    move({436, 363});  // touching edges meet
    EXPECT_EQ(rubState(), engine::SoundState::Playing);
    EXPECT_EQ(s().rubPlaying, 1);
    // And it plays on off the body, until the release.
    move({900, 700});
    driver->advance(0.5);
    EXPECT_EQ(rubState(), engine::SoundState::Playing);
    EXPECT_EQ(linesWith("sound resume").size(), 1u);
    release({900, 700});
    EXPECT_EQ(rubState(), engine::SoundState::Stopped);
}

TEST_F(OvenWipe, LettingGoEarlySendsTheTowelHomeAndTheDustKeepsWhatItLost) {
    startOven();
    grabTowel();
    const unsigned firstRub = s().rubSoundId;
    EXPECT_EQ(n().towelHintHand->getNumberOfRunningActions(), 1u);
    driver->advance(0.2);
    EXPECT_EQ(n().towelHintHand->getPosition(), engine::Vec2(1300, 367));
    EXPECT_NE(imageOf(n().towel), "Oven_towel_1.png") << "the towel rubs through its frames";

    move({436, 363});
    for (int i = 0; i < 5; ++i) move(centreOf(n().dust[1]));
    EXPECT_EQ(dustOpacities(), (std::vector<int>{255, 155, 255}));
    const engine::Vec2 letGo = centreOf(n().towel);
    const long released = nowMs();
    release(letGo);
    EXPECT_EQ(s().cleanState, 0);
    EXPECT_EQ(s().rubPlaying, 0);
    EXPECT_EQ(driver->audio().effectState(firstRub), engine::SoundState::Stopped);
    EXPECT_EQ(imageOf(n().towel), "Oven_towel_1.png");
    EXPECT_TRUE(playedAt("oh whats wrong in it let me check it.ogg").empty());
    at(released + 300);
    EXPECT_EQ(n().towel->getPosition(), engine::Vec2(890, 375));
    EXPECT_EQ(n().towelHintHand->getPosition(), engine::Vec2(905, 367));
    EXPECT_EQ(dustOpacities(), (std::vector<int>{255, 155, 255}));

    // The next grab starts a new rub, paused again, and the dust goes on
    // from where it was.
    grabTowel();
    EXPECT_NE(s().rubSoundId, firstRub);
    EXPECT_EQ(rubState(), engine::SoundState::Paused);
    move(centreOf(n().dust[1]));
    EXPECT_EQ(dustOpacities(), (std::vector<int>{255, 135, 255}));
    EXPECT_EQ(rubState(), engine::SoundState::Paused) << "the new grab has not met the body yet";

    // A tap on the towel is a grab and an early release.
    release(centreOf(n().towel));
    at(nowMs() + 300);
    driver->tap(890, 375);
    EXPECT_EQ(s().cleanState, 0);
    EXPECT_EQ(playedAt("cloth rub.mp3").size(), 3u);
}

TEST_F(OvenWipe, TheMenuButtonHidesWhileTheTowelMovesAndComesBackOnRelease) {
    startOven();
    engine::Menu* menu = view->fetchMenuButtonMenu();
    grabTowel();
    EXPECT_EQ(menu->getPosition(), engine::Vec2(70, 650));
    move({700, 300});
    EXPECT_EQ(menu->getPosition(), engine::Vec2(100000000, 100000000));
    EXPECT_EQ(n().towel->getPosition(), engine::Vec2(700, 300));
    release({700, 300});
    EXPECT_EQ(menu->getPosition(), engine::Vec2(70, 650));
}

}  // namespace
