#pragma once
// Particle files for the scene tests. No particle art ships, and a missing
// plist gives an empty system that never runs, so a test that watches a
// particle start, restart or die out writes a small emitter under the
// scene's own file names before the scene is built:
//
//   test::writeParticleArt(*driver, {"ButterflyCatch.plist", "ParticalCompletion.plist"});   // a short burst
//   test::writeParticleArt(*driver, {"Lamp5particle.plist"}, {.maxParticles = 50, .duration = -1, .lifespan = 2});

#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>

#include "engine/driver/HeadlessDriver.h"

namespace test {

struct ParticleArt {
    int maxParticles = 20;
    double duration = 0.3;           // seconds it emits after each restart; -1 until stopped
    double lifespan = 0.5;           // of each particle
    std::optional<double> size = 8;  // the start size; none leaves the engine's own
};

// The property list of such an emitter.
inline std::string particlePlist(const ParticleArt& art) {
    std::ostringstream out;
    auto real = [&out](const char* key, double value) {
        out << "<key>" << key << "</key><real>" << value << "</real>\n";
    };
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    real("maxParticles", art.maxParticles);
    real("duration", art.duration);
    real("particleLifespan", art.lifespan);
    if (art.size) real("startParticleSize", *art.size);
    out << "</dict>\n</plist>\n";
    return out.str();
}

// The emitter written into the driver's asset folder under each name.
inline void writeParticleArt(engine::HeadlessDriver& driver, std::initializer_list<const char*> files,
                             const ParticleArt& art = {}) {
    const std::string plist = particlePlist(art);
    for (const char* file : files) driver.writeAsset(file, plist);
}

}  // namespace test
