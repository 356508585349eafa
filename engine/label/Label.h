#pragma once
// A text node: a system font found by family name, or a TrueType file from
// the assets, drawn in the node's colour. The content size is the text's box
// (see TextRenderer), so the bounding box - and a hit test on it - follows
// the text at once when it changes. Anchored at its centre.

#include <string>

#include "engine/label/TextRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Label : public Node {
public:
    static Label* createWithSystemFont(const std::string& text, const std::string& family, float size,
                                       const Size& dimensions = Size(),
                                       TextHAlignment h = TextHAlignment::Left,
                                       TextVAlignment v = TextVAlignment::Top);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float size,
                                const Size& dimensions = Size(), TextHAlignment h = TextHAlignment::Left,
                                TextVAlignment v = TextVAlignment::Top);
    bool init(const std::string& text, const FontSpec& font, const TextBox& box);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void enableBold(bool on = true);
    bool isBold() const { return font_.bold; }
    void setSystemFontSize(float size);
    float getFontSize() const { return font_.size; }
    const FontSpec& getFont() const { return font_; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return box_.dimensions; }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, box_.vertical); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(box_.horizontal, v); }
    TextHAlignment getHorizontalAlignment() const { return box_.horizontal; }
    TextVAlignment getVerticalAlignment() const { return box_.vertical; }
    // The text colour is the node colour; alpha goes to the opacity.
    void setTextColor(const Color4B& c);

    Texture2D* getTexture() const { return texture_.get(); }
    void draw(RenderContext& ctx, const DrawState& state) override;

    Label();

private:
    void rebuild();

    std::string text_;
    FontSpec font_;
    TextBox box_;
    RefPtr<Texture2D> texture_;
};

}  // namespace engine
