// The hand-over: the finished frankie's photo served by the eating scene
// as six bites, and eaten by both characters.
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "app/ScenePhoto.h"
#include "engine/render/PixelOps.h"
#include "kitchen/EatingView.h"
#include "tests/frankie/FrankieFixture.h"
#include "tests/support/CookingRoad.h"

namespace {

using frankie_test::FrankieFixture;

constexpr engine::Color4B kRolled{255, 0, 0, 255};

class FrankieHandOver : public FrankieFixture {
protected:
    void SetUp() override {
        art = frankie_test::kFrankieArt;
        art.push_back({"After Shaking 05.png", 200, 120, kRolled});  // the rolled frankie at (524, 325)
        fresh();
    }
    // The next bite from the plate to the character's lips.
    void feed(const EatingView* eating, int character) {
        const engine::Vec2 lips = centreOf(eating->fetchCharacter(character).lips);
        dragNodeTo(eating->fetchPlate(), lips, 0.3);
    }
};

TEST_F(FrankieHandOver, TheEatingSceneServesFrankiePngAsSixBitesForBothCharacters) {
    startFrankie();
    bakeAndTakeOut();
    driver->advance(2.51);  // the photo, and the eating scene a frame later
    ASSERT_EQ(driver->sceneName(), "EatingView");
    EXPECT_EQ(IsMaking, 3);
    const EatingView* eating = driver->layer<EatingView>();
    ASSERT_NE(eating, nullptr);

    const engine::Sprite* photo = eating->fetchPhoto();
    ASSERT_NE(photo, nullptr) << "the photo was read";
    const engine::Texture2D* picture = photo->getTexture();
    EXPECT_EQ(picture->getPath(), writablePathOf("Frankie.png"));
    EXPECT_EQ(picture->getPixelsWide(), 1024);
    EXPECT_EQ(picture->getPixelsHigh(), 768);
    // The rolled frankie's middle, (524, 325) on screen, is photo pixel
    // (524, 442): it reaches the plate in the bite that holds it.
    const engine::Vec2 middle{524, 767 - 325};
    for (int k = 1; k <= 6; ++k) {
        ASSERT_NE(eating->fetchBite(k), nullptr) << "bite " << k;
        EXPECT_EQ(eating->fetchBite(k)->getTexture(), picture) << "bite " << k;
    }
    EXPECT_EQ(test::servedPhotoPixel(*driver, middle), engine::pixel::pack(kRolled.r, kRolled.g, kRolled.b, 255));

    // Fed in turn to the left and the right character.
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(testing::Message() << "bite " << k);
        feed(eating, k % 2 == 1 ? 1 : 2);
        EXPECT_EQ(eating->fetchEatState(), 2 * k);
        EXPECT_EQ(timesPlayed("Eat.mp3"), k);
        driver->advance(1.0);
        EXPECT_EQ(eating->fetchBite(k)->getScale(), 0) << "swallowed";
    }
    // The frankie's own delays: the completion 2.5 s after the sixth bite,
    // the settings sound 0.5 s later, and then touches no longer act.
    const long sixth = ms(playedAt("Eat.mp3")).back();
    driver->advance(2.0);
    auto playedSince = [&](const std::string& file) {
        std::vector<long> out;
        for (long t : ms(playedAt(file)))
            if (t > sixth) out.push_back(t);
        return out;
    };
    EXPECT_EQ(playedSince("Sound Particle.ogg"), std::vector<long>{sixth + 2500});
    EXPECT_EQ(playedSince("setting button.mp3"), std::vector<long>{sixth + 3000});
    EXPECT_TRUE(eating->touchLocked());
}

}  // namespace
