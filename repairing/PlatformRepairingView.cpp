/*
 * Runs the platform repair in three stages: drilling out four broken tiles, spreading cement with
 * a trowel, and laying chosen tiles in six slots. drillerState, trowelState and tileDragState each
 * use 0 for idle, 1 for held and 2 for finished, and a stage can start once the one before it has
 * reached 2. The touch handlers store the finger's point and pass it to whichever tool is at 1.
 * Sounds are chosen by setting voiceStep or sfxStep before the play method runs, at once or from a
 * timer. Filling the last slot records the stage as complete and ends the dragging.
 */
#include "repairing/PlatformRepairingView.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "app/GameGlobals.h"
#include "app/demoClass.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "kit/ZelActions.h"
#include "kit/ZelImage.h"
#include "kit/ZelImageNames.h"
#include "kit/ZelMoves.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"

namespace {

// The menu button stands at the right edge (window width - 50); the
// settings column below it.
const SkeletonTable kPlatformTable = [] {
    // Built inside a lambda so that the table can be const although two fields are replaced after
    // repair() has filled it.
    SkeletonTable t = SkeletonTable::repair(925, 210, {330, 420, 510, 600}, 200);
    t.menuButton = {974, 650};
    t.startCalls = {StartCall::HideBanner, StartCall::HideMoreButton, StartCall::ForbidPopup, StartCall::StopEffects};
    return t;
}();

// The hub's code for this activity; its flag is isCompleteStage[code - 1].
constexpr int kPlatformCode = 8;

// Far outside the design area, so the box of a node put here meets neither a finger nor a probe.
constexpr engine::Vec2 kParked{10000, 10000};

// Also the rest positions that drill() shakes the tiles around.
constexpr engine::Vec2 kBrokenTiles[4] = {{343, 549}, {717, 549}, {342, 326}, {717, 327}};

// The panel: each design's choice and the box drawn over it.
struct TileChoice {
    engine::Vec2 choice;
    engine::Vec2 box;
};
constexpr TileChoice kTileChoices[5] = {
    {{103, 660}, {58, 641}}, {{103, 543}, {58, 523}}, {{103, 419}, {58, 400}},
    {{103, 297}, {58, 277}}, {{103, 176}, {58, 159}},
};
constexpr float kChoiceScale = 0.7f;
// A choice that has been dragged comes back a little larger.
constexpr float kReturnedChoiceScale = 0.8f;
// At rest a choice lies under its box, 50 against 51. While held it goes to 55, above the boxes it
// is dragged across, and layTile() puts it back to 50.
constexpr int kChoiceZ = 50;
constexpr int kBoxZ = 51;
constexpr int kHeldChoiceZ = 55;

// Slot k lays into PlatformSequence[k - 1].
constexpr engine::Vec2 kTileSlots[6] = {{293, 575}, {525, 575}, {757, 575}, {293, 343}, {525, 343}, {757, 343}};

constexpr int kParticleZ = 10;

// Each touch of the held driller on a tile takes this much opacity; a tile
// at kDrilledOut or less is out.
constexpr int kDrillStep = 5;
// Starting from 255, forty-nine steps of 5 leave 10, which is still in; the fiftieth leaves 5 and
// the tile is out.
constexpr int kDrilledOut = 9;
constexpr float kProbeSide = 20;

// The trowel starts the spread once the finger is above this.
constexpr float kSpreadAboveY = 350;
// Shared by the trowel's sweep, the lump's shrinking, the cement's growth and the timers that
// follow, so they end together.
constexpr double kSpreadSeconds = 3.0;
// The cement lump rides this far below left of the trowel.
constexpr engine::Vec2 kCementOffset{-43, -90};

// Voices by voiceStep (1 to 11); case 7 goes on to voice 3 next time.
struct Voice {
    const char* file;
    int next;  // 0: voiceStep stays
};
constexpr Voice kVoices[11] = {
    {"choose your favoourite tiles .mp3", 0},
    {"fix the tiles properly.ogg", 0},
    {"get a driller.mp3", 0},
    {"hey choose your tiles .ogg", 0},
    {"its looking nice now.ogg", 0},
    {"lets cook something now.ogg", 0},
    {"oh the platform is broken.mp3", 3},
    {"ops we need to fix it.ogg", 0},
    {"put on the cement.mp3", 0},
    {"we can work on the platform now.ogg", 0},
    {"correct.ogg", 0},
};

constexpr int kCementSfx = 1;
constexpr int kDrillSfx = 2;

// Opacity after a change, kept on the 0..255 scale.
std::uint8_t opacityPlus(std::uint8_t opacity, int change) {
    // Worked out as int first: 3 with a change of -5 gives -2 and is held at 0, where an 8-bit
    // value would wrap round to 254.
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(opacity) + change, 0, 255));
}

ZelImage* addImage(engine::Node* parent, const std::string& image, engine::Vec2 at) {
    return ZelImage::imageAdd(parent, image, at.x, at.y);
}

}  // namespace

PlatformRepairingView::PlatformRepairingView() : SceneFactory(kPlatformTable) {}

// --- Build ---------------------------------------------------------------------------

bool PlatformRepairingView::buildScene() {
    I5_Height = 0;
    addNodes();
    Create_SettingButton();
    EnabledSettingButton();

    voiceStep = 6;
    PlayVocal();
    // At 1.5 s voice 7 (which moves on to 3), at 4.5 s voice 3; the driller
    // taken up cancels whatever is left of them.
    voiceStep = 7;
    // The 1 is a repeat after the first run, so there are two calls, 3 s apart.
    schedule(&PlatformRepairingView::PlayVocal, 3.0f, 1, 1.5f);
    return true;
}

void PlatformRepairingView::addNodes() {
    background = addImage(this, "platform_I-pad_Background.png", {512, 384});
    platformOverlay = addImage(this, "platform_bg_1.png", {526, 458});
    for (std::size_t i = 0; i < brokenTile.size(); ++i) {
        brokenTile[i] = addImage(this, "platform_tile_01.png", kBrokenTiles[i]);
        brokenTile[i]->applyAlpha(255);
    }
    cementLayer = addImage(this, "cement in plateform.png", {865, 228});
    cementLayer->applyAnchorPoint(1, 0);  // grows from its bottom right corner
    // The scale also tells how far the cement stage is: 0 before the spread, 1 when it is done.
    cementLayer->applyScale(0);
    toolPanel = addImage(this, "platform_Panel.png", {646, 112});
    driller = addImage(this, "Driller.png", {425, 123});
    trowel = addImage(this, "Lela.png", {642, 129});
    tilesButton = addImage(this, "Red_tils.png", {859, 123});
    // Driller and trowel have two images each: the resting one takes the tap, and this kind
    // follows the finger while the resting one is hidden.
    movingDriller = addImage(this, "Move_Driller_1.png", {425, 123});
    movingDriller->applyHidden(true);
    movingTrowel = addImage(this, "Move_Lela.png", {642, 129});
    movingTrowel->applyHidden(true);
    trowelCement = addImage(this, "Sement.png", kParked);
    // Its box decides which slot a dropped tile goes to. While it is parked, a choice tapped and
    // released without a move lands nowhere.
    dropProbe = addImage(this, "dummyimages.png", kParked);
    dropProbe->applyAlpha(0);
    drillParticle = ZelParticle::particleAddStopped(this, "PlatformParticle.plist", kParked, kParticleZ);
    tileParticle = ZelParticle::particleAddStopped(this, "ButterflyCatch.plist", kParked, kParticleZ);
    completionParticle = ZelParticle::particleAddStopped(this, "ParticalCompletion.plist", {512, 384}, kParticleZ);
    for (std::size_t i = 0; i < tileChoice.size(); ++i) {
        // Index i holds design i + 1, the number that is later written to PlatformSequence.
        tileChoice[i] = addImage(this, numbered("tiles_", i + 1), kTileChoices[i].choice);
        tileChoice[i]->setLocalZOrder(kChoiceZ);
        tileBox[i] = addImage(this, "Box.png", kTileChoices[i].box);
        tileBox[i]->setLocalZOrder(kBoxZ);
        for (ZelImage* s : {tileChoice[i], tileBox[i]}) {
            s->applyScale(kChoiceScale);
            s->applyHidden(true);
        }
    }
    for (std::size_t i = 0; i < tileSlot.size(); ++i) {
        tileSlot[i] = addImage(this, "tile_1.png", kTileSlots[i]);
        // Invisible, but the image still gives the slot a box to drop on. Opacity doubles as the
        // record of a slot: 0 is empty, 255 is laid.
        tileSlot[i]->applyAlpha(0);
    }
}

void PlatformRepairingView::beforeFullScreenAd() { demoClass::Show_Banner(); }

// --- Voices, effects, particles -------------------------------------------------------

void PlatformRepairingView::PlayVocal() {
    // Steps outside 1 to 11 play nothing and leave voiceStep as it is.
    if (voiceStep < 1 || voiceStep > static_cast<int>(std::size(kVoices))) return;
    const Voice& voice = kVoices[voiceStep - 1];
    ZelSound::playEffect(voice.file);
    // Advanced after the file is chosen, so the first timed call plays voice 7 and the second
    // finds 3, whose own next is 0.
    if (voice.next != 0) voiceStep = voice.next;
}

void PlatformRepairingView::PlaySFX() {
    switch (sfxStep) {
        case kCementSfx:
            ZelSound::playEffect("cement apply.mp3", true);  // ends with StopAllEffects
            break;
        case kDrillSfx:
            // The id is kept because releaseDriller() stops this loop alone.
            drillSoundId = ZelSound::playEffect("driller.mp3", true);
            break;
        default:
            break;
    }
}

void PlatformRepairingView::completeStageParticle() { ZelParticle::particleComplete(completionParticle); }

// Voices are played as effects too, so one still sounding is ended along with the cement loop.
void PlatformRepairingView::StopAllEffects() { ZelSound::stopAllEffects(); }

// --- Touches ---------------------------------------------------------------------------

bool PlatformRepairingView::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // Answers while broken tiles remain; once drillerState is 2 the driller can no longer be
    // taken.
    if (checkTouched(driller) && drillerState == 0) {
        pickUpDriller();
        return true;
    }
    if (trowelState == 0 && checkTouched(trowel) && drillerState == 2) {
        pickUpTrowel();
        return true;
    }
    // With the panel already open, a tap on the button is swallowed and does not reach the
    // choices.
    if (checkTouched(tilesButton) && tileDragState == 0 && trowelState == 2) {
        if (tilePanelOpen == 0) openTilePanel();
        return true;
    }
    if (tilePanelOpen == 1 && tileDragState == 0) {
        // The first choice hit wins and the loop ends, since one index and one home position
        // describe the dragged tile.
        for (std::size_t i = 0; i < tileChoice.size(); ++i) {
            if (!checkTouched(tileChoice[i])) continue;
            pickUpTile(static_cast<int>(i) + 1);
            break;
        }
    }
    return true;
}

void PlatformRepairingView::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // At most one of the three is at 1, because the trowel needs a finished driller and the tiles
    // a finished trowel.
    if (drillerState == 1)
        drill();
    else if (trowelState == 1)
        moveTrowel();
    else if (tileDragState == 1)
        moveTile();
}

void PlatformRepairingView::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    restoreMenuButton();
    if (drillerState == 1)
        releaseDriller();
    else if (trowelState == 1)
        releaseTrowel();
    else if (tileDragState == 1)
        layTile();
}

// --- Driller -----------------------------------------------------------------------------

void PlatformRepairingView::pickUpDriller() {
    ZelSound::playEffect("Button.ogg");
    drillerState = 1;
    // The drill sound only once the driller has been held half a second.
    sfxStep = kDrillSfx;
    // Dropping an earlier timer makes the half second count from this grab.
    unschedule(&PlatformRepairingView::PlaySFX);
    scheduleOnce(&PlatformRepairingView::PlaySFX, 0.5f);
    driller->runAction(ZelHide::create());
    // It shows where it was last let go until the finger moves.
    movingDriller->stopAllActions();
    // The stop above also drops a hide queued by releaseDriller(), which would otherwise blank the
    // driller just after it is shown.
    movingDriller->applyHidden(false);
    // Otherwise the prompt to get a driller could still come with the driller already in hand.
    unschedule(&PlatformRepairingView::PlayVocal);
}

void PlatformRepairingView::drill() {
    parkMenuButton();
    const engine::Vec2 p = touchPoint_;
    movingDriller->applyPosition(p.x, p.y);
    movingDriller->stopAllActions();
    // Restarted around the new point on each move; a swing left running would draw the driller
    // back to the older point.
    movingDriller->runAction(ZelMoves::swing({p.x, p.y + 10}, 0.1, p, 0.1));

    // The bit: a small square from the middle of the driller's lower edge.
    const engine::Rect held = movingDriller->getBoundingBox();
    // The square reaches right and up from that middle point: a box from x 400 to 500 with its
    // bottom at y 300 gives a probe of 450 to 470 by 300 to 320.
    const engine::Rect probe(held.getMidX(), held.getMinY(), kProbeSide, kProbeSide);
    for (std::size_t i = 0; i < brokenTile.size(); ++i) {
        ZelImage* tile = brokenTile[i];
        if (!probe.intersectsRect(tile->getBoundingBox()) || tile->getOpacity() == 0) {
            // A miss stops the dust. The break after a hit matters here: without it, the tiles
            // checked next would stop the particle that the hit has just restarted.
            drillParticle->stopSystem();
            continue;
        }
        ZelParticle::particleRestart(drillParticle, {p.x, p.y - 120});
        // From its own place: moves come faster than a shake ends, and
        // shaking from where the last one left it walks the tile away.
        const engine::Vec2 at = kBrokenTiles[i];
        tile->stopAllActions();
        tile->runAction(ZelSequence::applySequence(ZelMoveTo::applyMove(0.1, at.x + 2, at.y + 2),
                                                   ZelMoveTo::applyMove(0.1, at.x, at.y), nullptr));
        // One step per move event, not per unit of time, so a driller held still wears nothing
        // away.
        tile->setOpacity(opacityPlus(tile->getOpacity(), -kDrillStep));
        if (tile->getOpacity() <= kDrilledOut) {
            ZelParticle::particleRestart(tileParticle, tile->getPosition());
            // Its shake would carry it back from the parking place.
            tile->stopAllActions();
            // Parked, the tile no longer meets the probe. It keeps its last opacity, 5 when
            // counted down from 255, which releaseDriller() takes as out.
            tile->applyPosition(kParked.x, kParked.y);
        }
        break;
    }
}

void PlatformRepairingView::releaseDriller() {
    // A release within the first half second must cancel the pending sound, or the loop would
    // start with nobody drilling.
    unschedule(&PlatformRepairingView::PlaySFX);
    ZelSound::stopEffect(drillSoundId);
    movingDriller->stopAllActions();
    movingDriller->runAction(ZelHide::create());
    driller->runAction(ZelShow::create());
    // Back to idle for now, so the driller can be taken again; half-drilled tiles keep the opacity
    // they have reached.
    drillerState = 0;
    drillParticle->stopSystem();
    // Checked on release, so the stage ends when the finger lifts and not at the moment the last
    // tile goes.
    const bool allOut = std::all_of(brokenTile.begin(), brokenTile.end(),
                                    [](const ZelImage* tile) { return tile->getOpacity() <= kDrilledOut; });
    if (!allOut) return;
    ZelParticle::particleComplete(completionParticle);
    // This value unlocks the trowel in onTouchesBegan().
    drillerState = 2;
    voiceStep = 9;
    PlayVocal();
}

// --- Trowel ------------------------------------------------------------------------------

void PlatformRepairingView::pickUpTrowel() {
    trowelState = 1;
    trowel->runAction(ZelHide::create());
    // A release in this same frame left a hide queued on it.
    movingTrowel->stopAllActions();
    movingTrowel->applyHidden(false);
    // Places the lump before the first move: with the trowel at (642, 129) it appears at (599,
    // 39).
    const engine::Vec2 at = movingTrowel->getPosition() + kCementOffset;
    trowelCement->applyPosition(at.x, at.y);
    trowelCement->runAction(ZelShow::create());
    ZelSound::playEffect("Button.ogg");
}

void PlatformRepairingView::moveTrowel() {
    parkMenuButton();
    const engine::Vec2 p = touchPoint_;
    movingTrowel->applyPosition(p.x, p.y);
    trowelCement->applyPosition(p.x + kCementOffset.x, p.y + kCementOffset.y);
    // At y 350 or lower the trowel is merely carried; above it the spread starts and takes over
    // from the finger.
    if (p.y <= kSpreadAboveY) return;
    sfxStep = kCementSfx;
    PlaySFX();
    // Set in the middle of the drag, so later moves and the release of this same finger skip the
    // trowel and leave the animation alone. It also enables the tiles button.
    trowelState = 2;
    if (cementLayer->getScale() < 1) spreadCement();
}

void PlatformRepairingView::spreadCement() {
    // Both images jump from the finger to a fixed start; (847, 270) is (890, 360) plus
    // kCementOffset.
    movingTrowel->applyPosition(890, 360);
    trowelCement->applyPosition(847, 270);
    movingTrowel->runAction(
        ZelSequence::applySequence(ZelMoveTo::applyMove(kSpreadSeconds, 231, 731), ZelHide::create(), nullptr));
    trowelCement->runAction(ZelSpawn::applySpawn(ZelMoveTo::applyMove(kSpreadSeconds, 274, 661),
                                                 ZelScaleTo::applyScale(kSpreadSeconds, 0), nullptr));
    cementLayer->runAction(ZelScaleTo::applyScale(kSpreadSeconds, 1));
    // Ends the looped cement sound, whose id PlaySFX() does not keep.
    scheduleOnce(&PlatformRepairingView::StopAllEffects, static_cast<float>(kSpreadSeconds));
    // The resting trowel has been hidden since the pick-up and returns as the moving one finishes
    // its sweep.
    trowel->runAction(
        ZelSequence::applySequence(ZelDelayTime::applyDelayTime(kSpreadSeconds), ZelShow::create(), nullptr));
    scheduleOnce(&PlatformRepairingView::completeStageParticle, static_cast<float>(kSpreadSeconds));
}

// Reached when the finger lifts before the spread has begun: the cement is still at scale 0, so
// the state returns to 0 and the trowel can be taken again.
void PlatformRepairingView::releaseTrowel() {
    movingTrowel->stopAllActions();
    movingTrowel->runAction(ZelHide::create());
    trowelCement->runAction(ZelHide::create());
    trowel->runAction(ZelShow::create());
    trowelState = cementLayer->getScale() == 1 ? 2 : 0;
}

// --- Tiles ---------------------------------------------------------------------------------

void PlatformRepairingView::openTilePanel() {
    ZelSound::playEffect("Button.ogg");
    // Choices can be picked up from now on, starting with the next touch, since the one that
    // opened the panel has already returned.
    tilePanelOpen = 1;
    for (std::size_t i = 0; i < tileChoice.size(); ++i) {
        tileBox[i]->applyHidden(false);
        tileChoice[i]->applyHidden(false);
    }
    voiceStep = 4;
    PlayVocal();
}

void PlatformRepairingView::pickUpTile(int choice) {
    ZelSound::playEffect("Button.ogg");
    draggedTileIndex = choice - 1;
    tileDragState = 1;
    ZelImage* tile = tileChoice[static_cast<std::size_t>(draggedTileIndex)];
    tile->stopAllActions();
    // Remembered as whole units, so layTile() can send the choice back after any drop; the choice
    // positions in the table are whole numbers already.
    draggedTileHome = {static_cast<int>(tile->getPositionX()), static_cast<int>(tile->getPositionY())};
    tile->applyRotation(25);
    tile->applyScale(2.0f);
    tile->setLocalZOrder(kHeldChoiceZ);
}

void PlatformRepairingView::moveTile() {
    parkMenuButton();
    tileChoice[static_cast<std::size_t>(draggedTileIndex)]->applyPosition(touchPoint_.x, touchPoint_.y);
    // The probe follows the finger so that the drop test does not depend on the choice's own box,
    // which is enlarged by the double scale and the tilt.
    dropProbe->applyPosition(touchPoint_.x, touchPoint_.y);
}

void PlatformRepairingView::layTile() {
    tileDragState = 0;
    const int design = draggedTileIndex + 1;
    const engine::Rect probe = dropProbe->getBoundingBox();
    // Slots are tried in order and the first one met takes the tile, so a drop touching two slots
    // fills just the lower-numbered one.
    for (std::size_t k = 0; k < tileSlot.size(); ++k) {
        ZelImage* slot = tileSlot[k];
        if (!probe.intersectsRect(slot->getBoundingBox())) continue;
        // Marks the slot as laid. A slot already filled accepts another drop, which replaces its
        // picture and its number.
        slot->applyAlpha(255);
        slot->applyScale(0);
        slot->imageChange(numbered("tile_", design));
        slot->runAction(ZelScaleTo::applyScale(0.3, 1));
        ZelParticle::particleRestart(tileParticle, slot->getPosition());
        // Design 3 dropped on the slot at (525, 343), index 4, stores 3 in PlatformSequence[4].
        PlatformSequence[k] = design;
        break;
    }

    const bool allLaid = std::all_of(tileSlot.begin(), tileSlot.end(),
                                     [](const ZelImage* slot) { return slot->getOpacity() == 255; });
    if (allLaid) {
        ZelParticle::particleComplete(completionParticle);
        // Overrides the 0 set at the top, after which neither the tiles button nor a choice
        // responds.
        tileDragState = 2;
        ButtonAnimation();
        isCompleteStage[kPlatformCode - 1] = 1;
        platformOverlay->applyHidden(true);
        voiceStep = 5;
        scheduleOnce(&PlatformRepairingView::PlayVocal, 1.0f);
        for (std::size_t i = 0; i < tileChoice.size(); ++i) {
            tileBox[i]->applyHidden(true);
            tileChoice[i]->applyHidden(true);
        }
    }

    // Done after a hit and a miss alike, so the same design can be used for several slots.
    ZelImage* tile = tileChoice[static_cast<std::size_t>(draggedTileIndex)];
    tile->applyPosition(static_cast<float>(draggedTileHome[0]), static_cast<float>(draggedTileHome[1]));
    tile->applyRotation(0);
    tile->setLocalZOrder(kChoiceZ);
    tile->applyScale(kReturnedChoiceScale);
    // Left at the last drop, the probe would make a mere tap on a choice lay that design in the
    // same slot.
    dropProbe->applyPosition(kParked.x, kParked.y);
}
