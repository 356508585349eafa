/*
 * Checks two desktop parts without opening a window: WindowInput, which turns SDL events into
 * WindowAction values, and FramePacer, which says after a simulated frame whether to show it and
 * how long to sleep. Small helpers build the SDL events by hand, feed sends them in order through
 * one translator, and a table of cases compares the joined actions with the expected ones. The
 * pacing tests keep simulated and wall time as plain integers, so no test really sleeps and the
 * machine's speed has no effect on the numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/desktop/FramePacer.h"
#include "engine/desktop/WindowInput.h"

using engine::FramePacer;
using engine::Micros;
using engine::Size;
using engine::Vec2;
using engine::WindowAction;
using engine::WindowInput;
using K = WindowAction::Kind;

namespace {

// The empty braces zero the whole event first, so fields that are not set here, such as the window
// id and the timestamp, read as 0.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event down(int x, int y, Uint8 which = SDL_BUTTON_LEFT) { return button(SDL_MOUSEBUTTONDOWN, x, y, which); }
SDL_Event up(int x, int y, Uint8 which = SDL_BUTTON_LEFT) { return button(SDL_MOUSEBUTTONUP, x, y, which); }
SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
SDL_Event key(Uint32 type, SDL_Keycode k) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    return e;
}
SDL_Event window(Uint8 event, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}
SDL_Event quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

// Expected actions are built in the order kind, point, size. A touch leaves the size at its
// default, and plain leaves both at theirs.
WindowAction at(K k, float x, float y) { return {k, Vec2(x, y), {}}; }
WindowAction plain(K k) { return {k, {}, {}}; }

// One event may give no action, one or several; CLOSE during a press gives Cancel and then Quit.
// The held touch, the size and the focus state live in `in`, so a second feed on the same
// translator carries on where the first stopped.
std::vector<WindowAction> feed(WindowInput& in, const std::vector<SDL_Event>& events) {
    std::vector<WindowAction> out;
    for (const SDL_Event& e : events)
        for (const WindowAction& a : in.translate(e)) out.push_back(a);
    return out;
}

struct InputCase {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<WindowAction> expected;
};

class WindowInputTable : public ::testing::TestWithParam<InputCase> {};

TEST_P(WindowInputTable, Translates) {
    // A fresh translator for each case, so no press or focus state leaks between them. The points
    // inside run from 0 to 1023 across and 0 to 767 down.
    WindowInput in(Size(1024, 768));
    EXPECT_EQ(feed(in, GetParam().events), GetParam().expected);
}

// A cancel reports the last point inside, not the one that left: from (1023, 20) a motion to
// (1024, 20) gives Cancel at (1023, 20), and later motions give nothing until a new press. A
// repeated motion to the same point is dropped too. The case name becomes part of the test name,
// so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Events, WindowInputTable,
    ::testing::Values(
        InputCase{"PressDragRelease",
                  {down(10, 20), motion(30, 40), motion(30, 40), motion(50, 60), up(55, 65)},
                  {at(K::Press, 10, 20), at(K::Move, 30, 40), at(K::Move, 50, 60), at(K::Release, 55, 65)}},
        InputCase{"MotionWithoutPressIsNothing", {motion(30, 40), up(30, 40)}, {}},
        InputCase{"OtherButtonsAreNoTouch", {down(10, 20, SDL_BUTTON_RIGHT), up(10, 20, SDL_BUTTON_RIGHT)}, {}},
        InputCase{"SecondPressWhileHeldIsIgnored",
                  {down(10, 20), down(11, 21), up(12, 22)},
                  {at(K::Press, 10, 20), at(K::Release, 12, 22)}},
        InputCase{"LeavingMidDragCancelsAtTheLastPoint",
                  {down(10, 20), motion(100, 200), window(SDL_WINDOWEVENT_LEAVE), motion(110, 210), up(120, 220)},
                  {at(K::Press, 10, 20), at(K::Move, 100, 200), at(K::Cancel, 100, 200)}},
        InputCase{"DraggingPastTheEdgeCancels",
                  {down(1000, 20), motion(1023, 20), motion(1024, 20), motion(1000, 20)},
                  {at(K::Press, 1000, 20), at(K::Move, 1023, 20), at(K::Cancel, 1023, 20)}},
        InputCase{"NegativeCoordinatesAreOutside",
                  {down(5, 5), motion(-1, 5)},
                  {at(K::Press, 5, 5), at(K::Cancel, 5, 5)}},
        InputCase{"ReleaseOutsideCancels",
                  {down(5, 5), up(5, 900)},
                  {at(K::Press, 5, 5), at(K::Cancel, 5, 5)}},
        InputCase{"LeaveWithoutPressIsNothing", {window(SDL_WINDOWEVENT_LEAVE)}, {}},
        InputCase{"BackKeysOnRelease",
                  {key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_BACKSPACE),
                   key(SDL_KEYUP, SDLK_AC_BACK), key(SDL_KEYUP, SDLK_SPACE), key(SDL_KEYUP, SDLK_DELETE)},
                  {plain(K::Back), plain(K::Back), plain(K::Back)}},
        InputCase{"FocusLossIsBackgroundOnce",
                  {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_LOST),
                   window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_FOCUS_GAINED)},
                  {plain(K::Background), plain(K::Foreground)}},
        InputCase{"MinimiseThenFocusLossThenBack",
                  {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_FOCUS_LOST),
                   window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED)},
                  {plain(K::Background), plain(K::Foreground)}},
        // Restored but still without focus: still in the background.
        InputCase{"RestoredWithoutFocusStaysBackground",
                  {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED),
                   window(SDL_WINDOWEVENT_RESTORED)},
                  {plain(K::Background)}},
        InputCase{"FocusGainedAtStartIsNoChange", {window(SDL_WINDOWEVENT_FOCUS_GAINED)}, {}},
        InputCase{"BackgroundCancelsAHeldTouch",
                  {down(10, 20), window(SDL_WINDOWEVENT_FOCUS_LOST), up(10, 20)},
                  {at(K::Press, 10, 20), at(K::Cancel, 10, 20), plain(K::Background)}},
        InputCase{"CloseCancelsThenQuits",
                  {down(10, 20), window(SDL_WINDOWEVENT_CLOSE), quit()},
                  {at(K::Press, 10, 20), at(K::Cancel, 10, 20), plain(K::Quit), plain(K::Quit)}}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

TEST(WindowInput, ResizeMovesTheEdges) {
    WindowInput in(Size(1024, 768));
    EXPECT_EQ(feed(in, {window(SDL_WINDOWEVENT_SIZE_CHANGED, 2048, 1536)}),
              (std::vector<WindowAction>{{K::Resize, {}, Size(2048, 1536)}}));
    // A point outside the old window is inside the new one.
    EXPECT_EQ(feed(in, {down(1500, 1000), motion(2047, 1535)}),
              (std::vector<WindowAction>{at(K::Press, 1500, 1000), at(K::Move, 2047, 1535)}));
    // Shrinking alone does not end the held touch. The next motion, at (150, 150), is outside 100
    // x 100 and cancels at the last reported point, even though (2047, 1535) is now outside as
    // well.
    EXPECT_EQ(feed(in, {window(SDL_WINDOWEVENT_SIZE_CHANGED, 100, 100), motion(150, 150)}),
              (std::vector<WindowAction>{{K::Resize, {}, Size(100, 100)}, at(K::Cancel, 2047, 1535)}));
}

// --- Frame pacing -------------------------------------------------------------------

constexpr Micros kMs = 1000;

// Frames of `frame` micros that cost `cost` micros of wall time each (sleeps
// taken as asked); returns which frames were presented and the wall time at the end.
struct PaceRun {
    // Frame numbers counted from 1, in rising order, so the difference of two neighbours tells how
    // many frames were passed over.
    std::vector<int> presented;
    Micros wall = 0;
};
// The sleep is added to the wall clock before the cost of presenting, so a slow present is first
// seen by the pacer at the next frame. With frames of 10 ms that cost 1 ms, a sleep of 9 ms brings
// wall time level with simulated time again.
PaceRun pace(Micros frame, Micros cost, int frames, Micros presentCost = 0) {
    FramePacer p;
    PaceRun r;
    Micros sim = 0;
    p.start(r.wall, sim);
    for (int i = 1; i <= frames; ++i) {
        sim += frame;
        r.wall += cost;
        const FramePacer::Decision d = p.afterFrame(r.wall, sim);
        r.wall += d.sleep;
        if (d.present) {
            r.presented.push_back(i);
            r.wall += presentCost;
        }
    }
    return r;
}

TEST(FramePacer, FramesOfASixtiethAreAllShownInRealTime) {
    const PaceRun r = pace(16'667, 1 * kMs, 120);
    EXPECT_EQ(r.presented.size(), 120u);
    // 120 frames of 16,667 micros make 2,000,040 of simulated time, and the sleeps have to fill
    // exactly what the 1 ms of work per frame leaves over.
    EXPECT_EQ(r.wall, 120 * 16'667);  // never ahead of the simulation
}

TEST(FramePacer, ShortFramesAreShownAtMostSixtyTimesASecond) {
    const PaceRun r = pace(10 * kMs, 1 * kMs, 100);  // one simulated second
    EXPECT_GE(r.presented.size(), 59u);
    EXPECT_LE(r.presented.size(), 61u);
    // A gap of at most 2 means that two frames in a row are never skipped, so the shown frames are
    // spread over the second instead of bunched.
    for (std::size_t i = 1; i < r.presented.size(); ++i) EXPECT_LE(r.presented[i] - r.presented[i - 1], 2);
    EXPECT_EQ(r.wall, 1'000 * kMs);
}

TEST(FramePacer, SlowDrawingSkipsFramesInsteadOfSlowingTheGame) {
    // Every present costs 50 ms: the simulation keeps real time by showing fewer frames.
    const PaceRun r = pace(10 * kMs, 1 * kMs, 300, 50 * kMs);
    // The work takes 300 of the 3,000 ms, which leaves room for about 54 presents of 50 ms.
    // Showing all 300 frames would take over 15 seconds.
    EXPECT_LT(r.presented.size(), 80u);
    EXPECT_GT(r.presented.size(), 20u);
    // The extra 100 ms allows for a present or two that end after the last simulated frame.
    EXPECT_LT(r.wall, 3'000 * kMs + 100 * kMs);
}

TEST(FramePacer, ALongStallIsForgivenNotRacedThrough) {
    FramePacer p;
    p.start(0, 0);
    EXPECT_EQ(p.afterFrame(10 * kMs, 10 * kMs).sleep, 0);
    // Two seconds stalled: the next frames are paced from now, not run flat out.
    const FramePacer::Decision late = p.afterFrame(2'010 * kMs, 20 * kMs);
    EXPECT_TRUE(late.present);
    EXPECT_EQ(late.sleep, 0);
    // The stall moved the baseline: simulated 20 ms now belongs to wall 2,010 ms, so simulated 30
    // ms is due at 2,020. At 2,011 that leaves 9 ms to sleep.
    EXPECT_EQ(p.afterFrame(2'011 * kMs, 30 * kMs).sleep, 9 * kMs);
}

}  // namespace
