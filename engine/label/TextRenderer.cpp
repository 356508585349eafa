/*
 * Lays out UTF-8 text and draws it into a coverage bitmap, using FreeType for the outlines. Each
 * entry point builds a Shaper, which fetches a face, sets its size and works out the metrics.
 * Those that need lines decode the string to code points and pass them to layout(), which wraps if
 * the box has a width. With a usable face, measure() and render() get their size from the same
 * layout() and boxSize() steps, so the two agree. Horizontal positions stay in 1/64 pixel until a
 * glyph is drawn. A null face must be caught before any shaping.
 */
#include "engine/label/TextRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/label/FontLibrary.h"
#include "engine/render/PixelOps.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// The lead byte gives the length and the top bits, and each continuation byte adds six more: E2 82
// AC goes 2, 0x82, 0x20AC. A broken sequence gives U+FFFD and moves on by one byte only, so a
// valid character right after it is kept. A string cut off after E2 82 gives two U+FFFD.
std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

struct Glyph {
    FT_UInt index;
    std::int64_t x;  // pen position in 1/64 pixel from the line start
};

struct Line {
    std::vector<Glyph> glyphs;
    // The pen position after the last glyph, so a trailing space counts.
    std::int64_t width = 0;  // 1/64 pixel
};

// A font set up at its size; everything in 1/64 pixel.
struct Shaper {
    // Null when there is no usable font; the shaping methods below need it set.
    FT_Face face = nullptr;
    bool synthBold = false;
    FT_Pos boldStrength = 0;
    FontMetrics metrics;

    explicit Shaper(const FontSpec& font) {
        face = FontLibrary::getInstance().faceFor(font.name, font.isFile, font.bold);
        // Written as a negation so that a NaN size is refused along with zero and negative ones.
        // The metrics then stay 0.
        if (face == nullptr || !(font.size > 0)) {
            face = nullptr;
            return;
        }
        // At 72 dpi a point is a pixel, so the size goes in as pixels per em times 64: 12.5
        // becomes 800.
        FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(font.size * 64.0f)), 72, 72);
        // Bold is imitated only when the face found is not bold itself. The strength is 1/24 of
        // the size: at size 24 it is 64, one pixel.
        synthBold = font.bold && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0;
        boldStrength = synthBold ? static_cast<FT_Pos>(std::lround(font.size * 64.0f / 24.0f)) : 0;
        // Scaled from font units, because FreeType may round the metrics of a sized face to whole
        // pixels.
        const float scale = font.size / static_cast<float>(face->units_per_EM);
        metrics.ascent = static_cast<float>(face->ascender) * scale;
        metrics.descent = -static_cast<float>(face->descender) * scale;
        metrics.lineHeight = static_cast<float>(face->height) * scale;
    }

    std::int64_t advance(FT_UInt gi) const {
        FT_Fixed adv = 0;  // 16.16 pixels
        if (FT_Get_Advance(face, gi, FT_LOAD_NO_HINTING, &adv) != 0) return 0;
        // Goes from 16.16 to 1/64 pixel with rounding: 10.5 pixels arrive as 688128 and become
        // 672. Imitated bold widens each advance by its strength, to make room for the thicker
        // strokes.
        return static_cast<std::int64_t>((adv + 512) >> 10) + boldStrength;
    }

    std::int64_t kerning(FT_UInt left, FT_UInt right) const {
        // Index 0 is what shape() passes at the start of a line, and also FreeType's index for a
        // missing glyph; neither is kerned.
        if (left == 0 || !FT_HAS_KERNING(face)) return 0;
        FT_Vector k{0, 0};
        if (FT_Get_Kerning(face, left, right, FT_KERNING_UNFITTED, &k) != 0) return 0;
        return k.x;
    }

    // One line of text, glyph by glyph.
    Line shape(const std::u32string& text) const {
        Line line;
        FT_UInt prev = 0;
        std::int64_t pen = 0;
        for (char32_t cp : text) {
            const FT_UInt gi = FT_Get_Char_Index(face, cp);
            // Kerning moves this glyph too, not just the ones after it, so it is added before the
            // position is stored.
            pen += kerning(prev, gi);
            line.glyphs.push_back({gi, pen});
            pen += advance(gi);
            prev = gi;
        }
        line.width = pen;
        return line;
    }

    std::int64_t width(const std::u32string& text) const { return shape(text).width; }

    // Breaks at newlines, and at spaces to fit maxWidth (1/64 pixel) when it
    // is positive; a word wider than that is broken between characters.
    std::vector<Line> layout(const std::u32string& text, std::int64_t maxWidth) const {
        // The result has at least one line, even for an empty string; lineWidth() relies on that.
        // A text "a\n" gives two lines, the second empty.
        std::vector<Line> lines;
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find(U'\n', start);
            const std::u32string para = text.substr(start, end == std::u32string::npos ? end : end - start);
            if (maxWidth <= 0) {
                lines.push_back(shape(para));
            } else {
                wrap(para, maxWidth, lines);
            }
            if (end == std::u32string::npos) break;
            start = end + 1;
        }
        return lines;
    }

    // Fills each line with as many words as fit. The whole candidate line is shaped again for each
    // test, since kerning depends on the neighbours. An empty paragraph still adds one empty line,
    // so blank lines keep their height.
    void wrap(const std::u32string& para, std::int64_t maxWidth, std::vector<Line>& lines) const {
        std::u32string current;
        bool any = false;
        auto flush = [&] {
            lines.push_back(shape(current));
            current.clear();
            any = true;
        };
        std::size_t pos = 0;
        // The <= lets a trailing space produce a last, empty word, which keeps that space if it
        // fits.
        while (pos <= para.size()) {
            std::size_t sp = para.find(U' ', pos);
            if (sp == std::u32string::npos) sp = para.size();
            const std::u32string word = para.substr(pos, sp - pos);
            // On an empty line the word is taken without a space before it, so spaces at the start
            // of a line are dropped.
            const std::u32string joined = current.empty() ? word : current + U' ' + word;
            if (width(joined) <= maxWidth) {
                current = joined;
            } else {
                if (!current.empty()) flush();
                // A word too wide on its own goes character by character.
                for (char32_t cp : word) {
                    // A line takes at least one character, even one wider than maxWidth, so the
                    // loop never adds empty lines. The last piece stays in current, where the next
                    // word can join it.
                    if (!current.empty() && width(current + cp) > maxWidth) flush();
                    current += cp;
                }
            }
            pos = sp + 1;
        }
        if (!current.empty() || !any) flush();
    }

};

// Rounds up to whole pixels: 64 gives 1, 65 gives 2.
int ceilPixels(std::int64_t v26) { return static_cast<int>((v26 + 63) >> 6); }

// Given dimensions win over the extent of the text, which may then stick out of the box; render()
// clips it.
Size boxSize(const std::vector<Line>& lines, const FontMetrics& m, const TextBox& box) {
    std::int64_t widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    const float w = box.dimensions.width > 0 ? std::ceil(box.dimensions.width) : static_cast<float>(ceilPixels(widest));
    const float h = box.dimensions.height > 0 ? std::ceil(box.dimensions.height)
                                              : std::ceil(m.lineHeight * static_cast<float>(lines.size()));
    return {w, h};
}

std::int64_t wrapWidth(const TextBox& box) {
    return box.dimensions.width > 0 ? static_cast<std::int64_t>(std::floor(box.dimensions.width * 64.0f)) : 0;
}

}  // namespace

FontMetrics TextRenderer::metrics(const FontSpec& font) { return Shaper(font).metrics; }

float TextRenderer::lineWidth(const std::string& utf8, const FontSpec& font) {
    Shaper shaper(font);
    if (shaper.face == nullptr) return 0;
    std::u32string text = decodeUtf8(utf8);
    // layout() splits at newlines even when it does not wrap; as spaces they leave all the text on
    // the one line read below.
    std::replace(text.begin(), text.end(), U'\n', U' ');
    const std::vector<Line> lines = shaper.layout(text, 0);
    return static_cast<float>(lines.front().width) / 64.0f;
}

Size TextRenderer::measure(const std::string& utf8, const FontSpec& font, const TextBox& box) {
    Shaper shaper(font);
    if (shaper.face == nullptr) return {std::max(0.0f, box.dimensions.width), std::max(0.0f, box.dimensions.height)};
    return boxSize(shaper.layout(decodeUtf8(utf8), wrapWidth(box)), shaper.metrics, box);
}

RefPtr<Texture2D> TextRenderer::render(const std::string& utf8, const FontSpec& font, const TextBox& box) {
    Shaper shaper(font);
    if (shaper.face == nullptr) {
        const Size s = measure(utf8, font, box);
        const int w = static_cast<int>(s.width), h = static_cast<int>(s.height);
        return Texture2D::make(w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, 0u));
    }
    const std::vector<Line> lines = shaper.layout(decodeUtf8(utf8), wrapWidth(box));
    const Size size = boxSize(lines, shaper.metrics, box);
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    std::vector<std::uint8_t> cover(static_cast<std::size_t>(w) * h, 0);

    const FontMetrics& m = shaper.metrics;
    const float contentHeight = m.lineHeight * static_cast<float>(lines.size());
    float top = 0;
    // The top is negative when the text is taller than the box, and the rows above the box are
    // clipped below.
    if (box.vertical == TextVAlignment::Center) top = (static_cast<float>(h) - contentHeight) / 2;
    if (box.vertical == TextVAlignment::Bottom) top = static_cast<float>(h) - contentHeight;

    FT_Face face = shaper.face;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        std::int64_t originX = 0;  // 1/64 pixel
        const std::int64_t free = static_cast<std::int64_t>(w) * 64 - line.width;
        if (box.horizontal == TextHAlignment::Center) originX = free / 2;
        if (box.horizontal == TextHAlignment::Right) originX = free;
        // Baselines are rounded to whole pixel rows, while the horizontal fraction is kept for
        // each glyph.
        const int baseline = static_cast<int>(std::lround(top + m.lineHeight * static_cast<float>(li) + m.ascent));
        for (const Glyph& g : line.glyphs) {
            // A glyph that fails to load is skipped alone; the others keep the positions set by
            // shape().
            if (FT_Load_Glyph(face, g.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) continue;
            FT_GlyphSlot slot = face->glyph;
            if (slot->format != FT_GLYPH_FORMAT_OUTLINE) continue;
            const std::int64_t penX = originX + g.x;
            // The shift rounds down for negative positions too, so the remainder is 0 to 63: -10
            // gives whole -1 and remainder 54.
            const std::int64_t whole = penX >> 6;
            if (shaper.synthBold) {
                // Loading a glyph refills the slot, so a change to the outline does not carry over
                // to the next one.
                FT_Outline_Embolden(&slot->outline, shaper.boldStrength);
                FT_Outline_Translate(&slot->outline, shaper.boldStrength / 2, 0);
            }
            FT_Outline_Translate(&slot->outline, static_cast<FT_Pos>(penX - whole * 64), 0);
            if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) continue;
            const FT_Bitmap& bm = slot->bitmap;
            const int ox = static_cast<int>(whole) + slot->bitmap_left;
            // bitmap_top counts upwards from the baseline, while texture rows here count
            // downwards.
            const int oy = baseline - slot->bitmap_top;
            for (unsigned r = 0; r < bm.rows; ++r) {
                const int y = oy + static_cast<int>(r);
                if (y < 0 || y >= h) continue;
                const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch;
                std::uint8_t* dst = cover.data() + static_cast<std::size_t>(y) * w;
                for (unsigned c = 0; c < bm.width; ++c) {
                    const int x = ox + static_cast<int>(c);
                    if (x < 0 || x >= w) continue;
                    // The larger coverage wins where bitmaps overlap. Plain assignment would let
                    // the blank edge of one glyph erase part of its neighbour, and a sum could
                    // overflow the byte.
                    dst[x] = std::max(dst[x], src[c]);
                }
            }
        }
    }

    std::vector<std::uint32_t> px(cover.size());
    // White multiplied by coverage: a half-covered pixel is 128 in all four channels.
    for (std::size_t i = 0; i < cover.size(); ++i) px[i] = pixel::pack(cover[i], cover[i], cover[i], cover[i]);
    return Texture2D::make(w, h, std::move(px));
}

}  // namespace engine
