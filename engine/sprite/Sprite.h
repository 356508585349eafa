#pragma once
// Sprites: a node showing a rectangle of a texture, centred on its position.
//
// The texture rectangle is in texture pixels, origin at the image's
// top-left, y down. Changing the texture (setTexture) keeps the rectangle
// and the content size, so position, scale and box stay as they were; a
// sprite made empty takes the size of the first texture it gets. Setting a
// frame sets texture, rectangle and size together.

#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderContext.h"

namespace engine {

// A texture and a rectangle of it.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& filename);
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    bool init(Texture2D* texture, const Rect& rect);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
};

struct BlendFunc {
    // Factors on premultiplied colour; the default is source-over.
    enum Factor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstAlpha, OneMinusDstAlpha, DstColor, OneMinusSrcColor };
    Factor src = One;
    Factor dst = OneMinusSrcAlpha;
    bool operator==(const BlendFunc&) const = default;
};

// How the renderer draws a sprite of that blend function: a target factor
// of one adds, (one, zero) replaces, (target alpha, zero) masks by what is
// already drawn; anything else draws source-over.
DrawBlend drawBlendOf(const BlendFunc& f);

class Sprite : public Node {
public:
    // By asset name (exact, spaces kept) or absolute path; missing art gives
    // a placeholder, never null.
    static Sprite* create(const std::string& filename);
    // A rectangle of that file.
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    // Shares the texture; rect in pixels from the top-left.
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // No texture yet.
    static Sprite* create();

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    bool initWithFile(const std::string& filename, const Rect& rect);
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Swaps the image, keeping rectangle and size (an empty sprite takes the image's).
    void setTexture(const std::string& filename);
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    // Sets the rectangle and the content size to match.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    void setSpriteFrame(SpriteFrame* frame);
    // The current texture and rectangle as a frame.
    SpriteFrame* getSpriteFrame() const;

    void setFlippedX(bool on) { flipX_ = on; }
    bool isFlippedX() const { return flipX_; }
    void setFlippedY(bool on) { flipY_ = on; }
    bool isFlippedY() const { return flipY_; }
    void setBlendFunc(const BlendFunc& f) { blend_ = f; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    void draw(RenderContext& ctx, const DrawState& state) override;

    Sprite();

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendFunc blend_;
};

}  // namespace engine
