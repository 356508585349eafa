// What the hub draws: the kitchen as every visit after the family selection
// finds it, each finished activity drawn repaired, the decorative bulb and
// the laid tile designs.
#include <algorithm>
#include <functional>

#include "kit/ZelButtonImage.h"
#include "tests/repair_hub/HubFixture.h"

namespace {

using hub_test::HubFixture;

// Builds the hub under chosen global values and compares what it draws with tables of images,
// positions and visibility. The unfinished kitchen is the baseline: one test checks it in full
// with every flag clear, and the flag test compares it again to show that whatever a flag does not
// repair stays put. The hub takes isCompleteStage, EnabledParticle and PlatformSequence as they
// stand when it is built, so a test sets them before startHub(). Sprites are looked up by image
// name, so a row fails if its image is not in the scene.
class HubPicture : public HubFixture {};

// One expected sprite: the image that finds it, its position in the hub, and whether it is visible
// straight after the build. A row with shown false still needs its sprite to exist, because hidden
// parts are built too and only wait for their flag.
struct Placed {
    const char* image;
    engine::Vec2 at;
    bool shown;
};

// The picture with every flag 0, in drawing order.
const Placed kUnfinishedKitchen[] = {
    {"MAIN_Ipad_BG.png", {512, 384}, true},     {"Complete_MAIN_Small_Bulb_6.png", {654.673f, 660}, true},
    {"MAIN_Dustbin.png", {200, 220}, true},     {"0 Opacity Off-Freeze.png", {951, 452}, true},
    {"MAIN_Dust_Freez1.png", {867, 519}, true}, {"MAIN_Dust_Freez2.png", {980, 403}, true},
    {"MAIN_Dust_Freez3.png", {942, 267}, true}, {"MAIN_Dust_1.png", {362, 239}, true},
    {"MAIN_Dust_2.png", {402, 126}, true},      {"MAIN_Dust_3.png", {302, 134}, true},
    {"MAIN_Dust_4.png", {337, 187}, true},      {"MAIN_Dust_5.png", {274, 237}, true},
    {"Full Oven.png", {465, 676}, true},        {"open-door.png", {453, 669}, true},
    {"Close-door.png", {456, 671}, false},      {"MAIN_Dust_Oven1.png", {439, 648}, true},
    {"MAIN_Dust_Oven2.png", {505, 708}, true},  {"MAIN_Dust_Oven3.png", {528, 651}, true},
    {"Table_part_1.png", {820, 138}, true},     {"Table_part_2.png", {664, 171}, true},
    {"Pasta_1.png", {533, 448}, true},          {"Pasta_2.png", {550, 470}, true},
    {"Pasta_3.png", {499, 478}, true},          {"Pasta_4.png", {471, 467}, true},
    {"Pasta_5.png", {496, 445}, true},          {"Broken_Tiles.png", {341, 461}, true},
    {"Bowl_Part_1.png", {924, 268}, true},      {"Bowl_Part_2.png", {946, 219}, true},
    {"Bowl_Part_3.png", {884, 204}, true},      {"Bowl_Part_4.png", {697, 241}, true},
    {"Char_Part_1.png", {542, 141}, true},      {"Char_Part_2.png", {466, 42}, true},
    {"Complete_Table_.png", {814, 141}, false}, {"Complete_Bowl.png", {800, 249}, false},
    {"Chair_.png", {563, 189}, false},          {"Platform_Dust_1.png", {567, 447}, true},
    {"Platform_Dust_2.png", {521, 461}, true},  {"Platform_Dust_3.png", {575, 470}, true},
    {"Platform_Dust_4.png", {469, 443}, true},  {"Stove_Dust_1.png", {125, 457}, true},
    {"Stove_Dust_2.png", {71, 479}, true},      {"Stove_Dust_3.png", {196, 471}, true},
    {"Stove_Dust_4.png", {212, 447}, true},
};

// Index i is tile i + 1, three to a row with the top row first: index 0 is First_1.png at (304,
// 476) and index 8 is First_9.png at (381, 452).
const engine::Vec2 kTiles[9] = {{304, 476}, {339, 476}, {375, 476}, {302, 464}, {339, 464},
                                {378, 464}, {300, 451}, {339, 452}, {381, 452}};

TEST_F(HubPicture, EveryFlagClearShowsAllDirtAndBrokenPartsInOrder) {
    // Any value but 0 would do: it shows that building the hub resets the height, not that it
    // happened to be 0 already.
    I5_Height = 44;
    MainRepairingView* hub = startHub();
    EXPECT_EQ(I5_Height, 0);

    const auto& children = hub->getChildren();
    // Starts at -1 so that the first row may sit at child index 0.
    std::ptrdiff_t lastIndex = -1;
    for (const Placed& p : kUnfinishedKitchen) {
        SCOPED_TRACE(p.image);
        engine::Sprite* s = sprite(p.image);
        // sprite() has already recorded the failure; skipping the row lets the rest of the table
        // still be checked.
        if (s == nullptr) continue;
        EXPECT_EQ(s->getParent(), hub);
        EXPECT_EQ(s->getPosition(), p.at);
        EXPECT_EQ(s->isVisible(), p.shown);
        EXPECT_EQ(s->getScale(), 1.0f);
        // With every row at z 0, the order among the children alone decides what covers what,
        // which is why the index check below matters.
        EXPECT_EQ(s->getLocalZOrder(), 0);
        // Later rows draw over earlier ones.
        const auto index = std::find(children.begin(), children.end(), s) - children.begin();
        EXPECT_GT(index, lastIndex);
        lastIndex = index;
    }
    // The fridge spot is an invisible target.
    EXPECT_EQ(sprite("0 Opacity Off-Freeze.png")->getOpacity(), 0);

    // The tiles are built even while hidden. Their z orders run from 2 to 10, so once shown they
    // lie over the whole z 0 picture whatever the order of the children.
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        engine::Sprite* tile = sprite("First_" + std::to_string(n) + ".png");
        EXPECT_EQ(tile, hub->fetchPlatformTiles()[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(tile->getPosition(), kTiles[n - 1]);
        EXPECT_FALSE(tile->isVisible());
        EXPECT_EQ(tile->getLocalZOrder(), n + 1);
    }
    // With flag 3 clear there is no decorative bulb at all: the pointer is null and none of the
    // five thumb images is in the scene, not even hidden.
    EXPECT_EQ(hub->fetchChosenBulbSprite(), nullptr);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(driver->findByImage("Thumb_BULB_" + std::to_string(n) + ".png"), nullptr);

    engine::ParticleSystem* sparkle = hub->fetchSparkle();
    EXPECT_EQ(sparkle->getParent(), hub);
    EXPECT_EQ(sparkle->getLocalZOrder(), 10000);
    EXPECT_FALSE(sparkle->isActive());
    // Half a second ends before the first sparkle pick at 1.0 s, so a particle here could only
    // come from a system left running by the build.
    driver->advance(0.5);
    EXPECT_EQ(sparkle->getParticleCount(), 0u);
}

TEST_F(HubPicture, SettingsGroupIsTheRepairFormWithNextHidden) {
    MainRepairingView* hub = startHub();
    const auto& items = hub->fetchSettingItems();
    ASSERT_EQ(items.size(), 5u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->getTag(), 1000 + static_cast<int>(i));
        // The closed group is shrunk to nothing rather than hidden: four of the five items report
        // visible while their scale is 0, so visibility alone does not tell whether the group is
        // open.
        EXPECT_EQ(items[i]->getScale(), 0.0f);
        EXPECT_EQ(items[i]->isVisible(), i != 2) << "only Next is invisible";
    }
    EXPECT_EQ(hub->fetchSettingMenus()[0]->getPosition(), engine::Vec2(60, 151));
    EXPECT_EQ(hub->fetchMenuButtonMenu()->getPosition(), engine::Vec2(70, 650));
    EXPECT_EQ(hub->fetchMenuButtonMenu()->getLocalZOrder(), 100);
    EXPECT_EQ(hub->fetchSettingsOpen(), 0);
}

// One flag at a time (and all six activities at once): what is drawn
// repaired; everything else stays as the unfinished kitchen.
TEST_F(HubPicture, EachFinishedActivityIsDrawnRepaired) {
    // Both lambdas look the sprite up again on each call. The checks below are written once,
    // before there is a hub, and then run against whichever hub the current case has started.
    auto at = [this](const std::string& image) { return sprite(image)->getPosition(); };
    auto shown = [this](const std::string& image) { return sprite(image)->isVisible(); };
    const engine::Vec2 far{10000, 10000};

    // Pairs what a finished activity changes with how to check it. Each image that check() finds
    // changed must also be listed in images, or the baseline comparison at the end of the case
    // fails for it.
    struct Repair {
        std::vector<std::string> images;  // the rows of the picture it changes
        std::function<void()> check;
    };
    const Repair floorCleaned{
        {"MAIN_Dust_1.png", "MAIN_Dust_2.png", "MAIN_Dust_3.png", "MAIN_Dust_4.png", "MAIN_Dust_5.png"}, [&]() {
            for (int n = 1; n <= 5; ++n) EXPECT_EQ(at("MAIN_Dust_" + std::to_string(n) + ".png"), far) << n;
        }};
    const Repair fridgeCleaned{{"MAIN_Dust_Freez1.png", "MAIN_Dust_Freez2.png", "MAIN_Dust_Freez3.png"}, [&]() {
                                   for (int n = 1; n <= 3; ++n)
                                       EXPECT_EQ(at("MAIN_Dust_Freez" + std::to_string(n) + ".png"), far) << n;
                               }};
    // Stove dust is hidden where it lies, unlike the floor and fridge dust, which is moved far off
    // and not checked for visibility.
    const Repair stoveCleaned{{"Stove_Dust_1.png", "Stove_Dust_2.png", "Stove_Dust_3.png", "Stove_Dust_4.png"}, [&]() {
                                  for (int n = 1; n <= 4; ++n) {
                                      const std::string d = "Stove_Dust_" + std::to_string(n) + ".png";
                                      EXPECT_FALSE(shown(d)) << d;
                                      EXPECT_NE(at(d), far) << d;  // hidden, not moved
                                  }
                              }};
    // Both door sprites are listed because the repair swaps them: the closed one appears and the
    // open one disappears.
    const Repair ovenRepaired{
        {"MAIN_Dust_Oven1.png", "MAIN_Dust_Oven2.png", "MAIN_Dust_Oven3.png", "Close-door.png", "open-door.png"},
        [&]() {
            for (int n = 1; n <= 3; ++n) EXPECT_FALSE(shown("MAIN_Dust_Oven" + std::to_string(n) + ".png")) << n;
            EXPECT_TRUE(shown("Close-door.png"));
            EXPECT_FALSE(shown("open-door.png"));
        }};
    // Each part with its y from the baseline. The repair moves only x, so Char_Part_1.png goes
    // from (542, 141) to (10000, 141).
    const std::pair<const char*, float> looseParts[] = {
        {"Char_Part_1.png", 141}, {"Char_Part_2.png", 42},  {"Bowl_Part_1.png", 268},  {"Bowl_Part_2.png", 219},
        {"Bowl_Part_3.png", 204}, {"Bowl_Part_4.png", 241}, {"Table_part_1.png", 138}, {"Table_part_2.png", 171},
    };
    // Not const like its neighbours, because the loose parts are added to its images just below.
    Repair tableRepaired{{"Complete_Bowl.png", "Chair_.png", "Complete_Table_.png"}, [&]() {
                             for (const char* whole : {"Complete_Bowl.png", "Chair_.png", "Complete_Table_.png"})
                                 EXPECT_TRUE(shown(whole)) << whole;
                             for (auto [part, y] : looseParts) EXPECT_EQ(at(part), engine::Vec2(10000, y)) << part;
                         }};
    for (auto [part, y] : looseParts) tableRepaired.images.push_back(part);
    // Three different far positions are in play here: dust at (10000, 10000), pasta at (100000,
    // 10000) and the broken tiles at (100000, 100000).
    const Repair platformTiled{
        {"Platform_Dust_1.png", "Platform_Dust_2.png", "Platform_Dust_3.png", "Platform_Dust_4.png", "Pasta_1.png",
         "Pasta_2.png", "Pasta_3.png", "Pasta_4.png", "Pasta_5.png", "Broken_Tiles.png"},
        [&]() {
            for (int n = 1; n <= 4; ++n) EXPECT_EQ(at("Platform_Dust_" + std::to_string(n) + ".png"), far) << n;
            for (int n = 1; n <= 5; ++n)
                EXPECT_EQ(at("Pasta_" + std::to_string(n) + ".png"), engine::Vec2(100000, 10000)) << n;
            EXPECT_EQ(at("Broken_Tiles.png"), engine::Vec2(100000, 100000));
        }};
    // The empty image list is part of the test: the hub's own bulb must stay exactly as in the
    // baseline, and without a chosen lamp no decorative one joins it.
    const Repair bulbWithoutLamp{
        {}, [this]() { EXPECT_EQ(driver->layer<MainRepairingView>()->fetchChosenBulbSprite(), nullptr); }};

    // repairs points at the objects above. The nine tiles have their own field because they are
    // not rows of the baseline table.
    struct Case {
        const char* name;
        std::vector<int> flags;
        std::vector<const Repair*> repairs;
        bool tilesShown;
    };
    // The last case sets six flags together, which shows that no repair undoes or disturbs
    // another.
    const Case cases[] = {
        {"floor (nothing sets it, but it is read)", {0}, {&floorCleaned}, false},
        {"fridge", {1}, {&fridgeCleaned}, false},
        {"bulb, no lamp chosen", {3}, {&bulbWithoutLamp}, false},
        {"stove", {4}, {&stoveCleaned}, false},
        {"oven", {5}, {&ovenRepaired}, false},
        {"table and chairs", {6}, {&tableRepaired}, false},
        {"platform", {7}, {&platformTiled}, true},
        {"entries nobody reads", {2, 8, 9}, {}, false},
        {"all six activities",
         {1, 3, 4, 5, 6, 7},
         {&fridgeCleaned, &bulbWithoutLamp, &stoveCleaned, &ovenRepaired, &tableRepaired, &platformTiled},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWithFlags(c.flags);
        MainRepairingView* hub = startHub();
        // Gathers the images the repairs account for; each remaining row must match the baseline.
        // In the case of entries 2, 8 and 9 it stays empty, so the whole table is compared.
        std::vector<std::string> changed;
        for (const Repair* r : c.repairs) {
            r->check();
            changed.insert(changed.end(), r->images.begin(), r->images.end());
        }
        for (const Placed& p : kUnfinishedKitchen) {
            if (std::find(changed.begin(), changed.end(), p.image) != changed.end()) continue;
            EXPECT_EQ(at(p.image), p.at) << p.image;
            EXPECT_EQ(shown(p.image), p.shown) << p.image;
        }
        for (ZelImage* tile : hub->fetchPlatformTiles()) EXPECT_EQ(tile->isVisible(), c.tilesShown);
    }
}

TEST_F(HubPicture, DecorativeBulbOfTheChosenLamp) {
    struct Case {
        // Both values are needed for a bulb: the flag must be 1 and the lamp must be 1 to 5. Lamp
        // 3 gives Thumb_BULB_3.png with flag 1 and nothing with flag 0.
        int bulbFlag;
        int enabledParticle;
        const char* image;  // null: no decorative bulb
        engine::Vec2 at;
    };
    const Case cases[] = {
        {1, 1, "Thumb_BULB_1.png", {652, 619}},
        {1, 2, "Thumb_BULB_2.png", {648, 613}},
        {1, 3, "Thumb_BULB_3.png", {647, 607}},
        {1, 4, "Thumb_BULB_4.png", {649, 598}},
        {1, 5, "Thumb_BULB_5.png", {646, 627}},
        {1, 0, nullptr, {}},
        {1, 6, nullptr, {}},
        {1, -1, nullptr, {}},
        {0, 3, nullptr, {}},  // a lamp from an earlier visit, but the flags were cleared since
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag " << c.bulbFlag << ", lamp " << c.enabledParticle);
        fresh();
        isCompleteStage[3] = c.bulbFlag;
        EnabledParticle = c.enabledParticle;
        MainRepairingView* hub = startHub();
        ZelImage* chosen = hub->fetchChosenBulbSprite();
        if (c.image == nullptr) {
            EXPECT_EQ(chosen, nullptr);
            for (int n = 1; n <= 5; ++n)
                EXPECT_EQ(driver->findByImage("Thumb_BULB_" + std::to_string(n) + ".png"), nullptr);
            continue;
        }
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(imageOf(chosen), c.image);
        EXPECT_EQ(chosen->getPosition(), c.at);
        EXPECT_EQ(chosen->getScale(), 0.5f);
        EXPECT_EQ(chosen->getLocalZOrder(), 0);
        // Over the hub's own bulb: added after the whole picture.
        const auto& children = hub->getChildren();
        // Both iterators come from the same child list, so the greater one is the later child, and
        // at equal z order that one is drawn on top.
        EXPECT_GT(std::find(children.begin(), children.end(), chosen),
                  std::find(children.begin(), children.end(), hub->fetchBulbSprite()));
        EXPECT_EQ(EnabledParticle, c.enabledParticle);  // the hub only reads it
    }
}

// Entries 0..5 draw tiles {1, 4}, {2, 5}, {3, 6}, {7}, {8}, {9}.
TEST_F(HubPicture, TilesShowTheDesignsLaidInThePlatformActivity) {
    struct Case {
        std::array<int, 6> sequence;
        std::array<const char*, 9> tiles;
    };
    // Values 1 to 5 pick First to Fifth, and 0 picks First as well. In the first row entry 0 is 3,
    // so tiles 1 and 4 show Third; entry 3 is 1, so tile 7 alone shows First.
    const Case cases[] = {
        {{3, 0, 5, 1, 2, 4},
         {"Third_1.png", "First_2.png", "Fifth_3.png", "Third_4.png", "First_5.png", "Fifth_6.png", "First_7.png",
          "Second_8.png", "Fourth_9.png"}},
        // 6 draws the First art; other values leave the tile on its First art.
        {{6, 7, -1, 5, 0, 3},
         {"First_1.png", "First_2.png", "First_3.png", "First_4.png", "First_5.png", "First_6.png", "Fifth_7.png",
          "First_8.png", "Third_9.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sequence[0] << c.sequence[1] << c.sequence[2] << c.sequence[3]
                                        << c.sequence[4] << c.sequence[5]);
        fresh();
        isCompleteStage[7] = 1;
        PlatformSequence = c.sequence;
        MainRepairingView* hub = startHub();
        for (std::size_t i = 0; i < 9; ++i) {
            ZelImage* tile = hub->fetchPlatformTiles()[i];
            EXPECT_EQ(imageOf(tile), c.tiles[i]) << "tile " << i + 1;
            EXPECT_TRUE(tile->isVisible());
            EXPECT_EQ(tile->getPosition(), kTiles[i]);
        }
        // Building the picture must leave the stored designs as they were, including values
        // outside 0 to 6.
        EXPECT_EQ(PlatformSequence, c.sequence);
    }
}

TEST_F(HubPicture, LaidDesignsWaitForThePlatformFlag) {
    // Design 3 would show as Third art, so finding First art below proves that the sequence is
    // ignored while flag 7 is clear.
    PlatformSequence = {3, 3, 3, 3, 3, 3};
    MainRepairingView* hub = startHub();
    for (ZelImage* tile : hub->fetchPlatformTiles()) {
        EXPECT_FALSE(tile->isVisible());
        // rfind with position 0 can match only at the start of the name, which makes this a prefix
        // test.
        EXPECT_EQ(imageOf(tile).rfind("First_", 0), 0u) << imageOf(tile);
    }
}

// A design's art is drawn in the tile's own First rectangle.
TEST_F(HubPicture, DesignKeepsTheTileRectangle) {
    // The two sizes differ on purpose: 36 by 14 at the end means the tile kept its rectangle,
    // while 80 by 50 would mean it took the size of the new art.
    art = {{"First_1.png", 36, 14}, {"Second_1.png", 80, 50}};
    fresh();
    isCompleteStage[7] = 1;
    PlatformSequence = {2, 0, 0, 0, 0, 0};
    MainRepairingView* hub = startHub();
    ZelImage* tile = hub->fetchPlatformTiles()[0];
    EXPECT_EQ(imageOf(tile), "Second_1.png");
    EXPECT_EQ(tile->getContentSize(), engine::Size(36, 14));
}

}  // namespace
