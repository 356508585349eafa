// The eating play, as its command line runs it: from launch through the
// kitchen hub to a burger made, photographed and fed bite by bite, back
// through the family selection and the hub to a milkshake made and drunk.
// The art is the placeholders the command line has.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "app/LevelSelectionView.h"
#include "app/ScenePhoto.h"
#include "cooking/BurgerView.h"
#include "cooking/MilkShakeView.h"
#include "engine/menu/Menu.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "kitchen/EatingView.h"
#include "kitchen/MainKitchen.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

// The menu button's menu is at the first point while a bite or the glass is held and back at the
// second once the bite is eaten. Positions are compared exactly, so these must equal what the
// scene sets.
const Vec2 kParked{100000000, 100000000};
const Vec2 kMenuAt{70, 650};

class EatingPlay : public test::SceneFixture {
protected:
    // Looked up again at each call, because the play goes through two eating scenes and a kept
    // pointer would still name the first one during the milkshake.
    EatingView* eating() { return driver->layer<EatingView>(); }
    std::string lipsOf(int character) { return imageOf(eating()->fetchCharacter(character).lips); }
    // Turns log lines into seconds: each line holding the fragment is cut at its first space and
    // the front part parsed, so "37.050 file write Burger.png" gives 37.05. Times come back in log
    // order, and no match gives an empty list. A matching line must start with a number, or
    // std::stod throws.
    std::vector<double> timesOf(const std::string& fragment) {
        std::vector<double> out;
        for (const std::string& line : linesWith(fragment)) out.push_back(std::stod(line.substr(0, line.find(' '))));
        return out;
    }
    // The ASSERT here leaves only this helper, so a missing hub fails the test without a null
    // being used and the play goes on.
    void expectClouds(const char* first, const char* second) {
        auto* hub = driver->layer<MainKitchen>();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(imageOf(hub->fetchFirstCloud()), first);
        EXPECT_EQ(imageOf(hub->fetchSecondCloud()), second);
    }

    // The burger as it lies on the plate: six bites of the photo the burger
    // scene has just written, read from that file.
    void expectTheBurgersPhotoServed() {
        EatingView* e = eating();
        ASSERT_NE(e, nullptr);
        ASSERT_NE(e->fetchPhoto(), nullptr) << "the burger's photo is served";
        const engine::Texture2D* photo = e->fetchPhoto()->getTexture();
        // The file is decoded here a second time, apart from the scene's own reading, so the
        // compare below sets what is served against what is on disk. The size checks on the served
        // photo come before std::equal walks 1024 * 768 of its pixels.
        engine::Image file;
        ASSERT_TRUE(file.initWithImageFile(writablePathOf("Burger.png")));
        const engine::RefPtr<engine::Texture2D> written = engine::Texture2D::make(file);
        ASSERT_EQ(photo->getPixelsWide(), 1024);
        ASSERT_EQ(photo->getPixelsHigh(), 768);
        EXPECT_TRUE(std::equal(photo->pixels(), photo->pixels() + 1024 * 768, written->pixels()))
            << "the file as the burger scene wrote it";

        // Bites 1 to 3 are the upper row and 4 to 6 the lower. Rectangles count y down from the
        // photo's top, slots count it up from the screen's bottom, so bite 1 has the smaller
        // rectangle y (150 against 300) but the larger slot y (434 against 397).
        const Rect rects[6] = {Rect(400, 150, 100, 150), Rect(500, 150, 100, 150), Rect(600, 150, 100, 150),
                               Rect(400, 300, 100, 110), Rect(500, 300, 100, 110), Rect(600, 300, 100, 110)};
        const Vec2 slots[6] = {{440, 434}, {467, 434}, {496, 434}, {440, 397}, {467, 397}, {496, 397}};
        for (int k = 1; k <= 6; ++k) {
            engine::Sprite* bite = e->fetchBite(k);
            ASSERT_NE(bite, nullptr) << k;
            EXPECT_EQ(bite->getTexture(), photo) << k;
            EXPECT_EQ(bite->getTextureRect(), rects[k - 1]) << k;
            EXPECT_EQ(bite->getPosition(), slots[k - 1]) << k;
        }
        // The burger was photographed where the bites are cut: they do not
        // all show the photo's empty corner.
        const std::uint32_t corner = photo->pixelAt(0, 0);
        // The scan covers the six rectangles together, x 400 to 699 and y 150 to 409, and stops at
        // the first pixel unlike the corner. A blank photo would pass every check above, so this
        // one is needed.
        bool burgerInBites = false;
        for (int y = 150; y < 410 && !burgerInBites; ++y)
            for (int x = 400; x < 700 && !burgerInBites; ++x) burgerInBites = photo->pixelAt(x, y) != corner;
        EXPECT_TRUE(burgerInBites);
        EXPECT_EQ(lipsOf(1), "char1_lips_14.png");
        EXPECT_EQ(lipsOf(2), "char2_lips_14.png");
    }
};

TEST_F(EatingPlay, ABurgerIsFedBiteByBiteThenAMilkshakeIsDrunk) {
    bootGame();
    // What each picture shows, checked where the play takes it.
    const std::map<std::string, std::function<void()>> atShot = {
        {"eating-hub-burger.png", [&] { expectClouds("cloud_popup_1.png", "cloud_popup_3.png"); }},
        {"eating-burger-made.png",
         [&] {
             // IsMaking tells the dishes apart: 1 here, and 4 when the milkshake is made.
             ASSERT_NE(driver->layer<BurgerView>(), nullptr);
             EXPECT_EQ(IsMaking, 1);
         }},
        {"eating-burger-served.png", [&] { expectTheBurgersPhotoServed(); }},
        {"eating-burger-held.png",
         [&] {
             // The state goes up by one when a bite is picked up and by one when it is eaten: 1
             // here, 2 after the first bite, and 6 * 2 = 12 when the plate is empty.
             EXPECT_EQ(eating()->fetchEatState(), 1);
             // Anchor (1, 0) means the held bite hangs by its lower right corner.
             EXPECT_EQ(eating()->fetchBite(1)->getAnchorPoint(), Vec2(1, 0));
             EXPECT_EQ(eating()->fetchMenuButtonMenu()->getPosition(), kParked);
         }},
        {"eating-burger-first-bite.png",
         [&] {
             EXPECT_EQ(eating()->fetchEatState(), 2);
             EXPECT_EQ(timesPlayed("Eat.mp3"), 1);
             EXPECT_EQ(lipsOf(1), "char1_lips_15.png") << "the left character chews";
             // The right character still has the lips both had at serving, which shows that the
             // bite went to the left one alone.
             EXPECT_EQ(lipsOf(2), "char2_lips_14.png");
             EXPECT_EQ(eating()->fetchMenuButtonMenu()->getPosition(), kMenuAt);
         }},
        {"eating-burger-eaten.png",
         [&] {
             EatingView* e = eating();
             EXPECT_EQ(e->fetchEatState(), 12);
             // Eaten bites are shrunk to nothing but not removed, so all six can still be fetched
             // here.
             for (int k = 1; k <= 6; ++k) EXPECT_EQ(e->fetchBite(k)->getScale(), 0.0f) << k;
             // Both characters chewed: their lips keep the last chewing frame.
             EXPECT_EQ(lipsOf(1), "char1_lips_17.png");
             EXPECT_EQ(lipsOf(2), "char2_lips_17.png");
             EXPECT_TRUE(e->touchLocked());
             EXPECT_EQ(e->fetchCompletionParticle()->getPosition(), Vec2(512, 384));
             EXPECT_EQ(e->fetchSettingsOpen(), 1);
         }},
        {"eating-selection.png", [&] { EXPECT_NE(driver->layer<LevelSelectionView>(), nullptr); }},
        {"eating-hub-milkshake.png", [&] { expectClouds("cloud_popup_3.png", "cloud_popup_5.png"); }},
        {"eating-milkshake-made.png",
         [&] {
             ASSERT_NE(driver->layer<MilkShakeView>(), nullptr);
             EXPECT_EQ(IsMaking, 4);
             // The first three numbers are the milk's colour, the fourth the topping and the fifth
             // the straw. The served picture below finds them again as Color3B(79, 56, 39), thumb
             // 3 and straw 5.
             EXPECT_EQ(MilkFlag, (std::array<int, 5>{79, 56, 39, 3, 5}));
         }},
        {"eating-milkshake-served.png",
         [&] {
             EatingView* e = eating();
             ASSERT_NE(e, nullptr);
             // Neither photo nor bites may be left from the burger, since the drink is served from
             // MilkFlag instead.
             EXPECT_EQ(e->fetchPhoto(), nullptr);
             EXPECT_EQ(e->fetchBite(1), nullptr);
             ASSERT_NE(e->fetchMilkBar(), nullptr);
             EXPECT_EQ(e->fetchMilkBar()->getColor(), engine::Color3B(79, 56, 39));
             EXPECT_EQ(e->fetchMilkBar()->getPercentage(), 100.0f);
             EXPECT_EQ(imageOf(e->fetchTopping(1)), "milkshake_Thumb_3.png");
             EXPECT_EQ(imageOf(e->fetchStraw()), "stro_juicer_inglass_5.png");
             EXPECT_EQ(e->fetchStraw()->getPosition(), Vec2(515, 468));
             EXPECT_EQ(e->fetchDishLayer()->getPosition(), Vec2(0, -30));
         }},
        {"eating-milkshake-held.png",
         [&] {
             EXPECT_EQ(eating()->fetchEatState(), 1);
             // The glass moves by shifting the whole dish layer. Its position is the point (420,
             // 330) less the screen's centre (512, 384), which is (-92, -54).
             EXPECT_EQ(eating()->fetchDishLayer()->getPosition(), Vec2(420 - 512, 330 - 384));
             EXPECT_EQ(eating()->fetchMenuButtonMenu()->getPosition(), kParked);
         }},
        {"eating-milkshake-drinking.png",
         [&] {
             EXPECT_EQ(eating()->fetchEatState(), 2);
             EXPECT_EQ(eating()->fetchDishLayer()->getPosition(), Vec2(-263, -125)) << "straw 5 at the left mouth";
             // The picture falls in the middle of the drink, while the bar runs from 100 down to
             // 0, so one percent either way is allowed.
             EXPECT_NEAR(eating()->fetchMilkBar()->getPercentage(), 50, 1);
         }},
        {"eating-milkshake-drunk.png",
         [&] {
             EatingView* e = eating();
             EXPECT_EQ(e->fetchMilkBar()->getPercentage(), 0.0f);
             EXPECT_EQ(e->fetchDishLayer()->getPosition(), Vec2(0, -30)) << "the glass back on the plate";
             EXPECT_EQ(lipsOf(1), "char1_lips_17.png");
             EXPECT_TRUE(e->touchLocked());
             EXPECT_EQ(e->fetchCompletionParticle()->getPosition(), Vec2(512, 384));
         }},
    };
    std::vector<std::string> seen;
    runPlay(KITCHEN_PLAYS_DIR "/eating.play", [&](const std::string& shot) {
        SCOPED_TRACE(shot);
        seen.push_back(shot);
        // An ASSERT in this lambda leaves only the lambda, so an unknown picture is reported and
        // the play continues to the next.
        const auto check = atShot.find(shot);
        ASSERT_NE(check, atShot.end()) << "a picture the test does not look at";
        check->second();
    });
    // The lambda above catches a picture without a check, and this count catches a check whose
    // picture was not taken.
    EXPECT_EQ(seen.size(), atShot.size()) << "every picture taken";

    // Lines are compared as text, times included, so any change to the play's timing or to a
    // scene's delays shows here and needs new numbers.
    EXPECT_EQ(sceneLines(), (std::vector<std::string>{
                                "0.000 scene none -> SplashScreen",
                                "0.510 scene SplashScreen -> HelloWorld",
                                "11.010 scene HelloWorld -> LevelSelectionView",
                                "13.510 scene LevelSelectionView -> MainKitchen",
                                "16.260 scene MainKitchen -> BurgerView",
                                "37.060 scene BurgerView -> EatingView",
                                "45.460 scene EatingView -> LevelSelectionView via TransitionFade 0.100",
                                "47.960 scene LevelSelectionView -> MainKitchen",
                                "50.710 scene MainKitchen -> MilkShakeView",
                                "86.820 scene MilkShakeView -> EatingView",
                                "92.010 scene EatingView -> LevelSelectionView via TransitionFade 0.100",
                            }));
    // The photo is written once, 0.010 s before the change to EatingView at 37.060, so the file is
    // there when the eating scene reads it.
    EXPECT_EQ(linesWith("file write Burger.png"), std::vector<std::string>{"37.050 file write Burger.png"});

    // Six bites eaten, one on each drag; the completion 1 s and the settings
    // sound 1.5 s after the sixth.
    const std::vector<double> eaten = timesOf("\"Eat.mp3\"");
    // The count is asserted first because the lines below index the sixth time, eaten[5].
    ASSERT_EQ(eaten.size(), 6u);
    EXPECT_EQ(timesOf("\"Sound Particle.ogg\"").front(), eaten[5] + 1.0);
    EXPECT_EQ(timesOf("\"setting button.mp3\"").front(), eaten[5] + 1.5);
    // One drink; its completion 2.5 s and 3 s after the sip.
    const std::vector<double> sipped = timesOf("\"SIP.mp3\"");
    ASSERT_EQ(sipped.size(), 1u);
    // Whole lists are compared now: one completion for the burger and one for the milkshake, with
    // no third in between.
    EXPECT_EQ(timesOf("\"Sound Particle.ogg\""), (std::vector<double>{eaten[5] + 1.0, sipped[0] + 2.5}));
    EXPECT_EQ(timesOf("\"setting button.mp3\""), (std::vector<double>{eaten[5] + 1.5, sipped[0] + 3.0}));
    // Each way out of an eating scene is its menu button, through the advertisement.
    EXPECT_EQ(timesCalled("ZelActivity.showInterstitialAd"), 2);
}

}  // namespace
