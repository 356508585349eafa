#pragma once
// The picture a particle plist may carry inline: base64 text of a gzip- or
// zlib-compressed image file (or of the plain file).

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decodes base64 (whitespace ignored); false on a character outside the alphabet.
bool decodeBase64(const std::string& text, std::vector<std::uint8_t>& out);

// Far more than any image file a particle carries: a file of a few bytes
// must not inflate into all the memory there is.
constexpr std::size_t kMaxInflatedBytes = 32u << 20;

// Inflates gzip or zlib data; false if it is neither, is damaged, or
// inflates past kMaxInflatedBytes.
bool inflateData(const std::vector<std::uint8_t>& in, std::vector<std::uint8_t>& out);

// The image file bytes carried by textureImageData: base64, then inflated
// unless the bytes are already uncompressed.
bool decodeEmbeddedImage(const std::string& base64, std::vector<std::uint8_t>& out);

}  // namespace engine
