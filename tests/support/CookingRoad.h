#pragma once
// The end of the cooking road for the dish scenes' tests: what the running
// eating scene serves of a dish photo, and the way a child takes from there
// to the next dish (the menu button, the family selection's cooking button,
// a cloud of the hub).
//
//   EXPECT_EQ(test::servedPhotoPixel(*driver, {140, 657}), engine::pixel::pack(0, 0, 255, 255));
//   ASSERT_TRUE(test::nextDishThroughTheHub(*driver, 5));   // a new pizza scene runs
//
// Touches land on the live nodes' places; the hub's dish draws are scripted.
//
// A dish play (tools/plays/NAME.play) from launch names its pictures on the
// road NAME-title, NAME-selection, NAME-hub and NAME-cloud-tap, and those of
// a photo dish being eaten NAME-served, NAME-first-bite and NAME-second-bite;
// checkRoadShot and checkEatingShot say what each of them must show.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/LevelSelectionView.h"
#include "app/ScenePhoto.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/sprite/Sprite.h"
#include "kitchen/EatingView.h"
#include "kitchen/MainKitchen.h"

namespace test {

// The dish photo's pixel at (x, y from the top) as the running eating scene
// serves it: read from the texture of the bite whose rectangle holds it.
// Empty without an eating scene or a bite there.
inline std::optional<std::uint32_t> servedPhotoPixel(const engine::HeadlessDriver& driver, engine::Vec2 pixel) {
    const EatingView* eating = driver.layer<EatingView>();
    if (eating == nullptr) return std::nullopt;
    for (int k = 1; k <= 6; ++k) {
        const engine::Sprite* bite = eating->fetchBite(k);
        if (bite != nullptr && bite->getTextureRect().containsPoint(pixel))
            return bite->getTexture()->pixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    return std::nullopt;
}

// From the running eating scene to the scene of the hub's dish id (1 burger,
// 2 frankie, 3 milkshake, 4 pasta, 5 pizza), proposed by the first cloud:
// the menu button, the cooking button once the selection has asked for its
// banner, the cloud, and the 1.5 s wait. Fails the test where a scene is
// not reached.
inline testing::AssertionResult nextDishThroughTheHub(engine::HeadlessDriver& driver, int dish) {
    auto tap = [&](const engine::Node* node) {
        const engine::Vec2 p = engine::HeadlessDriver::worldPosition(node);
        driver.tap(p.x, p.y);
    };
    const EatingView* eating = driver.layer<EatingView>();
    if (eating == nullptr) return testing::AssertionFailure() << "no eating scene but " << driver.sceneName();
    tap(eating->fetchMenuButton());
    driver.advance(0.5);  // the advertisement, then a 0.1 s fade
    const LevelSelectionView* selection = driver.layer<LevelSelectionView>();
    if (selection == nullptr) return testing::AssertionFailure() << "no family selection but " << driver.sceneName();
    driver.advance(1.9);
    const std::uint32_t other = dish == 1 ? 1u : 0u;  // the second cloud's draw
    driver.random().script({static_cast<std::uint32_t>(dish - 1), other, 0, 0});
    tap(selection->fetchCookingItem());
    driver.step();
    const MainKitchen* hub = driver.layer<MainKitchen>();
    if (hub == nullptr) return testing::AssertionFailure() << "no hub but " << driver.sceneName();
    driver.advance(1.2);  // the clouds are up
    tap(hub->fetchFirstCloud());
    driver.advance(1.51);
    if (driver.layer<MainKitchen>() != nullptr) return testing::AssertionFailure() << "the hub stayed";
    return testing::AssertionSuccess();
}

// For a picture on the road into the play's dish scene: the title, the
// family selection, then the hub whose cloud (1 or 2) proposes the dish id,
// chosen once the cloud is tapped. False for any other picture.
inline bool checkRoadShot(const engine::HeadlessDriver& driver, const std::string& play, const std::string& shot,
                          int dish, int cloud) {
    if (shot == play + "-title.png") {
        EXPECT_EQ(driver.sceneName(), "HelloWorld");
    } else if (shot == play + "-selection.png") {
        EXPECT_EQ(driver.sceneName(), "LevelSelectionView");
    } else if (shot == play + "-hub.png" || shot == play + "-cloud-tap.png") {
        const MainKitchen* hub = driver.layer<MainKitchen>();
        if (hub == nullptr) {
            ADD_FAILURE() << "no hub but " << driver.sceneName();
            return true;
        }
        EXPECT_EQ(cloud == 1 ? hub->fetchFirstDish() : hub->fetchSecondDish(), dish);
        EXPECT_EQ(hub->fetchChosenDish(), shot == play + "-hub.png" ? 0 : dish);
    } else {
        return false;
    }
    return true;
}

// For a picture of the photo dish being eaten: the eating scene serves the
// photo file from the writable folder, with none, one or two bites eaten.
// False for any other picture.
inline bool checkEatingShot(const engine::HeadlessDriver& driver, const std::string& play, const std::string& shot,
                            const std::string& photoFile) {
    const std::string stages[] = {play + "-served.png", play + "-first-bite.png", play + "-second-bite.png"};
    for (int eaten = 0; eaten < 3; ++eaten) {
        if (shot != stages[eaten]) continue;
        const EatingView* eating = driver.layer<EatingView>();
        if (eating == nullptr || eating->fetchPhoto() == nullptr) {
            ADD_FAILURE() << "no photo served in " << driver.sceneName();
            return true;
        }
        EXPECT_EQ(eating->fetchPhoto()->getTexture()->getPath(), writablePathOf(photoFile));
        EXPECT_EQ(eating->fetchEatState(), 2 * eaten);
        return true;
    }
    return false;
}

}  // namespace test
