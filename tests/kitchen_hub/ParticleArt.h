#pragma once
// The task and stage particles as small emitters that run until stopped,
// for the hub's and the eating scene's tests (a missing file would give an
// empty system that never runs).

#include <string>

#include "engine/driver/HeadlessDriver.h"

namespace kitchen_test {

inline void writeParticleArt(engine::HeadlessDriver& driver) {
    const std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "  <key>maxParticles</key>\n  <real>20</real>\n"
        "  <key>duration</key>\n  <real>-1</real>\n"
        "  <key>particleLifespan</key>\n  <real>1</real>\n"
        "</dict>\n</plist>\n";
    driver.writeAsset("ButterflyCatch.plist", plist);
    driver.writeAsset("ParticalCompletion.plist", plist);
}

}  // namespace kitchen_test
