/*
 * Runs a particle effect as a scene node. Initialising stores a config, empties the pool and finds
 * a texture; after that update gives birth to particles at a steady rate, moves and ages the
 * living ones and drops the dead, and draw paints a square for each visible one. A particle's pos
 * is relative to its startPos, the emitter's place at birth, and emitterOrigin and draw must agree
 * on the space startPos is in. Stopping ends births only, so particles already alive play out.
 */
#include "engine/particle/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/particle/EmbeddedImage.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderContext.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = static_cast<float>(M_PI / 180.0);

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The clamp keeps the product within a byte, because update lets colours run slightly past 0..1. A
// byte of 200 at 0.5 gives 100.
std::uint8_t scaleByte(std::uint8_t b, float f) {
    return static_cast<std::uint8_t>(std::lround(b * clamp01(f)));
}

}  // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    // A file that cannot be read still gives an (empty, stopped) system.
    return createInitialised<ParticleSystem>([&](ParticleSystem& ps) {
        ps.initWithFile(plistFile);
        return true;
    });
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    return createInitialised<ParticleSystem>([&](ParticleSystem& ps) {
        ps.initWithConfig(config);
        return true;
    });
}

// Returns true even on failure: the default config has maxParticles 0, so the system stays
// inactive and draws nothing. The resolved path goes along on success so that the texture can be
// looked for next to the plist.
bool ParticleSystem::initWithFile(const std::string& plistFile) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(plistFile);
    std::string xml;
    if (path.empty() || !files->readText(path, xml)) {
        logOnce("particle file " + plistFile, LogPriority::Error, "particle",
                "cannot read particle file " + plistFile);
        return initWithConfig(ParticleConfig{});
    }
    ParticleConfig config;
    std::string error;
    if (!ParticleConfig::parse(xml, config, error)) {
        logOnce("particle file " + plistFile, LogPriority::Error, "particle",
                "malformed particle file " + plistFile + ": " + error);
        return initWithConfig(ParticleConfig{});
    }
    return initWithConfig(config, path);
}

// maxParticles must not be negative, as the cast would turn it into a huge reservation. random_ is
// not reseeded, so a system initialised again carries on its random sequence.
bool ParticleSystem::initWithConfig(const ParticleConfig& config, const std::string& plistPath) {
    config_ = config;
    particles_.clear();
    particles_.reserve(static_cast<std::size_t>(config_.maxParticles));
    // Cleared first because loadTexture can return without setting a texture, and the one of an
    // earlier config must not remain.
    texture_ = nullptr;
    elapsed_ = 0;
    emitCounter_ = 0;
    active_ = config_.maxParticles > 0;
    loadTexture(plistPath);
    return true;
}

// Tries the file beside the plist, then the name by itself, then a texture cached under that name,
// then the embedded data. The first hit ends the search.
void ParticleSystem::loadTexture(const std::string& plistPath) {
    const std::string& name = config_.textureFileName;
    if (name.empty() && config_.textureImageData.empty()) return;
    TextureCache* cache = TextureCache::getInstance();
    FileUtils* files = FileUtils::getInstance();
    if (!name.empty()) {
        // An image beside the plist wins over one of the same name elsewhere.
        const std::size_t slash = plistPath.find_last_of('/');
        // For "fx/fire.plist" and "fire.png" this tries "fx/fire.png". Absolute names skip the
        // step.
        if (slash != std::string::npos && name.front() != '/') {
            const std::string beside = plistPath.substr(0, slash + 1) + name;
            if (files->isFileExist(beside)) {
                texture_ = cache->addImage(beside);
                return;
            }
        }
        if (files->isFileExist(name)) {
            texture_ = cache->addImage(name);
            return;
        }
        if (Texture2D* t = cache->getTextureForKey(name)) {
            texture_ = t;
            return;
        }
    }
    if (!config_.textureImageData.empty()) {
        std::vector<std::uint8_t> bytes;
        Image image;
        if (decodeEmbeddedImage(config_.textureImageData, bytes) && image.initWithImageData(bytes.data(), bytes.size())) {
            // Without a file name the plist path makes up the key, so embedded pictures of
            // different files do not share one.
            texture_ = cache->addImage(image, name.empty() ? plistPath + "#textureImageData" : name);
            return;
        }
        logOnce("particle texture " + plistPath, LogPriority::Error, "particle",
                "cannot decode the embedded texture of particle file " + plistPath);
    }
    // Missing art: the cache's placeholder, logged there.
    if (!name.empty()) texture_ = cache->addImage(name);
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

// Living particles vanish at once, unlike in stopSystem. Config and texture stay, and the random
// sequence goes on, so the effect does not repeat its first run exactly.
void ParticleSystem::resetSystem() {
    particles_.clear();
    active_ = config_.maxParticles > 0;
    elapsed_ = 0;
    emitCounter_ = 0;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Cleanup on removal drops the timer; entering again brings it back.
    scheduleUpdate();
}

// Free gives a world position, Relative one in the parent's space, and Grouped zero, since its
// particles move with the node. draw converts back from the same spaces.
Vec2 ParticleSystem::emitterOrigin() const {
    switch (config_.positionType) {
        case ParticlePositionType::Free: return convertToWorldSpace(Vec2());
        case ParticlePositionType::Relative: return getPosition();
        case ParticlePositionType::Grouped: break;
    }
    return {};
}

// The order of the random draws is part of the effect's look: adding, removing or moving one
// changes the particles that follow. Each draw yields -1..1, so a value of 10 with variance 3
// falls in 7..13.
void ParticleSystem::addParticle(Vec2 origin) {
    const ParticleConfig& c = config_;
    auto rnd = [this] { return random_.minusOneToOne(); };
    Particle p;

    p.timeToLive = std::max(0.0f, c.life + c.lifeVar * rnd());
    // A life of 0 would divide by zero. Such a particle gets rates of 0 and is dropped later in
    // the same update.
    const float inv = p.timeToLive > 0 ? 1.0f / p.timeToLive : 0.0f;

    p.pos.x = c.posVar.x * rnd();
    p.pos.y = c.posVar.y * rnd();
    p.startPos = origin;

    Color4F start, end;
    start.r = clamp01(c.startColor.r + c.startColorVar.r * rnd());
    start.g = clamp01(c.startColor.g + c.startColorVar.g * rnd());
    start.b = clamp01(c.startColor.b + c.startColorVar.b * rnd());
    start.a = clamp01(c.startColor.a + c.startColorVar.a * rnd());
    end.r = clamp01(c.endColor.r + c.endColorVar.r * rnd());
    end.g = clamp01(c.endColor.g + c.endColorVar.g * rnd());
    end.b = clamp01(c.endColor.b + c.endColorVar.b * rnd());
    end.a = clamp01(c.endColor.a + c.endColorVar.a * rnd());
    p.color = start;
    // Rates are per second: alpha going from 1 to 0 in 2 seconds changes by -0.5 a second.
    p.deltaColor = {(end.r - start.r) * inv, (end.g - start.g) * inv, (end.b - start.b) * inv,
                    (end.a - start.a) * inv};

    p.size = std::max(0.0f, c.startSize + c.startSizeVar * rnd());
    // Without an end size no rate is computed here and no random number is drawn. The exact
    // comparison works because the marker -1 passes through the config unchanged.
    if (c.endSize != kParticleStartSizeEqualToEndSize) {
        const float endSize = std::max(0.0f, c.endSize + c.endSizeVar * rnd());
        p.deltaSize = (endSize - p.size) * inv;
    }

    p.rotation = c.startSpin + c.startSpinVar * rnd();
    const float endSpin = c.endSpin + c.endSpinVar * rnd();
    p.deltaRotation = (endSpin - p.rotation) * inv;

    const float angle = (c.angle + c.angleVar * rnd()) * kRadiansPerDegree;
    if (c.emitterMode == EmitterMode::Gravity) {
        const float speed = c.speed + c.speedVar * rnd();
        p.dir = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.radialAccel = c.radialAccel + c.radialAccelVar * rnd();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVar * rnd();
    } else {
        // In this mode update computes pos from angle and radius, which overwrites the random
        // offset set above before the particle is first drawn.
        const float startRadius = c.startRadius + c.startRadiusVar * rnd();
        const float endRadius = c.endRadius + c.endRadiusVar * rnd();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) * inv;
        p.angle = angle;
        // Holds radians per second after the conversion, to match angle.
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVar * rnd()) * kRadiansPerDegree;
    }
    particles_.push_back(p);
}

// Births come before the step, so a new particle is also moved and aged by dt in the update that
// creates it.
void ParticleSystem::update(float dt) {
    const std::size_t max = static_cast<std::size_t>(config_.maxParticles);
    const float rate = config_.emissionRate();
    if (active_ && rate > 0) {
        const float interval = 1.0f / rate;
        // No credit builds up while the pool is full, so freed slots do not burst.
        if (particles_.size() < max) emitCounter_ += dt;
        if (emitCounter_ > interval) {
            const Vec2 origin = emitterOrigin();
            // With 50 a second the interval is 0.02: a dt of 0.05 on an empty counter makes two
            // particles and leaves 0.01 for the next update. Those born together share one origin.
            while (particles_.size() < max && emitCounter_ > interval) {
                addParticle(origin);
                emitCounter_ -= interval;
            }
        }
        elapsed_ += dt;
        // A negative duration never ends. Elapsed time counts only while the system is active with
        // a rate above 0.
        if (config_.duration >= 0 && elapsed_ > config_.duration) stopSystem();
    }

    const bool gravityMode = config_.emitterMode == EmitterMode::Gravity;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, which avoids shifting the rest but does not keep
            // their order. i stays put so that the moved particle gets its own step.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (gravityMode) {
            Vec2 radial;
            const float len = p.pos.length();
            // At the origin there is no direction to normalise, so radial stays zero and only
            // gravity acts.
            if (len > 0) radial = p.pos * (1.0f / len);
            // The outward direction turned a quarter: (1, 0) becomes (0, 1).
            const Vec2 tangential(-radial.y, radial.x);
            const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
            // Velocity changes before position, so the new velocity already counts in this step.
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The signs put the particle opposite to its angle: angle 0 with radius 10 is at (-10,
            // 0).
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
}

void ParticleSystem::draw(RenderContext& ctx, const DrawState& state) {
    if (particles_.empty() || state.alpha <= 0) return;
    // Brings a particle's birth origin into this node's space, so Free
    // particles stay where they were born when the emitter moves.
    AffineTransform toLocal;
    bool shifted = true;
    switch (config_.positionType) {
        case ParticlePositionType::Free: toLocal = worldToNodeTransform(); break;
        case ParticlePositionType::Relative: toLocal = nodeToParentTransform().inverse(); break;
        case ParticlePositionType::Grouped: shifted = false; break;
    }
    const Rect full = texture_ ? Rect(0, 0, static_cast<float>(texture_->getPixelsWide()),
                                      static_cast<float>(texture_->getPixelsHigh()))
                               : Rect();
    for (const Particle& p : particles_) {
        const float s = p.size;
        if (s <= 0) continue;
        const float alpha = state.alpha * clamp01(p.color.a);
        if (alpha <= 0) continue;
        // Only the birth origin is converted; pos is added unchanged, in this node's own axes.
        const Vec2 at = shifted ? p.pos + toLocal.apply(p.startPos) : p.pos;
        DrawState ds;
        // The destination factor alone decides: One adds light, anything else blends over.
        ds.blend = config_.blend.dst == BlendFunc::One ? DrawBlend::Add : DrawBlend::Over;
        // Read from right to left: centre the square on the origin, rotate it about its middle,
        // move it to the particle, then apply the node's transform.
        ds.transform = state.transform * AffineTransform::translation(at.x, at.y) *
                       AffineTransform::rotationClockwise(p.rotation) * AffineTransform::translation(-s / 2, -s / 2);
        ds.alpha = alpha;
        ds.color = Color3B(scaleByte(state.color.r, p.color.r), scaleByte(state.color.g, p.color.g),
                           scaleByte(state.color.b, p.color.b));
        if (texture_) {
            ctx.drawTexture(*texture_, full, Size(s, s), false, false, ds);
        } else {
            // Alpha is 1 here because ds.alpha already carries it, and the tint moves into fill,
            // so ds.color goes back to white.
            const Color4F fill(ds.color.r / 255.0f, ds.color.g / 255.0f, ds.color.b / 255.0f, 1.0f);
            ds.color = Color3B::white();
            ctx.fillRect(Rect(0, 0, s, s), fill, ds);
        }
    }
}

}  // namespace engine
