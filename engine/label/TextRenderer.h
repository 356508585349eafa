#pragma once
// Text to texture: lays out a UTF-8 string in a font and rasterises it into
// a texture of white glyphs (alpha = coverage), which a label tints with its
// colour. Measurement and drawing use the font's unhinted outlines and
// advances, so a given font file gives the same sizes everywhere.
//
// Without dimensions the texture is the text's own box: the widest line's
// advance width (rounded up) by the number of lines times the font's line
// height (rounded up). With a width the text wraps at spaces to fit; with a
// height the box is that tall. Lines are aligned inside the box as asked.

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

class Texture2D;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

struct FontSpec {
    std::string name;  // family name, or a TrueType file (asset name or path) when isFile
    float size = 12;   // pixels per em (design units)
    bool bold = false;
    bool isFile = false;

    static FontSpec system(std::string family, float size, bool bold = false) {
        return FontSpec{std::move(family), size, bold, false};
    }
    static FontSpec file(std::string file, float size) { return FontSpec{std::move(file), size, false, true}; }
};

struct TextBox {
    Size dimensions;  // 0 = fit the text in that direction
    TextHAlignment horizontal = TextHAlignment::Left;
    TextVAlignment vertical = TextVAlignment::Top;
};

struct FontMetrics {
    float ascent = 0;      // above the baseline
    float descent = 0;     // below the baseline, positive
    float lineHeight = 0;  // baseline to baseline
};

class TextRenderer {
public:
    static FontMetrics metrics(const FontSpec& font);
    // Advance width of one line of text (no wrapping).
    static float lineWidth(const std::string& utf8, const FontSpec& font);
    // The size render() gives.
    static Size measure(const std::string& utf8, const FontSpec& font, const TextBox& box = {});
    // One reference, held by the result; never null (empty text or no usable
    // font gives an empty texture of the measured size).
    static RefPtr<Texture2D> render(const std::string& utf8, const FontSpec& font, const TextBox& box = {});
};

}  // namespace engine
