/*
 * Drawing goes through context_ into canvas_, and the pixels leave as an Image, a file or the
 * cached texture_ that draw() shows. textureStale_ links the two sides: clearing, visiting and
 * ending set it, and getTexture() copies the canvas again only when it is set or no texture exists
 * yet. Several passes can therefore share one upload.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Texture2D.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) { return createAutoreleased<RenderTexture>(width, height); }

bool RenderTexture::init(int width, int height) {
    if (width <= 0 || height <= 0 || !Node::init()) return false;
    canvas_.resize(width, height);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

// Keeps what the canvas already holds, so successive passes add to one picture.
void RenderTexture::begin() { drawing_ = true; }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    canvas_.clear(Color4F(r, g, b, a));
    textureStale_ = true;
    begin();
}

// Marks the texture stale even without a visit(), since drawing through context() does not set the
// flag.
void RenderTexture::end() {
    drawing_ = false;
    textureStale_ = true;
}

void RenderTexture::visit(Node* node) {
    if (node == nullptr) return;
    if (!drawing_) {
        logPrint(LogPriority::Warn, "render", "render texture visited outside begin/end; nothing drawn");
        return;
    }
    node->visit(context_, DrawState{});
    textureStale_ = true;
}

Image* RenderTexture::newImage(bool flipImage) const {
    Image* image = canvas_.makeImage();
    if (image == nullptr || flipImage) return image;
    // Rows bottom first, as a GL framebuffer reads.
    std::vector<std::uint8_t>& px = image->data();
    const std::size_t row = static_cast<std::size_t>(image->getWidth()) * 4;
    // Works inwards from both ends: of 5 rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int top = 0, bottom = image->getHeight() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(px.begin() + static_cast<std::ptrdiff_t>(top * row),
                         px.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                         px.begin() + static_cast<std::ptrdiff_t>(bottom * row));
    return image;
}

bool RenderTexture::saveToFile(const std::string& path, bool withAlpha) const {
    Image image;
    canvas_.readImage(image);
    return image.saveToFile(path, withAlpha);
}

// The pointer belongs to texture_, and a later remake drops that reference; a caller keeping it
// longer needs its own.
Texture2D* RenderTexture::getTexture() {
    if (textureStale_ || !texture_) {
        const std::uint32_t* p = canvas_.pixels();
        std::vector<std::uint32_t> px(p, p + static_cast<std::size_t>(canvas_.width()) * canvas_.height());
        // A clear colour of alpha 0 keeps its colour in the canvas; a texture
        // must be properly premultiplied.
        for (std::uint32_t& q : px) {
            const std::uint32_t a = pixel::alpha(q);
            if (a == 255) continue;
            // Caps each channel at alpha: (200, 40, 0) at alpha 128 becomes (128, 40, 0), and at
            // alpha 0 all become 0.
            q = pixel::pack(std::min(pixel::red(q), a), std::min(pixel::green(q), a), std::min(pixel::blue(q), a), a);
        }
        texture_ = Texture2D::make(canvas_.width(), canvas_.height(), std::move(px));
        textureStale_ = false;
    }
    return texture_.get();
}

void RenderTexture::draw(RenderContext& ctx, const DrawState& state) {
    // Returning before getTexture() also avoids a remake for a fully transparent node.
    if (drawing_ || state.alpha <= 0.0f) return;  // never draw into itself
    Texture2D* tex = getTexture();
    if (tex == nullptr) return;
    ctx.drawTexture(*tex, Rect(0, 0, static_cast<float>(canvas_.width()), static_cast<float>(canvas_.height())),
                    getContentSize(), false, false, state);
}

}  // namespace engine
