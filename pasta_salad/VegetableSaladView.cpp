/*
 * Runs the salad from the choice of two vegetables to the last emptied bowl, then hands over to
 * the dressing. Touches are routed by two counters: choiceStep 0 lets a vegetable be chosen, and
 * saladStep selects the lettuce (1), the first bowl (2), the second bowl (3) or the oil bottle
 * (4). The second choice creates both sets of pieces and schedules the push of the cutting board.
 * After that the steps advance partly on touches and partly on scheduled callbacks, which arm a
 * bowl once it has arrived. Prompts share voiceStep, which must be set before a scheduled
 * PlayVocal runs.
 */
#include "pasta_salad/VegetableSaladView.h"

#include <span>

#include "app/GameGlobals.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "kit/ZelActions.h"
#include "kit/ZelHintHand.h"
#include "kit/ZelMoves.h"
#include "kit/ZelNavigation.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"
#include "pasta_salad/CuttingVegetable.h"

using engine::Vec2;

namespace {

// Built by a lambda called on the spot, so that the cooking defaults can be changed field by field
// and the table still be const. animationOpenY copies openY as cooking() left it.
const SkeletonTable kSaladTable = [] {
    SkeletonTable t = SkeletonTable::cooking(100, 560, 465, 200, "selection .mp3", "setting button.mp3");
    t.startCalls = {StartCall::StopEffects, StartCall::ForbidPopup, StartCall::HideMoreButton};
    t.animationOpenSound = "selection .mp3";
    t.animationShakeSound = "selection .mp3";
    t.animationFromY = 560;
    t.animationOpenY = t.openY;
    return t;
}();

// A row's index is the kind used for vegetableSprites and kindState; item is a separate numbering,
// so the carrot is kind 0 but item 3. Reordering the rows changes which vegetable goes into the
// first bowl.
struct KindRow {
    const char* image;  // both sprites
    Vec2 first;
    Vec2 second;
    int item;  // CuttingItem id
    const char* pieceImage;
};

// By kind, in kind order.
constexpr KindRow kKindRows[VegetableSaladView::kKinds] = {
    {"carrot_use1.png", {477, 457}, {477, 430}, 3, "Single_Pieces_Bowl_3.png"},
    {"capsicum_use1.png", {616, 491}, {597, 475}, 2, "Single_Pieces_Bowl_2.png"},
    {"tomato_use1.png", {692, 484}, {689, 472}, 6, "Salad_Tomato.png"},
    {"brinjal_use1.png", {656, 318}, {663, 298}, 1, "began_09.png"},
    {"Meat_use1.png", {521, 143}, {555, 141}, 4, "Single_Pieces_Bowl_4.png"},
    {"onion_use.png", {417, 319}, {438, 301}, 5, "salad_Onion.png"},
};

// The pieces of a vegetable, waiting beyond the right edge and in each bowl.
constexpr float kPieceY[VegetableSaladView::kPieces] = {388, 388, 388, 356, 365, 364, 335, 333, 318};
constexpr float kWaitingX = 1300;
// Indexed like kPieceY and with the same heights, so the pieces slide in level: piece 8 goes from
// (1300, 318) to (804, 318). The two bowls differ only in piece 3, at x 750 here and 740 in the
// second.
constexpr Vec2 kFirstBowlPieces[VegetableSaladView::kPieces] = {
    {740, 388}, {840, 388}, {930, 388}, {750, 356}, {788, 365}, {894, 364}, {761, 335}, {841, 333}, {804, 318},
};
constexpr Vec2 kSecondBowlPieces[VegetableSaladView::kPieces] = {
    {740, 388}, {840, 388}, {930, 388}, {740, 356}, {788, 365}, {894, 364}, {761, 335}, {841, 333}, {804, 318},
};
constexpr Vec2 kBowlPlace{827, 345};

// piece is an index from 0 into a bowl's pieces. The waits stagger jumps of 0.5 s, so the last
// piece lands at 1.7 s for the first bowl and 1.9 s for the second; what follows a tap is timed
// around that.
struct Toss {
    int piece;
    float wait;
    Vec2 target;
};
constexpr Toss kFirstBowlTosses[] = {
    {8, 0, {195, 336}}, {7, 0.3f, {177, 179}}, {6, 0.6f, {469, 203}}, {5, 0.9f, {476, 378}}, {4, 1.2f, {338, 274}},
};
constexpr Toss kSecondBowlTosses[] = {
    {8, 0, {96, 290}},       {7, 0.3f, {346, 152}}, {6, 0.6f, {578, 299}},
    {5, 0.9f, {320, 393}},   {4, 1.2f, {239, 274}}, {3, 1.4f, {433, 269}},
};

// rotation counts only when turns is set; leaf 3 jumps without turning.
struct LeafRow {
    const char* image;
    Vec2 waiting;
    Vec2 inBowl;
    Vec2 onPlate;
    bool turns;
    float rotation;
};
// Leaves 1 to 4; tossed in the order 4, 3, 2, 1.
constexpr LeafRow kLeaves[4] = {
    {"salad_cabbage_1.png", {1300, 338}, {761, 338}, {570, 287}, true, 90},
    {"salad_cabbage_2.png", {1300, 353}, {895, 353}, {342, 148}, true, -180},
    {"salad_cabbage_3.png", {1300, 306}, {761, 306}, {326, 390}, false, 0},
    {"salad_cabbage_4.png", {1300, 313}, {920, 313}, {100, 287}, true, -90},
};

std::size_t at(int i) { return static_cast<std::size_t>(i); }

// Waits, then moves in 0.5 s to x 1300 keeping its y: off beyond the right edge.
void leaveRight(engine::Node* node, double wait) {
    node->runAction(ZelMoves::after(wait, ZelMoveTo::applyMove(0.5, kWaitingX, node->getPositionY())));
}

// The box is in the space of the node's parent and the point in the scene's, so the two agree
// while the parent layer stands at (0, 0).
bool hits(const engine::Node* node, Vec2 point) { return node->getBoundingBox().containsPoint(point); }

// The bowl and a vegetable's pieces come in together, each to its place.
void bringBowl(engine::Sprite* back, engine::Sprite* front, std::span<engine::Sprite* const> pieces,
               std::span<const Vec2> places) {
    for (engine::Sprite* half : {back, front}) half->runAction(ZelMoveTo::applyMove(0.5, kBowlPlace.x, kBowlPlace.y));
    for (std::size_t i = 0; i < pieces.size(); ++i)
        pieces[i]->runAction(ZelMoveTo::applyMove(0.5, places[i].x, places[i].y));
}

// The tossed pieces jump onto the plate, drawn at pieceZ with the bowl's
// front just above them; the others leave in the bowl.
void emptyBowl(engine::Sprite* back, engine::Sprite* front, std::span<engine::Sprite* const> pieces,
               std::span<const Toss> tosses, int pieceZ) {
    // Marks the pieces that jump, so that the loop below sends away just the rest; a tossed piece
    // would otherwise get a second, conflicting move.
    std::array<bool, VegetableSaladView::kPieces> tossed{};
    for (const Toss& toss : tosses) {
        engine::Sprite* piece = pieces[at(toss.piece)];
        piece->setLocalZOrder(pieceZ);
        piece->runAction(ZelMoves::after(toss.wait, ZelJumpTo::applyJump(0.5, toss.target.x, toss.target.y, 200, 1)));
        tossed[at(toss.piece)] = true;
    }
    // pieceZ is 6 for the first bowl and 10 for the second, so the later pieces are drawn over the
    // earlier ones on the plate. Pieces not tossed keep level 2 and stay behind the front as they
    // leave.
    front->setLocalZOrder(pieceZ + 1);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!tossed[i]) leaveRight(pieces[i], 1.5);
    leaveRight(back, 1.5);
    leaveRight(front, 1.5);
}

}  // namespace

VegetableSaladView::VegetableSaladView() : SceneFactory(kSaladTable) {}

// --- Build --------------------------------------------------------------------------

bool VegetableSaladView::buildScene() {
    voiceStep = 5;
    PlayVocal();
    // The first scheduled run plays prompt 6 and itself sets voiceStep to 7, so the repeat plays
    // the next prompt.
    voiceStep = 6;
    schedule(&VegetableSaladView::PlayVocal, 2.0f, 1, 1.0f);

    Create_SettingButton();
    EnabledSettingButton();
    buildLayout();
    // The hand swings along y between 456 and 189: with horizontal false the target is a y, with
    // true it is an x. buildLayout must come first, as it creates hintHand.
    HintHandAnimation(338, 456, false, 180, 189, 1);
    return true;
}

void VegetableSaladView::buildLayout() {
    background = Create_Sprite(this, "pasta_2-i-pad-background.png", {512, 384});
    hintHand = Create_Sprite(this, "Burger_hand.png", {10000, 10000}, 100000);

    vegetableLayer = engine::Layer::create();
    vegetableLayer->setContentSize({1024, 768});
    vegetableLayer->setPosition(0, 0);
    addChild(vegetableLayer, 1);
    vegetableBackground = Create_Sprite(vegetableLayer, "pasta_4-i-pad-background.png", {512, 384});
    fridgeSprite = Create_Sprite(vegetableLayer, "pasta_freeze_1.png", {688, 355});
    choiceTray = Create_Sprite(vegetableLayer, "Burger_tray.png", {999, -500});
    choiceTray->runAction(ZelMoves::after(0.5, ZelMoveTo::applyMove(0.5, 999, 70)));
    // Every first sprite before every second one: a second sprite lies over the first ones.
    for (int which = 0; which < 2; ++which)
        for (int kind = 0; kind < kKinds; ++kind) {
            const KindRow& row = kKindRows[kind];
            vegetableSprites[at(kind)][at(which)] =
                Create_Sprite(vegetableLayer, row.image, which == 0 ? row.first : row.second);
        }

    taskParticle = ZelParticle::particleAddStopped(this, "ButterflyCatch.plist", {246, 292}, 500000);
    stageParticle = ZelParticle::particleAddStopped(this, "ParticalCompletion.plist", {10000, 10000}, 50000);

    saladLayer = engine::Layer::create();
    saladLayer->setContentSize({1024, 768});
    // Kept off screen until HideSelectedItemTray puts it at (0, 0), so its nodes can be given
    // their real coordinates now.
    saladLayer->setPosition(0, -1000);
    addChild(saladLayer, 1);
    saladBackground = Create_Sprite(saladLayer, "CAKE_02_-I-pad-BG.png", {512, 384});
    plateSprite = Create_Sprite(saladLayer, "plate_pasta_1.png", {329, 269});
    for (std::size_t i = 0; i < lettuceLeaves.size(); ++i)
        lettuceLeaves[i] = Create_Sprite(saladLayer, kLeaves[i].image, kLeaves[i].waiting, 2);
    dressingTray = Create_Sprite(saladLayer, "Burger_tray.png", {1500, 246});
    // The anchor is the middle of the top edge, so growing scaleY from 0 makes the oil run down
    // from a fixed point at y 323.
    oilStream = Create_Sprite(saladLayer, "Bund.png", {362, 323}, Vec2(0.5f, 1.0f));
    oilStream->setLocalZOrder(21);
    oilStream->setScaleY(0);
    oilBottle = Create_Sprite(saladLayer, "oil_bottle.png", {1300, 362}, 20);
    saltShaker = Create_Sprite(saladLayer, "Burger_salt-bottle.png", {1300, 395}, 30);
    pepperShaker = Create_Sprite(saladLayer, "Burger_Black-pepper.png", {1300, 228}, 30);
    saltGrains = Create_Sprite(saladLayer, "Burger_salt.png", {360, 397}, 29);
    saltGrains->setVisible(false);
    pepperGrains = Create_Sprite(saladLayer, "Burger_black_salt.png", {358, 236}, 29);
    pepperGrains->setVisible(false);
    bowlBack = Create_Sprite(saladLayer, "noodle_bowl_1.png", {1300, 345});
    // Level 5 puts the front over the leaves and pieces at level 2, while the back lies under
    // them, so they look as if they were inside the bowl.
    bowlFront = Create_Sprite(saladLayer, "noodle_bowl_2.png", {1300, 345}, 5);
}

// --- Hint hand, prompts, particles ---------------------------------------------------------

void VegetableSaladView::HintHandAnimation(int x, int y, bool horizontal, int rotation, int target, int delay) {
    // A second each way, along either axis.
    ZelHintHand::applyHintHand(hintHand, {static_cast<float>(x), static_cast<float>(y)}, horizontal,
                               static_cast<float>(rotation), static_cast<float>(target), delay, {1.0, 1.0, 1.0});
}

// The actions are stopped as well as the scale set, or a pop-in still running would bring the hand
// back.
void VegetableSaladView::stopHintHand() {
    hintHand->stopAllActions();
    hintHand->setScale(0);
}

// Plays the prompt for voiceStep as it stands when this runs. Setting the step again while a call
// is pending changes what is heard. Steps without a case, such as 3, are silent.
void VegetableSaladView::PlayVocal() {
    switch (voiceStep) {
        case 1:
            ZelSound::playEffect("add some olive oil.ogg");
            break;
        case 2:
            ZelSound::playEffect("add some salt add some pepper.mp3");
            break;
        case 4:
            ZelSound::playEffect("hey your salad is ready.ogg");
            break;
        case 5:
            ZelSound::playEffect("lets have some healthy food.ogg");
            break;
        case 6:
            ZelSound::playEffect("lets make salads.ogg");
            voiceStep = 7;
            break;
        case 7:
            ZelSound::playEffect("oh you have lots of vegetable.mp3");
            break;
        case 8:
            ZelSound::playEffect("place some Lettuce leaves.mp3");
            break;
        default:
            break;
    }
}

void VegetableSaladView::CompleteTaskParticle() { taskParticle->resetSystem(); }

void VegetableSaladView::CompleteStageParticle() { ZelParticle::particleComplete(stageParticle); }

// --- Touches ------------------------------------------------------------------------------

bool VegetableSaladView::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    if (choiceStep == 0) chooseVegetable();
    // One touch acts on one of these steps at most: the switch reads saladStep once, so the tap
    // that empties the second bowl and sets 4 does not also reach for the bottle.
    switch (saladStep) {
        case 1:
            tossLettuce();
            break;
        case 2:
            emptyFirstBowl();
            break;
        case 3:
            emptySecondBowl();
            break;
        case 4:
            takeBottle();
            break;
        default:
            break;
    }
    if (holdingShaker == 0 && saladStep == 6) pickShaker();
    return true;
}

void VegetableSaladView::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    dragDressing();
}

void VegetableSaladView::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    releaseDressing();
}

// --- The choice and the hand-over ---------------------------------------------------------------

// First sprites before second ones, each pass in kind order; a kind
// already chosen is passed over.
void VegetableSaladView::chooseVegetable() {
    for (int which = 0; which < 2; ++which)
        for (int kind = 0; kind < kKinds; ++kind) {
            if (kindState[at(kind)] != 0 || !hits(vegetableSprites[at(kind)][at(which)], touchPoint_)) continue;
            choose(kind);
            return;
        }
}

void VegetableSaladView::choose(int kind) {
    // The second sprite travels to the tray whichever of the two was touched; the first stays
    // where it is.
    engine::Sprite* chosen = vegetableSprites[at(kind)][1];
    if (choiceCount == 0) {
        ZelSound::playEffect("Button.ogg");
        chosen->setLocalZOrder(5);
        chosen->runAction(ZelSequence::applySequence(ZelMoveTo::applyMove(0.3, 827, 182),
                                                     ZelScaleTo::applyScale(0.1, 1.5f), nullptr));
        choiceCount = 1;
        selectedCuttingItem[0] = kKindRows[kind].item;
        kindState[at(kind)] = 3;
    } else if (choiceCount == 1) {
        ZelSound::playEffect("Button.ogg");
        chosen->setLocalZOrder(6);
        chosen->runAction(ZelSequence::applySequence(ZelMoveTo::applyMove(0.3, 857, 60),
                                                     ZelScaleTo::applyScale(0.1, 1.5f), nullptr));
        // Ends the choosing: onTouchesBegan calls chooseVegetable only at 0. The 0.5 s before the
        // hand-over leaves room for the 0.3 s move and the 0.1 s growth.
        choiceStep = 6;
        choiceCount = 2;
        stopHintHand();
        scheduleOnce(&VegetableSaladView::HideSelectedItemTray, 0.5f);
        // Stored in the order of choice, unlike the bowls: onion then carrot gives 5 and 3 here,
        // yet the carrot's pieces fill the first bowl.
        selectedCuttingItem[1] = kKindRows[kind].item;
        kindState[at(kind)] = 3;
        // Must come after kindState is set: it looks for two kinds in state 3 and would otherwise
        // leave secondPieces unfilled for the later bowl.
        Create_Selected_Item_Sprite();
    }
}

// The first bowl holds the chosen kind that comes first in kind order,
// whichever was chosen first.
void VegetableSaladView::Create_Selected_Item_Sprite() {
    for (int kind = 0; kind < kKinds; ++kind) {
        if (kindState[at(kind)] != 3) continue;
        // The flag tells the two matches apart: the first fills firstPieces, the second fills
        // secondPieces and ends the scan.
        if (!firstPiecesFilled) {
            fillPieces(firstPieces, kind);
            firstPiecesFilled = true;
        } else {
            fillPieces(secondPieces, kind);
            return;
        }
    }
}

void VegetableSaladView::fillPieces(std::array<engine::Sprite*, kPieces>& pieces, int kind) {
    for (std::size_t i = 0; i < pieces.size(); ++i)
        pieces[i] = Create_Sprite(saladLayer, kKindRows[kind].pieceImage, {kWaitingX, kPieceY[i]}, 2);
}

// The cutting board covers this scene from the next frame on: everything
// started here plays once it pops.
void VegetableSaladView::HideSelectedItemTray() {
    ZelNavigation::pushView(CuttingVegetable::scene());
    vegetableLayer->setPosition(100000, 100000);
    saladLayer->setPosition(0, 0);
    stopHintHand();
    HintHandAnimation(804, 474, false, -90, 464, 1);
    voiceStep = 8;
    scheduleOnce(&VegetableSaladView::PlayVocal, 0.5f);
    scheduleOnce(&VegetableSaladView::ActionArriveCabbageBowl, 0.5f);
    saladStep = 1;
}

// --- Lettuce ----------------------------------------------------------------------------------

void VegetableSaladView::ActionArriveCabbageBowl() {
    // The lettuce shares its bowl sprites with the pieces, but stands at (839, 292) instead of
    // kBowlPlace.
    for (engine::Sprite* half : {bowlBack, bowlFront}) half->runAction(ZelMoves::after(0.5, ZelMoveTo::applyMove(0.3, 839, 292)));
    for (std::size_t i = 0; i < lettuceLeaves.size(); ++i)
        lettuceLeaves[i]->runAction(ZelMoves::after(0.5, ZelMoveTo::applyMove(0.3, kLeaves[i].inBowl.x, kLeaves[i].inBowl.y)));
}

// Whichever leaf still in the bowl is touched, the next of 4, 3, 2, 1 flies.
void VegetableSaladView::tossLettuce() {
    // saladStep stays 1 for 2 s after the fourth leaf, so touches still come here when nothing is
    // left to toss.
    if (lettuceCount >= 4) return;
    // With one leaf gone, next is 3: touching leaf 1, 2 or 3 sends leaf 3, and leaf 4, now on the
    // plate, is no longer tested.
    const int next = 4 - lettuceCount;
    bool touched = false;
    for (int leaf = 1; leaf <= next; ++leaf) touched = touched || hits(lettuceLeaves[at(leaf - 1)], touchPoint_);
    if (!touched) return;

    const LeafRow& row = kLeaves[next - 1];
    engine::Sprite* leaf = lettuceLeaves[at(next - 1)];
    ZelSound::playEffect("selection .mp3");
    leaf->setLocalZOrder(5);
    ++lettuceCount;
    leaf->setScale(1.2f);
    engine::FiniteTimeAction* jump = ZelJumpTo::applyJump(0.5, row.onPlate.x, row.onPlate.y, 200, 1);
    if (row.turns)
        leaf->runAction(ZelSpawn::applySpawn(jump, engine::RotateTo::create(0.5, row.rotation), nullptr));
    else
        leaf->runAction(jump);
    taskParticle->setPosition(row.onPlate);
    scheduleOnce(&VegetableSaladView::CompleteTaskParticle, 0.5f);

    if (lettuceCount == 4) {
        // The same bowl is used again: it leaves from 0.5 to 1.0 s, comes back with the first
        // pieces from 1.3 to 1.8 s, and its taps count from 2.0 s.
        leaveRight(bowlBack, 0.5);
        leaveRight(bowlFront, 0.5);
        scheduleOnce(&VegetableSaladView::ActionArriveFirstBowl, 1.3f);
        scheduleOnce(&VegetableSaladView::EnabledFirstBowl, 2.0f);
        stopHintHand();
        HintHandAnimation(804, 474, false, -90, 464, 2);
    }
}

// --- The bowls of pieces ----------------------------------------------------------------------------

void VegetableSaladView::ActionArriveFirstBowl() { bringBowl(bowlBack, bowlFront, firstPieces, kFirstBowlPieces); }

void VegetableSaladView::ActionArriveSecondBowl() { bringBowl(bowlBack, bowlFront, secondPieces, kSecondBowlPieces); }

void VegetableSaladView::EnabledFirstBowl() { saladStep = 2; }

void VegetableSaladView::EnabledSecondBowl() { saladStep = 3; }

void VegetableSaladView::emptyFirstBowl() {
    // saladStep stays 2 until EnabledSecondBowl runs 3 s after the tap, so the flag is what stops
    // another tap from tossing the same pieces again.
    if (firstBowlTapped || !hits(bowlBack, touchPoint_)) return;
    firstBowlTapped = true;
    ZelSound::playEffect("selection .mp3");
    stopHintHand();
    emptyBowl(bowlBack, bowlFront, firstPieces, kFirstBowlTosses, 6);
    scheduleOnce(&VegetableSaladView::CompleteStageParticle, 2.0f);
    // The bowl is out at 2.0 s, so the same sprites can start back at 2.1 s; they arrive at 2.6 s,
    // before taps count at 3.0 s.
    scheduleOnce(&VegetableSaladView::ActionArriveSecondBowl, 2.1f);
    scheduleOnce(&VegetableSaladView::EnabledSecondBowl, 3.0f);
    HintHandAnimation(804, 474, false, -90, 464, 3);
}

void VegetableSaladView::emptySecondBowl() {
    if (secondBowlTapped || !hits(bowlBack, touchPoint_)) return;
    secondBowlTapped = true;
    ZelSound::playEffect("selection .mp3");
    stopHintHand();
    // Set at once, not by a callback: touches now go to takeBottle, which does nothing unless they
    // hit the bottle, still waiting at x 1300.
    saladStep = 4;
    emptyBowl(bowlBack, bowlFront, secondPieces, kSecondBowlTosses, 10);
    voiceStep = 1;
    scheduleOnce(&VegetableSaladView::PlayVocal, 1.5f);
    scheduleOnce(&VegetableSaladView::CompleteStageParticle, 2.3f);
    // Later than the last landing at 1.9 s and the bowl's exit at 2.0 s, so the bottle and its
    // tray do not cross the leaving bowl.
    scheduleOnce(&VegetableSaladView::ActionArriveOilTray, 2.7f);
    HintHandAnimation(909, 370, false, 45, 370, 3);
}
