/*
 * Runs three drag puzzles in turn, the table, the bowl and the chair, as a state machine driven by
 * the layer's touch handlers. Each touch stores its point first; repairStep then picks the task,
 * and bowlState and legState tell which pieces are at home, held or placed. A move that brings the
 * finger into a drop window calls that task's finishing method, which swaps the images, sets off
 * the rewards and advances the state. Prompts go through voiceStep and sfxStep, which must be set
 * before PlayVocal or PlaySFX runs, also when the call comes from a timer.
 */
#include "repairing/TableChairRepairingView.h"

#include <algorithm>
#include <cstddef>

#include "app/GameGlobals.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "kit/ZelActions.h"
#include "kit/ZelHintHand.h"
#include "kit/ZelImage.h"
#include "kit/ZelMoves.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"
#include "kit/ZelWindow.h"

namespace {

// This activity's hub code; its flag is entry code - 1.
constexpr int kActivityCode = 7;

// The lambda lets the table stay const: it takes the repair row and replaces startCalls before the
// value is fixed.
const SkeletonTable kTableChairTable = [] {
    SkeletonTable t = SkeletonTable::repair(60, 151, {240, 330, 420, 510}, 200);
    t.startCalls = {StartCall::ForbidPopup, StartCall::HideMoreButton, StartCall::StopEffects};
    return t;
}();

// A row's index is also the piece's index in bowlPieces and bowlState, so the three must keep the
// same order. The window is given as x from, x to, y from, y to.
struct BowlPiece {
    const char* image;
    engine::Vec2 home;
    ZelWindow window;
    engine::Vec2 snap;
};

// Piece 1's window runs to x 905, far wider than the others; it still
// snaps to its own point.
constexpr BowlPiece kBowlPieces[4] = {
    {"Table_Bowl_01.png", {880, 331}, {685, 905, 473, 493}, {695, 483}},
    {"Bowl_02.png", {545, 397}, {715, 735, 425, 445}, {725, 435}},
    {"Bowl_03.png", {983, 365}, {790, 810, 459, 479}, {803, 469}},
    {"Bowl_04.png", {950, 448}, {730, 750, 370, 390}, {740, 380}},
};

constexpr engine::Vec2 kTablePieceHome{493, 277};
// Both windows leave out the home of their piece: the table piece starts at x 493, left of 500,
// and the leg at x 200, left of 260. A finger at (520, 325) fits the table piece.
constexpr ZelWindow kTableWindow{500, 540, 300, 350};
constexpr ZelWindow kLegWindow{260, 320, 50, 120};
// Parking place outside the layout. The hand sent here isn't hidden, so bobHintHand only has to
// position it to bring it back.
constexpr engine::Vec2 kFar{10000, 10000};

// Where the hint hand points (and bobs to) at each task.
constexpr engine::Vec2 kHandAtTable{374, 234}, kHandAtTableBob{384, 234};
constexpr engine::Vec2 kHandAtBowl{660, 573}, kHandAtBowlBob{660, 583};
constexpr engine::Vec2 kHandAtChair{236, 100}, kHandAtChairBob{226, 100};

// The finger carries the piece; true when it has brought it into the window.
bool followInto(ZelImage* piece, engine::Vec2 finger, const ZelWindow& window) {
    // The piece is moved before the test, so on success it stands at the finger; the caller then
    // snaps it, moves it away or hides it.
    piece->applyPosition(finger.x, finger.y);
    return window.checkInside(finger);
}

// A step without a file gives null, which PlayVocal takes as nothing to play.
const char* voiceFile(int step) {
    switch (step) {
        case 1: return "fix it properly.ogg";
        case 2: return "fix the chair.ogg";
        case 3: return "now they are ready to use.ogg";
        case 5: return "oh the chair is broken.mp3";
        case 6: return "oh the table is also broken.mp3";
        case 7: return "oh whats wrong here.mp3";
        case 8: return "oh whats wrong in this.ogg";
        case 9: return "yes you did a good job.ogg";
        case 10: return "you need ti fix the bowl.mp3";
        case 11: return "you need ti fix the casserole.ogg";
        case 12: return "good work.ogg";
        case 13: return "fantastic work.ogg";
        default: return nullptr;  // 4 and the rest: silence
    }
}

const char* effectFile(int step) {
    switch (step) {
        case 1: return "bowl.mp3";
        case 2: return "chair.mp3";
        case 3: return "table.mp3";
        default: return nullptr;
    }
}

}  // namespace

TableChairRepairingView::TableChairRepairingView() : SceneFactory(kTableChairTable) {}

// The first prompt must play before voiceStep changes to 6, because PlayVocal reads the field when
// it runs. The timer reads it 1.5 seconds later and speaks whatever step is set by then.
bool TableChairRepairingView::buildScene() {
    voiceStep = 7;
    PlayVocal();
    voiceStep = 6;
    scheduleOnce(&TableChairRepairingView::PlayVocal, 1.5f);
    Create_Sprite();
    Create_SettingButton();
    EnabledSettingButton();
    return true;
}

void TableChairRepairingView::Create_Sprite() {
    auto add = [this](const char* image, engine::Vec2 at) { return ZelImage::imageAdd(this, image, at.x, at.y); };
    background = add("Table_I-pad_BG.png", {512, 384});
    brokenTable = add("Crek_Tebal.png", {766, 221});
    tablePiece = add("Crek_Tebal-2.png", kTablePieceHome);
    brokenChair = add("chair_crek_Chair.png", {254, 241});
    chairLeg = add("chir-leg.png", {200, 100});
    wholeChair = add("Origional _chair.png", {352, 320});
    // The mended chair waits hidden; fixChair swaps it in for the broken chair and its leg.
    wholeChair->applyHidden(true);
    bowlOutline = add("Crek-Bawl_Dot_Dot.png", {730, 429});
    for (std::size_t i = 0; i < bowlPieces.size(); ++i) bowlPieces[i] = add(kBowlPieces[i].image, kBowlPieces[i].home);
    hintHand = add("Table_Hand.png", kHandAtTable);
    hintHand->applyRotation(180);
    bobHintHand(kHandAtTable, kHandAtTableBob);

    // Silent until a placement restarts them.
    placeParticle = ZelParticle::particleAddStopped(this, "ButterflyCatch.plist", {527, 349}, 1000);
    completionParticle = ZelParticle::particleAddStopped(this, "ParticalCompletion.plist", {512, 384}, 1000);
}

// Stopping the hand first ends the swing of the task before, so that two swings don't pull it
// between different points. Callers set the rotation themselves, as it isn't touched here.
void TableChairRepairingView::bobHintHand(engine::Vec2 at, engine::Vec2 to) {
    ZelHintHand::applyStopAt(hintHand, at);
    hintHand->applyAction(ZelMoves::swing(to, 0.3, at, 0.3));
}

// --- Prompts ---------------------------------------------------------------------------

void TableChairRepairingView::PlayVocal() {
    if (const char* file = voiceFile(voiceStep)) ZelSound::playEffect(file);
}

void TableChairRepairingView::PlaySFX() {
    if (const char* file = effectFile(sfxStep)) ZelSound::playEffect(file);
}

int TableChairRepairingView::fetchBowlState(int piece) const {
    // The range is checked while the number is still signed; after the cast, -1 would become a
    // huge index.
    if (piece < 0 || piece >= static_cast<int>(bowlState.size())) return -1;
    return bowlState[static_cast<std::size_t>(piece)];
}

// --- Touches ---------------------------------------------------------------------------

bool TableChairRepairingView::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    // Stored before the switch because the methods it leads to work from the stored point and
    // aren't handed the touch.
    storeTouchPoint(touch);
    switch (repairStep) {
        case kTableOffered:
            if (checkTouched(tablePiece)) takeTablePiece();
            break;
        case kBowlStage:
            pickBowlPiece();
            break;
        case kChairStage:
            // repairStep stays kChairStage while the leg is dragged, so legState has to keep a
            // held or placed leg from being taken again.
            if (legState == kAtHome && checkTouched(chairLeg)) takeChairLeg();
            break;
        default:
            break;
    }
    return true;
}

void TableChairRepairingView::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    switch (repairStep) {
        case kTableHeld:
            carryTablePiece();
            break;
        case kBowlStage:
            carryBowlPiece();
            // Tested after the carry, so the move that places the last piece also completes the
            // bowl. completeBowl changes repairStep, which keeps this from running twice.
            if (std::all_of(bowlState.begin(), bowlState.end(), [](int s) { return s == kPlaced; })) completeBowl();
            break;
        case kChairStage:
            if (legState == kHeld) carryChairLeg();
            break;
        default:
            break;
    }
}

void TableChairRepairingView::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // The carry methods park the menu button on each move, so every touch end brings it back,
    // whatever the step.
    restoreMenuButton();
    switch (repairStep) {
        case kTableHeld:
            returnTablePiece();
            break;
        case kBowlStage:
            returnBowlPiece();
            break;
        default:
            // A chair leg let go outside its window stays held where it fell.
            break;
    }
}

// --- The table ---------------------------------------------------------------------------

void TableChairRepairingView::takeUp(ZelImage* piece) {
    ZelSound::playEffect("Button.ogg");
    piece->stopAllActions();
    hintHand->stopAllActions();
    hintHand->applyPosition(kFar.x, kFar.y);
}

void TableChairRepairingView::takeTablePiece() {
    takeUp(tablePiece);
    repairStep = kTableHeld;
    tablePiece->setLocalZOrder(1);
}

void TableChairRepairingView::carryTablePiece() {
    parkMenuButton();
    if (followInto(tablePiece, touchPoint_, kTableWindow)) fixTable();
}

// Moving repairStep on first means the touch end that follows lands in the bowl stage, finds no
// held piece and doesn't send the table piece home.
void TableChairRepairingView::fixTable() {
    repairStep = kBowlStage;
    tablePiece->applyPosition(10000, 327);
    brokenTable->imageChange("Complete Table.png");
    brokenTable->applyPosition(750, 221);
    for (ZelImage* piece : bowlPieces) piece->setLocalZOrder(2);
    bowlOutline->setLocalZOrder(2);
    hintHand->applyRotation(270);
    bobHintHand(kHandAtBowl, kHandAtBowlBob);
    placeParticle->resetSystem();
    // Must come before PlaySFX, or it would cut off the table effect as well. The voice follows
    // 0.3 seconds later.
    ZelSound::stopAllEffects();
    sfxStep = 3;
    PlaySFX();
    voiceStep = 11;
    scheduleOnce(&TableChairRepairingView::PlayVocal, 0.3f);
}

// The step goes back at once, not when the 0.3 second glide ends, so the piece can be caught on
// its way.
void TableChairRepairingView::returnTablePiece() {
    tablePiece->applyAction(ZelMoveTo::applyMove(0.3, kTablePieceHome.x, kTablePieceHome.y));
    repairStep = kTableOffered;
    bobHintHand(kHandAtTable, kHandAtTableBob);
}

// --- The bowl ----------------------------------------------------------------------------

int TableChairRepairingView::firstPieceIn(int state) const {
    for (std::size_t i = 0; i < bowlState.size(); ++i)
        if (bowlState[i] == state) return static_cast<int>(i);
    return -1;
}

// Takes at most one piece per touch; where pieces overlap, the lowest index wins. Placed pieces
// are passed over because only those at home qualify.
void TableChairRepairingView::pickBowlPiece() {
    for (std::size_t i = 0; i < bowlPieces.size(); ++i) {
        if (bowlState[i] != kAtHome || !checkTouched(bowlPieces[i])) continue;
        ZelSound::playEffect("Button.ogg");
        bowlPieces[i]->stopAllActions();
        bowlState[i] = kHeld;
        bowlPieces[i]->setLocalZOrder(5);
        return;
    }
}

void TableChairRepairingView::carryBowlPiece() {
    parkMenuButton();
    // The held piece is looked up anew on each move. If two are held, the lower index follows the
    // finger until it is placed or returned.
    const int held = firstPieceIn(kHeld);
    if (held < 0) return;
    const auto i = static_cast<std::size_t>(held);
    const BowlPiece& piece = kBowlPieces[i];
    if (!followInto(bowlPieces[i], touchPoint_, piece.window)) return;
    // The snap replaces the finger's position. For Bowl_02.png a finger at (720, 430) is inside
    // 715 to 735 and 425 to 445, so the piece ends at (725, 435).
    bowlPieces[i]->applyPosition(piece.snap.x, piece.snap.y);
    ZelParticle::particleRestart(placeParticle, piece.snap);
    sfxStep = 1;
    PlaySFX();
    bowlState[i] = kPlaced;
}

void TableChairRepairingView::completeBowl() {
    // Undoes the z-order 5 given on picking: the pieces get 1 to 4 in index order, however they
    // were placed.
    for (std::size_t i = 0; i < bowlPieces.size(); ++i) bowlPieces[i]->setLocalZOrder(static_cast<int>(i) + 1);
    repairStep = kChairStage;
    bowlOutline->applyHidden(true);
    hintHand->applyRotation(0);
    bobHintHand(kHandAtChair, kHandAtChairBob);
    voiceStep = 5;
    PlayVocal();
}

void TableChairRepairingView::returnBowlPiece() {
    const int held = firstPieceIn(kHeld);
    if (held < 0) return;
    const auto i = static_cast<std::size_t>(held);
    bowlPieces[i]->applyAction(ZelMoveTo::applyMove(0.2, kBowlPieces[i].home.x, kBowlPieces[i].home.y));
    // Marked at home before the glide is over; pickBowlPiece stops the glide if the piece is taken
    // again.
    bowlState[i] = kAtHome;
}

// --- The chair ---------------------------------------------------------------------------

void TableChairRepairingView::takeChairLeg() {
    takeUp(chairLeg);
    legState = kHeld;
    chairLeg->applyRotation(70);
}

void TableChairRepairingView::carryChairLeg() {
    parkMenuButton();
    if (followInto(chairLeg, touchPoint_, kLegWindow)) fixChair();
}

// repairStep stays at kChairStage; it is legState at kPlaced that makes later touches do nothing.
void TableChairRepairingView::fixChair() {
    brokenChair->applyHidden(true);
    chairLeg->applyHidden(true);
    wholeChair->applyHidden(false);
    legState = kPlaced;
    ZelParticle::particleRestart(placeParticle, {286, 101});
    ZelParticle::particleComplete(completionParticle);
    scheduleOnce(&SceneSkeleton::ButtonAnimation, 1.0f);
    // The flags count from 0 and the codes from 1, so code 7 sets index 6.
    isCompleteStage[kActivityCode - 1] = 1;
    sfxStep = 2;
    PlaySFX();
    // The closing prompt: an even draw praises with "good work", an odd one with "fantastic work".
    voiceStep = 12 + static_cast<int>(engine::Random::get().next() & 1u);
    scheduleOnce(&TableChairRepairingView::PlayVocal, 0.8f);
}
