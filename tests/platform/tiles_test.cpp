// The tile panel and the six slots: when the panel opens, how a held
// design is laid (first slot met, re-laying replaces), the end of the
// activity, and the menu button kept out of the way during every drag.
#include <algorithm>

#include "tests/platform/PlatformFixture.h"

namespace {

using platform_test::PlatformFixture;

class Tiles : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        startPlatform();
    }
    bool panelShows() const {
        for (std::size_t i = 0; i < 5; ++i)
            if (!platform->tileChoice[i]->isVisible() || !platform->tileBox[i]->isVisible()) return false;
        return true;
    }
    bool panelHidden() const {
        for (std::size_t i = 0; i < 5; ++i)
            if (platform->tileChoice[i]->isVisible() || platform->tileBox[i]->isVisible()) return false;
        return true;
    }
};

// The tiles button answers once the cement has been started (already while
// it spreads), and only once.
TEST_F(Tiles, ButtonOpensThePanelOnceTheCementIsStarted) {
    tapNode(platform->tilesButton);
    drillAll();
    tapNode(platform->tilesButton);
    EXPECT_EQ(platform->tilePanelOpen, 0);
    EXPECT_TRUE(panelHidden());
    const long buttons = timesPlayed("Button.ogg");

    startSpread();
    driver->advance(1.0);  // the cement still spreading
    tapNode(platform->tilesButton);
    EXPECT_EQ(platform->tilePanelOpen, 1);
    EXPECT_TRUE(panelShows());
    EXPECT_EQ(timesPlayed("Button.ogg"), buttons + 2);  // the trowel's, then the button's
    EXPECT_EQ(timesPlayed("hey choose your tiles .ogg"), 1);

    tapNode(platform->tilesButton);
    EXPECT_EQ(timesPlayed("Button.ogg"), buttons + 2);
    EXPECT_EQ(timesPlayed("hey choose your tiles .ogg"), 1);
}

// Each slot lays into its own PlatformSequence entry: the slot shows the
// design, grows from nothing in 0.3 s, and a burst plays on it.
TEST_F(Tiles, EachSlotKeepsItsDesignInItsOwnEntry) {
    toPanel();
    struct Lay {
        int choice;
        int slot;
    };
    const Lay lays[] = {{4, 1}, {1, 2}, {5, 3}, {2, 4}, {3, 5}};
    std::array<int, 6> expected{};
    for (const Lay& l : lays) {
        SCOPED_TRACE(l.slot);
        const ZelImage* slot = platform->tileSlot[static_cast<std::size_t>(l.slot - 1)];
        layChoice(l.choice, l.slot);
        expected[static_cast<std::size_t>(l.slot - 1)] = l.choice;
        EXPECT_EQ(PlatformSequence, expected);
        EXPECT_EQ(imageOf(slot), "tile_" + std::to_string(l.choice) + ".png");
        EXPECT_EQ(slot->getOpacity(), 255);
        EXPECT_EQ(slot->getScale(), 0);
        EXPECT_EQ(platform->tileParticle->getPosition(), slot->getPosition());
        EXPECT_TRUE(platform->tileParticle->isActive());
        driver->advance(0.32);
        EXPECT_EQ(slot->getScale(), 1);
    }
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(platform->tileSlot[k]->getOpacity(), expected[k] != 0 ? 255 : 0);
    EXPECT_EQ(isCompleteStage[7], 0);
    EXPECT_EQ(platform->tileDragState, 0);
}

// A held design is turned, doubled and drawn over the panel; it follows the
// finger with the drop probe and goes back to where it was picked, a little
// larger than before. A tap, or a drop on no slot, lays nothing.
TEST_F(Tiles, HeldDesignFollowsTheFingerAndGoesBack) {
    toPanel();
    ZelImage* choice = platform->tileChoice[1];
    const long buttons = timesPlayed("Button.ogg");
    pressOn(choice);
    EXPECT_EQ(timesPlayed("Button.ogg"), buttons + 1);
    EXPECT_EQ(platform->tileDragState, 1);
    EXPECT_EQ(platform->draggedTileIndex, 1);
    EXPECT_EQ(platform->draggedTileHome, (std::array<int, 2>{103, 543}));
    EXPECT_EQ(choice->getRotation(), 25);
    EXPECT_EQ(choice->getScale(), 2.0f);
    EXPECT_EQ(choice->getLocalZOrder(), 55);

    // Between the two rows of slots.
    const engine::Vec2 between{centreOf(platform->tileSlot[1]).x,
                               (centreOf(platform->tileSlot[1]).y + centreOf(platform->tileSlot[4]).y) / 2};
    driver->move(between.x, between.y);
    EXPECT_EQ(choice->getPosition(), between);
    EXPECT_EQ(platform->dropProbe->getPosition(), between);
    EXPECT_EQ(platform->fetchMenuButtonMenu()->getPosition(), engine::Vec2(100000000, 100000000));
    driver->release(between.x, between.y);
    EXPECT_EQ(platform->tileDragState, 0);
    EXPECT_EQ(choice->getPosition(), engine::Vec2(103, 543));
    EXPECT_EQ(choice->getRotation(), 0);
    EXPECT_EQ(choice->getScale(), 0.8f);
    EXPECT_EQ(choice->getLocalZOrder(), 50);
    EXPECT_EQ(platform->dropProbe->getPosition(), engine::Vec2(10000, 10000));
    EXPECT_EQ(platform->fetchMenuButtonMenu()->getPosition(), engine::Vec2(974, 650));

    // A tap: the probe is still parked, so nothing is laid.
    tapNode(platform->tileChoice[0]);
    EXPECT_EQ(platform->tileChoice[0]->getScale(), 0.8f);
    for (const ZelImage* slot : platform->tileSlot) EXPECT_EQ(slot->getOpacity(), 0);
    EXPECT_EQ(PlatformSequence, (std::array<int, 6>{}));
}

// A drop whose probe meets two slots lays the first of them in slot order.
TEST_F(Tiles, ADropMeetingTwoSlotsLaysTheFirst) {
    struct Case {
        const char* what;
        int probeWidth, probeHeight;
        int firstSlot, secondSlot;  // the probe is dropped half way between them
    };
    const Case cases[] = {
        {"side by side", 300, 40, 1, 2},
        {"one above the other", 40, 300, 2, 5},
        {"listed the other way round", 300, 40, 6, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        art = {{"dummyimages.png", c.probeWidth, c.probeHeight}};
        fresh();
        startPlatform();
        toPanel();
        const engine::Vec2 a = centreOf(platform->tileSlot[static_cast<std::size_t>(c.firstSlot - 1)]);
        const engine::Vec2 b = centreOf(platform->tileSlot[static_cast<std::size_t>(c.secondSlot - 1)]);
        dropChoiceAt(3, (a + b) * 0.5f);
        const int laid = std::min(c.firstSlot, c.secondSlot);
        std::array<int, 6> expected{};
        expected[static_cast<std::size_t>(laid - 1)] = 3;
        EXPECT_EQ(PlatformSequence, expected);
    }
}

// A slot laid again takes the new design; the activity still wants all six.
TEST_F(Tiles, RelayingASlotReplacesItsDesign) {
    toPanel();
    for (int choice : {2, 5, 1, 4, 3, 5}) {
        layChoice(choice, 3);
        driver->advance(0.31);  // grown again: a slot growing from nothing is smaller
    }
    EXPECT_EQ(PlatformSequence, (std::array<int, 6>{0, 0, 5, 0, 0, 0}));
    EXPECT_EQ(imageOf(platform->tileSlot[2]), "tile_5.png");
    EXPECT_EQ(isCompleteStage[7], 0);
    EXPECT_EQ(platform->tileDragState, 0);
    EXPECT_TRUE(panelShows());
}

// The sixth slot laid: the flag, the panel gone, the overlay gone, the
// completion burst and, a second later, voice 5. After that neither the
// button nor the choices answer.
TEST_F(Tiles, TheSixthSlotEndsTheActivity) {
    toPanel();
    for (int slot = 1; slot <= 5; ++slot) layChoice(slot, slot);
    EXPECT_EQ(isCompleteStage[7], 0);
    EXPECT_TRUE(platform->platformOverlay->isVisible());
    driver->advanceTo(10.0);
    layChoice(2, 6);
    EXPECT_EQ(isCompleteStage[7], 1);
    EXPECT_EQ(PlatformSequence, (std::array<int, 6>{1, 2, 3, 4, 5, 2}));
    EXPECT_EQ(platform->tileDragState, 2);
    EXPECT_FALSE(platform->platformOverlay->isVisible());
    EXPECT_TRUE(panelHidden());
    EXPECT_TRUE(platform->completionParticle->isActive());
    EXPECT_EQ(playTimes("Sound Particle.ogg").back(), at(10.0));
    EXPECT_EQ(playTimes("setting button.mp3"), std::vector<std::string>{at(10.0)});  // the settings column opens
    EXPECT_EQ(platform->fetchSettingsOpen(), 1);
    // The held design still goes back, larger.
    EXPECT_EQ(platform->tileChoice[1]->getPosition(), engine::Vec2(103, 543));
    EXPECT_EQ(platform->tileChoice[1]->getScale(), 0.8f);

    driver->advanceTo(10.99);
    EXPECT_TRUE(playTimes("its looking nice now.ogg").empty());
    driver->advanceTo(11.0);
    EXPECT_EQ(playTimes("its looking nice now.ogg"), std::vector<std::string>{at(11.0)});

    const long buttons = timesPlayed("Button.ogg");
    tapNode(platform->tilesButton);
    for (const ZelImage* choice : platform->tileChoice) {
        pressOn(choice);
        driver->move(525, 575);
        driver->release(525, 575);
    }
    EXPECT_EQ(timesPlayed("Button.ogg"), buttons);
    EXPECT_EQ(platform->tileDragState, 2);
    EXPECT_EQ(PlatformSequence, (std::array<int, 6>{1, 2, 3, 4, 5, 2}));
}

// Whatever is dragged, the menu button is parked at the first move and back
// at the release.
TEST_F(Tiles, EveryDragParksTheMenuButton) {
    const engine::Vec2 home{974, 650}, far{100000000, 100000000};
    auto dragFrom = [&](const engine::Node* node, engine::Vec2 to) {
        pressOn(node);
        EXPECT_EQ(platform->fetchMenuButtonMenu()->getPosition(), home);
        driver->move(to.x, to.y);
        EXPECT_EQ(platform->fetchMenuButtonMenu()->getPosition(), far);
        driver->release(to.x, to.y);
        EXPECT_EQ(platform->fetchMenuButtonMenu()->getPosition(), home);
    };
    {
        SCOPED_TRACE("driller");
        dragFrom(platform->driller, {500, 300});
    }
    drillAll();
    {
        SCOPED_TRACE("trowel");
        dragFrom(platform->trowel, {500, 300});
    }
    startSpread();
    driver->advance(3.1);
    tapNode(platform->tilesButton);
    {
        SCOPED_TRACE("tile");
        dragFrom(platform->tileChoice[0], {500, 450});
    }
    // A move with nothing held leaves it where it is.
    driver->press(500, 450);
    driver->move(510, 450);
    EXPECT_EQ(platform->fetchMenuButtonMenu()->getPosition(), home);
    driver->release(510, 450);
}

}  // namespace
