#pragma once
// The task and stage particles as small emitters that run until stopped,
// for the hub's and the eating scene's tests (a missing file would give an
// empty system that never runs).

#include "engine/driver/HeadlessDriver.h"
#include "tests/support/ParticleArt.h"

namespace kitchen_test {

inline void writeParticleArt(engine::HeadlessDriver& driver) {
    test::writeParticleArt(driver, {"ButterflyCatch.plist", "ParticalCompletion.plist"},
                           {.duration = -1, .lifespan = 1, .size = std::nullopt});
}

}  // namespace kitchen_test
