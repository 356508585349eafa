/*
 * Builds textures from straight-colour images or from pixels already premultiplied: the image path
 * converts its pixels and ends in initWithPixels, which sets size, pixels and opaque flag
 * together, and both make overloads return null when their init refuses the input.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/Image.h"
#include "engine/render/PixelOps.h"

namespace engine {

RefPtr<Texture2D> Texture2D::make(const Image& image) {
    RefPtr<Texture2D> t = makeOwned<Texture2D>();
    if (t && !t->initWithImage(image)) t.reset();
    return t;
}

RefPtr<Texture2D> Texture2D::make(int width, int height, std::vector<std::uint32_t> premultiplied) {
    RefPtr<Texture2D> t = makeOwned<Texture2D>();
    if (t && !t->initWithPixels(width, height, std::move(premultiplied))) t.reset();
    return t;
}

bool Texture2D::initWithImage(const Image& image) {
    const int w = image.getWidth(), h = image.getHeight();
    const std::size_t n = static_cast<std::size_t>(w) * h;
    // Four bytes a pixel: a 10 x 10 image needs at least 400, and the loop below would read past a
    // shorter buffer.
    if (image.getData().size() < n * 4) return false;
    std::vector<std::uint32_t> px(n);
    const std::uint8_t* s = image.getData().data();
    for (std::size_t i = 0; i < n; ++i, s += 4) px[i] = pixel::premultiply(s[0], s[1], s[2], s[3]);
    return initWithPixels(w, h, std::move(px));
}

bool Texture2D::initWithPixels(int width, int height, std::vector<std::uint32_t> premultiplied) {
    // Tested before any member changes, so a refused call leaves the texture as it was.
    if (width < 0 || height < 0 || premultiplied.size() != static_cast<std::size_t>(width) * height) return false;
    width_ = width;
    height_ = height;
    pixels_ = std::move(premultiplied);
    opaque_ = true;
    for (std::uint32_t p : pixels_) {
        if (pixel::alpha(p) != 255) {
            opaque_ = false;
            break;
        }
    }
    return true;
}

}  // namespace engine
