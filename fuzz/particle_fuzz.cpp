// Particle files come with the art: any bytes parse or fail, the values
// stay in range, and a system made from them runs a few frames.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/particle/ParticleConfig.h"
#include "engine/particle/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine engine;
    engine.service<engine::LogSink>().setEcho(false);
    engine::ParticleConfig config;
    std::string error;
    const std::string xml(reinterpret_cast<const char*>(data), size);
    if (!engine::ParticleConfig::parse(xml, config, error)) return 0;
    if (config.maxParticles < 0 || config.maxParticles > engine::kMaxParticles) std::abort();
    for (float v : {config.life, config.speed, config.angle, config.startSize, config.endSize, config.duration})
        if (!std::isfinite(v)) std::abort();
    // The embedded art is decoded too (within its limits).
    engine::ParticleSystem* system = engine::ParticleSystem::createWithConfig(config);
    for (int i = 0; i < 3; ++i) system->update(0.1f);
    return 0;
}
