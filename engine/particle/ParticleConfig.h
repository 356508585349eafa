#pragma once
// What a particle property list describes, read from the engine's particle
// plist format (an XML property list holding one dictionary).
//
// Keys that are absent read as 0, except finishParticleSize (-1: same as the
// start size) and duration (-1: forever). Colours are 0..1, angles degrees,
// sizes and distances design units, times seconds.
//
// The file is outside input: a value that is not finite reads as absent,
// numbers are clamped to +-kParticleValueLimit (and whole ones to the int
// range) before any conversion, and maxParticles is capped at kMaxParticles
// with a warning in the log.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/sprite/Sprite.h"

namespace engine {

enum class EmitterMode { Gravity = 0, Radius = 1 };

// Where particles stay when the emitter moves: in the world where they were
// born, in the emitter's parent, or with the emitter.
enum class ParticlePositionType { Free = 0, Relative = 1, Grouped = 2 };

constexpr float kParticleDurationInfinity = -1.0f;
// Far beyond what any effect uses (the game's run to a few hundred).
constexpr int kMaxParticles = 10000;
constexpr double kParticleValueLimit = 1e6;
constexpr float kParticleStartSizeEqualToEndSize = -1.0f;

struct ParticleConfig {
    int maxParticles = 0;
    float duration = kParticleDurationInfinity;
    EmitterMode emitterMode = EmitterMode::Gravity;
    ParticlePositionType positionType = ParticlePositionType::Free;

    float angle = 0, angleVar = 0;
    float life = 0, lifeVar = 0;
    float startSize = 0, startSizeVar = 0;
    float endSize = kParticleStartSizeEqualToEndSize, endSizeVar = 0;
    Color4F startColor, startColorVar, endColor, endColorVar;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    Vec2 posVar;

    // Gravity mode
    Vec2 gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;

    // Radius mode: particles start at maxRadius and end at minRadius while
    // turning rotatePerSecond degrees a second about the emitter.
    float startRadius = 0, startRadiusVar = 0;
    float endRadius = 0, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;

    BlendFunc blend;
    std::string textureFileName;
    // Base64 of a gzip- or zlib-compressed (or plain) PNG.
    std::string textureImageData;

    // Particles born per second: maxParticles / life (0 when life is 0).
    float emissionRate() const;

    // Parses plist XML. False with a reason in error if it is no XML
    // property list holding a dictionary.
    static bool parse(const std::string& xml, ParticleConfig& out, std::string& error);
};

// Maps a GL blend factor number (GL_ONE, GL_SRC_ALPHA, ...) to ours;
// unknown numbers give fallback.
BlendFunc::Factor blendFactorFromGL(int gl, BlendFunc::Factor fallback);

}  // namespace engine
