// The pasta scene's plate: two bowls of pieces, chillies, garlic, two sauces
// and two shakers, then the dish photo and the eating scene.
#include <vector>

#include "app/ScenePhoto.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelHintHand.h"
#include "kit/ZelMoves.h"
#include "kit/ZelSound.h"
#include "pasta_salad/PastaTables.h"
#include "pasta_salad/PastaView.h"

using namespace pasta;

// Runs the plate stage as a step machine: a new touch reaches platingTests, which lets the current
// platingStep act. Steps 0 to 3 are taps that toss food with tossOntoPlate; steps 4 and 5 pick a
// bottle, which dragBottle moves and pours or releaseBottle sends home. kBottles ties a bottle to
// its state: 0 on the tray, 1 held, 2 poured. A tap step changes as soon as its tap lands, while
// the moves and timers it started play on, so their delays must agree with one another.
void PastaView::tossOntoPlate(engine::Sprite* item, double wait, float scale, engine::Vec2 to, float height) {
    // The scale takes zero time and follows the wait, so a piece changes size as it leaves, not
    // while it still lies in the bowl. Chillies and garlic pass scale 0 to keep their size.
    item->runAction(engine::Sequence::create(wait > 0 ? engine::DelayTime::create(wait) : nullptr,
                                             scale > 0 ? engine::ScaleTo::create(0, scale) : nullptr,
                                             engine::JumpTo::create(0.5, to, height, 1)));
}

// --- Touch begin, by platingStep ----------------------------------------------------------

void PastaView::platingTests() {
    switch (platingStep) {
        case 0:
            if (checkTouched(vegetableBowl)) tipFirstBowl();
            break;
        case 1:
            // A tap before the bowl is back would carry the second pieces off the plate.
            if (checkTouched(vegetableBowl) && secondBowlReady) tipSecondBowl();
            break;
        case 2:
            plateChillies();
            break;
        case 3:
            plateGarlic();
            break;
        case 4:
            if (holdingBottle == 0) pickBottle(ChilliSauce, TomatoSauce);
            break;
        case 5:
            if (holdingBottle == 0) pickBottle(Salt, Pepper);
            break;
        default:
            break;
    }
}

void PastaView::tipFirstBowl() {
    ZelSound::playEffect("Button.ogg");
    platingStep = 1;
    // The waits run from 0 to 1.2 s and a jump takes 0.5 s, so the last piece lands at 1.7 s.
    for (std::size_t k = 0; k < firstPieces.size(); ++k)
        tossOntoPlate(firstPieces[k], 0.3 * static_cast<double>(k), 0.7f, kFirstPiecesOnPlate[k].to,
                      kFirstPiecesOnPlate[k].height);
    // Back and front are two sprites with the pieces drawn between them, so both need the same
    // moves. They leave at 1.5 s, after the last toss has begun, and return from 2.1 to 2.4 s; the
    // second pieces move in that same 0.3 s and seem to lie in the bowl.
    for (engine::Sprite* bowl : {vegetableBowl, vegetableBowlFront}) {
        bowl->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.5), engine::MoveTo::create(0.3, {1300, bowl->getPositionY()}),
            engine::DelayTime::create(0.3), engine::MoveTo::create(0.3, {839, 408})));
    }
    for (std::size_t k = 0; k < secondPieces.size(); ++k)
        secondPieces[k]->runAction(ZelMoves::after(2.1, engine::MoveTo::create(0.3, kSecondPiecesInBowl[k])));
    hintHand->setScale(0);
    hintHand->runAction(ZelMoves::after(2.4, engine::ScaleTo::create(0, 1)));
    scheduleOnce(&PastaView::EnabledSecondBowl, 2.4f);
}

void PastaView::EnabledSecondBowl() { secondBowlReady = true; }

void PastaView::tipSecondBowl() {
    platingStep = 2;
    for (std::size_t k = 0; k < secondPieces.size(); ++k)
        tossOntoPlate(secondPieces[k], 0.3 * static_cast<double>(k), 0.7f, kSecondPiecesOnPlate[k].to,
                      kSecondPiecesOnPlate[k].height);
    for (engine::Sprite* bowl : {vegetableBowl, vegetableBowlFront})
        bowl->runAction(ZelMoves::after(1.5, engine::MoveTo::create(0.3, {1300, bowl->getPositionY()})));
    scheduleOnce(&PastaView::EnabledGarlicTray, 1.9f);
    popInHintHand(-90, {894, 490}, 2.0f, ZelMoves::swing({895, 480}, 0.5, {895, 490}, 0.5));
    ZelSound::playEffect("Button.ogg");
}

void PastaView::EnabledGarlicTray() {
    garlicTray->runAction(engine::MoveTo::create(0.5, {1006, 299}));
    // The garlic and chillies are children of plateLayer, not of the tray, so they need their own
    // moves of the same 0.5 s to seem carried on it.
    for (std::size_t j = 0; j < 3; ++j) {
        garlics[j]->runAction(engine::MoveTo::create(0.5, kGarlicsOnTray[j]));
        chillies[j]->runAction(engine::MoveTo::create(0.5, kChilliesOnTray[j]));
    }
}

// Any one of the three hit plates all three, 0.3 s apart.
bool PastaView::plateAllIfOneIsHit(const std::array<engine::Sprite*, 3>& items,
                                   const std::array<engine::Vec2, 3>& targets) {
    bool hit = false;
    for (engine::Sprite* item : items) hit = hit || checkTouched(item);
    if (!hit) return false;
    ZelSound::playEffect("Button.ogg");
    // Waits of 0.3, 0.6 and 0.9 s plus the 0.5 s jump put the last landing at 1.4 s. plateGarlic
    // sends the tray off after that same 1.4 s, so change the two together.
    for (std::size_t j = 0; j < 3; ++j) tossOntoPlate(items[j], 0.3 * static_cast<double>(j + 1), 0, targets[j], 100);
    return true;
}

void PastaView::plateChillies() {
    if (!plateAllIfOneIsHit(chillies, kChilliesOnPlate)) return;
    platingStep = 3;
    popInHintHand(-90, {894, 390}, 2.0f, ZelMoves::swing({895, 380}, 0.5, {895, 390}, 0.5));
}

void PastaView::plateGarlic() {
    if (!plateAllIfOneIsHit(garlics, kGarlicsOnPlate)) return;
    platingStep = 4;
    // The empty tray leaves at 1.4 s, turns at 1.7 s and is back at 2.0 s. The sauces start at 1.7
    // s with the same 0.3 s, so they ride in with it.
    garlicTray->runAction(engine::Sequence::create(engine::DelayTime::create(1.4),
                                                   engine::MoveTo::create(0.3, {1500, garlicTray->getPositionY()}),
                                                   engine::MoveTo::create(0.3, {1006, 299})));
    chilliSauceBottle->runAction(ZelMoves::after(1.7, engine::MoveTo::create(0.3, kBottles[ChilliSauce].home)));
    tomatoSauceBottle->runAction(ZelMoves::after(1.7, engine::MoveTo::create(0.3, kBottles[TomatoSauce].home)));
    voiceStep = 3;
    scheduleOnce(&PastaView::PlayVocal, 1.7f);
    popInHintHand(170, {810, 315}, 2.0f, ZelMoves::rock(0.5, -15));
}

// The first of the pair that is hit and still on the tray is taken.
void PastaView::pickBottle(int first, int last) {
    for (int b = first; b <= last; ++b) {
        const BottleRow& row = kBottles[static_cast<std::size_t>(b)];
        engine::Sprite* bottle = this->*row.bottle;
        // A state of 1 or 2 rules a bottle out, so a poured one cannot be taken twice.
        if (!checkTouched(bottle) || this->*row.state != 0) continue;
        ZelSound::playEffect("Button.ogg");
        holdingBottle = 1;
        this->*row.state = 1;
        // A released bottle may still be sliding home; that move would pull it away from the
        // finger.
        bottle->stopAllActions();
        (this->*row.spread)->setLocalZOrder(5000);
        // Garlic and chillies sit at 1000, so the spread at 5000 covers them and the bottle at
        // 6000 stays above both.
        bottle->setLocalZOrder(6000);
        // Full size: taken before the tray's hint popped in, it would stay unseen.
        ZelHintHand::applyShow(hintHand, row.handAtPick);
        hintHand->setRotation(30);
        return;
    }
}

// --- Bottle drag and release -----------------------------------------------------------------

void PastaView::dragBottle() {
    parkMenuButton();
    for (int b = 0; b < kBottleCount; ++b) {
        const BottleRow& row = kBottles[static_cast<std::size_t>(b)];
        if (this->*row.state != 1) continue;
        (this->*row.bottle)->setPosition(touchPoint_);
        if (kBottlePourWindow.checkInside(touchPoint_)) {
            if (b == ChilliSauce || b == TomatoSauce)
                pourSauce(b);
            else
                pourShaker(b);
        }
        return;
    }
}

void PastaView::pourSauce(int b) {
    const BottleRow& row = kBottles[static_cast<std::size_t>(b)];
    engine::Sprite* bottle = this->*row.bottle;
    // State 2, with holdingBottle set to 0 below, cuts the bottle off from the finger: later moves
    // and the release of this same touch no longer disturb the pour.
    this->*row.state = 2;
    bottle->setPosition(row.pouredAt);
    bottle->runAction(engine::Sequence::create(engine::RotateTo::create(0.3, -120), engine::DelayTime::create(0.5),
                                               engine::RotateTo::create(0.3, 0),
                                               engine::MoveTo::create(0.3, row.home)));
    (this->*row.spread)->runAction(ZelMoves::after(0.3, engine::ScaleTo::create(0.5, 1)));
    holdingBottle = 0;
    ZelHintHand::applyStopAt(hintHand, {100000, 10000});
    sfxStep = 2;
    scheduleOnce(&PastaView::PlaySFX, 0.3f);
    scheduleOnce(&PastaView::StopAllEffect, 0.9f);
    // True for the second sauce, in either order. The bottle's moves add up to 1.4 s, so at 1.5 s
    // it is home before the tray is cleared. The prompt also comes after the stop at 0.9 s, which
    // would otherwise cut it.
    if (chilliSauceState == 2 && tomatoSauceState == 2) {
        scheduleOnce(&PastaView::HideSauceTray, 1.5f);
        voiceStep = 2;
        scheduleOnce(&PastaView::PlayVocal, 1.5f);
    }
}

void PastaView::HideSauceTray() {
    garlicTray->runAction(engine::MoveTo::create(0.5, {1500, garlicTray->getPositionY()}));
    for (engine::Sprite* bottle : {chilliSauceBottle, tomatoSauceBottle})
        bottle->runAction(engine::MoveTo::create(0.5, {1300, bottle->getPositionY()}));
    garlicTray->runAction(ZelMoves::after(0.8, engine::MoveTo::create(0.3, {1006, garlicTray->getPositionY()})));
    saltBottle->runAction(ZelMoves::after(0.8, engine::MoveTo::create(0.3, kBottles[Salt].home)));
    pepperBottle->runAction(ZelMoves::after(0.8, engine::MoveTo::create(0.3, kBottles[Pepper].home)));
    platingStep = 5;
    popInHintHand(150, {810, 335}, 2.0f, ZelMoves::rock(0.5, -25));
}

void PastaView::pourShaker(int b) {
    const BottleRow& row = kBottles[static_cast<std::size_t>(b)];
    engine::Sprite* shaker = this->*row.bottle;
    engine::Sprite* sprinkle = this->*row.spread;
    this->*row.state = 2;
    shaker->setPosition(row.pouredAt);
    // Tilt 0.3, hold 1.5, straighten 0.3 and return 0.3 make 2.4 s. The shake below runs beside it
    // for 5 rounds of 0.3 s, from 0.3 to 1.8 s, which is just the held part.
    shaker->runAction(engine::Sequence::create(engine::RotateTo::create(0.3, -120), engine::DelayTime::create(1.5),
                                               engine::RotateTo::create(0.3, 0),
                                               engine::MoveTo::create(0.3, row.home)));
    shaker->runAction(
        ZelMoves::after(0.3, engine::Repeat::create(engine::Sequence::create(engine::MoveTo::create(0.1, {421, 356}),
                                                                   engine::MoveTo::create(0.2, row.pouredAt)),
                                          5)));
    sprinkle->setPosition(344, 318);
    // The falling loop below starts at once, so scale 0 keeps its first round unseen while the
    // shaker is still tilting.
    sprinkle->setScale(0);
    sprinkle->runAction(ZelMoves::after(0.3, engine::ScaleTo::create(0, 1)));
    // Each round ends with Hide and a jump back to the top. The last one does too, so unlike a
    // sauce the sprinkle leaves nothing on the plate.
    sprinkle->runAction(
        engine::Repeat::create(engine::Sequence::create(engine::Show::create(), engine::MoveTo::create(0.3, {319, 293}),
                                                        engine::Hide::create(), engine::MoveTo::create(0, {344, 318})),
                               5));
    taskParticle->setPosition(349, 323);
    scheduleOnce(&PastaView::CompleteTaskParticle, 1.3f);
    holdingBottle = 0;
    sfxStep = 5;
    scheduleOnce(&PastaView::PlaySFX, 0.3f);
    // This is for the shaker still to come. After the second one the block below sends the hand
    // away, so this call must stay before it.
    popInHintHand(150, {810, 335}, 2.5f, ZelMoves::rock(0.5, -25));

    // Timed from the second pour: shaker home at 2.4 s, particle and voice at 2.5 s, tray and
    // bottles out from 3.0 to 3.5 s, photo at 5.0 s.
    if (saltState == 2 && pepperState == 2) {
        garlicTray->runAction(ZelMoves::after(3.0, engine::MoveTo::create(0.5, {1500, garlicTray->getPositionY()})));
        for (engine::Sprite* bottle : {saltBottle, pepperBottle})
            bottle->runAction(ZelMoves::after(3.0, engine::MoveTo::create(0.5, {1300, bottle->getPositionY()})));
        scheduleOnce(&PastaView::TakePastaPhoto, 5.0f);
        scheduleOnce(&PastaView::CompleteStageParticle, 2.5f);
        DisabledSetting();
        ZelHintHand::applyStopAt(hintHand, {100000, 10000});
        voiceStep = 4;
        scheduleOnce(&PastaView::PlayVocal, 2.5f);
    }
}

void PastaView::releaseBottle() {
    if (platingStep != 4 && platingStep != 5) return;
    // The pairs are neighbours in the Bottle enum: 0 and 1 in step 4, 2 and 3 in step 5.
    // Reordering the enum would break this and pickBottle's ranges.
    const int first = platingStep == 4 ? ChilliSauce : Salt;
    for (int b = first; b <= first + 1; ++b) {
        const BottleRow& row = kBottles[static_cast<std::size_t>(b)];
        if (this->*row.state != 1) continue;
        (this->*row.bottle)->runAction(engine::MoveTo::create(0.3, row.home));
        this->*row.state = 0;
        holdingBottle = 0;
        // Back on the tray, a shaker gets the hand again; a sauce bottle leaves it by the plate.
        if (platingStep == 5) popInHintHand(150, {810, 335}, 0.3f, ZelMoves::rock(0.5, -25));
        return;
    }
}

// --- The dish photo ---------------------------------------------------------------------------

void PastaView::TakePastaPhoto() {
    std::vector<engine::Node*> hidden{background};
    for (ZelButtonImage* item : fetchSettingItems()) hidden.push_back(item);
    // plateLayer itself is not listed, because the pasta, pieces, garlic and sauces are its
    // children; only its backdrop and the plate are.
    for (engine::Node* node : std::initializer_list<engine::Node*>{vegetableLayer, shopLayer, strainerLayer,
                                                                   stoveLayer, plateBackground, plate})
        hidden.push_back(node);
    takeDishPhoto(hidden, PhotoPurge::A, "Pasta.png");
}
