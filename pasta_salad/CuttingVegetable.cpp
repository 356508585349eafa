/*
 * Plays the cutting game as a small state machine over the vegetable slots. For each slot
 * turnState says whether its board is waiting, in play or done, knifeState follows the knife from
 * Idle through Dragging to Placed and back, and cutCount is the index of the next row in that
 * vegetable's cut table. A drag ends in snap and a tap in cut; both read the same row, because
 * only cut advances the count. The last row leads through lastCut and finishVegetable to a delayed
 * exchange, which brings in the queued slot or pops the scene.
 */
#include "pasta_salad/CuttingVegetable.h"

#include "app/GameGlobals.h"
#include "engine/action/Actions.h"
#include "engine/scene/Layer.h"
#include "kit/ZelActions.h"
#include "kit/ZelImage.h"
#include "kit/ZelMoves.h"
#include "kit/ZelNavigation.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"
#include "kitchen/MainKitchen.h"

using cutting::CutRow;
using cutting::MarksAt;
using cutting::vegetable;
using engine::Vec2;

namespace {

const SkeletonTable kCuttingTable = [] {
    SkeletonTable t = SkeletonTable::cooking(60, 560, 465, 200, "selection .mp3", "setting button.mp3");
    t.homeExit = {"setting button.mp3", 0};
    t.menuExit = {"setting button.mp3", 0};
    t.startCalls = {StartCall::ForbidPopup, StartCall::HideMoreButton, StartCall::StopEffects};
    t.leavesWholeStack = true;
    return t;
}();

constexpr const char* kBoardImages[] = {"pasta_2-i-pad-background.png", "choping-bord.png"};
// Unused pieces wait far outside the 1024 x 768 board instead of being hidden, so placing one is
// enough to make it appear.
constexpr Vec2 kOffBoard{10000, 100000};

// Cubes [1]/[6], [2]/[7], [3]/[8] and [4]/[9] lie turned; the others straight.
constexpr float kCubeTurns[15] = {0, 30, 70, 180, 270, 0, 30, 70, 180, 270, 0, 0, 0, 0, 0};

// There is no range check: -1 would turn into a huge index, so callers test for a negative slot
// first.
std::size_t at(int slot) { return static_cast<std::size_t>(slot); }

}  // namespace

CuttingVegetable::CuttingVegetable() : SceneFactory(kCuttingTable) {}

// --- Build --------------------------------------------------------------------------

bool CuttingVegetable::buildScene() {
    turnState.fill(NotChosen);
    knifeState.fill(Idle);
    cutCount.fill(0);
    secondStarted = false;
    sfxIndex = 0;

    background = addImage(this, "pasta_2-i-pad-background.png", {512, 384});
    Create_SettingButton();
    EnabledSettingButton();

    taskParticle = ZelParticle::particleAddStopped(this, "ButterflyCatch.plist", {246, 292}, 500000);
    stageParticle = ZelParticle::particleAddStopped(this, "ParticalCompletion.plist", {10000, 10000}, 50000);

    // The order matters: sprites are attached to boards, and applyVegetables moves boards, knife
    // and marks that must already exist.
    buildBoards();
    buildSprites();
    applyVegetables();
    return true;
}

ZelImage* CuttingVegetable::addImage(engine::Node* parent, const char* image, Vec2 at, int z) {
    ZelImage* sprite = ZelImage::imageAdd(parent, image, at.x, at.y);
    sprite->setLocalZOrder(z);
    return sprite;
}

void CuttingVegetable::buildBoards() {
    for (engine::Layer*& board : boards) {
        board = engine::Layer::create();
        board->setContentSize({1024, 768});
        // A board 768 high at y -1000 ends at -232, wholly below the screen, until makeActive or
        // the exchange moves it to 0.
        board->setPosition(0, -1000);
        addChild(board, 1);
        for (const char* image : kBoardImages) addImage(board, image, {512, 384});
    }
}

void CuttingVegetable::buildSprites() {
    using namespace cutting;
    auto board = [this](Slot slot) { return boards[at(slot)]; };
    // Stacks every copy at one point and fills the set in index order; PieceMove::index later
    // picks pieces by that position.
    auto pieces = [this](auto& set, engine::Node* parent, const char* image, Vec2 where, int z) {
        for (ZelImage*& piece : set) piece = addImage(parent, image, where, z);
    };
    auto cubes = [&](auto& set, engine::Node* parent, const char* image) {
        pieces(set, parent, image, kOffBoard, 13);
        for (std::size_t i = 0; i < set.size(); ++i) set[i]->setRotation(kCubeTurns[i]);
    };

    // Knife, probe, target and guide belong to the scene, not to a board, so both vegetables share
    // them. The boards sit at z 1, so the knife at 15 stays above every piece whatever z the piece
    // has within its board.
    knife = addImage(this, "pasta_Knif.png", {900, 299}, 15);
    knife->setVisible(false);
    tomatoWhole = addImage(board(Tomato), "cutting_tomato_01.png", {317, 371});
    // Probe and target are made unseen by opacity; they serve only through their bounding boxes,
    // which onTouchesMoved tests against each other.
    knifeProbe = addImage(this, "dummyIntersect.png", {317, 371}, 15);
    knifeProbe->setOpacity(0);
    cutTarget = addImage(this, "DryerIntersect.png", {500, 391}, 15);
    cutTarget->setOpacity(0);
    tomatoTurned = addImage(board(Tomato), "cutting_tomato_08.png", {450, 383}, 12);
    tomatoTurned->setVisible(false);
    pieces(tomatoStrips, board(Tomato), "cutting_tomato_07.png", kOffBoard, 13);
    cubes(tomatoCubes, board(Tomato), "cutting_tomato_12.png");

    aubergineWhole = addImage(board(Aubergine), "began_01.png", {420, 371});
    aubergineTurned = addImage(board(Aubergine), "began_10.png", {450, 383}, 12);
    aubergineTurned->setVisible(false);
    pieces(aubergineStrips, board(Aubergine), "began_09.png", kOffBoard, 13);
    cubes(aubergineCubes, board(Aubergine), "began_14.png");

    pieces(carrotSlices, board(Carrot), "cutting_Carrot_14.png", kOffBoard, 5);
    carrotWhole = addImage(board(Carrot), "cutting_Carrot_01.png", {473, 385}, 5);
    carrotTurned = addImage(board(Carrot), "cutting_Carrot_03.png", {473, 385}, 5);
    carrotTurned->setVisible(false);

    capsicumWhole = addImage(board(Capsicum), "capsicum_cutting_01.png", {317, 371}, 15);
    pieces(capsicumRings, board(Capsicum), "capsicum_cutting_07.png", {10000, 10000}, 15);

    cutGuide = addImage(this, "Line.png", {470, 391}, 12);
    cutGuide->setVisible(false);

    meatWhole = addImage(board(Meat), "cutting_meat_01.png", {420, 371});
    pieces(meatSlices, board(Meat), "cutting_meat_09.png", kOffBoard, 13);

    onionWhole = addImage(board(Onion), "cutting_onion_01.png", {317, 371});
    onionTurned = addImage(board(Onion), "cutting_onion_08.png", {450, 383}, 12);
    onionTurned->setVisible(false);
    pieces(onionStrips, board(Onion), "cutting_onion_07.png", kOffBoard, 13);
    cubes(onionCubes, board(Onion), "cutting_onion_12.png");
}

// [0] is cut first, [1] second. The same vegetable twice is cut once, and a
// good [1] behind a bad [0] is cut at once, so a bad number never leaves the
// child before a board that does nothing.
void CuttingVegetable::applyVegetables() {
    const int first = cutting::slotOfItem(selectedCuttingItem[0]);
    int second = cutting::slotOfItem(selectedCuttingItem[1]);
    // With two bad numbers both values are negative, and neither branch below runs.
    if (second == first) second = -1;
    if (first >= 0) makeActive(first);
    if (second >= 0) {
        if (first >= 0) {
            // A queued board stays below the screen; MoveToSecondCuttingLayer finds it by this
            // state.
            turnState[at(second)] = Queued;
        } else {
            makeActive(second);
            // The only good vegetable counts as the second, so the scene pops once it is finished.
            secondStarted = true;
        }
    }

    const int active = firstSlotIn(Active);
    if (active < 0) {
        // Deferred by a zero delay because this still runs inside buildScene. The return also
        // keeps -1 from reaching vegetable().
        scheduleOnce(&CuttingVegetable::popUncut, 0);
        return;
    }
    const cutting::Vegetable& v = vegetable(active);
    cutTarget->setPosition(v.firstTarget);
    cutGuide->setPosition(v.guideWhenBuilt);
    cutGuide->runAction(ZelMoves::after(0, ZelShow::create()));
    knife->runAction(ZelMoves::after(0, ZelShow::create()));
}

// Used only while building, when the board may jump straight into place. The exchange sets Active
// itself and delays the board's arrival.
void CuttingVegetable::makeActive(int slot) {
    boards[at(slot)]->setPosition(0, 0);
    knife->setVisible(true);
    turnState[at(slot)] = Active;
}

// At most one slot is Active and one Queued at any time, so the search order does not affect the
// result; -1 means none.
int CuttingVegetable::firstSlotIn(TurnState state) const {
    for (int slot = 0; slot < cutting::kSlots; ++slot)
        if (turnState[at(slot)] == state) return slot;
    return -1;
}

void CuttingVegetable::popUncut() { ZelNavigation::popView(); }

// --- Sprites by slot -------------------------------------------------------------------

ZelImage* CuttingVegetable::wholeOf(int slot) const {
    switch (slot) {
        case cutting::Tomato:
            return tomatoWhole;
        case cutting::Carrot:
            return carrotWhole;
        case cutting::Capsicum:
            return capsicumWhole;
        case cutting::Aubergine:
            return aubergineWhole;
        case cutting::Meat:
            return meatWhole;
        case cutting::Onion:
            return onionWhole;
        default:
            return nullptr;
    }
}

ZelImage* CuttingVegetable::turnedOf(int slot) const {
    switch (slot) {
        case cutting::Tomato:
            return tomatoTurned;
        case cutting::Carrot:
            return carrotTurned;
        case cutting::Aubergine:
            return aubergineTurned;
        case cutting::Onion:
            return onionTurned;
        default:
            return nullptr;
    }
}

std::span<ZelImage* const> CuttingVegetable::piecesOf(int slot) const {
    switch (slot) {
        case cutting::Tomato:
            return tomatoStrips;
        case cutting::Carrot:
            return carrotSlices;
        case cutting::Capsicum:
            return capsicumRings;
        case cutting::Aubergine:
            return aubergineStrips;
        case cutting::Meat:
            return meatSlices;
        case cutting::Onion:
            return onionStrips;
        default:
            return {};
    }
}

// Cubes come in rows of five, three rows to a vegetable. For a slot with an empty span the cut
// rows must keep cubes.row negative, since bringIn indexes without a check.
std::span<ZelImage* const> CuttingVegetable::cubesOf(int slot) const {
    switch (slot) {
        case cutting::Tomato:
            return tomatoCubes;
        case cutting::Aubergine:
            return aubergineCubes;
        case cutting::Onion:
            return onionCubes;
        default:
            return {};
    }
}

// --- The knife -----------------------------------------------------------------------

bool CuttingVegetable::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    const bool onKnife = knife->getBoundingBox().containsPoint(touchPoint_);
    for (int slot = 0; slot < cutting::kSlots; ++slot) {
        if (knifeState[at(slot)] == Idle) {
            // A finished slot is Idle but Done, so the knife cannot be picked up again until the
            // exchange makes the next slot Active.
            if (onKnife && turnState[at(slot)] == Active) {
                knifeState[at(slot)] = Dragging;
                ZelSound::playEffect("Button.ogg");
                return true;
            }
        } else if (knifeState[at(slot)] == Placed) {
            // A placed knife reacts only to a touch that begins on it; a touch elsewhere is
            // consumed and changes nothing.
            if (onKnife) cut(slot);
            return true;
        }
    }
    return true;
}

void CuttingVegetable::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    for (int slot = 0; slot < cutting::kSlots; ++slot) {
        // Once snap has set Placed, later moves of the same touch are skipped here, so the knife
        // stays on the line while the finger travels on.
        if (knifeState[at(slot)] != Dragging) continue;
        parkMenuButton();
        knife->setPosition(touchPoint_);
        // The probe sits a little left of and above the finger: a touch at (510, 341) puts it at
        // (500, 391).
        knifeProbe->setPosition(touchPoint_.x - 10, touchPoint_.y + 50);
        if (knifeProbe->getBoundingBox().intersectsRect(cutTarget->getBoundingBox())) snap(slot);
        return;
    }
}

// Lifting the finger leaves knifeState alone. A knife dropped short of the target is still
// Dragging, and the next move, wherever it starts, brings it to the finger.
void CuttingVegetable::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    restoreMenuButton();
}

// Places the knife for the row at cutCount without advancing it, so the tap that follows works on
// the same row.
void CuttingVegetable::snap(int slot) {
    const cutting::Vegetable& v = vegetable(slot);
    const int k = cutCount[at(slot)];
    // After the last cut the count equals the table size, which is one past the final row.
    if (k < 0 || static_cast<std::size_t>(k) >= v.cuts.size()) return;
    const CutRow& row = v.cuts[static_cast<std::size_t>(k)];

    knife->setPosition(row.knife);
    knifeState[at(slot)] = Placed;
    // A snap may come before a turn or an exchange has shown the line;
    // its pending show would put it back under the placed knife.
    cutGuide->stopAllActions();
    cutGuide->setVisible(false);
    // Such rows move the marks on to the next cut already now. That cannot cause a second snap,
    // because the probe is tested only while Dragging. XOnly keeps the line's present height.
    if (row.marks == MarksAt::Snap) {
        cutTarget->setPosition(row.target);
        if (row.guideMove == cutting::GuideMove::XOnly)
            cutGuide->setPositionX(row.guide.x);
        else
            cutGuide->setPosition(row.guide);
    }
    if (v.piecesReadyAtSnap) {
        const std::span<ZelImage* const> set = piecesOf(slot);
        for (const cutting::PieceMove& piece : row.pieces) {
            // A negative index marks an entry of the row that moves no piece.
            if (piece.index < 0) continue;
            ZelImage* sprite = set[static_cast<std::size_t>(piece.index)];
            sprite->setPosition(piece.from);
            sprite->setVisible(false);
        }
    }
}

void CuttingVegetable::cut(int slot) {
    const cutting::Vegetable& v = vegetable(slot);
    const int k = cutCount[at(slot)];
    if (k < 0 || static_cast<std::size_t>(k) >= v.cuts.size()) return;
    const CutRow& row = v.cuts[static_cast<std::size_t>(k)];

    sfxIndex = v.sfx;
    PlaySFX();
    // The cut that triggers the turn still changes the whole picture; later ones change the turned
    // picture. With turnAt 0, cut 0 goes to the whole and cut 1 onward to the turned. A vegetable
    // without a turned form keeps using the whole.
    ZelImage* picture = k <= v.turnAt || turnedOf(slot) == nullptr ? wholeOf(slot) : turnedOf(slot);
    picture->imageChange(row.image);
    // Idle again, so each cut needs a fresh pick-up and drag. From here on k is the row just cut,
    // while cutCount already points to the next.
    knifeState[at(slot)] = Idle;
    cutCount[at(slot)] = k + 1;

    bringIn(slot, row);
    if (row.marks == MarksAt::Tap) {
        cutTarget->setPosition(row.target);
        cutGuide->setPosition(row.guide);
    }
    if (k == v.turnAt) {
        // A missing strip table means the carrot's turn. A vegetable that never turns therefore
        // needs a turnAt that no cut index equals.
        if (v.stripTurn != nullptr)
            turnStrips(slot);
        else
            turnCarrot();
    }
    // For a Turn row the line is left to the turn, which may show it after a wait; showing it here
    // would defeat that wait.
    if (row.showsGuide && row.marks != MarksAt::Turn) cutGuide->setVisible(true);
    // With ten rows this holds at k 9. It comes after the line is shown, so lastCut can still hide
    // it.
    if (static_cast<std::size_t>(k) + 1 == v.cuts.size()) {
        lastCut(slot);
        finishVegetable(slot);
    }
}

void CuttingVegetable::bringIn(int slot, const CutRow& row) {
    const cutting::Vegetable& v = vegetable(slot);
    const std::span<ZelImage* const> set = piecesOf(slot);
    for (const cutting::PieceMove& piece : row.pieces) {
        if (piece.index < 0) continue;
        ZelImage* sprite = set[static_cast<std::size_t>(piece.index)];
        sprite->setPosition(piece.from);
        // Needed for vegetables whose pieces snap has placed and hidden beforehand.
        sprite->setVisible(true);
        sprite->runAction(ZelMoveTo::applyMove(v.pieceSeconds, piece.to.x, piece.to.y));
    }
    if (row.cubes.row < 0) return;
    const std::span<ZelImage* const> cubes = cubesOf(slot);
    for (std::size_t i = 0; i < cutting::kCubeFromY.size(); ++i) {
        // Five cubes to a row: row 1 moves cubes 5 to 9 and row 2 moves cubes 10 to 14.
        ZelImage* cube = cubes[static_cast<std::size_t>(row.cubes.row) * 5 + i];
        cube->setPosition(row.cubes.fromX, cutting::kCubeFromY[i]);
        cube->runAction(ZelMoveTo::applyMove(cutting::kCubeSeconds, row.cubes.toX, cutting::kCubeToY[i]));
    }
}

// The strips gather into a column and vanish one after another as the
// turned vegetable appears; the next cut line shows a little later.
void CuttingVegetable::turnStrips(int slot) {
    const cutting::StripTurn& turn = *vegetable(slot).stripTurn;
    ZelImage* whole = wholeOf(slot);
    if (turn.parksWhole)
        whole->setPosition(turn.wholeParking);
    else
        whole->setVisible(false);

    const std::span<ZelImage* const> strips = piecesOf(slot);
    // The table may not list more strips than piecesOf returns for this slot. Different waits per
    // strip make them leave in turn.
    for (std::size_t i = 0; i < turn.strips.size(); ++i) {
        const cutting::StripGather& g = turn.strips[i];
        strips[i]->runAction(ZelSequence::applySequence(
            ZelDelayTime::applyDelayTime(g.wait), ZelMoveTo::applyMove(cutting::kGatherSeconds, cutting::kGatherX, g.y),
            ZelDelayTime::applyDelayTime(g.waitAfter), ZelHide::create(), nullptr));
    }
    turnedOf(slot)->runAction(ZelMoves::after(turn.turnedShowsAfter, ZelShow::create()));
    // The target moves at once although the line appears later, so a quick child can already place
    // the knife.
    cutTarget->setPosition(turn.target);
    // Moved now, while hidden, so a snap within the wait still starts
    // from the turned line.
    cutGuide->setVisible(false);
    cutGuide->setPosition(turn.guideAt);
    cutGuide->runAction(ZelMoves::after(turn.guideWait, ZelShow::create()));
    // This stretch outlasts the vegetable; the exchange resets it with setScale(1).
    cutGuide->setScaleY(turn.guideScaleY);
}

// The carrot is turned after its first cut: it swings round and the
// turned carrot takes its place.
void CuttingVegetable::turnCarrot() {
    // The whole hides and the turned carrot shows after the same 0.5 seconds, so neither a gap nor
    // an overlap is seen.
    carrotWhole->runAction(ZelSequence::applySequence(engine::RotateTo::create(0.5, 90), ZelHide::create(), nullptr));
    carrotTurned->runAction(ZelMoves::after(0.5, ZelShow::create()));
}

void CuttingVegetable::lastCut(int slot) {
    switch (slot) {
        case cutting::Tomato:
            tomatoTurned->stopAllActions();  // its show from the turn may be pending
            tomatoTurned->setVisible(false);
            cutGuide->setVisible(false);
            break;
        case cutting::Carrot:
            // From x 473 the remaining piece slides to -1527, well off the left edge.
            carrotTurned->runAction(
                ZelMoveTo::applyMove(0.5, carrotTurned->getPositionX() - 2000, carrotTurned->getPositionY()));
            knife->runAction(ZelMoveTo::applyMove(0.5, 154, 293));
            break;
        case cutting::Capsicum:
            capsicumWhole->setVisible(false);
            break;
        case cutting::Aubergine:
            // Moved away instead of hidden, so a show still pending from the turn takes effect off
            // screen.
            aubergineTurned->setPosition(10000, 1000000);
            break;
        case cutting::Meat:
            meatWhole->setVisible(false);
            break;
        case cutting::Onion:
            onionTurned->stopAllActions();  // its show from the turn may be pending
            onionTurned->setVisible(false);
            break;
        default:
            break;
    }
}

void CuttingVegetable::finishVegetable(int slot) {
    // The scheduled method takes no argument, so the slot is kept here for it. Done blocks the
    // knife during the second's wait.
    finishedSlot = slot;
    scheduleOnce(&CuttingVegetable::MoveToSecondCuttingLayer, 1.0f);
    turnState[at(slot)] = Done;
    CompleteStageParticle();
}

void CuttingVegetable::PlaySFX() {
    if (const char* sound = cutting::cutSound(sfxIndex)) ZelSound::playEffect(sound);
}

void CuttingVegetable::CompleteStageParticle() { ZelParticle::particleComplete(stageParticle); }

// --- Between the two vegetables, and the end ----------------------------------------------

void CuttingVegetable::MoveToSecondCuttingLayer() {
    // The finished board leaves after one more second, at the moment the next one arrives below,
    // so the two swap in a single step. The line follows a second after that.
    boards[at(finishedSlot)]->runAction(ZelMoves::after(1.0, ZelMoveTo::applyMove(0, 0, 1000)));

    const int next = firstSlotIn(Queued);
    // With both cut, or nothing left to cut, the scene is done.
    if (secondStarted || next < 0) {
        knife->setPosition(100000, 100000);
        ZelNavigation::popView();
        return;
    }
    turnState[at(next)] = Active;
    const cutting::Vegetable& v = vegetable(next);
    cutTarget->setPosition(v.firstTarget);
    cutGuide->setPosition(v.guideOnExchange);
    cutGuide->setScale(1);
    cutGuide->setVisible(false);
    cutGuide->runAction(ZelMoves::after(2.0, ZelShow::create()));
    // The carrot's closing knife glide takes 0.5 seconds and is over before this runs, so it
    // cannot pull the knife away again.
    knife->setPosition(881, 339);
    boards[at(next)]->runAction(ZelMoves::after(1.0, ZelMoveTo::applyMove(0, 0, 0)));
    secondStarted = true;
}

void CuttingVegetable::GoHome() { replaceRunningScene(MainKitchen::scene()); }
