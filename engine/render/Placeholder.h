#pragma once
// Stand-in art for an image that is missing or cannot be decoded: an opaque
// kPlaceholderSize x kPlaceholderSize square in a colour derived from the
// name (a stable hash, the same on every run), a darker border, and the
// file name written on it in a tiny built-in 3 x 5 pixel font.

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Texture2D;

constexpr int kPlaceholderSize = 64;

// FNV-1a of the name; the colour of its placeholder comes from this.
std::uint32_t placeholderHash(const std::string& name);
// The fill colour of the placeholder for a name (opaque).
Color3B placeholderColor(const std::string& name);
// A new placeholder texture (one reference, held by the result).
RefPtr<Texture2D> makePlaceholderTexture(const std::string& name);

}  // namespace engine
