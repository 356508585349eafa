// The key-value store's file may be cut short or damaged on the device: any
// bytes load (or are kept aside) and the store still answers. (Saving is
// left out: its fsync would slow the run a thousandfold.)
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserDefault.h"

namespace {

const std::string& folder() {
    static const std::string path = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kitchen-fuzz-store-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
        return tmpl + "/";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), ec)) std::filesystem::remove(entry.path(), ec);
    {
        std::ofstream file(folder() + engine::UserDefault::kFileName, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Engine engine;
    engine.service<engine::LogSink>().setEcho(false);
    engine::FileUtils::configure({{folder()}, folder()});
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (const std::string& key : store->keys()) {
        (void)store->getIntegerForKey(key);
        (void)store->getStringForKey(key);
    }
    return 0;
}
