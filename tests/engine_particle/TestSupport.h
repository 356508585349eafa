/*
 * Gives the particle tests files to load and a way to see what was drawn. AssetFixture starts an
 * engine and points FileUtils at a temporary folder; a test then turns a Keys map into a plist
 * there and creates a system from it by name. The key sets return fresh maps, so a test can change
 * single entries before writing them. After stepping a node, a test passes a RecordingContext to
 * its visit and reads the recorded calls.
 */
#pragma once
// Shared by the particle tests: a temporary asset folder, plist writing and
// a render context that records what it is asked to draw.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Engine.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderContext.h"
#include "engine/storage/FileUtils.h"

namespace particle_test {

// The texture pointer is not owned, so a record may be read only while that texture is alive.
struct DrawCall {
    const engine::Texture2D* texture = nullptr;  // null for a fill
    engine::Rect rect;
    engine::Size size;
    engine::DrawState state;
    // Where the centre of the drawn square lands.
    engine::Vec2 centre() const { return state.transform.apply({size.width / 2, size.height / 2}); }
};

// Keeps calls in the order they arrive. The two bool arguments of drawTexture and the colour of a
// fill are dropped, so tests cannot check those here.
class RecordingContext : public engine::RenderContext {
public:
    std::vector<DrawCall> calls;
    void drawTexture(const engine::Texture2D& texture, const engine::Rect& rect, engine::Size size, bool, bool,
                     const engine::DrawState& state) override {
        calls.push_back({&texture, rect, size, state});
    }
    void fillRect(const engine::Rect& rect, engine::Color4F, const engine::DrawState& state) override {
        calls.push_back({nullptr, rect, rect.size, state});
    }
    // Groups leave no trace: what is drawn inside one is recorded like any other call.
    void beginGroup() override {}
    void endGroup(float) override {}
    engine::Size targetSize() const override { return {1024, 768}; }
};

using Keys = std::map<std::string, std::string>;

// A particle plist: numbers as <real>, text as <string>.
inline std::string plistXml(const Keys& keys) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    // The map yields each key once and in sorted order, whatever order the caller used. Values go
    // in unescaped, so they must not contain < or &.
    for (const auto& [k, v] : keys) {
        // Only these two keys are text. Whole numbers such as a count are written as <real> too,
        // so the reader has to accept them in that form.
        const bool text = k == "textureFileName" || k == "textureImageData";
        xml += "  <key>" + k + "</key>\n  " + (text ? "<string>" + v + "</string>" : "<real>" + v + "</real>") + "\n";
    }
    return xml + "</dict>\n</plist>\n";
}

class AssetFixture : public ::testing::Test {
protected:
    engine::Engine engine;
    std::filesystem::path dir;

    void SetUp() override {
        // Log lines provoked on purpose stay out of the test output but can still be counted
        // through log().
        engine.service<engine::LogSink>().setEcho(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name make the folder unique, so tests running side by side do not touch
        // each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("kitchen-particle-" + std::string(info->test_suite_name()) + "-" + info->name());
        // Clears what a run that never got to TearDown may have left behind.
        std::filesystem::remove_all(dir);
        // Creates the parent folder as well, so dir exists from here on.
        std::filesystem::create_directories(dir / "write");
        engine::FileSettings s;
        s.assetFolders = {dir.string()};
        s.writableFolder = (dir / "write").string();
        engine::FileUtils::configure(s);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void writeFile(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the lookup cache is purged. Without the purge, a name looked up
        // earlier could still give its old result.
        std::ofstream(dir / name, std::ios::binary) << bytes;
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }
    void writePlist(const std::string& name, const Keys& keys) { writeFile(name, plistXml(keys)); }
    const engine::LogSink& log() { return engine.service<engine::LogSink>(); }
};

// A gravity emitter with every variance in use.
inline Keys gravityKeys() {
    // A duration of -1 means no end, and emitterType 0 selects gravity mode. 50 particles living
    // 1.0 s give a rate of 50 per second.
    return {{"maxParticles", "50"},        {"particleLifespan", "1.0"},   {"particleLifespanVariance", "0.2"},
            {"duration", "-1"},           {"emitterType", "0"},          {"angle", "90"},
            {"angleVariance", "30"},      {"speed", "100"},              {"speedVariance", "20"},
            {"gravityx", "5"},            {"gravityy", "-50"},           {"radialAcceleration", "10"},
            {"radialAccelVariance", "4"}, {"tangentialAcceleration", "5"}, {"tangentialAccelVariance", "2"},
            {"sourcePositionVariancex", "10"}, {"sourcePositionVariancey", "5"},
            {"startParticleSize", "16"},  {"startParticleSizeVariance", "4"}, {"finishParticleSize", "4"},
            {"startColorRed", "1"},       {"startColorGreen", "0.5"},    {"startColorBlue", "0.25"},
            {"startColorAlpha", "1"},     {"startColorVarianceRed", "0.1"}, {"finishColorAlpha", "0"},
            {"rotationStart", "0"},       {"rotationEnd", "180"},        {"rotationEndVariance", "30"},
            {"blendFuncSource", "770"},   {"blendFuncDestination", "1"}};
}

// A radius emitter: particles start 100 +- 10 out and spiral in to the centre.
inline Keys radiusKeys() {
    // emitterType 1 selects radius mode. A finishParticleSize of -1 is no real size but the marker
    // for "same as at the start", so particles stay at 8.
    return {{"maxParticles", "40"},     {"particleLifespan", "2.0"}, {"particleLifespanVariance", "0.5"},
            {"duration", "-1"},        {"emitterType", "1"},        {"angle", "0"},
            {"angleVariance", "180"},  {"maxRadius", "100"},        {"maxRadiusVariance", "10"},
            {"minRadius", "0"},        {"rotatePerSecond", "90"},   {"rotatePerSecondVariance", "20"},
            {"startParticleSize", "8"}, {"finishParticleSize", "-1"}, {"startColorAlpha", "1"},
            {"finishColorAlpha", "1"}};
}

// Calls update directly, with no scheduler or stage. At the default dt, 50 frames make 0.5 s.
inline void step(engine::Node* n, int frames, float dt = 0.01f) {
    for (int i = 0; i < frames; ++i) n->update(dt);
}

}  // namespace particle_test
