/*
 * Builds a labelled square texture to stand in for a named picture. The name is hashed, the hash
 * picks the fill colour, and the border and ink colours are derived from that fill, so the same
 * name gives the same square on every run. The last part of the name is then drawn over it in a
 * tiny built-in font, and the result is marked as a placeholder under its full name.
 */
#include "engine/render/Placeholder.h"

#include <array>
#include <cctype>
#include <vector>

#include "engine/render/PixelOps.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

struct Glyph {
    char c;
    const char* rows;  // 5 rows of 3 pixels, '1' = ink
};

// The array size must equal the number of entries: a spare slot would hold a null rows pointer.
// Each string needs 15 characters, because the drawing loop reads indices 0 to 14.
constexpr std::array<Glyph, 44> kGlyphs{{
    {'A', "010101111101101"}, {'B', "110101110101110"}, {'C', "011100100100011"},
    {'D', "110101101101110"}, {'E', "111100110100111"}, {'F', "111100110100100"},
    {'G', "011100101101011"}, {'H', "101101111101101"}, {'I', "111010010010111"},
    {'J', "001001001101010"}, {'K', "101101110101101"}, {'L', "100100100100111"},
    {'M', "101111111101101"}, {'N', "110101101101101"}, {'O', "010101101101010"},
    {'P', "110101110100100"}, {'Q', "010101101110011"}, {'R', "110101110101101"},
    {'S', "011100010001110"}, {'T', "111010010010010"}, {'U', "101101101101111"},
    {'V', "101101101101010"}, {'W', "101101111111101"}, {'X', "101101010101101"},
    {'Y', "101101010010010"}, {'Z', "111001010100111"}, {'0', "111101101101111"},
    {'1', "010110010010111"}, {'2', "110001010100111"}, {'3', "110001010001110"},
    {'4', "101101111001001"}, {'5', "111100110001110"}, {'6', "011100111101111"},
    {'7', "111001010010010"}, {'8', "111101111101111"}, {'9', "111101111001110"},
    {'.', "000000000000010"}, {'-', "000000111000000"}, {'_', "000000000000111"},
    {'(', "001010010010001"}, {')', "100010010010100"}, {'/', "001001010100100"},
    {' ', "000000000000000"}, {'?', "110001010000010"},
}};

const char* glyphRows(char c) {
    const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs)
        if (g.c == u) return g.rows;
    // Ends after one more call only because '?' is in the table; without that entry the recursion
    // would not stop.
    return glyphRows('?');
}

}  // namespace

std::uint32_t placeholderHash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    // Taking bytes as unsigned keeps those from 0x80 up from being sign-extended, which would
    // change the hash where char is signed.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

Color3B placeholderColor(const std::string& name) {
    const std::uint32_t h = placeholderHash(name);
    // Mid-range channels, so both the border and the text stay visible.
    return {static_cast<std::uint8_t>(64 + (h & 0x7F)), static_cast<std::uint8_t>(64 + ((h >> 8) & 0x7F)),
            static_cast<std::uint8_t>(64 + ((h >> 16) & 0x7F))};
}

RefPtr<Texture2D> makePlaceholderTexture(const std::string& name) {
    constexpr int n = kPlaceholderSize;
    const Color3B c = placeholderColor(name);
    const std::uint32_t fill = pixel::pack(c.r, c.g, c.b, 255);
    const std::uint32_t border = pixel::pack(c.r / 2u, c.g / 2u, c.b / 2u, 255);
    // The weights add up to 1000, so the result stays in 0..255. A fill of (64, 191, 64) gives 138
    // and black ink; (191, 64, 64) gives 101 and white ink.
    const int luminance = (c.r * 299 + c.g * 587 + c.b * 114) / 1000;
    const std::uint32_t ink = luminance > 128 ? pixel::pack(0, 0, 0, 255) : pixel::pack(255, 255, 255, 255);

    std::vector<std::uint32_t> px(static_cast<std::size_t>(n) * n, fill);
    auto at = [&](int x, int y) -> std::uint32_t& { return px[static_cast<std::size_t>(y) * n + x]; };
    for (int i = 0; i < n; ++i) {
        at(i, 0) = at(i, n - 1) = at(0, i) = at(n - 1, i) = border;
    }

    // The file name without its folder, wrapped to the square.
    const std::size_t slash = name.find_last_of('/');
    const std::string label = slash == std::string::npos ? name : name.substr(slash + 1);
    constexpr int kMargin = 3, kAdvance = 4, kLine = 7;
    // The + 1 is there because the last glyph of a line needs no gap after it: 11 usable pixels
    // hold (11 + 1) / 4 = 3 glyphs, at offsets 0, 4 and 8.
    constexpr int kPerLine = (n - 2 * kMargin + 1) / kAdvance;
    int col = 0, line = 0;
    for (char ch : label) {
        if (col == kPerLine) {
            col = 0;
            ++line;
        }
        const int ox = kMargin + col * kAdvance, oy = kMargin + line * kLine;
        // Stops at the first line that would reach into the bottom margin, so the rest of a long
        // label is dropped and the ink stays inside px.
        if (oy + 5 > n - kMargin) break;
        const char* rows = glyphRows(ch);
        for (int gy = 0; gy < 5; ++gy)
            for (int gx = 0; gx < 3; ++gx)
                if (rows[gy * 3 + gx] == '1') at(ox + gx, oy + gy) = ink;
        ++col;
    }

    RefPtr<Texture2D> tex = Texture2D::make(n, n, std::move(px));
    if (tex) {
        tex->setPath(name);
        tex->setPlaceholder(true);
    }
    return tex;
}

}  // namespace engine
