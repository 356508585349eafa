// The character rig as each scene that shows it builds and runs it: the idle
// ticks and what each draw plays, the eyes' glance, follow and return with
// the scene's own factors, and the ticks' pause while a finger is down.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/scene/Layer.h"
#include "kitchen/EatingView.h"
#include "kitchen/MainKitchen.h"
#include "tests/kitchen_hub/HubFixture.h"

namespace {

// What differs between the scenes for these tests.
template <class X>
struct RigScene;

// These draws must match what the hub takes while it is built: dishes 1 and 2, then two pauses of
// 1 s. With one too few, the first extra draw of a test would be used up as a pause and never
// reach the idle tick.
template <>
struct RigScene<MainKitchen> {
    // The hub draws its dishes and pauses while it is built.
    static std::vector<std::uint32_t> buildDraws() { return {0, 1, 0, 0}; }
    // A point away from everything the scene reacts to.
    static engine::Vec2 quietPoint() { return {100, 100}; }
};

template <>
struct RigScene<EatingView> {
    // Nothing is drawn during this scene's build, so a test's first extra value is the first idle
    // draw.
    static std::vector<std::uint32_t> buildDraws() { return {}; }
    static engine::Vec2 quietPoint() { return {100, 100}; }  // off the plate
};

// Runs each test body once for each scene type. The base depends on the template parameter, which
// is why the tests reach its members through this->.
template <class X>
class Rig : public hub_test::HubFixture {
protected:
    // The script has to be in place before the scene starts, because building may already draw.
    // The values in extra come after the build's own and so go to the idle ticks, the first of
    // them at 3.0 s.
    X* startScene(std::vector<std::uint32_t> extra = {}) {
        fresh();
        writeParticles();
        std::vector<std::uint32_t> draws = RigScene<X>::buildDraws();
        draws.insert(draws.end(), extra.begin(), extra.end());
        driver->random().script(draws);
        return start<X>();
    }
};

using Scenes = ::testing::Types<MainKitchen, EatingView>;
TYPED_TEST_SUITE(Rig, Scenes);

// What was noticed over many frames for one character; a check at the end alone would miss a
// blink, since the eyes return to their first frame.
struct Seen {
    bool blinked = false;  // an eye showed a frame other than its first
    bool hopped = false;   // the lips left their place
    std::string lipsAtEnd;
};

TYPED_TEST(Rig, EachIdleDrawPlaysItsExpression) {
    struct Case {
        std::uint32_t r;
        int character;  // 0: nothing plays
        bool lips;
    };
    // The draw counts modulo 6: 0 and 1 blink characters 1 and 2, 2 and 3 change their lips, 4 and
    // 5 play nothing, and 6 wraps round to the case of 0.
    const Case cases[] = {{0, 1, false}, {1, 2, false}, {2, 1, true}, {3, 2, true}, {4, 0, false}, {5, 0, false},
                          {6, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r = " << c.r);
        TypeParam* scene = this->startScene({c.r});
        // Whether a change of lips comes with a blink is up to the scene's table, so the
        // expectation is read from there.
        const bool withBlink = c.character != 0 && (!c.lips || scene->rigTable().blinkWithLips);
        Seen seen[2];
        this->driver->advanceTo(2.99);
        // The count taken one frame before the tick shows that exactly one draw is made at 3.0,
        // not earlier and not twice.
        const std::uint64_t drawsBefore = this->driver->random().drawCount();
        this->driver->advanceTo(3.0);
        EXPECT_EQ(this->driver->random().drawCount(), drawsBefore + 1);  // the tick's draw
        // Long enough for the blink, which is over at 4.11, and short of the next tick at 6.0,
        // whose unscripted draw could play something else.
        while (this->driver->seconds() < 4.3) {
            this->driver->step();
            for (int n : {1, 2}) {
                const auto& ch = scene->fetchCharacter(n);
                const std::string one = "char" + std::to_string(n) + "_eye_ani_";
                if (this->imageOf(ch.leftEyeAnimation) != one + "L_1.png" ||
                    this->imageOf(ch.rightEyeAnimation) != one + "R_1.png")
                    seen[n - 1].blinked = true;
                if (ch.lips->getPosition() != engine::Vec2(257, 406)) seen[n - 1].hopped = true;
            }
        }
        for (int n : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "character " << n);
            const bool mine = c.character == n;
            EXPECT_EQ(seen[n - 1].blinked, mine && withBlink);
            // The hop belongs to the blink: a change of lips without one leaves the lips in place.
            EXPECT_EQ(seen[n - 1].hopped, mine && withBlink);
            const std::string lips = "char" + std::to_string(n) + (mine && c.lips ? "_lips_17.png" : "_lips_14.png");
            EXPECT_EQ(this->imageOf(scene->fetchCharacter(n).lips), lips);
        }
    }
}

// The tick runs the blink on the next frame (3.01); the backward frames,
// started 0.1 s after the forward ones, end last, on frame 1.
TYPED_TEST(Rig, ABlinkEndsOnTheFirstFrame1_1sAfterItBegan) {
    TypeParam* scene = this->startScene({1});
    const auto& ch = scene->fetchCharacter(2);
    this->driver->advanceTo(3.5);
    EXPECT_NE(this->imageOf(ch.leftEyeAnimation), "char2_eye_ani_L_1.png");
    this->driver->advanceTo(4.10);
    EXPECT_NE(this->imageOf(ch.rightEyeAnimation), "char2_eye_ani_R_1.png");
    // The blink began at 3.01, so 1.1 s later is 4.11; the frame before it still shows another
    // image.
    this->driver->advanceTo(4.11);
    EXPECT_EQ(this->imageOf(ch.leftEyeAnimation), "char2_eye_ani_L_1.png");
    EXPECT_EQ(this->imageOf(ch.rightEyeAnimation), "char2_eye_ani_R_1.png");
    this->driver->advance(1);
    EXPECT_EQ(this->imageOf(ch.leftEyeAnimation), "char2_eye_ani_L_1.png");
}

TYPED_TEST(Rig, AWinkClosesOneEyeOnly) {
    TypeParam* scene = this->startScene();
    this->driver->advanceTo(1.0);
    // Called directly instead of waiting for a draw. The loop below ends at 2.2, before the first
    // idle tick at 3.0 could move the other eye.
    scene->ExpressionRightEye_1();
    const auto& ch = scene->fetchCharacter(1);
    bool rightMoved = false, leftMoved = false, hopped = false;
    while (this->driver->seconds() < 2.2) {
        this->driver->step();
        rightMoved |= this->imageOf(ch.rightEyeAnimation) != "char1_eye_ani_R_1.png";
        leftMoved |= this->imageOf(ch.leftEyeAnimation) != "char1_eye_ani_L_1.png";
        hopped |= ch.nose->getPosition() != engine::Vec2(259, 425);
    }
    EXPECT_TRUE(rightMoved);
    EXPECT_FALSE(leftMoved);
    EXPECT_TRUE(hopped);
    EXPECT_EQ(this->imageOf(ch.rightEyeAnimation), "char1_eye_ani_R_1.png");
}

TYPED_TEST(Rig, EyesGlanceFollowAndReturnWithTheScenesFactors) {
    TypeParam* scene = this->startScene();
    const RigTable& rig = scene->rigTable();
    const engine::Vec2 L{227, 439}, R{287, 439};
    EXPECT_EQ(scene->fetchLeftEyeballBase(), L);
    EXPECT_EQ(scene->fetchRightEyeballBase(), R);

    const engine::Vec2 p = RigScene<TypeParam>::quietPoint();
    this->driver->advanceTo(1.0);
    this->driver->press(p.x, p.y);
    EXPECT_EQ(scene->fetchEyeTracking(), 1);
    this->driver->advance(0.5);
    for (int n : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "glance, character " << n);
        const auto& ch = scene->fetchCharacter(n);
        // The eyeball goes a fraction of the way from its base to the finger: for (100, 100) the
        // left one shifts by (-127, -339) times the factor. The face layer is placed at the
        // finger's own coordinates times its factor, with no base taken off.
        EXPECT_NEAR(ch.leftEyeball->getPositionX(), L.x + (p.x - L.x) * rig.glanceEye, 1e-3);
        EXPECT_NEAR(ch.leftEyeball->getPositionY(), L.y + (p.y - L.y) * rig.glanceEye, 1e-3);
        EXPECT_NEAR(ch.rightEyeball->getPositionX(), R.x + (p.x - R.x) * rig.glanceEye, 1e-3);
        EXPECT_NEAR(ch.faceLayer->getPositionX(), p.x * rig.glanceFace, 1e-4);
        EXPECT_NEAR(ch.faceLayer->getPositionY(), p.y * rig.glanceFace, 1e-4);
    }

    const engine::Vec2 q{900, 700};
    // No frame is run between the move and the checks: following sets the positions at once,
    // unlike the glance, which is given half a second.
    this->driver->move(q.x, q.y);
    for (int n : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "follow, character " << n);
        const auto& ch = scene->fetchCharacter(n);
        EXPECT_NEAR(ch.leftEyeball->getPositionX(), L.x + (q.x - L.x) * rig.followEye, 1e-3);
        EXPECT_NEAR(ch.rightEyeball->getPositionY(), R.y + (q.y - R.y) * rig.followEye, 1e-3);
        EXPECT_NEAR(ch.faceLayer->getPositionX(), q.x * rig.followFace, 1e-4);
    }

    this->driver->release(q.x, q.y);
    EXPECT_EQ(scene->fetchEyeTracking(), 0);
    // A single frame brings the eyes back to their bases exactly, so they are compared without a
    // tolerance.
    this->driver->step();
    for (int n : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "return, character " << n);
        const auto& ch = scene->fetchCharacter(n);
        EXPECT_EQ(ch.leftEyeball->getPosition(), L);
        EXPECT_EQ(ch.rightEyeball->getPosition(), R);
        // The faces keep their last small offset.
        EXPECT_NEAR(ch.faceLayer->getPositionX(), q.x * rig.followFace, 1e-4);
    }
}

TYPED_TEST(Rig, NoIdleTickWhileAFingerIsDownAndTheNextComes3sAfterTheRelease) {
    TypeParam* scene = this->startScene();
    const engine::Vec2 p = RigScene<TypeParam>::quietPoint();
    this->driver->advanceTo(1.0);
    const std::uint64_t draws = this->driver->random().drawCount();
    this->driver->press(p.x, p.y);
    // Pressing removes the tick from the schedule instead of letting it run without effect.
    EXPECT_FALSE(scene->isScheduled(&CharacterRig::Random_Expression));
    this->driver->advanceTo(8.0);
    EXPECT_EQ(this->driver->random().drawCount(), draws);
    this->driver->release(p.x, p.y);
    // Releasing at 8.0 starts a full new interval, so the tick comes at 11.0. A tick that was
    // merely paused had 2 s left and would have come at 10.0, which this check rules out.
    this->driver->advanceTo(10.99);
    EXPECT_EQ(this->driver->random().drawCount(), draws);
    this->driver->advanceTo(11.0);
    EXPECT_EQ(this->driver->random().drawCount(), draws + 1);
    this->driver->advanceTo(14.0);
    EXPECT_EQ(this->driver->random().drawCount(), draws + 2);
}

TYPED_TEST(Rig, CharactersStandAndBreatheAsTheScenesTableSays) {
    TypeParam* scene = this->startScene();
    const RigTable& rig = scene->rigTable();
    for (int n : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "character " << n);
        // The characters are numbered from 1, the table's entries from 0.
        const RigPlacement& place = rig.characters[static_cast<std::size_t>(n - 1)];
        const auto& ch = scene->fetchCharacter(n);
        EXPECT_EQ(ch.container->getParent(), scene);
        EXPECT_EQ(ch.container->getPosition(), place.position);
        EXPECT_EQ(ch.container->getScale(), place.scale);
        EXPECT_EQ(ch.container->getLocalZOrder(), place.z);
        EXPECT_EQ(ch.faceLayer->getLocalZOrder(), place.faceLayerZ);
        EXPECT_EQ(ch.lips->getLocalZOrder(), place.facePartZ);
        EXPECT_EQ(ch.body->getPosition(), engine::Vec2(255, 270));
        // The one built-in difference between the two: the second face sits 3 units lower.
        EXPECT_EQ(ch.face->getPosition(), engine::Vec2(258, n == 1 ? 448 : 445));
        // The body layer is added first, so the face draws over it.
        EXPECT_LT(ch.bodyLayer->getOrderOfArrival(), ch.faceLayer->getOrderOfArrival());
    }
    // One breath takes 2 s: the layers grow to 1.01 in the first second and are back at 1.0 after
    // the next. Both samples lie before the first idle tick.
    this->driver->advanceTo(1.0);
    EXPECT_NEAR(scene->fetchCharacter(1).bodyLayer->getScale(), 1.01f, 1e-5);
    EXPECT_NEAR(scene->fetchCharacter(2).faceLayer->getScale(), 1.01f, 1e-5);
    this->driver->advanceTo(2.0);
    EXPECT_NEAR(scene->fetchCharacter(1).faceLayer->getScale(), 1.0f, 1e-5);
}

}  // namespace
