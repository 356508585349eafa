// Eases at a few points against values worked out from their formulas.

#include <functional>
#include <string>
#include <vector>

#include "ActionFixture.h"
#include "engine/action/Actions.h"

using namespace engine;
using namespace engine::testing;

namespace {

using Eases = ActionFixture;

// Checks easing curves as plain functions and then as they act on a running node. The table pairs
// a factory for each ease with values expected at times 0.25, 0.5 and 0.8, and two tests walk
// through it: one compares the values, the other compares each ease with its reverse. The factory
// takes the inner action as an argument, so each test can wrap what it needs. The last tests step
// frames and look at positions and call times.
struct EaseCase {
    std::string name;
    std::function<ActionEase*(ActionInterval*)> make;
    float at25, at50, at80;
};

std::vector<EaseCase> easeTable() {
    // Worked rows: In 2 is t^2, so 0.8 gives 0.64, and Out 2 is t^(1/2), so 0.5 gives 0.707107.
    // InOut 3 does one half each way: 0.5 * 0.5^3 = 0.0625 at 0.25 and 1 - 0.5 * 0.4^3 = 0.968 at
    // 0.8. Back and elastic curves may leave the range 0 to 1, so negative values and values above
    // 1 are meant.
    return {
        {"In 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.0625f, 0.25f, 0.64f},
        {"Out 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.5f, 0.707107f, 0.894427f},
        {"InOut 3", [](ActionInterval* a) { return EaseInOut::create(a, 3); }, 0.0625f, 0.5f, 0.968f},
        {"SineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.076120f, 0.292893f, 0.690983f},
        {"SineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.382683f, 0.707107f, 0.951057f},
        {"SineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.146447f, 0.5f, 0.904508f},
        {"ExpoIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.005524f, 0.03125f, 0.25f},
        {"ExpoOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.823223f, 0.96875f, 0.996094f},
        {"ExpoInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.015625f, 0.5f, 0.992188f},
        {"BackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.064137f, -0.087698f, 0.294198f},
        {"BackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 0.817410f, 1.087697f, 1.046451f},
        {"BackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, -0.099682f, 0.5f, 1.092556f},
        {"ElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.005524f, -0.015625f, -0.125f},
        {"ElasticOut 0.5", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.5f); }, 1.176777f, 0.96875f,
         1.003160f},
        {"ElasticInOut 0.5", [](ActionInterval* a) { return EaseElasticInOut::create(a, 0.5f); }, 0.015625f, 0.5f,
         0.997586f},
        {"BounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.027344f, 0.234375f, 0.6975f},
        {"BounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.472656f, 0.765625f, 0.94f},
        {"BounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.117188f, 0.5f, 0.88625f},
    };
}

TEST_F(Eases, CurvesMatchTheirFormulasAndEndExactly) {
    for (const EaseCase& c : easeTable()) {
        ActionEase* e = c.make(DelayTime::create(1));
        ASSERT_NE(e, nullptr) << c.name;
        // Both ends are compared exactly, since an ease that stops just short of 1 would leave its
        // action beside the target.
        EXPECT_EQ(e->ease(0.0f), 0.0f) << c.name;
        EXPECT_EQ(e->ease(1.0f), 1.0f) << c.name;
        // The table is rounded to six decimals; the tolerance covers that and float error.
        EXPECT_NEAR(e->ease(0.25f), c.at25, 2e-5) << c.name;
        EXPECT_NEAR(e->ease(0.5f), c.at50, 2e-5) << c.name;
        EXPECT_NEAR(e->ease(0.8f), c.at80, 2e-5) << c.name;
        // An ease reshapes progress, not length, so it lasts as long as its inner action.
        EXPECT_EQ(e->getDurationMicros(), ms(1000)) << c.name;
        ActionEase* copy = dynamic_cast<ActionEase*>(e->clone());
        ASSERT_NE(copy, nullptr) << c.name;
        // A clone that lost its rate or period would give another value here.
        EXPECT_EQ(copy->ease(0.8f), e->ease(0.8f)) << c.name;
    }
}

TEST_F(Eases, ElasticDefaultPeriodIsPointThree) {
    auto* one = EaseElasticInOut::create(DelayTime::create(1));
    auto* two = EaseElasticInOut::create(DelayTime::create(1), 0.3f);
    EXPECT_FLOAT_EQ(one->getPeriod(), 0.3f);
    // Equal parameters run through the same formula, so exact equality is expected, not just a
    // close value.
    for (float t : {0.1f, 0.3f, 0.6f, 0.9f}) EXPECT_EQ(one->ease(t), two->ease(t));
}

TEST_F(Eases, ReversesOfInAndOutMirrorEachOther) {
    for (const EaseCase& c : easeTable()) {
        // The inner action needs a reverse of its own, which a MoveBy has.
        ActionEase* e = c.make(MoveBy::create(1, Vec2(1, 0)));
        auto* r = dynamic_cast<ActionEase*>(e->reverse());
        if (c.name == "In 2" || c.name == "Out 2") {
            // For these two the cast yields null, so there is no curve to mirror. InOut 3 takes a
            // rate too but does go through the check below.
            EXPECT_EQ(r, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(r, nullptr) << c.name;
        // Reversing mirrors the curve in both time and value. For SineIn at t = 0.2: 1 - 0.690983
        // = 0.309017, which is what SineOut gives at 0.2.
        for (float t : {0.2f, 0.45f, 0.7f}) EXPECT_NEAR(r->ease(t), 1.0f - e->ease(1.0f - t), 1e-5) << c.name;
    }
}

TEST_F(Eases, EasedMoveWritesTheReshapedPositionAndEndsOnTarget) {
    node->setPosition(0, 0);
    node->runAction(EaseSineOut::create(MoveTo::create(1.0, Vec2(100, 0))));
    advance(0.5);
    // sin(45 degrees) = 0.707107 of the way to 100.
    EXPECT_NEAR(node->getPositionX(), 70.7107f, 1e-3);
    advance(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Starts from the 100 the first move reached. The curve is at -0.087698 half-way, so the node
    // stands behind its start.
    node->runAction(EaseBackIn::create(MoveBy::create(1.0, Vec2(100, 0))));
    advance(0.5);
    EXPECT_NEAR(node->getPositionX(), 100.0f - 8.7698f, 1e-3);  // backs up first
}

TEST_F(Eases, EasedSequenceFiresItsCallWhenEasedTimeReachesIt) {
    std::vector<Micros> calls;
    node->setPosition(0, 0);
    node->runAction(EaseIn::create(Sequence::create({MoveBy::create(0.25, Vec2(100, 0)),
                                                     CallFunc::create([&] { calls.push_back(now()); }),
                                                     MoveBy::create(0.75, Vec2(0, 300))}),
                                   2));
    advance(1.0);
    // The call sits at 0.25 of the sequence. Without the ease it would fire at 250 ms; squared
    // time gets there at 500 ms.
    EXPECT_EQ(calls, std::vector<Micros>{ms(500)});  // 0.5^2 = 0.25
    EXPECT_EQ(node->getPosition(), Vec2(100, 300));
}

}  // namespace
