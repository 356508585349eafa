/*
 * Shows a piece of text as a single texture rendered ahead of drawing. The text, font and box are
 * stored as fields, and rebuild() renders the texture from them and sizes the node to fit. Setters
 * return early when nothing changes, since each rebuild renders the whole text again; draw() only
 * places the finished texture.
 */
#include "engine/label/Label.h"

#include "engine/scene/RenderContext.h"

namespace engine {

Label::Label() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Label* Label::createWithSystemFont(const std::string& text, const std::string& family, float size,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    return createAutoreleased<Label>(text, FontSpec::system(family, size), TextBox{dimensions, h, v});
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float size, const Size& dimensions,
                            TextHAlignment h, TextVAlignment v) {
    return createAutoreleased<Label>(text, FontSpec::file(fontFile, size), TextBox{dimensions, h, v});
}

bool Label::init(const std::string& text, const FontSpec& font, const TextBox& box) {
    if (!Node::init()) return false;
    text_ = text;
    font_ = font;
    box_ = box;
    rebuild();
    return true;
}

void Label::setString(const std::string& text) {
    // Without a texture the same text is rendered again, so a failed render can be retried.
    if (text == text_ && texture_) return;
    text_ = text;
    rebuild();
}

void Label::enableBold(bool on) {
    if (font_.bold == on) return;
    font_.bold = on;
    rebuild();
}

void Label::setSystemFontSize(float size) {
    if (font_.size == size) return;
    font_.size = size;
    rebuild();
}

void Label::setDimensions(const Size& dimensions) {
    if (box_.dimensions == dimensions) return;
    box_.dimensions = dimensions;
    rebuild();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    if (box_.horizontal == h && box_.vertical == v) return;
    box_.horizontal = h;
    box_.vertical = v;
    rebuild();
}

// Colour and opacity are set on the node, so the texture is not rendered again.
void Label::setTextColor(const Color4B& c) {
    setColor(Color3B(c.r, c.g, c.b));
    setOpacity(c.a);
}

void Label::rebuild() {
    texture_ = TextRenderer::render(text_, font_, box_);
    // A failed render leaves a null texture and a zero size, so the size of the previous text does
    // not linger.
    setContentSize(texture_ ? texture_->getContentSize() : Size());
}

void Label::draw(RenderContext& ctx, const DrawState& state) {
    // Nothing is drawn without a texture, at zero alpha or for a texture with no width.
    if (!texture_ || state.alpha <= 0.0f || texture_->getPixelsWide() == 0) return;
    const Size size = texture_->getContentSize();
    ctx.drawTexture(*texture_, Rect(0, 0, size.width, size.height), getContentSize(), false, false, state);
}

}  // namespace engine
