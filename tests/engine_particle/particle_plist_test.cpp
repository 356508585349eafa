/*
 * Checks how a particle system is built from a plist, from well-formed files to damaged and absurd
 * ones. Most tests write a file through the fixture, create a system from it by name and compare
 * its config or texture with what was written. The helpers here build embedded textures in the
 * reverse order of loading: encode a PNG, compress it, then write it as base64. The last group
 * calls the decoding functions directly, without a file.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "TestSupport.h"
#include "engine/particle/EmbeddedImage.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Image.h"

using namespace engine;
using namespace particle_test;

namespace {

// Turns each 3 bytes into 4 characters. At the end of the input, missing bytes count as zero bits
// and their characters become '=', so 2 leftover bytes give 3 characters and one '='.
std::string base64(const std::vector<std::uint8_t>& in) {
    static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < in.size(); i += 3) {
        const std::uint32_t n = (in[i] << 16) | ((i + 1 < in.size() ? in[i + 1] : 0) << 8) |
                                (i + 2 < in.size() ? in[i + 2] : 0);
        out += a[(n >> 18) & 63];
        out += a[(n >> 12) & 63];
        out += i + 1 < in.size() ? a[(n >> 6) & 63] : '=';
        out += i + 2 < in.size() ? a[n & 63] : '=';
        // A full line is 76 characters plus its newline, 77 in all. Output grows by 4 at a time,
        // so the test holds at 76, at 77 + 76 = 153, and so on.
        if (out.size() % 77 == 76) out += '\n';  // plists wrap their data lines
    }
    return out;
}

// windowBits 15 + 16 writes gzip, 15 zlib.
std::vector<std::uint8_t> deflateBytes(const std::vector<std::uint8_t>& in, int windowBits) {
    // Zeroed fields make zlib use its own allocation functions.
    z_stream zs{};
    deflateInit2(&zs, 6, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case, so that the single deflate call with Z_FINISH can complete the
    // stream without a loop.
    std::vector<std::uint8_t> out(deflateBound(&zs, static_cast<uLong>(in.size())) + 32);
    // The field is not const by default, but deflate only reads its input.
    zs.next_in = const_cast<Bytef*>(in.data());
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    // Cuts the buffer to the bytes really written; the spare room would otherwise end up in the
    // test data.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// A 3 x 2 PNG: top row red, bottom row opaque blue.
std::vector<std::uint8_t> smallPng() {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 3; ++i) rgba.insert(rgba.end(), {255, 0, 0, 255});
    for (int i = 0; i < 3; ++i) rgba.insert(rgba.end(), {0, 0, 255, 255});
    Image img;
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(img.initWithRawData(rgba.data(), 3, 2, true));
    std::vector<std::uint8_t> png;
    EXPECT_TRUE(img.encodePng(png, true));
    return png;
}

using PlistTest = AssetFixture;

TEST_F(PlistTest, ReadsTheStandardKeys) {
    Keys k = gravityKeys();
    // Not part of the common key set. The second half of the test leaves it out and gets Free.
    k["positionType"] = "2";
    writePlist("g.plist", k);
    ParticleSystem* ps = ParticleSystem::create("g.plist");
    const ParticleConfig& c = ps->getConfig();
    EXPECT_EQ(c.maxParticles, 50);
    EXPECT_EQ(c.duration, -1.0f);
    EXPECT_EQ(c.emitterMode, EmitterMode::Gravity);
    EXPECT_EQ(c.positionType, ParticlePositionType::Grouped);
    // The rate is count over lifespan, 50 / 1.0; the lifespan variance plays no part.
    EXPECT_FLOAT_EQ(c.emissionRate(), 50.0f);
    EXPECT_EQ(c.gravity, Vec2(5, -50));
    EXPECT_EQ(c.posVar, Vec2(10, 5));
    EXPECT_FLOAT_EQ(c.radialAccelVar, 4);
    EXPECT_FLOAT_EQ(c.tangentialAccelVar, 2);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(c.startColorVar.r, 0.1f);
    EXPECT_FLOAT_EQ(c.endSpinVar, 30);
    EXPECT_EQ(c.blend.src, BlendFunc::SrcAlpha);
    EXPECT_EQ(c.blend.dst, BlendFunc::One);

    writePlist("r.plist", radiusKeys());
    // The reference points into the system, so it is good only while that system lives.
    const ParticleConfig& r = ParticleSystem::create("r.plist")->getConfig();
    EXPECT_EQ(r.emitterMode, EmitterMode::Radius);
    EXPECT_FLOAT_EQ(r.startRadius, 100);
    EXPECT_FLOAT_EQ(r.startRadiusVar, 10);
    EXPECT_FLOAT_EQ(r.endRadius, 0);
    EXPECT_FLOAT_EQ(r.rotatePerSecond, 90);
    // The -1 from the file must arrive unchanged, as it is a marker and not a size.
    EXPECT_EQ(r.endSize, kParticleStartSizeEqualToEndSize);
    EXPECT_EQ(r.positionType, ParticlePositionType::Free);
}

TEST_F(PlistTest, IntegersBooleansAndNestedValuesAreReadOrSkipped) {
    // The inner maxParticles of 99 must not replace the outer 12, and skipping the dict and the
    // array must not lose the key that follows them. A number given as a <string> is still read.
    writeFile("mixed.plist",
              "<plist><dict>"
              "<key>maxParticles</key><integer>12</integer>"
              "<key>nested</key><dict><key>maxParticles</key><integer>99</integer></dict>"
              "<key>list</key><array><real>1</real></array>"
              "<key>emitterType</key><integer>1</integer>"
              "<key>yCoordFlipped</key><true/>"
              "<key>particleLifespan</key><string>0.5</string>"
              "</dict></plist>");
    const ParticleConfig& c = ParticleSystem::create("mixed.plist")->getConfig();
    EXPECT_EQ(c.maxParticles, 12);
    EXPECT_EQ(c.emitterMode, EmitterMode::Radius);
    // 12 / 0.5 = 24, which needs both the integer and the string value to have been read.
    EXPECT_FLOAT_EQ(c.emissionRate(), 24.0f);
}

TEST_F(PlistTest, MissingOrMalformedFileGivesAnEmptyStoppedSystemAndOneLogLine) {
    struct Case {
        const char* name;
        const char* content;  // null: no file
    };
    const Case cases[] = {
        {"Absent.plist", nullptr},
        {"Broken.plist", "<plist><dict><key>maxParticles</key><real>5</real>"},
        {"NotAPlist.plist", "just some text"},
        {"NoDict.plist", "<plist><array><real>1</real></array></plist>"},
        {"Empty.plist", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.content != nullptr) writeFile(c.name, c.content);
        // The second round asks for the same bad file again. It must fail in the same way without
        // adding a log line, which the count after the loop checks.
        for (int twice = 0; twice < 2; ++twice) {
            ParticleSystem* ps = ParticleSystem::create(c.name);
            ASSERT_NE(ps, nullptr);
            EXPECT_FALSE(ps->isActive());
            step(ps, 50);
            EXPECT_EQ(ps->getParticleCount(), 0u);
            // A reset restarts emission in a working system, so here it must not bring an empty
            // one to life.
            ps->resetSystem();  // still nothing to emit
            step(ps, 50);
            EXPECT_EQ(ps->getParticleCount(), 0u);
            RecordingContext ctx;
            ps->visit(ctx, DrawState{});
            EXPECT_TRUE(ctx.calls.empty());
        }
        // The log is shared by all the cases, so the name is part of the text that is counted.
        EXPECT_EQ(log().count(std::string("particle file ") + c.name), 1u);
    }
}

TEST_F(PlistTest, EmbeddedTextureDataIsDecodedWhateverItsCompression) {
    const std::vector<std::uint8_t> png = smallPng();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The same PNG in three wrappings, so the loader has to tell them apart from the bytes
    // themselves.
    const Case cases[] = {{"gzip", deflateBytes(png, 15 + 16)}, {"zlib", deflateBytes(png, 15)}, {"plain", png}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Keys k = gravityKeys();
        // Each case gets its own texture name and plist, so that none can be answered from what an
        // earlier case left in the cache.
        k["textureFileName"] = std::string("embedded_") + c.name + ".png";
        k["textureImageData"] = base64(c.bytes);
        writePlist(std::string(c.name) + ".plist", k);
        ParticleSystem* ps = ParticleSystem::create(std::string(c.name) + ".plist");
        Texture2D* t = ps->getTexture();
        ASSERT_NE(t, nullptr);
        // A placeholder is not null either, so the null check alone would let a failed decode
        // pass.
        EXPECT_FALSE(t->isPlaceholder());
        EXPECT_EQ(t->getPixelsWide(), 3);
        EXPECT_EQ(t->getPixelsHigh(), 2);
        EXPECT_NE(t->pixelAt(0, 0), t->pixelAt(0, 1));  // two rows, two colours
        // A second system from the same file shares the cached texture.
        EXPECT_EQ(ParticleSystem::create(std::string(c.name) + ".plist")->getTexture(), t);
    }
}

TEST_F(PlistTest, DamagedEmbeddedDataFallsBackToAPlaceholderWithALogLine) {
    Keys k = gravityKeys();
    k["textureFileName"] = "spark.png";
    std::vector<std::uint8_t> gz = deflateBytes(smallPng(), 15 + 16);
    // Cut before the base64 step, so the text itself stays valid and the failure comes from
    // inflating.
    gz.resize(gz.size() / 2);  // truncated stream
    k["textureImageData"] = base64(gz);
    writePlist("damaged.plist", k);
    ParticleSystem* ps = ParticleSystem::create("damaged.plist");
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_TRUE(ps->getTexture()->isPlaceholder());
    EXPECT_TRUE(log().contains("embedded texture"));
    // A lost texture must not stop the emitter; only an unreadable plist does that.
    EXPECT_TRUE(ps->isActive());  // the system itself is fine
}

TEST_F(PlistTest, TextureFileBesideThePlistIsPreferredOverEmbeddedData) {
    Image img;
    std::vector<std::uint8_t> rgba(5 * 7 * 4, 255);
    ASSERT_TRUE(img.initWithRawData(rgba.data(), 5, 7, true));
    // Saved straight to the asset folder without going through writeFile. The later writePlist
    // purges the lookup cache, so this file is found as well.
    ASSERT_TRUE(img.saveToFile((dir / "dot.png").string(), true));
    Keys k = gravityKeys();
    k["textureFileName"] = "dot.png";
    k["textureImageData"] = base64(deflateBytes(smallPng(), 31));
    writePlist("file.plist", k);
    Texture2D* t = ParticleSystem::create("file.plist")->getTexture();
    ASSERT_NE(t, nullptr);
    // The file is 5 x 7 and the embedded image 3 x 2, so the size shows which of them was used.
    EXPECT_EQ(t->getPixelsWide(), 5);
    EXPECT_EQ(t->getPixelsHigh(), 7);
}

TEST(EmbeddedImage, Base64AndInflateRejectBadInput) {
    std::vector<std::uint8_t> out;
    // The newline between the groups is skipped, and the padding ends the output after two bytes
    // of the second group.
    EXPECT_TRUE(decodeBase64("TWFu\nTWE=", out));
    EXPECT_EQ(out, (std::vector<std::uint8_t>{'M', 'a', 'n', 'M', 'a'}));
    // One character outside the alphabet is enough to refuse the whole text.
    EXPECT_FALSE(decodeBase64("TW*u", out));
    // A stream that breaks off after a few bytes is an error, and so is no input at all; neither
    // counts as an empty result.
    EXPECT_FALSE(inflateData({0x1f, 0x8b, 0x08, 0x00, 0x01}, out));
    EXPECT_FALSE(inflateData({}, out));
}

// The file is outside input: absurd numbers must neither abort the game
// (a count that reserves hundreds of gigabytes) nor reach a conversion
// whose result is undefined.
TEST_F(PlistTest, AbsurdValuesAreClampedAndTheCountCappedWithALogLine) {
    Keys k = gravityKeys();
    k["maxParticles"] = "2000000000";
    k["emitterType"] = "1e300";         // to int: out of range
    k["positionType"] = "-1e300";
    k["blendFuncSource"] = "nan";
    // Finite but too large values are cut to the limit with their sign kept, as speed and
    // startParticleSize show. Infinite ones become 0 instead, as angle and particleLifespan show.
    k["speed"] = "1e300";               // to float: out of range
    k["angle"] = "inf";
    k["particleLifespan"] = "-inf";
    k["startParticleSize"] = "-1e39";
    writePlist("absurd.plist", k);
    ParticleSystem* ps = ParticleSystem::create("absurd.plist");
    ASSERT_NE(ps, nullptr);
    const ParticleConfig& c = ps->getConfig();
    EXPECT_EQ(c.maxParticles, kMaxParticles);
    EXPECT_EQ(log().count("maxParticles 2000000000 capped at 10000"), 1u);
    // An out-of-range number for a mode selects none of the other modes; emitter and position type
    // both end up at their first choice.
    EXPECT_EQ(c.emitterMode, EmitterMode::Gravity);
    EXPECT_EQ(c.positionType, ParticlePositionType::Free);
    EXPECT_EQ(c.blend.src, BlendFunc::One);  // nan reads as absent
    EXPECT_EQ(c.speed, static_cast<float>(kParticleValueLimit));
    EXPECT_EQ(c.angle, 0.0f);
    EXPECT_EQ(c.life, 0.0f);
    EXPECT_EQ(c.startSize, static_cast<float>(-kParticleValueLimit));
    // It still runs: a system with a sane count.
    ps->update(0.5f);

    // A sane count is kept as it stands.
    k = gravityKeys();
    // Exactly the cap, so this shows that the limit itself is still allowed. Parsing goes straight
    // from text here, with no file and no system.
    k["maxParticles"] = "10000";
    ParticleConfig kept;
    std::string error;
    ASSERT_TRUE(ParticleConfig::parse(plistXml(k), kept, error)) << error;
    EXPECT_EQ(kept.maxParticles, 10000);
    k["maxParticles"] = "-7e20";
    ASSERT_TRUE(ParticleConfig::parse(plistXml(k), kept, error)) << error;
    // A negative count becomes 0, not an error: parse still succeeds.
    EXPECT_EQ(kept.maxParticles, 0);
}

TEST(EmbeddedImage, DataThatInflatesWithoutEndIsRefused) {
    // 64 MiB of zeros deflate to some 64 KiB; the limit is half of that.
    const std::vector<std::uint8_t> zeros(64u << 20, 0);
    const std::vector<std::uint8_t> bomb = deflateBytes(zeros, 15);
    // Confirms that the input is small, so the refusal below can only come from the size of the
    // output.
    ASSERT_LT(bomb.size(), 1u << 20);
    std::vector<std::uint8_t> out;
    EXPECT_FALSE(inflateData(bomb, out));
    // The output may hold what was inflated before the limit was noticed, so it can run past it,
    // but by no more than 16384 bytes.
    EXPECT_LE(out.size(), kMaxInflatedBytes + 16384);
    // Within the limit it inflates as before.
    const std::vector<std::uint8_t> small(1u << 20, 7);
    // The same output vector is used again after the refusal, so equality also proves that its old
    // contents were dropped.
    ASSERT_TRUE(inflateData(deflateBytes(small, 15 + 16), out));
    EXPECT_EQ(out, small);
}

}  // namespace
