#pragma once
// Scratch folders and a fresh engine whose files live in them.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "tests/support/ScratchDir.h"

namespace test {

inline void writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An engine whose assets are <scratch>/assets and whose writable folder is
// <scratch>/writable. restart() replaces the engine, keeping the folders.
class EngineWithFolders {
public:
    EngineWithFolders() { restart(); }

    void restart() {
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        engine::Engine::current().service<engine::LogSink>().setEcho(false);
        engine::FileUtils::configure(settings());
    }
    engine::FileSettings settings() const { return {{assets()}, writable()}; }
    std::string assets() const { return dir_.path() + "/assets"; }
    std::string writable() const { return dir_.path() + "/writable"; }
    std::string root() const { return dir_.path(); }
    engine::LogSink& log() { return engine::Engine::current().service<engine::LogSink>(); }

private:
    ScratchDir dir_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace test
