/*
 * Draws the kitchen in its unrepaired state, then lays the saved progress over it and turns a tap
 * into a scene change. Create_Sprite builds the sprites, applyFinishedActivities adjusts them from
 * the global flags, and only then does the one-second sparkle timer start. A touch is matched
 * against spots(), whose entries tie a sprite to a completion flag and an activity code. The code
 * waits in activityCode until MoveToReparingView looks it up in kActivities. The globals are only
 * read here, so a flag that changes later does not alter a picture already built.
 */
#include "repairing/MainRepairingView.h"

#include <array>
#include <cstddef>
#include <string>

#include "app/GameGlobals.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "kit/ZelImage.h"
#include "kit/ZelImageNames.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"
#include "kit/ZelWindow.h"
#include "repairing/BulbRepairingView.h"
#include "repairing/FreezerCleaningView.h"
#include "repairing/OvenRepairingView.h"
#include "repairing/PlatformRepairingView.h"
#include "repairing/StoveRepairingView.h"
#include "repairing/TableChairRepairingView.h"

namespace {

// The hub's Next item is hidden and left out of the column.
const SkeletonTable kRepairHubTable = [] {
    SkeletonTable t = SkeletonTable::repair(60, 151, {240, 330, 420}, 200);
    t.nextHidden = true;
    return t;
}();

// Entries of isCompleteStage the hub reads.
constexpr int kFloorFlag = 0;
constexpr int kFridgeFlag = 1;
constexpr int kBulbFlag = 3;
constexpr int kStoveFlag = 4;
constexpr int kOvenFlag = 5;
constexpr int kTableFlag = 6;
constexpr int kPlatformFlag = 7;

// Any nonzero entry counts as finished. The flag must be a real index: -1 would become a huge one,
// so callers have to filter it out first.
bool finished(int flag) { return isCompleteStage[static_cast<std::size_t>(flag)] != 0; }

// Far places outside the window.
constexpr engine::Vec2 kFar{10000, 10000};

// The stove has no sprite; its box excludes its edges.
constexpr ZelWindow kStoveBox{50, 200, 441, 480};

// The decorative bulb, by EnabledParticle (1..5).
struct ChosenBulb {
    const char* image;
    engine::Vec2 at;
};
constexpr ChosenBulb kChosenBulbs[] = {
    {"Thumb_BULB_1.png", {652, 619}}, {"Thumb_BULB_2.png", {648, 613}}, {"Thumb_BULB_3.png", {647, 607}},
    {"Thumb_BULB_4.png", {649, 598}}, {"Thumb_BULB_5.png", {646, 627}},
};

// The nine hub tiles, tile n at index n - 1.
constexpr engine::Vec2 kTilePositions[9] = {
    {304, 476}, {339, 476}, {375, 476}, {302, 464}, {339, 464}, {378, 464}, {300, 451}, {339, 452}, {381, 452},
};

// Which hub tiles (numbers from 1) each PlatformSequence entry draws.
struct TileRow {
    int tiles[2];
    int count;
};
// The first three entries cover a tile and the one below it, the last three a single tile of the
// bottom row. The 0 in a one-tile entry is only padding; count keeps SetTiles from reading it, as
// tile 0 would give index -1.
constexpr TileRow kTilesOfEntry[6] = {
    {{1, 4}, 2}, {{2, 5}, 2}, {{3, 6}, 2}, {{7, 0}, 1}, {{8, 0}, 1}, {{9, 0}, 1},
};

// The art word of a design; 6 draws the First art too. Null: no design.
const char* designWord(int design) {
    switch (design) {
        case 1:
        case 6:
            return "First";
        case 2:
            return "Second";
        case 3:
            return "Third";
        case 4:
            return "Fourth";
        case 5:
            return "Fifth";
        default:
            return nullptr;
    }
}

// The sparkle's nine picks; flag -1: no spot, the pick is skipped.
struct SparklePick {
    int flag;
    engine::Vec2 at;
};
// Slots are drawn with equal chance, so three draws in nine show nothing even in an untouched
// kitchen. The floor has no slot.
constexpr SparklePick kSparklePicks[9] = {
    {kOvenFlag, {474, 658}},      // oven
    {kBulbFlag, {656, 687}},      // bulb
    {-1, {}},                     //
    {kPlatformFlag, {332, 465}},  // platform
    {kStoveFlag, {142, 463}},     // stove
    {-1, {}},                     //
    {kTableFlag, {816, 227}},     // table and chairs
    {-1, {}},                     //
    {kFridgeFlag, {923, 451}},    // fridge
};

// The activity each code opens; other codes open nothing.
struct Activity {
    int code;
    engine::Scene* (*scene)();
};
// The codes must match those in spots(). A code without an entry here would play the sound on a
// tap and then leave the child in the hub.
const Activity kActivities[] = {
    {2, &FreezerCleaningView::scene}, {4, &BulbRepairingView::scene},       {5, &StoveRepairingView::scene},
    {6, &OvenRepairingView::scene},   {7, &TableChairRepairingView::scene}, {8, &PlatformRepairingView::scene},
};

// Members of a group take "stem%d.png" with their number from 1.
template <std::size_t N>
void addGroup(engine::Node* parent, std::array<ZelImage*, N>& group, const std::string& stem,
              const engine::Vec2 (&places)[N]) {
    // N is deduced from both the group and the places, so a list of the wrong length does not
    // compile. Index 0 takes the image numbered 1.
    for (std::size_t i = 0; i < N; ++i)
        group[i] = ZelImage::imageAdd(parent, numbered(stem, static_cast<int>(i) + 1), places[i].x, places[i].y);
}

}  // namespace

MainRepairingView::MainRepairingView() : SceneFactory(kRepairHubTable) {}

bool MainRepairingView::buildScene() {
    Create_Sprite();
    Create_SettingButton();
    EnabledSettingButton();
    return true;
}

// --- The picture ---------------------------------------------------------------------

void MainRepairingView::Create_Sprite() {
    I5_Height = 0;

    auto add = [this](const std::string& image, engine::Vec2 at) {
        return ZelImage::imageAdd(this, image, at.x, at.y);
    };
    backgroundSprite = add("MAIN_Ipad_BG.png", {512, 384});
    bulbSprite = add("Complete_MAIN_Small_Bulb_6.png", {654.673f, 660});
    dustbinSprite = add("MAIN_Dustbin.png", {200, 220});
    fridgeHotspot = add("0 Opacity Off-Freeze.png", {951, 452});
    fridgeHotspot->applyAlpha(0);  // still hit-tested
    addGroup(this, fridgeDust, "MAIN_Dust_Freez", {{867, 519}, {980, 403}, {942, 267}});
    addGroup(this, floorDust, "MAIN_Dust_", {{362, 239}, {402, 126}, {302, 134}, {337, 187}, {274, 237}});
    ovenSprite = add("Full Oven.png", {465, 676});
    // The oven is drawn open. Both door sprites exist from the start, so a finished oven only
    // swaps which one is hidden.
    openDoorSprite = add("open-door.png", {453, 669});
    closedDoorSprite = add("Close-door.png", {456, 671});
    closedDoorSprite->applyHidden(true);
    addGroup(this, ovenDust, "MAIN_Dust_Oven", {{439, 648}, {505, 708}, {528, 651}});
    addGroup(this, tableParts, "Table_part_", {{820, 138}, {664, 171}});
    addGroup(this, platformDebris, "Pasta_", {{533, 448}, {550, 470}, {499, 478}, {471, 467}, {496, 445}});
    brokenTilesSprite = add("Broken_Tiles.png", {341, 461});
    addGroup(this, bowlParts, "Bowl_Part_", {{924, 268}, {946, 219}, {884, 204}, {697, 241}});
    addGroup(this, chairParts, "Char_Part_", {{542, 141}, {466, 42}});
    completeTableSprite = add("Complete_Table_.png", {814, 141});
    completeTableSprite->applyHidden(true);
    completeBowlSprite = add("Complete_Bowl.png", {800, 249});
    completeBowlSprite->applyHidden(true);
    chairSprite = add("Chair_.png", {563, 189});
    chairSprite->applyHidden(true);
    addGroup(this, platformDust, "Platform_Dust_", {{567, 447}, {521, 461}, {575, 470}, {469, 443}});
    addGroup(this, stoveDust, "Stove_Dust_", {{125, 457}, {71, 479}, {196, 471}, {212, 447}});

    // Silent until the sparkle timer restarts it.
    sparkle = ZelParticle::particleAddStopped(this, "ButterflyCatch.plist", {0, 0}, 10000);

    // Every tile starts hidden with the First art. The local order n + 1 puts higher numbers in
    // front where tiles overlap: tile 4 sits at index 3 with order 5, above tile 1 with order 2.
    for (int n = 1; n <= 9; ++n) {
        ZelImage* tile = add(numbered("First_", n), kTilePositions[n - 1]);
        tile->applyHidden(true);
        tile->setLocalZOrder(n + 1);
        platformTiles[static_cast<std::size_t>(n - 1)] = tile;
    }

    // Has to follow the creation of all the sprites above, because it uses their pointers without
    // a null check.
    applyFinishedActivities();

    schedule(&MainRepairingView::RandomParticle, 1.0f);
}

// The flags are tested independently, so the activities can be finished in any order. Changes go
// one way only; an unfinished spot simply keeps the look Create_Sprite gave it.
void MainRepairingView::applyFinishedActivities() {
    auto moveAll = [](const auto& group, engine::Vec2 to) {
        for (ZelImage* s : group) s->applyPosition(to.x, to.y);
    };
    auto hideAll = [](const auto& group) {
        for (ZelImage* s : group) s->applyHidden(true);
    };
    // Changes x alone and leaves y as it was, which is enough to take a part off the screen.
    auto moveAllToX = [](const auto& group, float x) {
        for (ZelImage* s : group) s->applyPositionX(x);
    };

    if (finished(kFloorFlag)) moveAll(floorDust, kFar);
    if (finished(kFridgeFlag)) moveAll(fridgeDust, kFar);
    if (finished(kBulbFlag)) addChosenBulb();
    if (finished(kStoveFlag)) hideAll(stoveDust);
    if (finished(kOvenFlag)) {
        hideAll(ovenDust);
        closedDoorSprite->applyHidden(false);
        openDoorSprite->applyHidden(true);
    }
    // tableParts[0] is also the sprite the table's touch test uses. Moving it away is fine because
    // the same flag already makes onTouchesBegan skip that spot.
    if (finished(kTableFlag)) {
        completeBowlSprite->applyHidden(false);
        chairSprite->applyHidden(false);
        completeTableSprite->applyHidden(false);
        moveAllToX(chairParts, kFar.x);
        moveAllToX(bowlParts, kFar.x);
        moveAllToX(tableParts, kFar.x);
    }
    // All nine tiles are shown here, including those whose entry has no design; SetTiles leaves
    // these with their First art.
    if (finished(kPlatformFlag)) {
        moveAll(platformDust, kFar);
        for (ZelImage* tile : platformTiles) tile->applyHidden(false);
        moveAll(platformDebris, {100000, 10000});
        brokenTilesSprite->applyPosition(100000, 100000);
        SetTiles();
    }
}

void MainRepairingView::addChosenBulb() {
    // Outside 1 to 5 no sprite is made and chosenBulbSprite stays null. A value of 3 reads index
    // 2, which is Thumb_BULB_3.png at (647, 607), drawn at half size.
    if (EnabledParticle < 1 || EnabledParticle > 5) return;
    const ChosenBulb& bulb = kChosenBulbs[EnabledParticle - 1];
    chosenBulbSprite = ZelImage::imageAdd(this, bulb.image, bulb.at.x, bulb.at.y);
    chosenBulbSprite->applyScale(0.5f);
}

void MainRepairingView::SetTiles() {
    // PlatformSequence may hold at most six entries, as its index is also used on kTilesOfEntry.
    // If entry 1 holds design 3, the word is Third and tiles 2 and 5 change to Third_2.png and
    // Third_5.png.
    for (std::size_t entry = 0; entry < PlatformSequence.size(); ++entry) {
        const char* word = designWord(PlatformSequence[entry]);
        if (word == nullptr) continue;
        const TileRow& row = kTilesOfEntry[entry];
        for (int k = 0; k < row.count; ++k) {
            const int tile = row.tiles[k];
            platformTiles[static_cast<std::size_t>(tile - 1)]->imageChange(numbered(std::string(word) + "_", tile));
        }
    }
}

// --- Sparkle ----------------------------------------------------------------------------

void MainRepairingView::RandomParticle() {
    const SparklePick& pick = kSparklePicks[engine::Random::get().next() % 9u];
    // The sign test must come first, since it keeps -1 out of finished(). A rejected pick is not
    // drawn again, so sparkles grow rarer as spots are repaired: with only the fridge left, about
    // one tick in nine shows one.
    if (pick.flag < 0 || finished(pick.flag)) return;
    ZelParticle::particleRestart(sparkle, pick.at);
}

// --- Spots ------------------------------------------------------------------------------

std::array<MainRepairingView::Spot, 6> MainRepairingView::spots() const {
    // The order decides which spot wins where boxes overlap. A null sprite selects the stove's
    // fixed box in hits(), and each code is its flag plus 1.
    return {{
        {bulbSprite, kBulbFlag, 4},
        {nullptr, kStoveFlag, 5},
        {ovenSprite, kOvenFlag, 6},
        {tableParts[0], kTableFlag, 7},
        {brokenTilesSprite, kPlatformFlag, 8},
        {fridgeHotspot, kFridgeFlag, 2},
    }};
}

bool MainRepairingView::hits(const Spot& spot) const {
    if (spot.sprite == nullptr) return kStoveBox.checkInside(touchPoint_);
    // Tests the whole rectangle, so clear corners of the picture count as hits too.
    return spot.sprite->getBoundingBox().containsPoint(touchPoint_);
}

bool MainRepairingView::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    // hits() reads the stored point, so this has to run before the loop.
    storeTouchPoint(touch);
    for (const Spot& spot : spots()) {
        // A finished spot is passed over rather than ending the search, so an unfinished one that
        // overlaps it can still be hit.
        if (finished(spot.flag) || !hits(spot)) continue;
        unschedule(&MainRepairingView::RandomParticle);
        sparkle->stopSystem();
        // Overwritten by a later hit. If the oven is tapped at 0 s and the fridge at 0.6 s, the
        // fridge opens at 1 s.
        activityCode = spot.code;
        ZelSound::playEffect("Level Changing.mp3");
        // A second hit keeps the first hit's time; only the code changes.
        if (!isScheduled(&MainRepairingView::MoveToReparingView))
            scheduleOnce(&MainRepairingView::MoveToReparingView, 1.0f);
        break;
    }
    return true;
}

void MainRepairingView::MoveToReparingView() {
    for (const Activity& activity : kActivities) {
        // The scene is created only for the matching code. The initial code 0 matches nothing.
        if (activity.code != activityCode) continue;
        engine::Director::getInstance()->replaceScene(activity.scene());
        return;
    }
}

// activityCode keeps its value, but without the timer nothing acts on it; a new hit sets it again
// and starts a fresh second.
void MainRepairingView::beforeFullScreenAd() { unschedule(&MainRepairingView::MoveToReparingView); }
