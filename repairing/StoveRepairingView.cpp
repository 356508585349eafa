/*
 * Takes the stove from dirty to ready: the towel wipes the patches, the knob goes into its socket,
 * and that opens two close-up tasks, done in either order. Each touch handler stores the finger's
 * point, lets repairStep choose the main-view method, then calls the close-up methods, which are
 * guarded by their own state fields. A release tests the close-ups before the whole activity, so
 * the touch that finishes the second one also completes the stove. Prompts go through voiceStep
 * and sfxStep, read only when the play method runs, so a step must be set before its call or
 * timer.
 */
#include "repairing/StoveRepairingView.h"

#include <algorithm>
#include <string>

#include "app/GameGlobals.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "kit/ZelActions.h"
#include "kit/ZelHintHand.h"
#include "kit/ZelImage.h"
#include "kit/ZelImageNames.h"
#include "kit/ZelMoves.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"
#include "repairing/StoveRepairingTables.h"

using stove::kPatches;

namespace {

// Built by a lambda so the start calls can be replaced before the table becomes const; their order
// in the list matters.
const SkeletonTable kStoveTable = [] {
    SkeletonTable t = SkeletonTable::repair(85, 151, {240, 330, 420, 510}, 200);
    // The pop-up is forbidden before the more-apps button is hidden.
    t.startCalls = {StartCall::ForbidPopup, StartCall::HideMoreButton, StartCall::StopEffects};
    return t;
}();

// isCompleteStage entry of the stove (code 5).
constexpr std::size_t kStoveFlag = 4;

// Values of repairStep. 0 and 1 alternate until a release finds every patch clean, 2 and 3 until
// the finger reaches the socket. 4 is final: from then on moves and releases go to the pipe
// pieces.
constexpr int kTowelOffered = 0;
constexpr int kWiping = 1;
constexpr int kKnobOffered = 2;
constexpr int kKnobDragged = 3;
constexpr int kKnobFitted = 4;

constexpr int kOpeningVoice = 11;
constexpr int kWipeVoice = 14;
constexpr int kClosingVoice = 9;

// Towel or hand: to its rest, a short wait, then off the right edge.
engine::Action* restThenLeave(engine::Vec2 rest, engine::Vec2 away) {
    // One second in all: 0.3 s to the rest, 0.2 s still, 0.5 s out.
    return ZelSequence::applySequence(ZelMoves::moveTo(0.3, rest), ZelDelayTime::applyDelayTime(0.2), ZelMoves::moveTo(0.5, away),
                                      nullptr);
}

}  // namespace

StoveRepairingView::StoveRepairingView() : SceneFactory(kStoveTable) {}

// Pieces count from 1. Any other number gives -1, which is no piece state; piece 2 can also give
// 3, the mark of the finished puzzle.
int StoveRepairingView::fetchPieceState(int piece) const {
    if (piece < 1 || piece > 3) return -1;
    return pieceState[static_cast<std::size_t>(piece - 1)];
}

// --- Building ---------------------------------------------------------------------------

bool StoveRepairingView::buildScene() {
    // Every field starts at zero; the start calls have stopped the effects.
    Create_Sprite();
    // Stops before any voice is played or scheduled when a node could not be made.
    if (!built_) return false;
    // Step 11 names no following step, so the wiping step is set by hand once the opening voice
    // has started. The timer speaks whatever voiceStep holds 2.3 s later.
    voiceNow(kOpeningVoice);
    voiceStep = kWipeVoice;
    scheduleOnce(&StoveRepairingView::PlayVocal, 2.3f);
    Create_SettingButton();
    EnabledSettingButton();
    return true;
}

// A failure is only noted in built_ and the null is still stored, so adding goes on to the end.
// Nothing may use the nodes until built_ has been checked.
ZelImage* StoveRepairingView::add(engine::Node* parent, const char* image, engine::Vec2 at) {
    ZelImage* sprite = ZelImage::imageAdd(parent, image, at.x, at.y);
    if (sprite == nullptr) built_ = false;
    return sprite;
}

void StoveRepairingView::Create_Sprite() {
    // Everything is added first, in drawing order; the set-up follows once
    // every node exists.
    buildMainView();
    buildCloseUps();
    // Added after the layers at the same z, so they draw over the close-ups.
    n_.taskParticle = ZelParticle::particleAddStopped(this, "ButterflyCatch.plist", {192, 300}, 1000);
    n_.stageParticle = ZelParticle::particleAddStopped(this, "ParticalCompletion.plist", {512, 384}, 1000);
    if (n_.taskParticle == nullptr || n_.stageParticle == nullptr) built_ = false;
    // The set-up calls methods on the stored nodes and would crash on a null one.
    if (!built_) return;
    setUpMainView();
    setUpCloseUps();
}

void StoveRepairingView::buildMainView() {
    n_.stoveBackground = add(this, "Stove_1-ipad-background.png", {512, 384});
    n_.stoveButtons = add(this, "Stove_1Button.png", {510, 392});
    n_.burner = add(this, "Stove_Burner.png", {513, 393});
    n_.knob = add(this, "Stove_2_Button.png", stove::kKnobHome);
    // The last two patches share picture 4; the set-up gives the last its half turn.
    for (std::size_t i = 0; i < kPatches.size(); ++i) {
        const std::string image = numbered("Stove_dust-", kPatches[i].image);
        n_.stoveDust[i] = add(this, image.c_str(), kPatches[i].at);
    }
    n_.towelHintHand = add(this, "BULB_Hand.png", stove::kTowelHandAway);
    n_.towel = add(this, "Towel.png", stove::kTowelAway);
    n_.holeHotspot = add(this, "Stove_Hole-cleaning-stove-part.png", {740, 395});
    n_.hintHand = add(this, "Stove_Hand.png", {877, 100});
    for (std::size_t i = 0; i < n_.holeSpecks.size(); ++i)
        n_.holeSpecks[i] = add(this, "Stove_dust.png", stove::kHolePoints[i]);
    for (std::size_t i = 0; i < n_.holeRings.size(); ++i)
        n_.holeRings[i] = add(this, "Stove_Round.png", stove::kHolePoints[i]);
    n_.mainPipe = add(this, "Stove_Pipe.png", {513, 271});
    n_.pipeHintHand = add(this, "Stove_Hand.png", {512, 356});
    n_.holeHintHand = add(this, "Stove_Hand.png", {908, 431});
    for (std::size_t i = 0; i < n_.fixedPipe.size(); ++i)
        n_.fixedPipe[i] = add(this, stove::kFixedPipes[i].image, stove::kFixedPipes[i].at);
}

void StoveRepairingView::setUpMainView() {
    for (std::size_t i = 0; i < kPatches.size(); ++i) n_.stoveDust[i]->applyRotation(kPatches[i].rotation);
    // Never seen, but pinBegan tests taps against it to open the burner close-up.
    n_.holeHotspot->applyAlpha(0);
    n_.hintHand->applyHidden(true);
    // The hint hands begin to swing while hidden, so a later step only has to show them.
    n_.hintHand->applyAction(ZelMoves::swing({877, 200}, 0.3, {870, 200}, 0.3));
    for (ZelImage* speck : n_.holeSpecks) {
        speck->applyScale(0.5f);
        speck->applyHidden(true);
    }
    for (ZelImage* ring : n_.holeRings) ring->applyHidden(true);
    n_.mainPipe->applyHidden(true);
    n_.pipeHintHand->applyRotation(-90);
    n_.pipeHintHand->applyHidden(true);
    n_.pipeHintHand->applyAction(ZelMoves::swing({512, 356}, 0.2, {512, 345}, 0.4));
    n_.holeHintHand->applyHidden(true);
    n_.holeHintHand->applyAction(ZelMoves::swing({908, 431}, 0.2, {900, 431}, 0.4));
    for (ZelImage* part : n_.fixedPipe) part->applyHidden(true);

    // The towel and its hand slide in from the right edge.
    n_.towel->applyAction(ZelSequence::applySequence(ZelDelayTime::applyDelayTime(2.0),
                                                     ZelMoves::moveTo(0.5, stove::kTowelRest), nullptr));
    // Same delay and travel time as the towel, so the two arrive together, 2.5 s after their
    // actions start.
    n_.towelHintHand->applyAction(ZelSequence::applySequence(ZelDelayTime::applyDelayTime(2.0),
                                                             ZelMoves::moveTo(0.5, stove::kTowelHandRest), nullptr));
}

// --- Prompts ----------------------------------------------------------------------------

void StoveRepairingView::PlayVocal() {
    // The step moves on only after its voice has been played. With step 9 the first call leaves 18
    // behind, and the second speaks 18, which then stays.
    const stove::Voice voice = stove::voiceOf(voiceStep);
    if (voice.file == nullptr) return;
    ZelSound::playEffect(voice.file);
    if (voice.next != 0) voiceStep = voice.next;
}

void StoveRepairingView::PlaySFX() {
    const stove::Effect effect = stove::effectOf(sfxStep);
    if (effect.file == nullptr) return;
    const unsigned id = ZelSound::playEffect(effect.file, effect.looped);
    // The rub is the only looped effect and the only one paused, resumed or stopped later, so only
    // its id is kept.
    if (sfxStep == stove::kRubEffect) rubSoundId = id;
}

// Overwrites the step for good: a PlayVocal still waiting on a timer will speak this step too, or
// the one it leads to.
void StoveRepairingView::voiceNow(int step) {
    voiceStep = step;
    PlayVocal();
}

void StoveRepairingView::effectNow(int step) {
    sfxStep = step;
    PlaySFX();
}

// One particle system serves the clean patches, the finished puzzle and the finished burner.
void StoveRepairingView::burstStage() { ZelParticle::particleComplete(n_.stageParticle); }

void StoveRepairingView::ButtonAnimation() {
    ZelSound::playEffect("Sound Particle.ogg");
    animateSettingsColumn();
}

// --- Touches ----------------------------------------------------------------------------

bool StoveRepairingView::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    switch (repairStep) {
        case kTowelOffered:
            if (checkTouched(n_.towel)) takeTowel();
            break;
        case kKnobOffered:
            if (checkTouched(n_.knob)) takeKnob();
            break;
        default:
            break;
    }
    // Called at every repairStep, but neither does anything until the knob is fitted and
    // subTasksOpen is set. If a tap lands on both targets, the burner opens, because pinBegan sets
    // closeUpOpen before pipeBegan reads it.
    pinBegan();
    pipeBegan();
    return true;
}

void StoveRepairingView::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    switch (repairStep) {
        case kKnobDragged:
            moveKnob();
            break;
        case kWiping:
            rubTowel();
            break;
        // Also reached while the towel or the knob is merely offered; no piece can be held then,
        // so dragPiece returns at once.
        default:
            dragPiece();
            break;
    }
    dragPin();
}

void StoveRepairingView::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // Undoes the parkMenuButton calls made by the drags, whichever item was held.
    restoreMenuButton();
    switch (repairStep) {
        case kKnobDragged:
            releaseKnob();
            break;
        case kWiping:
            releaseTowel();
            break;
        default:
            releasePiece();
            break;
    }
    // This order matters: releasePiece has sent an unplaced piece home, closeUpEndTests then
    // records a finished close-up, and activityEndTest reads that record.
    closeUpEndTests();
    activityEndTest();
}

// --- The towel --------------------------------------------------------------------------

void StoveRepairingView::takeTowel() {
    // The towel may still be sliding in or back to its rest; a running move would pull it from the
    // finger.
    n_.towel->stopAllActions();
    n_.towelHintHand->stopAllActions();
    n_.towelHintHand->applyAction(ZelMoves::moveTo(0.3, stove::kTowelHandAway));
    // Every towel touch starts its own rub loop, silent until the towel moves.
    effectNow(stove::kRubEffect);
    ZelSound::pauseEffect(rubSoundId);
    repairStep = kWiping;
}

void StoveRepairingView::rubTowel() {
    parkMenuButton();
    n_.towel->setPosition(touchPoint_);
    // Resumes the loop once per hold, on the first move. releaseTowel clears the flag for the next
    // hold.
    if (!rubResumed) {
        ZelSound::resumeEffect(rubSoundId);
        rubResumed = true;
    }
    wipeTest();
}

bool StoveRepairingView::allPatchesClean() const {
    return std::all_of(n_.stoveDust.begin(), n_.stoveDust.end(),
                       [](const ZelImage* patch) { return patch->getOpacity() <= stove::kCleanOpacity; });
}

void StoveRepairingView::wipeTest() {
    const engine::Rect towelBox = n_.towel->getBoundingBox();
    // The probe starts at the towel's middle and reaches 20 units right and up, so the towel's
    // edges wipe nothing. A box centred on (600, 300) probes x 600 to 620 and y 300 to 320.
    const engine::Rect probe({towelBox.getMidX(), towelBox.getMidY()}, {20, 20});
    for (ZelImage* patch : n_.stoveDust) {
        if (!stove::overlaps(patch->getBoundingBox(), probe)) continue;
        ZelSound::resumeEffect(rubSoundId);
        const int opacity = patch->getOpacity();
        // Clean patches fall through to the next one, so a dirty patch lying under the same probe
        // is still hit in this move.
        if (opacity > stove::kCleanOpacity) {
            // 255, 155, 55, 0: one patch per move, three hits each.
            patch->applyAlpha(static_cast<float>(std::clamp(opacity - stove::kWipeStep, 0, 255)));
            return;
        }
        // Only a move over a patch already clean, once all are, earns the burst.
        if (allPatchesClean() && !wipeRewardShown) {
            wipeRewardShown = true;
            burstStage();
        }
    }
}

// Ends the hold. What has been wiped stays wiped, so the next hold carries on from the opacities
// left.
void StoveRepairingView::releaseTowel() {
    n_.towelHintHand->stopAllActions();
    n_.towel->stopAllActions();
    rubResumed = false;
    // Stands only if dirt is left. The clean path below overwrites it with the knob's step, and as
    // nothing later sets it again, the towel cannot be taken twice.
    repairStep = kTowelOffered;
    // Only the opacities count here: lifting the finger right after the last hit moves on to the
    // knob even if the burst was not earned.
    if (!allPatchesClean()) {
        n_.towel->applyAction(ZelMoves::moveTo(0.5, stove::kTowelRest));
        n_.towelHintHand->applyAction(ZelMoves::moveTo(0.5, stove::kTowelHandRest));
        // The next hold starts a new loop and overwrites rubSoundId, so this one has to be stopped
        // while its id is still known.
        ZelSound::stopEffect(rubSoundId);
        return;
    }
    n_.towel->applyAction(restThenLeave(stove::kTowelRest, stove::kTowelAway));
    n_.towelHintHand->applyAction(restThenLeave(stove::kTowelHandRest, stove::kTowelHandAway));
    repairStep = kKnobOffered;
    n_.hintHand->applyHidden(false);
    ZelSound::stopEffect(rubSoundId);
}

// --- The knob ---------------------------------------------------------------------------

void StoveRepairingView::takeKnob() {
    repairStep = kKnobDragged;
    ZelSound::playEffect("selection .mp3");
    // A knob let go a moment ago may still be gliding home and would slip from the finger.
    n_.knob->stopAllActions();
    // The old swing must end first, or two actions would move the same hand.
    n_.hintHand->stopAllActions();
    n_.hintHand->applyRotation(180);
    n_.hintHand->applyAction(ZelMoves::swing({764, 251}, 0, {774, 251}, 0.5));
}

void StoveRepairingView::moveKnob() {
    parkMenuButton();
    n_.knob->setPosition(touchPoint_);
    // The finger, not the knob, has to reach the socket.
    if (!stove::kKnobWindow.checkInside(touchPoint_)) return;
    effectNow(stove::kKnobEffect);
    // Leaving the dragged step here makes the coming release skip releaseKnob, which would send
    // the fitted knob home.
    repairStep = kKnobFitted;
    ZelHintHand::applyStopAt(n_.hintHand, {10000, 100000});
    n_.knob->setPosition(stove::kKnobSocket);
    n_.pipeHintHand->applyHidden(false);
    n_.holeHintHand->applyHidden(false);
    for (ZelImage* ring : n_.holeRings) ring->applyHidden(false);
    for (ZelImage* speck : n_.holeSpecks) speck->applyHidden(false);
    n_.mainPipe->applyHidden(false);
    // The gate for both close-ups: pinBegan and pipeBegan open nothing before this.
    subTasksOpen = true;
}

void StoveRepairingView::releaseKnob() {
    // Reached only when the knob missed its socket. It can be taken again at once, even while it
    // glides back, and the hand returns to its first swing.
    repairStep = kKnobOffered;
    n_.knob->stopAllActions();
    n_.knob->applyAction(ZelMoves::moveTo(0.3, stove::kKnobHome));
    n_.hintHand->stopAllActions();
    n_.hintHand->applyRotation(0);
    n_.hintHand->applyAction(ZelMoves::swing({877, 200}, 0, {870, 200}, 0.5));
}

// --- The whole stove --------------------------------------------------------------------

void StoveRepairingView::activityEndTest() {
    // Piece 2's state stands for the whole puzzle, since closeUpEndTests raises it from placed to
    // done when all three pieces are in.
    const bool bothDone = stateOf(2) == stove::kPuzzleDone && pinState == stove::closeup::kHolesClean;
    // Runs on every release, so the flag, set below before either timer fires, keeps later touches
    // from scheduling the ending again.
    if (!bothDone || isCompleteStage[kStoveFlag] != 0) return;
    scheduleOnce(&StoveRepairingView::ButtonAnimation, 1.5f);
    isCompleteStage[kStoveFlag] = 1;
    // Twice: "now the gas stove is ready to use" moves the step on to "good work".
    voiceStep = kClosingVoice;
    // A finished puzzle's own voice has already been started by closeUpEndTests, so changing the
    // step before this wait does not lose it.
    schedule(&StoveRepairingView::PlayVocal, 2.0f, 1, 2.0f);
}
