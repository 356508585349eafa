#pragma once
// Helpers for the render tests: scratch folders and images built pixel by pixel.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <zlib.h>

#include "engine/math/Color.h"
#include "engine/render/Image.h"
#include "tests/support/ScratchDir.h"

namespace test {

inline std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A w x h straight-RGBA image whose pixel (x, y from the top) is fn(x, y).
inline engine::RefPtr<engine::Image> makeImage(int w, int h, const std::function<engine::Color4B(int, int)>& fn) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Color4B c = fn(x, y);
            std::uint8_t* p = px.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    engine::RefPtr<engine::Image> img(new engine::Image());
    img->release();
    img->assign(std::move(px), w, h, true);
    return img;
}

inline engine::Color4B pixelOf(const engine::Image& img, int x, int y) {
    const std::uint8_t* p = img.getData().data() + (static_cast<std::size_t>(y) * img.getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Writes a w x h PNG of a single colour.
inline void writeSolidPng(const std::string& path, int w, int h, engine::Color4B c) {
    std::vector<std::uint8_t> bytes;
    makeImage(w, h, [&](int, int) { return c; })->encodePng(bytes, true);
    writeBytes(path, bytes);
}

// A PNG of a few dozen bytes whose header declares w x h RGBA pixels and
// whose one data chunk holds almost nothing: what a hostile file looks like.
inline std::vector<std::uint8_t> headerOnlyPng(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto be32 = [&out](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
    };
    auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        be32(static_cast<std::uint32_t>(data.size()));
        const std::size_t start = out.size();
        out.insert(out.end(), type, type + 4);
        out.insert(out.end(), data.begin(), data.end());
        be32(static_cast<std::uint32_t>(::crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
    };
    std::vector<std::uint8_t> ihdr;
    for (std::uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) ihdr.push_back(static_cast<std::uint8_t>(v >> shift));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    chunk("IHDR", ihdr);
    chunk("IDAT", {0x78, 0x9c, 0x03, 0x00});
    chunk("IEND", {});
    return out;
}

}  // namespace test

namespace engine {
inline std::ostream& operator<<(std::ostream& os, const Color4B& c) {
    return os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine
