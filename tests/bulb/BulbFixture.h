#pragma once
// The bulb activity on a fresh game, entered as the hub enters it (the edge
// inset already 0), with a bulb and a light switch of their own sizes and a
// lamp burst that really emits. Helpers fit the bulb and tap the list's
// lamps where the list holds them now.

#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelImage.h"
#include "kit/ZelScroll.h"
#include "repairing/BulbRepairingView.h"
#include "tests/support/ParticleArt.h"
#include "tests/support/SceneFixture.h"

namespace bulb_test {

// The bulb: x 855..895, y 199..279 where it is offered. The switch:
// x 542..602, y 467..557.
inline const std::vector<test::ArtSize> kBulbArt = {
    {"Main_Bulb.png", 40, 80},
    {"BULB_OFF--Buttan.png", 60, 90},
    {"BULB_ON-Buttan.png", 60, 90},
};

class BulbFixture : public test::SceneFixture {
protected:
    void SetUp() override {
        art = kBulbArt;
        fresh();
    }

    // The activity at time 0 from the globals as they stand (inset 0, as
    // every way in through the selection leaves it).
    BulbRepairingView* startBulb() {
        I5_Height = 0;
        // A long burst, so a restart (which drops every particle) shows.
        test::writeParticleArt(*driver, {"Lamp5particle.plist"}, {.maxParticles = 50, .duration = -1, .lifespan = 2});
        return start<BulbRepairingView>();
    }
    BulbRepairingView* bulb() { return driver->layer<BulbRepairingView>(); }

    // Started, and the bulb slid in (it arrives at 1.3 s).
    BulbRepairingView* startOffered() {
        BulbRepairingView* b = startBulb();
        driver->advanceTo(1.5);
        return b;
    }
    // The bulb dragged into the holder.
    void bulbIntoHolder() {
        dragNodeTo(bulb()->fetchNewBulb(), engine::Vec2(475, 340), 0.2);
        driver->advance(0.1);
    }
    // Into the holder and pushed up into the socket.
    void fitBulb() {
        bulbIntoHolder();
        driver->drag(472, 300, 472, 372, 0.2);
        driver->advance(0.1);
    }
    BulbRepairingView* startFitted() {
        BulbRepairingView* b = startOffered();
        fitBulb();
        return b;
    }

    // A plain tap on the lamp's item where the list holds it now, then the
    // list settles.
    void tapLamp(int lamp) {
        tapNode(bulb()->fetchLampItem(lamp));
        driver->advance(0.2);
    }
    // A tap whose finger stirs along the list's axis only: the list fires
    // the item at touch down and again at lift-off.
    void doubleFiringTap(int lamp) {
        const engine::Vec2 p = centreOf(bulb()->fetchLampItem(lamp));
        driver->press(p.x, p.y);
        driver->move(p.x, p.y + 2);
        driver->release(p.x, p.y + 2);
        driver->advance(0.2);
    }

    static engine::Vec2 at(const engine::Node* n) { return n->getPosition(); }
};

}  // namespace bulb_test
