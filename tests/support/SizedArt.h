#pragma once
// Fixture art of stated sizes: a scene test names the images whose sizes
// its hit, overlap and drop rules depend on, in one table, and they are
// written into the driver's asset folder before the scene is built. Every
// other image stays the 64 x 64 placeholder.
//
//   writeSizedArt(*driver, {
//       {"cloud.png", 300, 200},
//       {"knife.png", 400, 60},
//   });
//
// Each image is one opaque colour made from its name (so screenshots tell
// them apart), unless the row gives one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/driver/HeadlessDriver.h"
#include "engine/math/Color.h"

namespace test {

struct ArtSize {
    std::string name;
    int width = 64;
    int height = 64;
    std::optional<engine::Color4B> color = std::nullopt;
};

// An opaque colour that depends only on the name.
inline engine::Color4B colourOfName(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    auto channel = [](std::uint32_t v) { return static_cast<std::uint8_t>(48 + v % 176); };
    return engine::Color4B(channel(h), channel(h >> 8), channel(h >> 16), 255);
}

inline void writeSizedArt(engine::HeadlessDriver& driver, const std::vector<ArtSize>& table) {
    for (const ArtSize& art : table)
        driver.writePng(art.name, art.width, art.height, art.color.value_or(colourOfName(art.name)));
}

}  // namespace test
