// The pasta scene's first three stages: the pasta choice in the shop, the
// stove and its boiling, and the pan drained over the strainer.
#include <cstdint>

#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/Random.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelHintHand.h"
#include "kit/ZelMoves.h"
#include "kit/ZelSound.h"
#include "pasta_salad/PastaTables.h"
#include "pasta_salad/PastaView.h"

using namespace pasta;

namespace {

// arc4random as a fraction of one.
float randomFraction() { return static_cast<float>(engine::random32()) * 0x1p-32f; }

}  // namespace

// --- Shop ---------------------------------------------------------------------------------

void PastaView::choosePasta() {
    int kind = 0;
    engine::Sprite* box = nullptr;
    // Both loops stop at the first box touched. The kind depends only on the place within the
    // column: box [2][1] gives kind 2, and so entry 1 of kPastaKinds.
    for (std::size_t column = 0; column < 3 && box == nullptr; ++column) {
        for (std::size_t k = 0; k < 3 && box == nullptr; ++k) {
            if (!checkTouched(pastaBoxes[column][k])) continue;
            box = pastaBoxes[column][k];
            kind = static_cast<int>(k) + 1;
        }
    }
    if (box == nullptr) return;
    const PastaKind& chosen = kPastaKinds[static_cast<std::size_t>(kind - 1)];

    ZelSound::playEffect("Button.ogg");
    box->runAction(engine::EaseElasticInOut::create(engine::MoveTo::create(0.5, {900, 189}), 0.5f));
    cookingStep = 1;
    pastaType = kind;

    // The pictures of the later stages are all set here, so draining and plating need not look up
    // the bowl again.
    for (engine::Sprite* bowl : {drainPasta, strainerPasta, platePasta}) imageChange(bowl, chosen.bowl);
    for (engine::Sprite* piece : fallingPasta) imageChange(piece, chosen.falling);

    jumpLayer(stoveLayer, 1.3, kOnScreen);
    jumpLayer(shopLayer, 1.3, kGone);

    // Only the chosen kind's boiling sprite joins pan and water; setPastaOpacity finds the same
    // sprite through pastaType.
    for (engine::Sprite* pot : {boilPan, boilWater, boilPasta[static_cast<std::size_t>(chosen.boiling)]})
        pot->runAction(ZelMoves::after(2.5, engine::MoveTo::create(1.0, {600, 375})));

    taskParticle->setPosition(900, 189);
    scheduleOnce(&PastaView::CompleteTaskParticle, 0.5f);

    ZelHintHand::applyStopAt(hintHand, {10000, 10000});
    hintHand->setRotation(30);
    // A choice before the hand's first pop-in (2 s) would leave it at scale 0
    // by the switch.
    hintHand->setScale(1);
    hintHand->runAction(ZelMoves::after(3.5, engine::MoveTo::create(0, {914, 130})));
    // Run beside the delayed move and not after it in a sequence, since a repeat without end never
    // finishes.
    hintHand->runAction(engine::RepeatForever::create(engine::Blink::create(0.3, 1)));
}

// --- Stove --------------------------------------------------------------------------------

void PastaView::switchStoveOn() {
    stoveSwitch->runAction(engine::RotateTo::create(0.3, 0));
    taskParticle->setPosition(834, 162);
    scheduleOnce(&PastaView::CompleteTaskParticle, 0.3f);
    for (engine::Sprite* flame : flames) flame->setOpacity(255);
    cookingStep = 2;
    schedule(&PastaView::setPastaOpacity, 0.5f, 15, 0.5f);
    completionParticle->setPosition(512, 384);
    scheduleOnce(&PastaView::CompleteStageParticle, 7.0f);

    // The endless blink has to stop first: it toggles visibility and would bring the hand back
    // after it is hidden.
    hintHand->stopAllActions();
    hintHand->setVisible(false);
    // Switched on within 3.5 s of the choice, the hand's jump to the switch
    // was stopped with its actions: it would show far off screen.
    hintHand->setPosition(914, 130);
    engine::Sprite* hand = hintHand;
    // The endless blink is started from a callback because it cannot be a step of a sequence.
    hintHand->runAction(engine::Sequence::create(
        engine::DelayTime::create(7.0), engine::Show::create(), engine::CallFunc::create([hand] {
            hand->runAction(engine::RepeatForever::create(engine::Blink::create(0.5, 1)));
        })));

    ZelSound::playEffect("Button.ogg");
    // PlaySFX takes no argument and relies on sfxStep: 7 is for the call made now, and 1 is left
    // in place for the call 0.2 seconds later.
    sfxStep = 7;
    PlaySFX();
    sfxStep = 1;
    scheduleOnce(&PastaView::PlaySFX, 0.2f);
}

void PastaView::setPastaOpacity() {
    // Without a choice pastaType - 1 would index before the table.
    if (pastaType < 1 || pastaType > 3) return;
    engine::Sprite* pasta =
        boilPasta[static_cast<std::size_t>(kPastaKinds[static_cast<std::size_t>(pastaType - 1)].boiling)];
    // Adds 10 only up to 239, so the result is at most 249 and cannot wrap the 8-bit value.
    // Starting from 0 it climbs to 240 and stays there.
    if (pasta->getOpacity() <= 239) pasta->setOpacity(static_cast<std::uint8_t>(pasta->getOpacity() + 10));
}

void PastaView::switchStoveOff() {
    ZelSound::playEffect("Button.ogg");
    stoveSwitch->runAction(engine::RotateTo::create(0.3, 90));
    for (engine::Sprite* flame : flames) flame->setOpacity(0);
    cookingStep = 3;
    jumpLayer(strainerLayer, 0.5, kOnScreen);
    jumpLayer(stoveLayer, 0.5, kGone);

    popInHintHand(-90, {804, 487}, 1.5f, nullptr);
    // Switched off before the 7 s show, the hand would stay hidden for good.
    hintHand->setVisible(true);

    // Silenced before the new sound starts, which would otherwise be cut off with the rest.
    ZelSound::stopAllEffects();
    sfxStep = 6;
    PlaySFX();
}

// --- Pan ------------------------------------------------------------------------------------

void PastaView::pickUpPan() {
    ZelSound::playEffect("Button.ogg");
    cookingStep = 4;
    // A glide back from releasePan may still be running and would pull the pan away from the
    // finger.
    for (engine::Sprite* node : {drainPan, drainWater, drainPasta}) node->stopAllActions();
    // Full size: taken before the switch-off's hint popped in, it would stay unseen.
    ZelHintHand::applyShow(hintHand, {405, 496});
}

void PastaView::dragPan() {
    parkMenuButton();
    // Pan, water and pasta are separate sprites, so each follows the finger at its own fixed
    // offset to look like one object.
    drainPan->setPosition(touchPoint_);
    drainWater->setPosition(touchPoint_ + engine::Vec2(0, 26));
    drainPasta->setPosition(touchPoint_ + engine::Vec2(-172, 30));
    // The finger's position decides, not the pan's box. Pouring starts within the drag and moves
    // cookingStep on to 5.
    if (kPanPourWindow.checkInside(touchPoint_)) pourPasta();
}

void PastaView::pourPasta() {
    drainPan->setPosition(580, 467);
    drainWater->setPosition(570, 493);
    strainerFront->setLocalZOrder(2);

    for (engine::Sprite* node : {drainPan, drainWater, drainPasta}) node->runAction(engine::RotateTo::create(0, -50));
    drainPasta->setPosition(445, 358);
    // The pasta in the pan shrinks over the same two seconds in which the heap in the strainer
    // grows; the closing callback and the end of the sound are timed to match.
    drainPasta->runAction(engine::ScaleTo::create(2.0, 0));
    // With no kind chosen the first entry is used, which keeps the index in range.
    const PastaKind& kind = kPastaKinds[static_cast<std::size_t>(pastaType > 0 ? pastaType - 1 : 0)];
    strainerPasta->runAction(engine::ScaleTo::create(2.0, kind.strainerScaleX, 0.45f));

    // Drawn once: every round of a piece repeats its own delay and landing.
    for (engine::Sprite* piece : fallingPasta) {
        const float delay = randomFraction();
        // The fractions spread the landings over 30 by 50 points: dx 0.5 and dy 0.2 give (335,
        // 230). Each piece returns to the pan's mouth while hidden, so only the fall is seen.
        const float dx = randomFraction();
        const float dy = randomFraction();
        piece->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(delay), engine::Show::create(),
            engine::MoveTo::create(0.3, {320 + 30 * dx, 220 + 50 * dy}), engine::Hide::create(),
            engine::MoveTo::create(0, {449, 359}))));
    }

    cookingStep = 5;
    scheduleOnce(&PastaView::ClosePastaAnimation, 2.0f);
    imageChange(background, "pasta_4-i-pad-background.png");
    ZelHintHand::applyStopAt(hintHand, {100000, 100000});
    sfxStep = 4;
    PlaySFX();
    scheduleOnce(&PastaView::StopAllEffect, 2.0f);
}

void PastaView::releasePan() {
    // Back to the step before the pick-up, so the pan can be taken again; the three parts glide to
    // their resting places in equal time and stay together.
    cookingStep = 3;
    drainPan->runAction(engine::MoveTo::create(0.3, {813, 339}));
    drainWater->runAction(engine::MoveTo::create(0.3, {815, 365}));
    drainPasta->runAction(engine::MoveTo::create(0.3, {643, 372}));
    popInHintHand(-90, {804, 487}, 0.3f, nullptr);
}
