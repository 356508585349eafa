#pragma once
// Particle systems as the scenes place them.

#include <string>

#include "engine/particle/ParticleSystem.h"
#include "kit/ZelNodeOps.h"

class ZelParticle : public ZelNodeOps<engine::ParticleSystem> {
public:
    // From the particle plist, at (x, y), added to parent (local z 0).
    static ZelParticle* particleAdd(engine::Node* parent, const std::string& plist, float x, float y);
    // Does nothing: a system keeps the description it was made from.
    void particleChange(const std::string&) {}

    bool fetchHidden() const { return !isVisible(); }
    engine::Vec2 fetchPosition() const { return getPosition(); }

    ZelParticle() = default;
};
