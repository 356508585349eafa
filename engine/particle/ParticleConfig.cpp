/*
 * Reads a particle property list into a ParticleConfig. parse turns the XML into a Value tree,
 * wraps its dictionary in a Reader, and fills a local config key by key; Reader deals with absent,
 * mistyped and extreme values, so a bad entry does not make the parse fail. GL blend numbers are
 * mapped to the engine's factors on the way.
 */
#include "engine/particle/ParticleConfig.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/storage/PropertyList.h"

namespace engine {

namespace {

// Typed access to the dictionary. It holds a reference, so the map must outlive the Reader.
// Numbers go through wide, which settles type and finiteness, and are then clamped by the caller
// to the range of the target type.
class Reader {
public:
    explicit Reader(const ValueMap& m) : m_(m) {}

    // Finite and within kParticleValueLimit; anything else (nan, inf, a
    // number no particle could use) reads as the fallback or the limit.
    float num(const std::string& key, float fallback = 0) const {
        const double v = wide(key, fallback);
        return static_cast<float>(std::clamp(v, -kParticleValueLimit, kParticleValueLimit));
    }
    // The first of two spellings that is present.
    float num2(const std::string& a, const std::string& b, float fallback = 0) const {
        // Presence decides, not usability: if a is there but holds no usable number, the result is
        // the fallback and b is not looked at.
        return m_.count(a) ? num(a, fallback) : num(b, fallback);
    }
    // Truncated toward zero like a cast, but clamped to the int range first.
    int integer(const std::string& key, int fallback = 0) const {
        // 2.9 gives 2 and -2.9 gives -2, while 1e12 gives INT_MAX. Casting an out-of-range double
        // to int would be undefined behaviour, hence the clamp before the cast.
        const double v = std::trunc(wide(key, fallback));
        return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    }
    std::string text(const std::string& key) const {
        auto it = m_.find(key);
        return it == m_.end() || it->second.getType() != Value::Type::String ? std::string() : it->second.asString();
    }
    Color4F color(const std::string& prefix) const {
        return {num(prefix + "Red"), num(prefix + "Green"), num(prefix + "Blue"), num(prefix + "Alpha")};
    }

private:
    // Numbers written as strings count too. Other types, such as a nested dictionary, read as the
    // fallback, as do nan and infinity.
    double wide(const std::string& key, double fallback) const {
        auto it = m_.find(key);
        if (it == m_.end()) return fallback;
        switch (it->second.getType()) {
            case Value::Type::Boolean:
            case Value::Type::Integer:
            case Value::Type::Double:
            case Value::Type::String: {
                const double v = it->second.asDouble();
                return std::isfinite(v) ? v : fallback;
            }
            default: return fallback;
        }
    }

    const ValueMap& m_;
};

}  // namespace

float ParticleConfig::emissionRate() const {
    // 100 particles with a life of 2 seconds give 50 a second, which keeps the pool about full.
    // The variance of the life is not taken into account.
    return life > 0 ? static_cast<float>(maxParticles) / life : 0.0f;
}

BlendFunc::Factor blendFactorFromGL(int gl, BlendFunc::Factor fallback) {
    switch (gl) {
        case 0: return BlendFunc::Zero;
        case 1: return BlendFunc::One;
        case 0x0301: return BlendFunc::OneMinusSrcColor;
        case 0x0302: return BlendFunc::SrcAlpha;
        case 0x0303: return BlendFunc::OneMinusSrcAlpha;
        case 0x0304: return BlendFunc::DstAlpha;
        case 0x0305: return BlendFunc::OneMinusDstAlpha;
        case 0x0306: return BlendFunc::DstColor;
        default: return fallback;
    }
}

// out is written only at the very end, so a failed parse leaves the caller's config as it was.
bool ParticleConfig::parse(const std::string& xml, ParticleConfig& out, std::string& error) {
    Value root;
    if (!parsePropertyList(xml, root, error)) return false;
    if (root.getType() != Value::Type::Map) {
        error = "no property-list dictionary";
        return false;
    }
    const Reader r(root.asValueMap());

    ParticleConfig c;
    // A negative count becomes 0, which ParticleSystem relies on when it casts the count to an
    // unsigned size.
    c.maxParticles = std::max(0, r.integer("maxParticles"));
    if (c.maxParticles > kMaxParticles) {
        // Each particle is reserved up front: an absurd count must not take the game down.
        logPrint(LogPriority::Warn, "particle", "maxParticles %d capped at %d", c.maxParticles, kMaxParticles);
        c.maxParticles = kMaxParticles;
    }
    c.duration = r.num("duration", kParticleDurationInfinity);
    // Any number other than 1, and an absent key, means Gravity; positionType falls back to Free
    // in the same way.
    c.emitterMode = r.integer("emitterType") == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    const int pt = r.integer("positionType");
    c.positionType = pt == 1 ? ParticlePositionType::Relative
                     : pt == 2 ? ParticlePositionType::Grouped
                               : ParticlePositionType::Free;

    c.angle = r.num("angle");
    c.angleVar = r.num("angleVariance");
    c.life = r.num("particleLifespan");
    c.lifeVar = r.num("particleLifespanVariance");
    c.startSize = r.num("startParticleSize");
    c.startSizeVar = r.num("startParticleSizeVariance");
    c.endSize = r.num("finishParticleSize", kParticleStartSizeEqualToEndSize);
    c.endSizeVar = r.num("finishParticleSizeVariance");
    c.startColor = r.color("startColor");
    c.startColorVar = r.color("startColorVariance");
    c.endColor = r.color("finishColor");
    c.endColorVar = r.color("finishColorVariance");
    c.startSpin = r.num("rotationStart");
    c.startSpinVar = r.num("rotationStartVariance");
    c.endSpin = r.num("rotationEnd");
    c.endSpinVar = r.num("rotationEndVariance");
    c.posVar = {r.num("sourcePositionVariancex"), r.num("sourcePositionVariancey")};

    // The values of both modes are read whatever emitterType says; ParticleSystem picks the ones
    // its mode needs.
    c.gravity = {r.num("gravityx"), r.num("gravityy")};
    c.speed = r.num("speed");
    c.speedVar = r.num("speedVariance");
    c.radialAccel = r.num("radialAcceleration");
    c.radialAccelVar = r.num2("radialAccelVariance", "radialAccelerationVariance");
    c.tangentialAccel = r.num("tangentialAcceleration");
    c.tangentialAccelVar = r.num2("tangentialAccelVariance", "tangentialAccelerationVariance");

    // The maximum is the start and the minimum the end: 100 and 20 make particles close in from
    // 100 to 20 over their life.
    c.startRadius = r.num("maxRadius");
    c.startRadiusVar = r.num("maxRadiusVariance");
    c.endRadius = r.num("minRadius");
    c.endRadiusVar = r.num("minRadiusVariance");
    c.rotatePerSecond = r.num("rotatePerSecond");
    c.rotatePerSecondVar = r.num("rotatePerSecondVariance");

    const BlendFunc def;
    // An absent key reads as GL_ONE here and as GL_ONE_MINUS_SRC_ALPHA below. The factors of def
    // come in only for numbers blendFactorFromGL does not know.
    c.blend.src = blendFactorFromGL(r.integer("blendFuncSource", 1), def.src);
    c.blend.dst = blendFactorFromGL(r.integer("blendFuncDestination", 0x0303), def.dst);
    c.textureFileName = r.text("textureFileName");
    c.textureImageData = r.text("textureImageData");

    out = std::move(c);
    return true;
}

}  // namespace engine
