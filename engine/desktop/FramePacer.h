#pragma once
// Keeps the simulated clock in step with the wall clock and decides which
// simulated frames the window shows.
//
// After every simulated frame the pacer is told both clocks; it answers
// whether to present that frame (at most one per present period: several
// short simulated frames may fall within one shown frame) and how long to
// sleep so that simulated time does not run ahead of real time. A frame that
// is late by more than a period is not shown (unless nothing was shown for
// kMaxPresentGap), so slow drawing costs shown frames, not game speed. When
// the simulation falls far behind (a stalled machine, a debugger) the pacer
// forgets the debt rather than racing to catch up.
//
// Clocks are plain microsecond counts; the wall clock's origin is arbitrary.

#include "engine/base/Time.h"

namespace engine {

class FramePacer {
public:
    static constexpr Micros kDefaultPresentPeriod = kMicrosPerSecond / 60;
    static constexpr Micros kMaxLag = kMicrosPerSecond / 4;
    static constexpr Micros kMaxPresentGap = kMicrosPerSecond / 10;

    explicit FramePacer(Micros presentPeriod = kDefaultPresentPeriod) : period_(presentPeriod) {}

    struct Decision {
        bool present = false;
        Micros sleep = 0;
    };

    // Starts pacing at these times; the first frame after it is presented.
    void start(Micros wall, Micros sim);
    bool started() const { return started_; }
    // After a simulated frame that ended at sim, at wall-clock time wall.
    Decision afterFrame(Micros wall, Micros sim);

private:
    Micros period_;
    bool started_ = false;
    Micros wall0_ = 0;
    Micros sim0_ = 0;
    Micros nextPresent_ = 0;
    Micros lastPresent_ = 0;
};

}  // namespace engine
