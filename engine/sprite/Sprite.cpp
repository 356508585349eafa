/*
 * A sprite is a counted texture plus a pixel rectangle, and the static creators reach that state
 * through the init functions. Those refuse a null texture or frame, so failure is decided in one
 * place. The rectangle changes only through setTextureRect(), which also sets the node's content
 * size. draw() combines the texture, rectangle, size, flips and blend mode on each call.
 */
#include "engine/sprite/Sprite.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/RenderContext.h"

namespace engine {

namespace {
Rect fullRect(const Texture2D* t) {
    // A null texture gives an empty rectangle, so callers may pass a failed load straight on to
    // the init function that rejects it.
    return t ? Rect(0, 0, static_cast<float>(t->getPixelsWide()), static_cast<float>(t->getPixelsHigh())) : Rect();
}
}  // namespace

DrawBlend drawBlendOf(const BlendFunc& f) {
    // Tested before the source factor matters: (SrcAlpha, One) and (One, One) both add.
    if (f.dst == BlendFunc::One) return DrawBlend::Add;
    if (f.dst == BlendFunc::Zero && f.src == BlendFunc::One) return DrawBlend::Replace;
    if (f.dst == BlendFunc::Zero && f.src == BlendFunc::DstAlpha) return DrawBlend::TargetAlpha;
    return DrawBlend::Over;
}

SpriteFrame* SpriteFrame::create(const std::string& filename) {
    Texture2D* t = TextureCache::getInstance()->addImage(filename);
    return createAutoreleased<SpriteFrame>(t, fullRect(t));
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    return createAutoreleased<SpriteFrame>(TextureCache::getInstance()->addImage(filename), rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createAutoreleased<SpriteFrame>(texture, rect);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect) {
    if (texture == nullptr) return false;
    texture_ = texture;
    rect_ = rect;
    return true;
}

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Sprite* Sprite::create(const std::string& filename) {
    return createInitialised<Sprite>([&](Sprite& s) { return s.initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return createInitialised<Sprite>([&](Sprite& s) { return s.initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) { return createWithTexture(texture, fullRect(texture)); }

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createInitialised<Sprite>([&](Sprite& s) { return s.initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createInitialised<Sprite>([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

bool Sprite::init() { return true; }

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* t = TextureCache::getInstance()->addImage(filename);
    return initWithTexture(t, fullRect(t));
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    return initWithTexture(TextureCache::getInstance()->addImage(filename), rect);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (texture == nullptr) return false;
    texture_ = texture;
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // setSpriteFrame() silently ignores null, so this check is what reports the failure.
    if (frame == nullptr) return false;
    setSpriteFrame(frame);
    return true;
}

// Ends in the virtual overload, so a subclass that overrides it sees changes by filename too.
void Sprite::setTexture(const std::string& filename) { setTexture(TextureCache::getInstance()->addImage(filename)); }

void Sprite::setTexture(Texture2D* texture) {
    if (texture == nullptr) return;
    // Must be read before the assignment below. A sprite showing a 32x32 rectangle keeps it when
    // given a 256x256 texture, while an empty one becomes 256x256.
    const bool wasEmpty = !texture_;
    texture_ = texture;
    if (wasEmpty) setTextureRect(fullRect(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return;
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect());
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // Builds a new frame on each call, so two results are never the same object; flips and blend
    // are not carried in it.
    return texture_ ? SpriteFrame::createWithTexture(texture_.get(), rect_) : nullptr;
}

void Sprite::draw(RenderContext& ctx, const DrawState& state) {
    if (!texture_ || state.alpha <= 0.0f) return;
    // The state is shared and const, so the sprite's own blend goes into a copy.
    DrawState blended = state;
    blended.blend = drawBlendOf(blend_);
    ctx.drawTexture(*texture_, rect_, getContentSize(), flipX_, flipY_, blended);
}

}  // namespace engine
