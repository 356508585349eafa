/*
 * Converts between PNG bytes and 8-bit straight RGBA pixels through libpng, with file loading and
 * saving on top. Loading runs from initWithImageFile through initWithImageData to decode, and
 * assign stores the pixels only once decoding has succeeded. Saving runs from saveToFile through
 * encodePng to encode, which builds the whole PNG in memory before a file is written. libpng
 * reports errors by jumping back to the setjmp in decode or encode, so the buffers those two fill
 * belong to their callers, where they are destroyed normally.
 */
#include "engine/render/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

// Limit on each side, which libpng enforces while reading the header. kMaxImagePixels bounds the
// area separately: 16384 x 1024 passes both, 16384 x 1025 only this one.
constexpr int kMaxDimension = 16384;

// State reached from libpng's callbacks. Everything that changes between
// setjmp and a possible longjmp lives here, in memory the callbacks see.
struct ReadState {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;
    char error[200] = {};
    std::vector<std::uint8_t>* pixels = nullptr;
    std::vector<png_bytep> rows;
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
};

struct WriteState {
    std::vector<std::uint8_t>* out = nullptr;
    char error[200] = {};
};

// libpng requires an error handler not to return, so this jumps to the active setjmp. The 200 must
// match the error arrays in ReadState and WriteState, since only a bare pointer arrives here;
// longer messages are cut off.
void onError(png_structp png, png_const_charp message) {
    char* error = static_cast<char*>(png_get_error_ptr(png));
    std::snprintf(error, 200, "%s", message);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void onRead(png_structp png, png_bytep out, png_size_t n) {
    auto* st = static_cast<ReadState*>(png_get_io_ptr(png));
    // Comparing with the bytes left avoids an overflow in pos + n, and keeps pos from ever passing
    // size. With size 100 and pos 90, a request for 10 passes and one for 11 ends in onError.
    if (n > st->size - st->pos) png_error(png, "truncated data");
    std::memcpy(out, st->data + st->pos, n);
    st->pos += n;
}

void onWrite(png_structp png, png_bytep data, png_size_t n) {
    auto* st = static_cast<WriteState*>(png_get_io_ptr(png));
    st->out->insert(st->out->end(), data, data + n);
}

void onFlush(png_structp) {}

// Returns false with st.error set. No object with a destructor is created
// after setjmp, so a longjmp out of libpng skips nothing.
bool decode(ReadState& st) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, st.error, onError, onWarning);
    if (png == nullptr) {
        std::snprintf(st.error, sizeof st.error, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(st.error, sizeof st.error, "out of memory");
        return false;
    }
    // Yields 0 at first and 1 after a jump, so this branch is the cleanup for the libpng failures
    // below. png and info keep their values from here until the final destroy, so both are still
    // valid after a jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &st, onRead);
    png_set_user_limits(png, kMaxDimension, kMaxDimension);
    png_read_info(png, info);
    {
        // Refused before a byte is reserved: the header alone may claim gigabytes.
        const png_uint_32 w = png_get_image_width(png, info);
        const png_uint_32 h = png_get_image_height(png, info);
        if (static_cast<std::uint64_t>(w) * h > kMaxImagePixels) {
            std::snprintf(st.error, sizeof st.error, "%u x %u pixels is over the budget of %llu",
                          static_cast<unsigned>(w), static_cast<unsigned>(h),
                          static_cast<unsigned long long>(kMaxImagePixels));
            png_longjmp(png, 1);
        }
    }

    const png_byte colorType = png_get_color_type(png, info);
    const png_byte depth = png_get_bit_depth(png, info);
    st.hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0;
    // The calls from here to the filler bring the colour types to four channels of 8 bits. They
    // only register the conversions, so they must come before png_read_update_info, which
    // recomputes the row size from them.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    // A transparency chunk gives alpha to an image whose colour type has no alpha bit. Recording
    // that here keeps the opaque filler below for images without any alpha.
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
        st.hasAlpha = true;
    }
    if (depth == 16) png_set_scale_16(png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if (!st.hasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    st.width = static_cast<int>(png_get_image_width(png, info));
    st.height = static_cast<int>(png_get_image_height(png, info));
    // Each row pointer set up below has room for width * 4 bytes, 12 for a width of 3, so any
    // other row size must stop here before libpng writes through them.
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(st.width) * 4)
        png_error(png, "unsupported pixel layout");
    st.pixels->resize(static_cast<std::size_t>(st.width) * st.height * 4);
    st.rows.resize(static_cast<std::size_t>(st.height));
    for (int y = 0; y < st.height; ++y)
        st.rows[static_cast<std::size_t>(y)] = st.pixels->data() + static_cast<std::size_t>(y) * st.width * 4;
    png_read_image(png, st.rows.data());
    // Reads on to the end chunk, so data cut off after the last pixel row still fails the decode.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

bool encode(int width, int height, bool withAlpha, const PngWriteOptions& options,
            WriteState& st, std::vector<png_const_bytep>& rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, st.error, onError, onWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &st, onWrite, onFlush);
    png_set_compression_level(png, options.zlibLevel);
    png_set_compression_strategy(png, options.zlibStrategy);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, options.filters);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    // The header has to go out before the filler is set: it declares three-channel RGB, and the
    // filler only changes how the rows passed in afterwards are read.
    png_write_info(png, info);
    // The rows are RGBA; for RGB libpng drops the fourth byte of each pixel.
    if (!withAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_write_rows(png, const_cast<png_bytepp>(rows.data()), static_cast<png_uint_32>(height));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool Image::initWithRawData(const std::uint8_t* rgba, int width, int height, bool hasAlpha) {
    // A negative side would become huge when converted to std::size_t below. Zero is accepted and
    // copies nothing.
    if (width < 0 || height < 0) return false;
    std::vector<std::uint8_t> copy(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
    assign(std::move(copy), width, height, hasAlpha);
    return true;
}

// Stores the buffer without checking its length, so callers must pass width * height * 4 bytes;
// encodePng derives its row pointers from the dimensions and would read past a shorter buffer.
void Image::assign(std::vector<std::uint8_t> rgba, int width, int height, bool hasAlpha) {
    data_ = std::move(rgba);
    width_ = width;
    height_ = height;
    hasAlpha_ = hasAlpha;
    error_.clear();
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t size) {
    error_.clear();
    if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        error_ = size == 0 ? "empty data" : "not a PNG file";
        return false;
    }
    // Decoding into a local vector leaves the image's earlier pixels and size as they were on
    // failure; only error_ changes.
    std::vector<std::uint8_t> pixels;
    ReadState st;
    st.data = data;
    st.size = size;
    st.pixels = &pixels;
    if (!decode(st)) {
        error_ = st.error;
        return false;
    }
    assign(std::move(pixels), st.width, st.height, st.hasAlpha);
    return true;
}

bool Image::initWithImageFile(const std::string& nameOrPath) {
    std::vector<std::uint8_t> bytes;
    if (!FileUtils::getInstance()->readFile(nameOrPath, bytes)) {
        error_ = "cannot read file";
        logPrint(LogPriority::Error, "render", "cannot read image \"%s\"", nameOrPath.c_str());
        return false;
    }
    if (!initWithImageData(bytes.data(), bytes.size())) {
        logPrint(LogPriority::Error, "render", "cannot decode image \"%s\": %s", nameOrPath.c_str(),
                 error_.c_str());
        return false;
    }
    return true;
}

bool Image::encodePng(std::vector<std::uint8_t>& out, bool withAlpha, const PngWriteOptions& options) const {
    out.clear();
    // PNG allows no zero width or height, so an empty image fails here with out left empty.
    if (width_ <= 0 || height_ <= 0) return false;
    std::vector<png_const_bytep> rows(static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y)
        rows[static_cast<std::size_t>(y)] = data_.data() + static_cast<std::size_t>(y) * width_ * 4;
    out.reserve(static_cast<std::size_t>(width_) * height_);
    WriteState st;
    st.out = &out;
    if (!encode(width_, height_, withAlpha, options, st, rows)) {
        logPrint(LogPriority::Error, "render", "PNG encoding failed: %s", st.error);
        out.clear();
        return false;
    }
    return true;
}

bool Image::saveToFile(const std::string& path, bool withAlpha) const {
    std::vector<std::uint8_t> png;
    if (!encodePng(png, withAlpha)) {
        logPrint(LogPriority::Error, "render", "cannot save \"%s\": nothing to encode", path.c_str());
        return false;
    }
    if (!FileUtils::writeFileAtomically(path, png.data(), png.size())) {
        logPrint(LogPriority::Error, "render", "cannot save \"%s\"", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
