#include "engine/desktop/FramePacer.h"

namespace engine {

void FramePacer::start(Micros wall, Micros sim) {
    started_ = true;
    wall0_ = wall;
    sim0_ = sim;
    nextPresent_ = wall;
    lastPresent_ = wall;
}

FramePacer::Decision FramePacer::afterFrame(Micros wall, Micros sim) {
    if (!started_) start(wall, sim);
    Decision d;
    Micros due = wall0_ + (sim - sim0_);  // when this frame's time comes on the wall clock
    if (wall - due > kMaxLag) {
        wall0_ = wall - (sim - sim0_);
        due = wall;
    }
    // A frame whose time has not come yet is shown when it does (after the sleep).
    const Micros shownAt = due > wall ? due : wall;
    const bool onTime = wall - due <= period_;
    if (shownAt >= nextPresent_ && (onTime || wall - lastPresent_ >= kMaxPresentGap)) {
        d.present = true;
        lastPresent_ = shownAt;
        nextPresent_ += period_;
        // Fallen behind by more than a period: present on the period grid from now.
        if (nextPresent_ <= shownAt) nextPresent_ = shownAt + period_;
    }
    d.sleep = due > wall ? due - wall : 0;
    return d;
}

}  // namespace engine
