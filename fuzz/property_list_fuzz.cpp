// Property lists come with the art (particle files, frame lists): any bytes
// must parse or fail, never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/storage/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine engine;
    engine.service<engine::LogSink>().setEcho(false);
    engine::Value out;
    std::string error;
    if (engine::parsePropertyList(std::string_view(reinterpret_cast<const char*>(data), size), out, error)) {
        // Reading every value back touches each conversion.
        (void)out.describe();
        for (const auto& [key, value] : out.asValueMap()) {
            (void)value.asInt();
            (void)value.asFloat();
            (void)value.asBool();
            (void)value.asString();
        }
    }
    return 0;
}
