// The pasta scene's fridge: the end of the draining, the choice of two
// vegetables, and the hand-over to the cutting scene pushed over this one.
#include "app/GameGlobals.h"
#include "engine/action/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelMoves.h"
#include "kit/ZelNavigation.h"
#include "kit/ZelSound.h"
#include "pasta_salad/CuttingVegetable.h"
#include "pasta_salad/PastaTables.h"
#include "pasta_salad/PastaView.h"

using namespace pasta;

void PastaView::ClosePastaAnimation() {
    for (engine::Sprite* piece : fallingPasta) {
        piece->stopAllActions();
        piece->setPosition(100000, 100000);
    }
    drainWater->setScale(0);
    drainPan->runAction(
        engine::Sequence::create(engine::RotateTo::create(0.3, 0), engine::MoveTo::create(0.5, {813, 339})));
    jumpLayer(strainerLayer, 1.5, kGone);
    jumpLayer(vegetableLayer, 1.5, kOnScreen);
    vegetableTray->runAction(ZelMoves::after(3.0, engine::MoveTo::create(0.5, {937, 66})));
    scheduleOnce(&PastaView::CompleteStageParticle, 0.8f);
    // Vegetables tapped before the fridge came in are chosen already; this
    // may then run only after the cutting scene, over the plate: asking for
    // them or pointing at the fridge would lead the child astray.
    if (vegetableCount > 1) return;
    voiceStep = 6;
    scheduleOnce(&PastaView::PlayVocal, 2.0f);
    popInHintHand(180, {339, 474}, 2.5f, ZelMoves::swing({339, 173}, 1.0, {339, 474}, 1.0));
}

void PastaView::chooseVegetable() {
    int taken = -1;
    for (std::size_t i = 0; i < 2 && taken < 0; ++i) {
        for (int v = 0; v < kVegetableCount && taken < 0; ++v) {
            if (vegetableChosen[static_cast<std::size_t>(v)] == 0 && checkTouched(vegetableSprites(v)[i])) taken = v;
        }
    }
    if (taken < 0 || vegetableCount > 1) return;
    int& chosen = vegetableChosen[static_cast<std::size_t>(taken)];
    chosen = 1;
    const std::size_t n = static_cast<std::size_t>(vegetableCount);  // first choice 0, second 1

    ZelSound::playEffect("Button.ogg");
    engine::Sprite* flying = vegetableSprites(taken)[1];
    flying->setLocalZOrder(n == 0 ? 5 : 6);
    flying->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.3, kTrayLanding[n]), engine::ScaleTo::create(0.1, 1.5f)));
    if (n == 0) {
        vegetableCount = 1;
    } else {
        cookingStep = 6;
        vegetableCount = 2;
        hintHand->stopAllActions();
        hintHand->setScale(0);
        // The fridge's prompt may still be pending; it would play over the plate.
        unschedule(&PastaView::PlayVocal);
    }
    chosen = 3;
    selectedCuttingItem[n] = kVegetables[static_cast<std::size_t>(taken)].cuttingItem;
    if (n == 1) {
        scheduleOnce(&PastaView::HideSelectedItemTray, 0.5f);
        Create_Sprite_for_SelectedItem();
    }
}

// The pieces follow the vegetable order, not the order of the taps.
void PastaView::Create_Sprite_for_SelectedItem() {
    bool first = true;
    for (int v = 0; v < kVegetableCount; ++v) {
        if (vegetableChosen[static_cast<std::size_t>(v)] != 3) continue;
        const VegetableRow& row = kVegetables[static_cast<std::size_t>(v)];
        std::array<engine::Sprite*, 5>& pieces = first ? firstPieces : secondPieces;
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            pieces[k] = Create_Sprite(plateLayer, first ? row.firstPieces : row.secondPieces, {10000, 10000}, 2);
            if (first && row.firstPieceScale != 1) pieces[k]->setScale(row.firstPieceScale);
        }
        for (std::size_t k = 0; k < pieces.size(); ++k) pieces[k]->setPosition(kPiecesWaiting[k]);
        if (!first) break;
        first = false;
    }
}

void PastaView::HideSelectedItemTray() {
    // Takes effect at the next frame: everything started below belongs to
    // this scene while it is covered, and plays once the cutting scene pops.
    ZelNavigation::pushView(CuttingVegetable::scene());
    MoveFirstBowl();
    fridge->setPosition(10000, 10000);
    vegetableTray->runAction(engine::EaseElasticInOut::create(
        engine::MoveTo::create(0.5, {2000, vegetableTray->getPositionY()}), 0.5f));
    platingStep = 0;
    plateLayer->setPosition(kOnScreen);
    popInHintHand(-90, {878, 578}, 1.0f, ZelMoves::swing({878, 568}, 0.5, {878, 578}, 0.5));
}

void PastaView::MoveFirstBowl() {
    for (engine::Sprite* bowl : {vegetableBowl, vegetableBowlFront})
        bowl->runAction(engine::MoveTo::create(0.5, {827, 345}));
    for (std::size_t k = 0; k < firstPieces.size(); ++k)
        firstPieces[k]->runAction(engine::MoveTo::create(0.5, kFirstPiecesInBowl[k]));
}
