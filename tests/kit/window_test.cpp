#include <gtest/gtest.h>

#include "kit/ZelWindow.h"

namespace {

struct Case {
    engine::Vec2 p;
    bool inside;
};

// Every edge and corner is outside; a hair within is inside.
TEST(ZelWindow, EdgesAndCornersAreOutsideAndJustWithinIsInside) {
    constexpr ZelWindow w{450, 630, 420, 580};
    const Case cases[] = {
        {{540, 500}, true},     {{450.01f, 500}, true}, {{629.99f, 500}, true}, {{540, 420.01f}, true},
        {{540, 579.99f}, true}, {{450, 500}, false},    {{630, 500}, false},    {{540, 420}, false},
        {{540, 580}, false},    {{450, 420}, false},    {{630, 580}, false},    {{449, 500}, false},
        {{540, 581}, false},    {{700, 700}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(w.checkInside(c.p), c.inside) << "(" << c.p.x << ", " << c.p.y << ")";
    static_assert(w.checkInside({540, 500}) && !w.checkInside({450, 500}), "usable in constant tables");
}

// A window of no width holds nothing, not even its own line.
TEST(ZelWindow, AWindowWithoutWidthOrHeightHoldsNothing) {
    constexpr ZelWindow flat{100, 100, 0, 50};
    constexpr ZelWindow thin{0, 50, 20, 20};
    for (float t : {0.0f, 10.0f, 20.0f, 25.0f, 50.0f}) {
        EXPECT_FALSE(flat.checkInside({100, t}));
        EXPECT_FALSE(thin.checkInside({t, 20}));
    }
}

}  // namespace
