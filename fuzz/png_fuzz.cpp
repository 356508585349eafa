// Images come from the art and from the host (promotion pictures): any
// bytes decode or fail within the pixel budget, never crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine engine;
    engine.service<engine::LogSink>().setEcho(false);
    engine::Image image;
    if (image.initWithImageData(data, size)) {
        const std::size_t expected = static_cast<std::size_t>(image.getWidth()) * image.getHeight() * 4;
        if (image.getData().size() != expected) std::abort();
        if (static_cast<std::uint64_t>(image.getWidth()) * image.getHeight() > engine::kMaxImagePixels) std::abort();
    }
    return 0;
}
