// The stove's two close-ups: the burner, whose specks the pin pokes out,
// and the gas pipe, whose three pieces go into their slots. Each is a layer
// over the main view that opens from a tap once the knob is fitted, one at a
// time, and goes a second after its task is done.
#include <algorithm>

#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "kit/ZelActions.h"
#include "kit/ZelImage.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"
#include "repairing/StoveRepairingTables.h"
#include "repairing/StoveRepairingView.h"

using stove::kPieceOrder;
using stove::kPieces;
using namespace stove::closeup;

namespace {

constexpr int kPinVoice = 15;
constexpr int kPipeVoice = 1;
constexpr int kPuzzleVoice = 16;

engine::Layer* closeUpLayer(engine::Node* parent) {
    engine::Layer* layer = engine::Layer::create();
    layer->setContentSize({1024, 768});
    layer->setPosition(0, 0);
    layer->setVisible(false);
    parent->addChild(layer, 1000);
    return layer;
}

}  // namespace

// --- Building ---------------------------------------------------------------------------

void StoveRepairingView::buildCloseUps() {
    n_.pinLayer = closeUpLayer(this);
    add(n_.pinLayer, "Stove_2-ipad-background.png", {512, 384});
    n_.closeUpBurner = add(n_.pinLayer, "Stove_Main_Burner.png", {523, 402});
    for (std::size_t i = 0; i < n_.burnerSpecks.size(); ++i)
        n_.burnerSpecks[i] = add(n_.pinLayer, "Stove_dust.png", stove::kBurnerSpecks[i]);
    n_.pin = add(n_.pinLayer, "Stove_peen.png", {458, 432});

    n_.pipeLayer = closeUpLayer(this);
    add(n_.pipeLayer, "Stove_2-ipad-background.png", {512, 384});
    add(n_.pipeLayer, "Stove_fix-pipe.png", {663, 265});
    add(n_.pipeLayer, "Stove_Hole-cleaning-stove-part.png", {283, 396});
    add(n_.pipeLayer, "Stove_Hole-cleaning-stove-part.png", {740, 394});
    n_.closeUpPipe = add(n_.pipeLayer, "Stove_Pipe.png", {511, 262});
    add(n_.pipeLayer, "Stove_2_Button.png", {104, 235});
    add(n_.pipeLayer, "Stove_2_Button.png", {919, 236});
    for (std::size_t i = 0; i < kPieces.size(); ++i)
        n_.pipePieces[i] = add(n_.pipeLayer, kPieces[i].image, kPieces[i].home);
}

void StoveRepairingView::setUpCloseUps() { n_.burnerSpecks[stove::kCleanSpeck]->applyAlpha(0); }

// --- Touch began ------------------------------------------------------------------------

void StoveRepairingView::openCloseUp(engine::Layer* layer, int voice) {
    closeUpOpen = true;
    ZelSound::playEffect("Button.ogg");
    layer->setVisible(true);
    voiceNow(voice);
}

void StoveRepairingView::pinBegan() {
    if (checkTouched(n_.holeHotspot) && pinHeld == 0 && subTasksOpen && !closeUpOpen) {
        openCloseUp(n_.pinLayer, kPinVoice);
        pinState = kPinOpen;
        return;
    }
    if (pinState == kPinOpen && checkTouched(n_.pin) && pinHeld == 0) pinHeld = kPinPicked;
}

void StoveRepairingView::pipeBegan() {
    // Under the hidden close-up the pipe's target lies below the main view's
    // pipe, so that is where the opening tap lands.
    if (checkTouched(n_.closeUpPipe) && pipeState == 0) {
        if (subTasksOpen && !closeUpOpen) {
            openCloseUp(n_.pipeLayer, kPipeVoice);
            pipeState = kPipeOpen;
        }
        return;
    }
    // Once the puzzle is done nothing is picked: a piece taken out during
    // the close-up's last second and dropped away could never be put back.
    if (pipeState != kPipeOpen || stateOf(2) == stove::kPuzzleDone) return;
    for (int piece : kPieceOrder) {
        if (!checkTouched(pieceNode(piece))) continue;
        ZelSound::playEffect("Button.ogg");
        stateOf(piece) = stove::kPieceDragged;
        pieceNode(piece)->stopAllActions();
        return;
    }
}

// --- Touch moved ------------------------------------------------------------------------

int StoveRepairingView::draggedPiece() const {
    for (int piece : kPieceOrder)
        if (pieceState[static_cast<std::size_t>(piece - 1)] == stove::kPieceDragged) return piece;
    return 0;
}

void StoveRepairingView::dragPiece() {
    const int piece = draggedPiece();
    if (piece == 0) return;
    const stove::PipePiece& row = kPieces[static_cast<std::size_t>(piece - 1)];
    parkMenuButton();
    pieceNode(piece)->setPosition(touchPoint_);
    if (!row.window.checkInside(touchPoint_)) return;
    pieceNode(piece)->setPosition(row.slot);
    ZelParticle::particleRestart(n_.taskParticle, row.burst);
    stateOf(piece) = stove::kPiecePlaced;
    effectNow(stove::kPipeEffect);
}

void StoveRepairingView::dragPin() {
    if (pinHeld != kPinPicked) return;
    parkMenuButton();
    if (!pinSoundPlayed) {
        ZelSound::playEffect("Button.ogg");
        pinSoundPlayed = true;
    }
    n_.pin->setPosition(touchPoint_);
    // The pin's point is the lower-left corner of its picture.
    const engine::Rect probe(n_.pin->getBoundingBox().origin, {20, 20});
    for (std::size_t i = 0; i < n_.burnerSpecks.size(); ++i) {
        if (!stove::overlaps(n_.burnerSpecks[i]->getBoundingBox(), probe)) continue;
        pokeSpeck(i);
        return;
    }
}

void StoveRepairingView::pokeSpeck(std::size_t i) {
    ZelImage* speck = n_.burnerSpecks[i];
    const engine::Rect m = speck->getBoundingBox();
    // The pin jumps clear of the speck and gives it a quick jab.
    const engine::Vec2 out{m.getMaxX() + 20, m.getMaxY() + 40};
    n_.pin->setPosition(out);
    n_.pin->applyAction(ZelSequence::applySequence(ZelMoveTo::applyMove(0.05, m.getMaxX() + 10, m.getMaxY() + 60),
                                                   ZelMoveTo::applyMove(0.05, out.x, out.y), nullptr));
    ZelParticle::particleRestart(n_.taskParticle, speck->getPosition());
    speck->applyAction(ZelScaleTo::applyScale(0.1, 0));
    speck->applyAlpha(0);
    effectNow(stove::kPokeEffect);
}

// --- Touch ended ------------------------------------------------------------------------

void StoveRepairingView::releasePiece() {
    const int piece = draggedPiece();
    if (piece == 0) return;
    const engine::Vec2 home = kPieces[static_cast<std::size_t>(piece - 1)].home;
    stateOf(piece) = stove::kPieceHome;
    pieceNode(piece)->applyAction(ZelMoveTo::applyMove(0.3, home.x, home.y));
}

void StoveRepairingView::closeUpEndTests() {
    if (std::all_of(pieceState.begin(), pieceState.end(), [](int s) { return s == stove::kPiecePlaced; })) {
        burstStage();
        scheduleOnce(&StoveRepairingView::StageCompleteParticle, 1.0f);
        stateOf(2) = stove::kPuzzleDone;
        EnabledPipe();
        voiceStep = kPuzzleVoice;
        closeUpOpen = false;
        PlayVocal();
        return;
    }
    if (pinHeld != kPinPicked) return;
    pinSoundPlayed = false;
    for (std::size_t i = 0; i < n_.burnerSpecks.size(); ++i)
        if (i != stove::kCleanSpeck && n_.burnerSpecks[i]->getOpacity() != 0) return;
    pinState = kHolesClean;
    pinHeld = kPinDone;
    closeUpOpen = false;
    burstStage();
    scheduleOnce(&StoveRepairingView::CompletePinView, 1.0f);
}

// --- Callbacks --------------------------------------------------------------------------

void StoveRepairingView::EnabledPipe() {
    for (ZelImage* part : n_.fixedPipe) part->applyHidden(false);
    // Parked, so the close-up can never be tapped open again.
    n_.closeUpPipe->applyHidden(true);
    n_.closeUpPipe->applyPosition(10000, 10000);
}

void StoveRepairingView::StageCompleteParticle() {
    n_.pipeLayer->setVisible(false);
    n_.pipeHintHand->stopAllActions();
    n_.pipeHintHand->applyPosition(10000, 10000);
    pipeState = kPipeDismissed;
}

void StoveRepairingView::CompletePinView() {
    n_.pinLayer->setVisible(false);
    n_.holeHintHand->stopAllActions();
    n_.holeHintHand->applyPosition(10000, 10000);
    for (ZelImage* speck : n_.holeSpecks) speck->applyHidden(true);
    for (ZelImage* ring : n_.holeRings) ring->applyHidden(true);
}
