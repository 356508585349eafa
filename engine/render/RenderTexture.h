#pragma once
// An off-screen picture that nodes are drawn into: the dish photos and the
// title's share screenshot.
//
// It starts cleared to (0, 0, 0, 0). Between begin() (or beginWithClear())
// and end(), visit() draws a node with only its own transform - position,
// anchor, scale and rotation in its parent's space, not its ancestors' - and
// its visible descendants; for the running scene that is the scene's own
// transform, a vertical squash included. Drawing happens at once: when end()
// returns the picture is complete. One pixel per design unit; design point
// (x, y) is column x, row height - 1 - y of the image.
//
// As a node it shows its picture centred on its position.

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasRenderContext.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Image;

class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height);
    bool init(int width, int height);

    void begin();
    // Clears to a straight colour (0..1), then begins.
    void beginWithClear(float r, float g, float b, float a);
    void end();
    bool isDrawing() const { return drawing_; }

    // Draws node (if visible) into the picture; only while drawing.
    void visit(Node* node);
    // The context that draws into the picture, for drawing of one's own.
    RenderContext& context() { return context_; }

    // The picture as straight RGBA, first row at the top when flipped (the
    // usual case), else at the bottom. Autoreleased.
    Image* newImage(bool flipImage = true) const;
    // Saves the picture as PNG (see Image::saveToFile).
    bool saveToFile(const std::string& path, bool withAlpha) const;

    // The picture as a texture (remade after each end()).
    Texture2D* getTexture();
    const Canvas& canvas() const { return canvas_; }

    // Node visiting of the render texture itself (it is also a node).
    using Node::visit;
    void draw(RenderContext& ctx, const DrawState& state) override;

    RenderTexture() : context_(canvas_) {}

private:
    Canvas canvas_;
    CanvasRenderContext context_;
    RefPtr<Texture2D> texture_;
    bool drawing_ = false;
    bool textureStale_ = true;
};

}  // namespace engine
