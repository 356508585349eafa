#pragma once
// A decoded picture: 8-bit straight (not premultiplied) RGBA, first row at
// the top. PNG is the only file format.
//
// Decoding accepts every PNG colour type and depth (palette, grey, 16-bit and
// transparency chunks are converted to 8-bit RGBA). A corrupt, truncated or
// non-PNG input fails with a logged error; it never crashes. So does one
// whose header declares more than kMaxImagePixels (images come from outside
// too: the host hands over promotion pictures), before any pixel memory is
// taken; the texture cache then draws its placeholder.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// 4096 x 4096: four times the largest picture the game shows (a 2048 x 1536
// background), 64 MiB decoded.
constexpr std::uint64_t kMaxImagePixels = 4096ull * 4096ull;

// How a PNG is compressed. The defaults favour speed (a photo is saved while
// its scene waits): the fastest zlib level and one cheap filter, which gives
// files somewhat larger than libpng's defaults in a fraction of the time.
struct PngWriteOptions {
    int zlibLevel = 1;       // 0..9
    int zlibStrategy = 0;    // Z_DEFAULT_STRATEGY, Z_RLE, ...
    int filters = 0x20;      // libpng PNG_FILTER_* mask; default: up only
};

class Image : public Ref {
public:
    Image() = default;

    // Empty image (0 x 0).
    bool init() { return true; }
    // w x h straight RGBA bytes, first row at the top (w * h * 4 bytes).
    bool initWithRawData(const std::uint8_t* rgba, int width, int height, bool hasAlpha = true);
    // Decodes PNG bytes; false (and an error in the log) if they are no valid PNG.
    bool initWithImageData(const std::uint8_t* data, std::size_t size);
    // Reads and decodes a PNG by asset name or path.
    bool initWithImageFile(const std::string& nameOrPath);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // Whether the source carried alpha (an alpha channel or a transparency chunk).
    bool hasAlpha() const { return hasAlpha_; }
    // w * h * 4 straight RGBA bytes, first row at the top.
    const std::vector<std::uint8_t>& getData() const { return data_; }
    std::vector<std::uint8_t>& data() { return data_; }
    // Takes over w * h * 4 bytes.
    void assign(std::vector<std::uint8_t> rgba, int width, int height, bool hasAlpha);

    // Encodes as PNG: RGBA when withAlpha, else RGB with the alpha dropped.
    bool encodePng(std::vector<std::uint8_t>& out, bool withAlpha,
                   const PngWriteOptions& options = {}) const;
    // Saves as PNG through a temporary file in the target's folder that is
    // renamed over the target only once complete, so a failed save leaves any
    // earlier file as it was. Returns success; a failure is logged.
    bool saveToFile(const std::string& path, bool withAlpha) const;

    // The last decode error (empty after a success).
    const std::string& lastError() const { return error_; }

private:
    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = false;
    std::vector<std::uint8_t> data_;
    std::string error_;
};

}  // namespace engine
