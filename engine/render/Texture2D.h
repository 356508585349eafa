#pragma once
// Pixels ready to draw: premultiplied RGBA, one 32-bit word per pixel
// (see PixelOps.h), first row at the top. One texel is one design unit.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    Texture2D() = default;

    // Premultiplies the image's straight colour.
    bool initWithImage(const Image& image);
    // Takes w * h premultiplied pixels.
    bool initWithPixels(int width, int height, std::vector<std::uint32_t> premultiplied);

    // One reference, held by the returned pointer (not autoreleased).
    static RefPtr<Texture2D> make(const Image& image);
    static RefPtr<Texture2D> make(int width, int height, std::vector<std::uint32_t> premultiplied);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    const std::uint32_t* pixels() const { return pixels_.data(); }
    std::uint32_t pixelAt(int x, int yFromTop) const {
        return pixels_[static_cast<std::size_t>(yFromTop) * width_ + x];
    }
    // Every pixel has alpha 255 (lets the renderer copy instead of blend).
    bool isOpaque() const { return opaque_; }

    // The cache key it was loaded under (full path), or the missing name for a placeholder.
    const std::string& getPath() const { return path_; }
    void setPath(std::string path) { path_ = std::move(path); }
    // Drawn in place of art that could not be loaded.
    bool isPlaceholder() const { return placeholder_; }
    void setPlaceholder(bool on) { placeholder_ = on; }

    std::size_t byteSize() const { return pixels_.size() * sizeof(std::uint32_t); }

private:
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
    bool placeholder_ = false;
    std::string path_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace engine
