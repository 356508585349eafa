// Play scripts are typed by people: any text parses or fails naming a line,
// and what parses stays within the bounds the driver can run.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/driver/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::PlayScript script;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!script.parse(text)) {
        if (script.error().rfind("line ", 0) != 0 || !script.commands().empty()) std::abort();
        return 0;
    }
    double total = 0;
    for (const engine::PlayCommand& c : script.commands()) {
        for (double v : c.args)
            if (!std::isfinite(v)) std::abort();
        if (c.finger < 0 || c.finger > engine::kMaxFinger) std::abort();
        if (c.kind == engine::PlayCommand::Kind::Wait || c.kind == engine::PlayCommand::Kind::Drag) {
            if (c.args.back() < 0 || c.args.back() > engine::kMaxCommandSeconds) std::abort();
            total += c.args.back();
        }
    }
    if (total > engine::kMaxPlaySeconds) std::abort();
    return 0;
}
