/*
 * Runs a fridge-cleaning activity as one sequence held in cleaningStep, from 0 to 6: wipe the
 * outside with a towel, tap the handle, wipe the inside, throw the vegetables into the dustbin.
 * The touch handlers store the finger's point and pass control to the code of the current step;
 * the method that ends a phase sets the next step itself, often in the middle of a drag. Dust
 * opacity is the record of the wiping and vegetableState that of the throwing. Voices and table
 * effects are chosen through voiceStep and sfxStep, which must be set before PlaySound or PlaySFX
 * runs.
 */
#include "repairing/FreezerCleaningView.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "app/GameGlobals.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "kit/ZelActions.h"
#include "kit/ZelHintHand.h"
#include "kit/ZelImage.h"
#include "kit/ZelImageNames.h"
#include "kit/ZelMoves.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"
#include "kit/ZelWindow.h"

namespace {

const SkeletonTable kFridgeTable = SkeletonTable::repair(60, 151, {240, 330, 420, 510}, 200);

// isCompleteStage entry of the fridge (code 2).
constexpr std::size_t kFridgeFlag = 1;

// Where the towel and its pointer rest when offered, and where they wait.
constexpr engine::Vec2 kTowelRest{874, 407};
constexpr engine::Vec2 kTowelAway{1300, 407};
constexpr engine::Vec2 kPointerRest{909, 419};
constexpr engine::Vec2 kPointerAway{1300, 419};

// While the towel's box meets these the rub sound plays.
constexpr engine::Rect kOutsideRubRegion{330, 30, 400, 700};
// Starts at the same corner as the outside region but is 700 wide instead of 400, so its right
// edge lies at x 1030 rather than 730. The regions only switch the rub sound; they do not limit
// where dust can be wiped.
constexpr engine::Rect kInsideRubRegion{330, 30, 700, 700};
// The towel wipes with the square at its left edge, from its middle up.
constexpr float kProbeSide = 20;

// Outer dust: 3 off per hit down to 21, then gone. Inner dust: 5 off per
// hit while at 10 or more; the inside is clean when all are at 10 or less.
constexpr int kOuterStep = 3;
// The lowest opacity that still loses 3. From 255 a patch takes 79 hits to reach 18; the 80th
// finds 18 below 21 and sets 0, the one value wipeOutside accepts as clean.
constexpr int kOuterLast = 21;
constexpr int kInnerStep = 5;
// Both the lowest opacity that still loses 5 and the highest that passes as clean. From 255 a
// patch passes after 49 hits, at 10; one more hit leaves it at 5, where it stays. Inner dust
// therefore ends at 5 or 10, and a test for 0 would never succeed.
constexpr int kInnerClean = 10;

// The dustbin's mouth, where thrown vegetables jump to, and the window
// that throws.
constexpr engine::Vec2 kDustbinMouth{214, 208};
constexpr ZelWindow kThrowWindow{180, 400, 180, 400};
constexpr engine::Vec2 kDustbinOpen{184, 138};
// Serves twice: the dustbin waits at this height until the inside is clean, and complete() sends
// it back here.
constexpr float kDustbinAwayY = -2000;

enum Kind { Tomato = 0, Carrot = 1, Onion = 2 };  // also the index of the kind's smoke

// In vegetable order. A released vegetable glides to its return point.
struct VegetableRow {
    const char* image;
    engine::Vec2 start;
    engine::Vec2 back;
    Kind kind;
};
// The row index is the vegetable's number throughout: 0 and 1 are tomatoes, 2 to 4 carrots, 5 to 7
// onions. Create_Sprite splits on these limits, and vegetables() and vegetableState use the same
// order, so a change here must be made there too. The return point can differ from the start: the
// first carrot starts at x 510 but glides back to 495.
constexpr VegetableRow kVegetableRows[FreezerCleaningView::kVegetables] = {
    {"Tomoto01.png", {645, 479}, {645, 479}, Tomato},  {"Tomoto02.png", {697, 489}, {697, 489}, Tomato},
    {"carrot_01.png", {510, 478}, {495, 478}, Carrot}, {"carrot_02.png", {516, 466}, {506, 466}, Carrot},
    {"carrot_03.png", {513, 497}, {499, 497}, Carrot}, {"Onion01.png", {502, 323}, {502, 323}, Onion},
    {"Onion02.png", {471, 338}, {471, 338}, Onion},    {"Onion03.png", {470, 318}, {440, 318}, Onion},
};

struct DustRow {
    const char* image;
    engine::Vec2 at;
};
constexpr DustRow kInnerDustRows[4] = {
    {"Freezer_dust_1.png", {608, 529}},
    {"Freezer_dust_2.png", {544, 203}},
    {"Freezer_dust_3.png", {862, 563}},
    {"Freezer_dust_4.png", {864, 249}},
};

// The inside of the fridge in the order it is drawn: vegetables (by
// vegetable order) and inner dust interleaved.
struct InsideSlot {
    bool dust;
    int index;
};
// Each of the eight vegetables and four dust patches must appear exactly once. One left out would
// never get its sprite, yet openDoor and the wiping and throwing code go through the whole arrays.
constexpr InsideSlot kInsideOrder[12] = {
    {false, 0}, {false, 2}, {false, 5}, {true, 0}, {false, 1}, {false, 3},
    {false, 6}, {true, 1},  {false, 4}, {false, 7}, {true, 2}, {true, 3},
};

// PlaySound, by voiceStep (1..16).
constexpr const char* kVoices[16] = {
    "aha now its bit better.ogg",
    "clean the kitchen properly.ogg",
    "hey its perfect now.ogg",
    "i need to clean it.ogg",
    "it is a rotten smell in side.ogg",
    "oh my god the kitchen is totaly.ogg",
    "oh need to fix the things.ogg",
    "oh the vegetable are rotten.ogg",
    "oh they are vegetables.ogg",
    "ops my refrigerator is become dirty.mp3",
    "ops my refrigerator is not working good .ogg",
    "throw the garbage in the dustbin.mp3",
    "throw them out.ogg",
    "wipe off the shelves.mp3",
    "very good.ogg",
    "good.ogg",
};
// These numbers count from 1, so 10 selects kVoices[9]. A line inserted into the table shifts the
// ones after it, and these constants must follow.
constexpr int kBuiltVoice = 10;
constexpr int kOutsideCleanVoice = 5;
constexpr int kDoorOpenVoice = 8;
constexpr int kInsideCleanVoice = 12;
constexpr int kLastThrowVoice = 1;

// PlaySFX, by sfxStep (1..4). The rub loop's id is kept to pause it.
struct EffectRow {
    const char* file;
    bool loop;
};
constexpr EffectRow kEffects[4] = {
    {"cloth rub.mp3", true},
    {"refrigerator close.mp3", false},
    {"refrigerator open.mp3", false},
    {"throw in dust bin.mp3", false},
};
// Counted from 1 as well: effect 1 is kEffects[0], the one looping row.
constexpr int kRubEffect = 1;
constexpr int kDoorOpenEffect = 3;
constexpr int kThrowEffect = 4;

int opacityOf(const engine::Node* node) { return node->getOpacity(); }
// The sum is done in int and clamped before it is narrowed. An opacity of 2 less 3 gives -1 and
// ends at 0; narrowed without the clamp it would wrap to 255 and the patch would turn solid again.
void setOpacityClamped(engine::Node* node, int value) {
    node->setOpacity(static_cast<std::uint8_t>(std::clamp(value, 0, 255)));
}


}  // namespace

FreezerCleaningView::FreezerCleaningView() : SceneFactory(kFridgeTable) {}

bool FreezerCleaningView::buildScene() {
    voiceStep = kBuiltVoice;
    PlaySound();
    Create_Sprite();
    Create_SettingButton();
    EnabledSettingButton();
    return true;
}

// Joins the three arrays in the order of kVegetableRows, so one index serves the row, the state
// and the sprite. The pointers are only useful once Create_Sprite has filled the arrays.
std::array<ZelImage*, FreezerCleaningView::kVegetables> FreezerCleaningView::vegetables() const {
    return {tomatoes[0], tomatoes[1], carrots[0], carrots[1], carrots[2], onions[0], onions[1], onions[2]};
}

// --- Layout ------------------------------------------------------------------------------

void FreezerCleaningView::Create_Sprite() {
    auto add = [this](const std::string& image, engine::Vec2 at) {
        return ZelImage::imageAdd(this, image, at.x, at.y);
    };

    background = add("Freezer_Ipad-Background.png", {512, 384});
    fridgeDoor = add("Off-Freeze.png", {690, 379});
    fridgeDoor->applyScale(0.86f);
    outerDust[0] = add("Freezer_dust_on_01.png", {480, 550});
    outerDust[1] = add("Freezer_dust_on_02.png", {641, 117});

    // The towel and its pointer slide in a second after the build.
    towelHintHand = add("Hand 1.png", kPointerAway);
    towelHintHand->runAction(ZelSequence::applySequence(ZelDelayTime::applyDelayTime(1.0),
                                                        ZelMoves::moveTo(0.3, kPointerRest), nullptr));
    towel = add("Towel.png", kTowelAway);
    // Above the vegetable smoke at 10 and below a picked vegetable at 50.
    towel->setLocalZOrder(20);
    towel->runAction(
        ZelSequence::applySequence(ZelDelayTime::applyDelayTime(1.0), ZelMoves::moveTo(0.3, kTowelRest), nullptr));

    completionParticle = ZelParticle::particleAddStopped(this, "ParticalCompletion.plist", {512, 384}, 1000);

    // Swings unseen until the outside is clean.
    hintHand = add("Hand.png", {294, 363});
    hintHand->applyHidden(true);
    hintHand->runAction(ZelMoves::swing({301, 363}, 0.5, {294, 363}, 0.5));

    outerSmoke = add("smoke_1.png", {395, 765});
    outerSmoke->applyScale(0.2f);

    std::vector<std::string> smokeFrames;
    for (int n = 1; n <= 9; ++n) smokeFrames.push_back(numbered("smoke_", n));
    engine::Animation* smoke = engine::Animation::create(smokeFrames, 0.3);
    const engine::Vec2 smokeAt[3] = {{666, 580}, {562, 555}, {461, 442}};
    for (std::size_t i = 0; i < vegetableSmoke.size(); ++i) {
        ZelImage* s = add("smoke_1.png", smokeAt[i]);
        s->applyScale(0.1f);
        s->setLocalZOrder(10);
        s->applyAlpha(0);
        // The loop runs from the build on at zero opacity, so openDoor only has to raise the
        // opacity to show it.
        s->runAction(ZelRepeatForever::applyRepeatForever(engine::Animate::create(smoke)));
        vegetableSmoke[i] = s;
    }

    // Invisible, still hit-tested.
    handleArea = add("Towel.png", {463, 385});
    handleArea->applyAlpha(0);

    for (std::size_t i = 0; i < fans.size(); ++i) {
        fans[i] = add(numbered("fan_", i + 1), {559, 604});
        fans[i]->applyAlpha(0);
    }

    // Unseen until the door opens.
    for (const InsideSlot& slot : kInsideOrder) {
        ZelImage* s = nullptr;
        if (slot.dust) {
            const DustRow& row = kInnerDustRows[slot.index];
            s = innerDust[static_cast<std::size_t>(slot.index)] = add(row.image, row.at);
        } else {
            const VegetableRow& row = kVegetableRows[slot.index];
            s = add(row.image, row.start);
            // Turns the vegetable's number into a place in its kind's array: number 6 is past both
            // limits and becomes onions[1], number 3 becomes carrots[1].
            if (slot.index < 2)
                tomatoes[static_cast<std::size_t>(slot.index)] = s;
            else if (slot.index < 5)
                carrots[static_cast<std::size_t>(slot.index - 2)] = s;
            else
                onions[static_cast<std::size_t>(slot.index - 5)] = s;
        }
        s->applyAlpha(0);
    }

    dustbin = add("Floor_dustbin-Off.png", {184, kDustbinAwayY});

    throwParticle = ZelParticle::particleAddStopped(this, "ButterflyCatch.plist", kDustbinMouth, 1000);

    dustbinEyes[0] = add("dust_eye_anim_3.png", {142, 270});
    dustbinEyes[1] = add("dust_eye_anim_3.png", {194, 274});
}

// --- Sounds, hint hand, small steps -----------------------------------------------------

void FreezerCleaningView::PlaySound() {
    // Zero and numbers past the table are ignored. A scheduled call reads voiceStep when it fires,
    // not when it is scheduled, so a step that changes the number within the delay also changes
    // the voice that is heard.
    if (voiceStep < 1 || voiceStep > static_cast<int>(std::size(kVoices))) return;
    ZelSound::playEffect(kVoices[voiceStep - 1]);
}

void FreezerCleaningView::PlaySFX() {
    if (sfxStep < 1 || sfxStep > static_cast<int>(std::size(kEffects))) return;
    const EffectRow& effect = kEffects[sfxStep - 1];
    const unsigned id = ZelSound::playEffect(effect.file, effect.loop);
    // Only the rub loop's id is stored, so a door or throw effect cannot replace the id that wipe
    // pauses and resumes.
    if (sfxStep == kRubEffect) rubSoundId = id;
}

void FreezerCleaningView::HintHandAnimation(int x, int y, bool horizontal, int rotation, int target, int delay) {
    ZelHintHand::applyHintHand(hintHand, {static_cast<float>(x), static_cast<float>(y)}, horizontal,
                               static_cast<float>(rotation), static_cast<float>(target), delay, {0.5, 0.5, 1.0});
}

void FreezerCleaningView::ResetParticle() { throwParticle->resetSystem(); }

void FreezerCleaningView::closeDustbin() { dustbin->imageChange("Floor_dustbin-Off.png"); }

// The fans are sprites of their own and would stay in view over the closed door, so they are moved
// far off the scene.
void FreezerCleaningView::CloseFreezer() {
    fridgeDoor->imageChange("Off-Freeze.png");
    for (ZelImage* fan : fans) fan->applyPosition(10000, 10000);
}

void FreezerCleaningView::CompleteStageParticle() { ZelParticle::particleComplete(completionParticle); }

void FreezerCleaningView::BlinkDustbinEyes() {
    for (ZelImage* eye : dustbinEyes) {
        engine::Animation* blink = engine::Animation::create(
            {"dust_eye_anim_1.png", "dust_eye_anim_2.png", "dust_eye_anim_1.png", "dust_eye_anim_3.png"}, 0.2);
        eye->runAction(ZelRepeatForever::applyRepeatForever(engine::Animate::create(blink)));
    }
}

// The stage counts as done only from here, 1.5 seconds after the last throw, when complete()'s
// timer fires.
void FreezerCleaningView::ButtonAnimation() {
    isCompleteStage[kFridgeFlag] = 1;
    animateSettingsColumn();
}

// --- Touches -----------------------------------------------------------------------------

bool FreezerCleaningView::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // In steps 0 and 3 the towel waits to be tapped, in 1 and 4 it follows the finger, 2 waits for
    // the handle, 5 is for the vegetables and 6 is the end. A tap that misses its target changes
    // nothing.
    switch (cleaningStep) {
        case 0:
        case 3:
            if (towel->getBoundingBox().containsPoint(touchPoint_)) tapTowel();
            break;
        case 2:
            if (handleArea->getBoundingBox().containsPoint(touchPoint_)) openDoor();
            break;
        case 5:
            pickVegetable();
            break;
        default:
            break;
    }
    return true;
}

void FreezerCleaningView::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    switch (cleaningStep) {
        case 1:
        case 4:
            wipe();
            break;
        default:
            // Also reached when nothing can be held, such as during the rest of the drag that
            // finished a wiping phase. It then does nothing, because only pickVegetable, in step
            // 5, marks a vegetable as held.
            dragVegetable();
            break;
    }
    // Must follow the drag, so that a vegetable thrown by this very move is already counted.
    afterMove();
}

void FreezerCleaningView::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // Done on every release, whatever the step, because the drag that parked the button may have
    // moved the sequence on before the finger lifted.
    restoreMenuButton();
    // A copy is needed because releaseTowel turns 4 into 3, and the test after the switch asks
    // about the step the release began in.
    const int step = cleaningStep;
    switch (step) {
        case 1:
        case 4:
            releaseTowel();
            break;
        default:
            break;
    }
    if (step != 4) releaseVegetable();
    // Once all are thrown this stays true for every later release, so the flag keeps the burst to
    // one. The three seconds run from the release, not from the throw.
    if (allThrown() && !completionParticleScheduled) {
        completionParticleScheduled = true;
        scheduleOnce(&FreezerCleaningView::CompleteStageParticle, 3.0f);
    }
}

// --- The towel ---------------------------------------------------------------------------

void FreezerCleaningView::tapTowel() {
    // Read before cleaningStep changes, as it decides both the pointer's speed and the step that
    // follows: 0 leads to 1, and 3 leads to 4.
    const bool outside = cleaningStep == 0;
    ZelSound::playEffect("Button.ogg");
    // PlaySFX has to run before the pause, since it is what stores the new loop's id.
    sfxStep = kRubEffect;
    PlaySFX();
    // Heard only while the towel is over the fridge.
    ZelSound::pauseEffect(rubSoundId);
    // The towel may still be sliding in or back to rest; a running move would pull it away from
    // the finger.
    towel->stopAllActions();
    towelHintHand->stopAllActions();
    towelHintHand->runAction(ZelMoves::moveTo(outside ? 0.5 : 0.3, kPointerAway));
    cleaningStep = outside ? 1 : 4;
}

void FreezerCleaningView::wipe() {
    parkMenuButton();
    // The box is taken after the move, so the sound and the wiping both go by where the towel is
    // now.
    towel->setPosition(touchPoint_);
    const engine::Rect box = towel->getBoundingBox();
    const engine::Rect& region = cleaningStep == 1 ? kOutsideRubRegion : kInsideRubRegion;
    if (box.intersectsRect(region))
        ZelSound::resumeEffect(rubSoundId);
    else
        ZelSound::pauseEffect(rubSoundId);

    const engine::Rect probe(box.getMinX(), box.getMidY(), kProbeSide, kProbeSide);
    // wipe is only called in steps 1 and 4, so the other branch always means the inside. The call
    // that ends a phase changes cleaningStep, so the next move no longer comes here.
    if (cleaningStep == 1) {
        if (wipeOutside(probe)) outsideClean();
    } else {
        if (wipeInside(probe)) insideClean();
    }
}

// Each move takes one hit from every patch the probe touches, so progress depends on the number of
// move events, not on time. Returns true once both patches are at 0; a hit on a patch already at 0
// leaves it there.
bool FreezerCleaningView::wipeOutside(const engine::Rect& probe) {
    for (std::size_t i = 0; i < outerDust.size(); ++i) {
        ZelImage* dust = outerDust[i];
        if (!dust->getBoundingBox().intersectsRect(probe)) continue;
        const int opacity = opacityOf(dust);
        if (opacity >= kOuterLast) {
            // The smoke loses opacity only in this branch. Starting at 255 along with the first
            // patch, it drops 79 times by 3 and stops at 18, while the patch itself goes on to 0.
            setOpacityClamped(dust, opacity - kOuterStep);
            // The smell fades with the first patch, and stays faint.
            if (i == 0) setOpacityClamped(outerSmoke, opacityOf(outerSmoke) - kOuterStep);
        } else {
            setOpacityClamped(dust, 0);
        }
    }
    return std::all_of(outerDust.begin(), outerDust.end(), [](const ZelImage* d) { return opacityOf(d) == 0; });
}

// Patches fade independently, and one that is clean early just waits for the rest.
bool FreezerCleaningView::wipeInside(const engine::Rect& probe) {
    for (ZelImage* dust : innerDust) {
        if (!dust->getBoundingBox().intersectsRect(probe)) continue;
        const int opacity = opacityOf(dust);
        if (opacity >= kInnerClean) setOpacityClamped(dust, opacity - kInnerStep);
    }
    return std::all_of(innerDust.begin(), innerDust.end(),
                       [](const ZelImage* d) { return opacityOf(d) <= kInnerClean; });
}

// The finger let go before the phase was finished. The step falls back from 1 to 0 or from 4 to 3,
// so the towel must be tapped again, but the dust keeps its opacity and no progress is lost.
// Stopping the effects ends the rub loop; the next tap starts a new one with a new id.
void FreezerCleaningView::releaseTowel() {
    ZelSound::stopAllEffects();
    towel->stopAllActions();
    towelHintHand->stopAllActions();
    towelHintHand->runAction(ZelMoves::moveTo(0.3, kPointerRest));
    towel->runAction(ZelMoves::moveTo(0.6, kTowelRest));
    cleaningStep = cleaningStep == 1 ? 0 : 3;
}

// Called from wipe with the finger still down. With the step at 2, further moves leave the towel
// alone and the release skips releaseTowel, so the slide off the scene plays to its end.
void FreezerCleaningView::outsideClean() {
    completionParticle->resetSystem();
    cleaningStep = 2;
    towelHintHand->runAction(ZelSequence::applySequence(ZelMoves::moveTo(0.3, kPointerRest), ZelDelayTime::applyDelayTime(0.3),
                                                        ZelMoves::moveTo(0.3, kPointerAway), nullptr));
    towel->runAction(ZelSequence::applySequence(ZelMoves::moveTo(0.6, kTowelRest), ZelMoves::moveTo(0.3, kTowelAway), nullptr));
    hintHand->applyHidden(false);
    // Ends the rub loop, which no release will stop now. It has to come before the completion
    // sound, or it would cut that off as well.
    ZelSound::stopAllEffects();
    ZelSound::playEffect("Sound Particle.ogg");
    voiceStep = kOutsideCleanVoice;
    scheduleOnce(&FreezerCleaningView::PlaySound, 0.3f);
}

// Reveals everything built at zero opacity and offers the towel again for the inside. Setting the
// inner dust to 255 here gives wipeInside its starting value.
void FreezerCleaningView::openDoor() {
    ZelSound::playEffect("Button.ogg");
    fridgeDoor->imageChange("Open-Freeze.png");
    ZelHintHand::applyStopAt(hintHand, {10000, 10000});
    ZelSound::stopAllEffects();
    sfxStep = kDoorOpenEffect;
    PlaySFX();
    voiceStep = kDoorOpenVoice;
    scheduleOnce(&FreezerCleaningView::PlaySound, 0.3f);

    for (ZelImage* s : innerDust) s->applyAlpha(255);
    for (ZelImage* s : carrots) s->applyAlpha(255);
    for (ZelImage* s : onions) s->applyAlpha(255);
    for (ZelImage* s : fans) s->applyAlpha(255);
    for (ZelImage* s : vegetableSmoke) s->applyAlpha(255);
    for (ZelImage* s : tomatoes) s->applyAlpha(255);

    // A door opened while the towel is still leaving would have the towel
    // end off screen, out of reach: it comes back from where it is instead.
    towelHintHand->stopAllActions();
    towel->stopAllActions();
    towelHintHand->runAction(
        ZelSequence::applySequence(ZelDelayTime::applyDelayTime(0.5), ZelMoves::moveTo(0.3, kPointerRest), nullptr));
    towel->runAction(ZelSequence::applySequence(ZelDelayTime::applyDelayTime(0.5), ZelMoves::moveTo(0.3, kTowelRest), nullptr));
    cleaningStep = 3;
}

// As with the outside, this runs during a drag: step 5 frees the towel from the finger, and the
// rub loop must be stopped here because releaseTowel will not be called.
void FreezerCleaningView::insideClean() {
    cleaningStep = 5;
    ZelSound::stopAllEffects();
    ZelParticle::particleComplete(completionParticle);
    towelHintHand->runAction(
        ZelSequence::applySequence(ZelMoves::moveTo(0.3, kPointerRest), ZelMoves::moveTo(0.5, kPointerAway), nullptr));
    towel->runAction(ZelSequence::applySequence(ZelMoves::moveTo(0.3, kTowelRest), ZelMoves::moveTo(0.5, kTowelAway), nullptr));
    dustbin->runAction(ZelEaseBackOut::applyAction(ZelMoves::moveTo(0.5, kDustbinOpen)));
    // The view itself runs the three-second wait, so the eyes start blinking well after the
    // dustbin's half-second rise.
    runAction(ZelSequence::applySequence(ZelDelayTime::applyDelayTime(3.0),
                                         ZelCallFunc::create(this, &FreezerCleaningView::BlinkDustbinEyes), nullptr));
    // From the vegetables down towards the dustbin.
    HintHandAnimation(343, 551, false, 20, 263, 1);
    voiceStep = kInsideCleanVoice;
    PlaySound();
}

// --- The vegetables ----------------------------------------------------------------------

void FreezerCleaningView::pickVegetable() {
    const std::array<ZelImage*, kVegetables> all = vegetables();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // A thrown one keeps its hidden box at the dustbin: it is out of play.
        if (vegetableState[i] == kThrown) continue;
        ZelImage* vegetable = all[i];
        // The first match in vegetable order is taken, which is not the drawing order, so where
        // boxes overlap the lower number wins.
        if (!vegetable->getBoundingBox().containsPoint(touchPoint_)) continue;
        ZelSound::playEffect("Button.ogg");
        vegetableState[i] = kHeld;
        vegetable->setLocalZOrder(50);
        dustbin->imageChange("Floor_dustbin_-Open.png");
        // Ends a glide home that is still running, so a vegetable can be caught again on its way
        // back.
        vegetable->stopAllActions();
        ZelHintHand::applyStopAt(hintHand, {100000, 1000000});
        return;
    }
}

// Moves the first held vegetable only. The throw is decided while dragging, as soon as the finger
// is inside the window; no release is needed. The position is set first, so the jump starts from
// the finger.
void FreezerCleaningView::dragVegetable() {
    for (std::size_t i = 0; i < vegetableState.size(); ++i) {
        if (vegetableState[i] != kHeld) continue;
        parkMenuButton();
        vegetables()[i]->setPosition(touchPoint_);
        if (kThrowWindow.checkInside(touchPoint_)) throwVegetable(static_cast<int>(i));
        return;
    }
}

// The state changes at once, before the jump has played. That stops the drag, keeps the coming
// release from gliding the vegetable home, and lets afterMove count it in the same event.
void FreezerCleaningView::throwVegetable(int i) {
    const std::size_t k = static_cast<std::size_t>(i);
    ZelImage* vegetable = vegetables()[k];
    vegetableState[k] = kThrown;
    // Runs beside the jump for the same 0.3 seconds, so a carrot lands at half scale; the other
    // kinds keep their size.
    if (kVegetableRows[k].kind == Carrot) vegetable->runAction(ZelScaleTo::applyScale(0.3, 0.5f));
    // The hide waits for the landing so that the flight is seen. The particles burst at 0.3
    // seconds, and the dustbin's closed image returns at 0.6.
    vegetable->runAction(ZelSequence::applySequence(
        ZelJumpTo::applyJump(0.3, kDustbinMouth.x, kDustbinMouth.y, 100, 1), ZelHide::create(),
        ZelCallFunc::create(this, &FreezerCleaningView::ResetParticle), ZelDelayTime::applyDelayTime(0.3),
        ZelCallFunc::create(this, &FreezerCleaningView::closeDustbin), nullptr));
    sfxStep = kThrowEffect;
    PlaySFX();
}

bool FreezerCleaningView::allThrown() const {
    return std::all_of(vegetableState.begin(), vegetableState.end(), [](int s) { return s == kThrown; });
}

void FreezerCleaningView::afterMove() {
    // complete() raises the step to 6, so later moves do not start the ending again although all
    // vegetables remain thrown.
    if (allThrown() && cleaningStep == 5) complete();
    // A kind's smell goes with its last vegetable.
    auto kindThrown = [this](Kind kind) {
        for (std::size_t i = 0; i < vegetableState.size(); ++i)
            if (kVegetableRows[i].kind == kind && vegetableState[i] != kThrown) return false;
        return true;
    };
    // Repeated on every move for kinds that are already gone, which is harmless: stopping and
    // moving the smoke a second time changes nothing.
    for (Kind kind : {Tomato, Onion, Carrot}) {
        if (!kindThrown(kind)) continue;
        ZelImage* smoke = vegetableSmoke[static_cast<std::size_t>(kind)];
        smoke->stopAllActions();
        smoke->applyPosition(10000, 10000);
    }
}

// A thrown vegetable is no longer held, so it is passed over and its jump goes on. One released
// short is marked in place at once, before its glide ends.
void FreezerCleaningView::releaseVegetable() {
    for (std::size_t i = 0; i < vegetableState.size(); ++i) {
        if (vegetableState[i] != kHeld) continue;
        const engine::Vec2 back = kVegetableRows[i].back;
        vegetables()[i]->runAction(ZelMoves::moveTo(0.3, back));
        vegetableState[i] = kInPlace;
        return;
    }
}

// The ending is a set of timers counted from the last throw: the voice and the dustbin's exit at
// 0.5 seconds, the stage flag and settings column at 1.5, the fridge door at 2.
void FreezerCleaningView::complete() {
    dustbin->runAction(ZelSequence::applySequence(ZelDelayTime::applyDelayTime(0.5),
                                                  ZelMoves::moveTo(0.3, {dustbin->getPositionX(), kDustbinAwayY}), nullptr));
    for (ZelImage* eye : dustbinEyes) {
        eye->stopAllActions();
        eye->applyPosition(100000, 100000);
    }
    scheduleOnce(&FreezerCleaningView::CloseFreezer, 2.0f);
    scheduleOnce(&FreezerCleaningView::ButtonAnimation, 1.5f);
    voiceStep = kLastThrowVoice;
    scheduleOnce(&FreezerCleaningView::PlaySound, 0.5f);
    cleaningStep = 6;
}
