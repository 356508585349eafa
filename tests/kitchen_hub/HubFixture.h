#pragma once
// The kitchen hub for one test: fresh globals and driver, sized clouds, and
// the dish draws scripted so the test knows which cloud shows which dish.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/sprite/Sprite.h"
#include "kitchen/MainKitchen.h"
#include "tests/kitchen_hub/ParticleArt.h"
#include "tests/support/SceneFixture.h"

namespace hub_test {

class HubFixture : public test::SceneFixture {
protected:
    // Five clouds of one size (the hit tests depend on it).
    static std::vector<test::ArtSize> clouds(int width, int height) {
        std::vector<test::ArtSize> out;
        for (int id = 1; id <= 5; ++id) out.push_back({"cloud_popup_" + std::to_string(id) + ".png", width, height});
        return out;
    }

    // The draws that give the clouds dishes a and b with 1 s pulse pauses.
    static std::vector<std::uint32_t> dishes(int a, int b) {
        return {static_cast<std::uint32_t>(a - 1), static_cast<std::uint32_t>(b - 1), 0, 0};
    }

    void writeParticles() { kitchen_test::writeParticleArt(*driver); }

    // A fresh hub at time 0 whose first draws are `draws`.
    MainKitchen* startHub(const std::vector<std::uint32_t>& draws) {
        fresh();
        writeParticles();
        driver->random().script(draws);
        return start<MainKitchen>();
    }

    // The time of the first event line containing fragment, or -1.
    double firstTimeOf(const std::string& fragment) {
        for (const std::string& line : linesWith(fragment)) return std::stod(line.substr(0, line.find(' ')));
        return -1;
    }
};

}  // namespace hub_test
