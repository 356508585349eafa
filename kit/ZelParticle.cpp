/*
 * Builds particle systems from a plist and places them, emitting or stopped, and sets an existing
 * one going again elsewhere.
 */
#include "kit/ZelParticle.h"

#include "kit/ZelSound.h"

ZelParticle* ZelParticle::particleAdd(engine::Node* parent, const std::string& plist, float x, float y) {
    ZelParticle* p = engine::createInitialised<ZelParticle>([&](ZelParticle& s) { return s.initWithFile(plist); });
    if (p == nullptr) return nullptr;
    p->setPosition(x, y);
    if (parent != nullptr) parent->addChild(p);
    return p;
}

ZelParticle* ZelParticle::particleAddStopped(engine::Node* parent, const std::string& plist, engine::Vec2 at, int z) {
    // The null parent makes particleAdd skip its own addChild, so the system is already stopped
    // when it joins the tree, and joins it once, at z.
    ZelParticle* p = particleAdd(nullptr, plist, at.x, at.y);
    if (p == nullptr) return nullptr;
    p->stopSystem();
    if (parent != nullptr) parent->addChild(p, z);
    return p;
}

void ZelParticle::particleRestart(engine::ParticleSystem* system, engine::Vec2 at) {
    system->setPosition(at);
    system->resetSystem();
}

void ZelParticle::particleComplete(engine::ParticleSystem* system) {
    ZelSound::playEffect("Sound Particle.ogg");
    particleRestart(system, {512, 384});
}
