// The fold (right half first), the oven's four taps with its countdown,
// lamp and fan, and the photo that goes to the eating scene.
#include "app/GameGlobals.h"
#include "app/ScenePhoto.h"
#include "engine/label/Label.h"
#include "engine/render/Image.h"
#include "tests/frankie/FrankieFixture.h"

namespace {

using frankie_test::FrankieFixture;

// Takes the frankie from the fold to its photo and checks each stage by step number, sprite state
// and sound times. The steps run 3 for the fold, 4 to shut the door, 5 to start the oven, 6 to
// stop it, 7 to open the door and 8 while the photo is awaited. Fixture helpers such as toFold(),
// toOven() and closeDoorAndStart() bring the scene to the stage under test. A test then notes
// nowMs() right after a tap and checks later effects at offsets from it. The photo tests at the
// end read the written Frankie.png back pixel by pixel.
class FrankieOven : public FrankieFixture {
protected:
    std::string timeText() const { return n().timeLabel->getString(); }
};

TEST_F(FrankieOven, TheRightHalfFoldsFirstThenTheLeftClosesTheWrap) {
    startFrankie();
    toFold();
    ASSERT_EQ(s().step, 3);
    // Two tap points are needed because the halves' boxes overlap: one that reaches just the left
    // half, and one that shows which half wins where both could take the tap.
    const engine::Vec2 leftOnly{280, 240};
    const engine::Vec2 both{400, 240};  // inside both halves' boxes

    // The left half alone, before the right: nothing.
    tapAt(leftOnly);
    EXPECT_EQ(s().foldState, 0);
    EXPECT_EQ(n().leftHalf->getOpacity(), 0);
    // The count runs on from the four pick-ups of bottles and shakers. The right fold makes it 5,
    // folding again 6 and the left fold 7, so a tap that is ignored shows as an unchanged number.
    EXPECT_EQ(timesPlayed("Button.ogg"), 4);

    // Where both lie, the right half folds.
    tapAt(both);
    EXPECT_EQ(s().foldState, 1);
    EXPECT_EQ(n().rightHalf->getOpacity(), 255);
    EXPECT_EQ(n().rightHalf->getPosition(), engine::Vec2(492, 240));
    EXPECT_EQ(n().rightHalf->getScaleX(), 0) << "unfolds from its right edge";
    EXPECT_EQ(imageOf(n().dough), "roti_after_7.png");
    EXPECT_EQ(n().hintHand->getPosition(), engine::Vec2(253, 255));
    EXPECT_EQ(n().hintHand->getRotation(), 150);
    EXPECT_EQ(n().leftHalf->getOpacity(), 0);
    driver->advance(0.3);
    EXPECT_EQ(n().rightHalf->getScaleX(), 1);

    // Again: it folds again.
    tapNode(n().rightHalf);
    EXPECT_EQ(n().rightHalf->getScaleX(), 0);
    EXPECT_EQ(timesPlayed("Button.ogg"), 6);
    driver->advance(0.3);

    // Now the left half.
    tapAt(leftOnly);
    const long folded = nowMs();
    // Moves to an absolute moment counted from the left tap, so the checks do not add up small
    // errors and must be made in rising order of offset.
    auto at = [&](long offsetMs) { driver->advanceTo((folded + offsetMs) / 1000.0); };
    EXPECT_EQ(s().step, 4);
    EXPECT_TRUE(s().leftTapped);
    EXPECT_EQ(imageOf(n().dough), "roti_after_9.png");
    EXPECT_EQ(n().leftHalf->getOpacity(), 255);
    EXPECT_EQ(n().leftHalf->getPosition(), engine::Vec2(306, 242));
    EXPECT_EQ(n().leftHalf->getScaleX(), 0);
    EXPECT_EQ(n().leftHalf->getLocalZOrder(), 10001);
    EXPECT_EQ(ms(playedAt("put it in to oven.mp3")), (std::vector<long>{folded}));
    // The hint hand is parked far off screen and the oven's own hand takes over. That one is
    // already in place but has scale 0 until the oven has arrived.
    EXPECT_EQ(n().hintHand->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_EQ(n().ovenHand->getPosition(), engine::Vec2(100, 346));
    EXPECT_EQ(n().ovenHand->getScale(), 0);

    at(300);
    EXPECT_EQ(n().leftHalf->getScaleX(), 1);
    at(1000);
    // At 1000 ms the oven has not moved yet; it is in place at 1500 ms. The board is cleared at
    // 1400 ms, shortly before the slide ends.
    EXPECT_EQ(n().oven->getPosition(), engine::Vec2(-10000, 0));
    EXPECT_EQ(ms(playedAt("its time to bake the frankie.ogg")), (std::vector<long>{folded + 1000}));
    at(1390);
    EXPECT_TRUE(n().dough->isVisible());
    at(1400);
    // The board is cleared for the oven.
    EXPECT_FALSE(n().dough->isVisible());
    EXPECT_FALSE(n().leftHalf->isVisible());
    EXPECT_FALSE(n().rightHalf->isVisible());
    EXPECT_FALSE(n().tomatoSauce->isVisible());
    EXPECT_FALSE(n().chilliSauce->isVisible());
    // The minimum keeps the index inside a list shorter than ten; pieces after the tenth are not
    // looked at.
    for (const auto& pieces : n().pieces)
        for (std::size_t k = 0; k < std::min<std::size_t>(pieces.size(), 10); ++k) EXPECT_FALSE(pieces[k]->isVisible());
    EXPECT_EQ(n().board->getPosition(), engine::Vec2(-2000, 326));
    at(1500);
    EXPECT_EQ(n().oven->getPosition(), engine::Vec2(0, 0));
    at(1510);
    EXPECT_EQ(n().ovenHand->getScale(), 1);

    // A second left tap does nothing more.
    tapAt(leftOnly);
    EXPECT_EQ(s().step, 4);
    EXPECT_EQ(timesPlayed("Button.ogg"), 7);
}

TEST_F(FrankieOven, EachTapMovesTheOvenOnByOneStep) {
    startFrankie();
    toOven();
    ASSERT_EQ(s().step, 4);

    // Step 4: the key does nothing until the door is shut.
    tapNode(n().key);
    EXPECT_EQ(s().step, 4);
    // The open door's position is x -200, left of the screen, so the tap goes to a point on its
    // edge instead of to the node.
    tapAt(kOpenDoorEdge);
    const long shut = nowMs();
    EXPECT_EQ(s().step, 5);
    EXPECT_EQ(ms(playedAt("microwave open & close.mp3")), (std::vector<long>{shut}));
    EXPECT_EQ(n().ovenHand->getPosition(), engine::Vec2(930, 282));
    EXPECT_EQ(n().ovenHand->getScale(), 1);
    driver->advanceTo((shut + 500) / 1000.0);
    EXPECT_EQ(n().door->getPosition(), engine::Vec2(398, 341));
    EXPECT_EQ(ms(playedAt("turn on the oven.ogg")), (std::vector<long>{shut + 500}));

    // Step 5: one tap on the key starts the baking and only that.
    tapNode(n().key);
    const long started = nowMs();
    auto at = [&](long offsetMs) { driver->advanceTo((started + offsetMs) / 1000.0); };
    EXPECT_EQ(s().step, 6);
    EXPECT_EQ(n().key->getRotation(), 90);
    EXPECT_EQ(ms(playedAt("microwave oven start stop.mp3")), (std::vector<long>{started}));
    // Six is four pick-ups plus two folds. If the same tap had also run the stop step, the click
    // would make it seven and the step would be 7 instead of 6.
    EXPECT_EQ(timesPlayed("Button.ogg"), 6) << "the stop's click did not play";
    EXPECT_EQ(n().ovenHand->getScale(), 0);

    // The countdown: first tick one interval after the start, 00:00 at 5 s.
    EXPECT_EQ(timeText(), "00:10");
    at(490);
    EXPECT_EQ(timeText(), "00:10");
    at(500);
    EXPECT_EQ(timeText(), "00:09");
    // One tick each 500 ms takes one off the display: 2500 ms is five ticks, so 10 - 5 = 5. At
    // 4990 ms nine ticks have passed and 1 is left.
    at(2500);
    EXPECT_EQ(timeText(), "00:05");
    at(4990);
    EXPECT_EQ(timeText(), "00:01");
    EXPECT_EQ(imageOf(n().ovenFrankie), "oven_frankids.png");
    EXPECT_EQ(n().ovenHand->getScale(), 0);
    at(5000);
    EXPECT_EQ(timeText(), "00:00");
    EXPECT_EQ(imageOf(n().ovenFrankie), "After Shaking 05.png") << "baked 5 s after the start";
    at(5010);
    EXPECT_EQ(n().ovenHand->getScale(), 1);
    // Four more intervals have passed since 00:00, so a countdown that kept running would have
    // changed the text by now. The fan is not tied to it and has turned.
    at(7000);
    EXPECT_EQ(timeText(), "00:00") << "ten ticks only";
    EXPECT_NE(n().fan->getRotation(), 0);

    // Step 6: the key stops it.
    tapNode(n().key);
    EXPECT_EQ(s().step, 7);
    EXPECT_EQ(timesPlayed("Button.ogg"), 7);
    EXPECT_EQ(n().lamp->getOpacity(), 0);
    EXPECT_EQ(n().ovenHand->getPosition(), engine::Vec2(731, 331));
    // Stopping leaves the fan at whatever angle it had reached, so that angle is noted and
    // compared 0.3 s later. The same wait covers three of the lamp's 100 ms ticks and the key's
    // turn back from 90 to 0.
    const float fanAngle = n().fan->getRotation();
    driver->advance(0.3);
    EXPECT_EQ(n().key->getRotation(), 0);
    EXPECT_EQ(n().fan->getRotation(), fanAngle);
    EXPECT_EQ(n().lamp->getOpacity(), 0) << "no more blinking";

    // Step 7: the door opens, the oven leaves, the frankie comes out.
    tapNode(n().door);
    const long opened = nowMs();
    auto after = [&](long offsetMs) { driver->advanceTo((opened + offsetMs) / 1000.0); };
    EXPECT_EQ(s().step, 8);
    EXPECT_EQ(n().ovenHand->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_EQ(playedAt("microwave open & close.mp3").size(), 2u);
    after(500);
    EXPECT_EQ(n().door->getPosition(), engine::Vec2(-200, 341));
    EXPECT_EQ(ms(playedAt("hey it is ready to have.ogg")), (std::vector<long>{opened + 500}));
    after(1500);
    EXPECT_EQ(n().oven->getPosition(), engine::Vec2(-2000, 0));
    after(2000);
    EXPECT_EQ(n().board->getPosition(), engine::Vec2(507, 326));
    EXPECT_EQ(n().rolledFrankie->getPosition(), engine::Vec2(524, 325));
    // Neither tap may change the step or shift the photo, which stays due 2500 ms after the door
    // was opened.
    tapNode(n().door);  // step 8 waits
    tapNode(n().key);
    EXPECT_EQ(s().step, 8);
    after(2490);
    EXPECT_TRUE(linesWith("file write Frankie.png").empty());
    after(2500);
    EXPECT_EQ(linesWith("file write Frankie.png").size(), 1u);
    after(2510);
    EXPECT_EQ(driver->sceneName(), "EatingView");
    // The factor 1000 turns milliseconds into the microseconds that formatTime() takes: a door
    // opened at 46450 ms gives 48960000, printed as 48.960.
    EXPECT_EQ(sceneLines().back(), engine::EventLog::formatTime((opened + 2510) * 1000) +
                                       " scene FrankieView -> EatingView");
}

TEST_F(FrankieOven, TheLampBlinksDownFrom255InStepsOf10) {
    startFrankie();
    toOven();
    closeDoorAndStart();
    const long started = nowMs();
    std::vector<int> seen;
    // Samples once on each 100 ms tick. A full cycle is 17 ticks, so 19 samples show the jump back
    // to 255 and the first step down after it; at 1.9 s the baking is still going on.
    for (int tick = 1; tick <= 19; ++tick) {
        driver->advanceTo((started + 100 * tick) / 1000.0);
        seen.push_back(n().lamp->getOpacity());
    }
    // 255 down to 105 in sixteen ticks, 105 held for one more, then again.
    const std::vector<int> expected = {255, 245, 235, 225, 215, 205, 195, 185, 175, 165,
                                       155, 145, 135, 125, 115, 105, 105, 255, 245};
    EXPECT_EQ(seen, expected);
}

TEST_F(FrankieOven, StoppedEarlyTheCountdownAndTheBakedLookStillFinishAndTheHandShows) {
    startFrankie();
    toOven();
    closeDoorAndStart();
    const long started = nowMs();
    auto at = [&](long offsetMs) { driver->advanceTo((started + offsetMs) / 1000.0); };
    // Two of the ten ticks have passed here. Stopping moves the step on to 7, yet the countdown
    // and the change to the baked picture keep their own times, both ending 5 s after the start.
    at(1000);
    tapNode(n().key);
    EXPECT_EQ(s().step, 7);
    // Its pending scale-up was stopped with its swing; it shows all the same.
    EXPECT_EQ(n().ovenHand->getScale(), 1);
    EXPECT_EQ(n().ovenHand->getPosition(), engine::Vec2(731, 331));
    at(4990);
    EXPECT_EQ(timeText(), "00:01");
    EXPECT_EQ(imageOf(n().ovenFrankie), "oven_frankids.png");
    at(5000);
    EXPECT_EQ(timeText(), "00:00");
    EXPECT_EQ(imageOf(n().ovenFrankie), "After Shaking 05.png");
    // The end of the baking must not light the lamp again after the key has put it out.
    EXPECT_EQ(n().lamp->getOpacity(), 0);
    EXPECT_EQ(n().ovenHand->getScale(), 1);
}

TEST_F(FrankieOven, TheDoorShutBeforeTheOvenHandAppearsShowsIt) {
    startFrankie();
    toFold();
    tapNode(n().rightHalf);
    driver->advance(0.4);
    tapAt({280, 240});
    // The door already takes a tap at this point, 0.3 s before the hand's own delay ends. Shutting
    // it has to move the hand to the key and show it at once.
    driver->advance(1.2);  // the oven is sliding in; its hand waits until 1.5 s
    ASSERT_EQ(n().ovenHand->getScale(), 0);
    tapAt(kOpenDoorEdge);
    EXPECT_EQ(s().step, 5);
    EXPECT_EQ(n().ovenHand->getPosition(), engine::Vec2(930, 282));
    EXPECT_EQ(n().ovenHand->getScale(), 1);
    // Runs past the 1.5 s mark, so whatever was waiting to show the hand can no longer hide it or
    // change its size.
    driver->advance(1.0);
    EXPECT_EQ(n().ovenHand->getScale(), 1);
}

// The photo: the finished scene without its background and board.
class FrankiePhoto : public FrankieFixture {
protected:
    // Gives each part one plain colour, so a photo pixel tells what was drawn there: green for the
    // background, blue for the board, red for the rolled frankie. The list is completed before
    // fresh() is called.
    void SetUp() override {
        art = frankie_test::kFrankieArt;
        art.push_back({"frankie_background-i-pad.png", 1024, 768, engine::Color4B(0, 255, 0, 255)});
        art.push_back({"wood-board.png", 400, 300, engine::Color4B(0, 0, 255, 255)});
        art.push_back({"After Shaking 05.png", 200, 120, engine::Color4B(255, 0, 0, 255)});
        fresh();
    }
    // Reads one pixel, with rows counted from the top and four bytes each. Pixel (524, 442) starts
    // at byte (442 * 1024 + 524) * 4 = 1812528.
    engine::Color4B pixel(int column, int row) {
        engine::Image image;
        EXPECT_TRUE(image.initWithImageFile(writablePathOf("Frankie.png")));
        // A picture of the wrong size would make the offset below meaningless or out of range. The
        // odd colour returned instead equals none of the expected ones, so the caller's check
        // fails.
        if (image.getWidth() != 1024 || image.getHeight() != 768) return {1, 2, 3, 4};
        const std::uint8_t* p = image.getData().data() + (static_cast<std::size_t>(row) * 1024 + column) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

TEST_F(FrankiePhoto, ShowsTheRolledFrankieOnClearAndGoesToTheEatingScene) {
    startFrankie();
    bakeAndTakeOut();
    // Stops at the frame that writes the photo. One frame later the eating scene takes over, and
    // the nodes checked below belong to the frankie scene.
    driver->advance(2.5);
    ASSERT_EQ(linesWith("file write Frankie.png").size(), 1u);
    // Shown again before the scene goes.
    EXPECT_TRUE(n().background->isVisible());
    EXPECT_TRUE(n().board->isVisible());

    auto same = [](engine::Color4B a, engine::Color4B b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    const engine::Color4B clear{0, 0, 0, 0};
    const engine::Color4B red{255, 0, 0, 255};
    // Screen y grows upwards and photo rows downwards, so y 325 is row 767 - 325 = 442.
    EXPECT_TRUE(same(pixel(524, 767 - 325), red)) << "the rolled frankie at (524, 325)";
    // The 200 by 120 picture centred on (524, 325) spans x 424 to 624 and y 265 to 385, which puts
    // this point just inside its lower left corner.
    EXPECT_TRUE(same(pixel(430, 767 - 266), red));
    // Within the board, which spans x 307 to 707 around 507, but right of the frankie's edge at
    // 624, so a board left in the photo would show blue here.
    EXPECT_TRUE(same(pixel(680, 767 - 326), clear)) << "the board is left out";
    EXPECT_TRUE(same(pixel(900, 767 - 700), clear)) << "the background is left out";
    EXPECT_EQ(pixel(70, 767 - 650).a, 255) << "the menu button is in the picture";

    driver->step();
    EXPECT_EQ(driver->sceneName(), "EatingView");
    EXPECT_EQ(IsMaking, 3);
}

}  // namespace
