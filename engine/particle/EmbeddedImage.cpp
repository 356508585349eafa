/*
 * Turns the base64 text of an inline picture into image file bytes. decodeEmbeddedImage decodes
 * the text, looks at the first two bytes for a compression header, and either hands the bytes on
 * as they are or inflates them in chunks up to a size limit.
 */
#include "engine/particle/EmbeddedImage.h"

#include <zlib.h>

#include <array>
#include <climits>

namespace engine {

bool decodeBase64(const std::string& text, std::vector<std::uint8_t>& out) {
    static constexpr std::array<signed char, 256> table = [] {
        std::array<signed char, 256> t{};
        t.fill(-1);
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = static_cast<signed char>(i);
        return t;
    }();
    out.clear();
    out.reserve(text.size() * 3 / 4);
    std::uint32_t acc = 0;
    int bits = 0;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '=') break;
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        const int v = table[c];
        if (v < 0) return false;
        // Six bits enter per character and a byte leaves once eight are there. "TW" is 19 and 22,
        // so acc is 1238 with 12 bits; shifting right by 4 gives 77, 'M', and 4 bits wait for the
        // next character.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xff));
        }
    }
    return true;
}

bool inflateData(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out) {
    if (in.empty() || in.size() > UINT_MAX) return false;
    z_stream zs{};
    // 15 + 32: accept both gzip and zlib headers.
    if (inflateInit2(&zs, 15 + 32) != Z_OK) return false;
    out.clear();
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    std::array<std::uint8_t, 16384> chunk{};
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = chunk.data();
        zs.avail_out = static_cast<uInt>(chunk.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - zs.avail_out));
        if (out.size() > kMaxInflatedBytes) {
            rc = Z_MEM_ERROR;  // a few bytes that inflate without end
            break;
        }
        // Room left in the chunk means zlib has no more output pending. A full chunk with no input
        // left may still have some, so the loop goes round again.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_DATA_ERROR;  // input ended before the stream did
            break;
        }
    }
    // The loop leaves by break and not by return, so that zlib's state is released here on failure
    // too.
    inflateEnd(&zs);
    return rc == Z_STREAM_END;
}

bool decodeEmbeddedImage(const std::string& base64, std::vector<std::uint8_t>& out) {
    std::vector<std::uint8_t> raw;
    if (!decodeBase64(base64, raw) || raw.empty()) return false;
    const bool gzip = raw.size() >= 2 && raw[0] == 0x1f && raw[1] == 0x8b;
    // A zlib header has 8 (deflate) in its low four bits and, read as a big-endian 16-bit number,
    // divides by 31: 0x78 0x9c is 30876, or 31 * 996. A PNG starts with 0x89 and so fails the
    // first test.
    const bool zlib = raw.size() >= 2 && (raw[0] & 0x0f) == 8 && ((raw[0] << 8) | raw[1]) % 31 == 0;
    if (!gzip && !zlib) {
        out = std::move(raw);
        return true;
    }
    return inflateData(raw, out);
}

}  // namespace engine
