#pragma once
// Particle systems as the scenes place them: added where asked, made
// silent for a later restart (every scene's task and stage particles
// wait so), restarted at a place, and the stage completion's burst with
// its sound.

#include <string>

#include "engine/particle/ParticleSystem.h"
#include "kit/ZelNodeOps.h"

class ZelParticle : public ZelNodeOps<engine::ParticleSystem> {
public:
    // From the particle plist, at (x, y), added to parent (local z 0).
    static ZelParticle* particleAdd(engine::Node* parent, const std::string& plist, float x, float y);
    // From the particle plist, stopped at once so that nothing shows until
    // it is restarted, at `at`, added to parent at z.
    static ZelParticle* particleAddStopped(engine::Node* parent, const std::string& plist, engine::Vec2 at, int z);
    // Moved to `at`, its particles dropped, emitting again from the start.
    static void particleRestart(engine::ParticleSystem* system, engine::Vec2 at);
    // A stage completed: "Sound Particle.ogg", and the system restarted at
    // the middle of the screen (512, 384).
    static void particleComplete(engine::ParticleSystem* system);
    // Does nothing: a system keeps the description it was made from.
    void particleChange(const std::string&) {}

    bool fetchHidden() const { return !isVisible(); }
    engine::Vec2 fetchPosition() const { return getPosition(); }

    ZelParticle() = default;
};
