#pragma once
// A particle emitter read from a particle plist (see ParticleConfig.h).
//
// A new system emits from its first frame on; callers that want it silent
// stop it at once. It is simulated from update(dt) on the engine clock, so
// it stands still with its scene. stopSystem() ends emission and lets the
// particles in flight live out their lives; resetSystem() throws every
// particle away and starts emitting from the beginning, running or not. A
// finished system is never removed from its parent.
//
// A missing or malformed plist gives an empty, stopped system and a log line.
//
// Drawing: each particle is a square of its size, turned by its rotation and
// tinted with its colour. A blend function whose destination factor is one
// draws additively; any other draws source-over.

#include <string>
#include <vector>

#include "engine/particle/ParticleConfig.h"
#include "engine/particle/ParticleRandom.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/sprite/Sprite.h"

namespace engine {

struct Particle {
    Vec2 pos;       // from the emitter origin, in the emitter's space
    Vec2 startPos;  // emitter origin at birth (world or parent space, by position type)
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // Gravity mode
    Vec2 dir;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode (angle in radians)
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

class ParticleSystem : public Node {
public:
    // By asset name or path; never null.
    static ParticleSystem* create(const std::string& plistFile);
    // From a parsed description (textures named in it are loaded by name).
    static ParticleSystem* createWithConfig(const ParticleConfig& config);

    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const ParticleConfig& config, const std::string& plistPath = {});

    // Ends emission; particles in flight finish.
    void stopSystem();
    // Drops all particles and emits again from the start.
    void resetSystem();
    // Emitting (not stopped, duration not over).
    bool isActive() const { return active_; }
    // Live particles.
    std::size_t getParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    int getTotalParticles() const { return config_.maxParticles; }
    const ParticleConfig& getConfig() const { return config_; }

    void setTexture(Texture2D* texture) { texture_ = texture; }
    Texture2D* getTexture() const { return texture_.get(); }
    void setBlendFunc(const BlendFunc& f) { config_.blend = f; }
    const BlendFunc& getBlendFunc() const { return config_.blend; }

    void onEnter() override;
    void update(float dt) override;
    void draw(RenderContext& ctx, const DrawState& state) override;

    ParticleSystem();

private:
    void addParticle(Vec2 origin);
    Vec2 emitterOrigin() const;
    Vec2 drawOffset(const Particle& p, const AffineTransform& toLocal) const;
    void loadTexture(const std::string& plistPath);

    ParticleConfig config_;
    ParticleRandom random_;
    std::vector<Particle> particles_;
    RefPtr<Texture2D> texture_;
    bool active_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
};

}  // namespace engine
