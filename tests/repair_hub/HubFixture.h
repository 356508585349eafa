#pragma once
// The repair hub on a fresh game: flags as a test sets them before the
// build, sprites found by their image, and a sparkle that really emits.

#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/menu/Menu.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelButton.h"
#include "kit/ZelImage.h"
#include "repairing/MainRepairingView.h"
#include "tests/support/ParticleArt.h"
#include "tests/support/SceneFixture.h"

namespace hub_test {

class HubFixture : public test::SceneFixture {
protected:
    // A short burst, so tests can see the sparkle start, stop and die out.
    void writeParticles() { test::writeParticleArt(*driver, {"ButterflyCatch.plist"}); }
    // The hub built from the globals as they stand now.
    MainRepairingView* startHub() {
        writeParticles();
        return start<MainRepairingView>();
    }
    // A fresh game with these isCompleteStage entries set to 1.
    void freshWithFlags(const std::vector<int>& flags) {
        fresh();
        for (int f : flags) isCompleteStage[static_cast<std::size_t>(f)] = 1;
    }

    engine::Sprite* sprite(const std::string& image) {
        engine::Sprite* s = driver->findByImage(image);
        EXPECT_NE(s, nullptr) << image;
        return s;
    }
    // The scene lines after the first (the hub's own start).
    std::vector<std::string> laterSceneLines() {
        std::vector<std::string> lines = sceneLines();
        if (!lines.empty()) lines.erase(lines.begin());
        return lines;
    }
};

}  // namespace hub_test
