#pragma once
// The eating scene for one test: fresh globals and driver, a plate of a
// real plate's size (it is the pick area), dish photos written into the
// writable folder as the dish scenes leave them, and feeding moves.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/math/Color.h"
#include "engine/platform/Random.h"
#include "engine/render/Image.h"
#include "engine/sprite/Sprite.h"
#include "kitchen/EatingView.h"
#include "tests/kitchen_hub/ParticleArt.h"
#include "tests/support/SceneFixture.h"

namespace eating_test {

// A photo pixel that tells its own column and row: red and green the low
// bytes, blue the high parts (opaque, so drawing keeps it exact).
inline engine::Color4B encoded(int x, int y) {
    return engine::Color4B(static_cast<std::uint8_t>(x & 0xFF), static_cast<std::uint8_t>(y & 0xFF),
                           static_cast<std::uint8_t>((x >> 8) * 16 + (y >> 8)), 255);
}

class EatingFixture : public test::SceneFixture {
protected:
    void SetUp() override {
        art = {{"eating_plate.png", 300, 120}};
        fresh();
    }

    void fresh(engine::DriverOptions options = {}) {
        SceneFixture::fresh(std::move(options));
        kitchen_test::writeParticleArt(*driver);
    }

    // A photo of w x h pixels in the writable folder, pixel (x, y from the top) = fn(x, y).
    void writePhoto(const std::string& name, int w, int h,
                    const std::function<engine::Color4B(int, int)>& fn = encoded) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const engine::Color4B c = fn(x, y);
                std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(rgba.data(), w, h, true));
        ASSERT_TRUE(image.saveToFile(driver->writableFolder() + name, true));
    }

    // The eating scene at time 0 for that dish code.
    EatingView* startEating(int code) {
        IsMaking = code;
        return start<EatingView>();
    }

    engine::Vec2 plateCentre() { return centreOf(scene()->fetchPlate()); }
    EatingView* scene() { return driver->layer<EatingView>(); }

    // Finger down on the plate, one move to `to`, and (unless kept) up there.
    void feed(engine::Vec2 to, bool lift = true) {
        const engine::Vec2 from = plateCentre();
        driver->press(from.x, from.y);
        driver->move(to.x, to.y);
        if (lift) driver->release(to.x, to.y);
    }

    // The image a sprite shows.
    static std::string imageOf(const engine::Sprite* sprite) {
        const std::string& path = sprite->getTexture()->getPath();
        const std::size_t slash = path.find_last_of('/');
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }

    // The times (seconds) of the event lines containing fragment.
    std::vector<double> timesOf(const std::string& fragment) {
        std::vector<double> out;
        for (const std::string& line : linesWith(fragment)) out.push_back(std::stod(line.substr(0, line.find(' '))));
        return out;
    }
};

}  // namespace eating_test
