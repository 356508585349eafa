// The pasta scene's build, its voice and effect tables, its particles and
// the touch dispatch over the two step machines.
#include "pasta_salad/PastaView.h"

#include <string>

#include "app/GameGlobals.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "engine/storage/Array.h"
#include "engine/storage/String.h"
#include "kit/ZelFrameAnimation.h"
#include "kit/ZelHintHand.h"
#include "kit/ZelImage.h"
#include "kit/ZelImageNames.h"
#include "kit/ZelMoves.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"
#include "pasta_salad/PastaTables.h"

using namespace pasta;

namespace {

// Builds the five stages as layers of one scene and sends touches to the step that is due. The
// layers are made together at the start and wait below the screen, so changing stage means moving
// layers, not building them. A new touch is tried against cookingStep and then handed to
// platingTests, which goes by platingStep; moves and releases go to the pan or the held bottle.
// Sounds work through shared numbers: a caller sets voiceStep or sfxStep, and PlayVocal or PlaySFX
// reads it when its timer fires.
const SkeletonTable kPastaTable =
    SkeletonTable::cooking(60, 560, 465, 200, "selection .mp3", "setting button.mp3");

}  // namespace

PastaView::PastaView() : SceneFactory(kPastaTable) {}

// Returns a reference into the member array, which lets buildFridge store new sprites through it.
// The index must be below kVegetableCount, as the table lookup is not checked.
std::array<engine::Sprite*, 2>& PastaView::vegetableSprites(int vegetable) {
    return this->*kVegetables[static_cast<std::size_t>(vegetable)].sprites;
}

// --- Build ----------------------------------------------------------------------------

bool PastaView::buildScene() {
    // The first line plays at once with 11. Only then is the number set to 10, which the timer
    // reads a second later.
    voiceStep = 11;
    PlayVocal();
    voiceStep = 10;
    scheduleOnce(&PastaView::PlayVocal, 1.0f);
    IsMaking = 5;

    shopLayer = addStageLayer(1);
    // The shop is the one stage brought on screen during the build; the others stay at
    // kStageWaiting until their turn.
    shopLayer->runAction(engine::MoveTo::create(0, kOnScreen));
    background = Create_Sprite(this, "pasta_1-i-pad background.png", {512, 384});
    Create_SettingButton();
    EnabledSettingButton();

    buildShop();
    buildStove();
    buildStrainer();
    buildFridge();
    buildPlate();
    buildLastPart();
    return true;
}

// Children are placed in the layer's own space, so their positions hold on screen once the layer
// stands at kOnScreen.
engine::Layer* PastaView::addStageLayer(int z) {
    engine::Layer* layer = engine::Layer::create();
    layer->setPosition(kStageWaiting);
    addChild(layer, z);
    return layer;
}

void PastaView::buildShop() {
    shopTable = Create_Sprite(shopLayer, "shop_table.png", {404, 342});
    pastaTray = Create_Sprite(shopLayer, "Burger_tray.png", {1022, -1000});
    pastaTray->runAction(ZelMoves::after(2.0, engine::MoveTo::create(1.0, {1022, 99})));
    // The first index is the column, the second the kind, so each kind fills a row of three.
    // pastaBoxes[2][1] shows shop_3.png and ends at (640, 604).
    for (std::size_t column = 0; column < 3; ++column)
        for (std::size_t kind = 0; kind < 3; ++kind)
            pastaBoxes[column][kind] = Create_Sprite(shopLayer, kPastaKinds[kind].box, {10000, 10000});
    for (std::size_t column = 0; column < 3; ++column)
        for (std::size_t kind = 0; kind < 3; ++kind)
            pastaBoxes[column][kind]->setPosition(kShopColumnX[column], kPastaKinds[kind].rowY);
}

void PastaView::buildStove() {
    stoveLayer = addStageLayer(1);
    stoveBackground = Create_Sprite(stoveLayer, "pasta_2-i-pad-background.png", {512, 384});
    stove = Create_Sprite(stoveLayer, "complte_stove.png", {349, 373});
    stoveSwitch = Create_Sprite(stoveLayer, "switch.png", {834, 162});
    stoveSwitch->setRotation(90);
    // The flames share one spot and differ by a quarter turn each: 0 degrees, then 90, and so on.
    // Opacity 0 keeps them unseen although their animation already runs.
    for (std::size_t i = 0; i < flames.size(); ++i) {
        engine::Sprite* flame = Create_Sprite(stoveLayer, "gas_flam_1.png", {600, 375});
        flame->setOpacity(0);
        flame->setRotation(90.0f * static_cast<float>(i));
        engine::Array* frames = engine::Array::create();
        frames->addObject(engine::String::create(numbered("gas_flam_", i + 1)));
        flame->runAction(engine::RepeatForever::create(ZelFrameAnimation::applyFrame(0.3f, frames)));
        flames[i] = flame;
    }
    boilPan = Create_Sprite(stoveLayer, "kadai_1.png", {2000, 375});
    boilWater = Create_Sprite(stoveLayer, "kadai_water.png", {2000, 375});
    // The order here is that of PastaKind::boiling, not of the kinds: the second kind has boiling
    // 2, so it cooks as boilPasta[2], the picture numbered 3.
    for (std::size_t i = 0; i < boilPasta.size(); ++i) {
        boilPasta[i] = Create_Sprite(stoveLayer, numbered("pasta-in-fry-pan_", i + 1), {2000, 375});
        boilPasta[i]->setOpacity(100);
    }
}

void PastaView::buildStrainer() {
    strainerLayer = addStageLayer(1);
    strainerBackground = Create_Sprite(strainerLayer, "pasta_3-i-pad-background.png", {512, 384});
    strainer = Create_Sprite(strainerLayer, "channi-1.png", {372, 290});
    strainerFront = Create_Sprite(strainerLayer, "channi-2.png", {372, 290});
    drainPan = Create_Sprite(strainerLayer, "non-stick-kadai.png", {813, 339});
    drainWater = Create_Sprite(strainerLayer, "nonstick_kadai_water.png", {815, 365});
    drainPasta = Create_Sprite(strainerLayer, "pasta_yellow_bowl.png", {643, 372}, engine::Vec2(0, 0.5f));
    drainPasta->setScale(0.7f, 0.45f);
    strainerPasta = Create_Sprite(strainerLayer, "pasta_yellow_bowl.png", {373, 279});
    strainerPasta->setScale(0);
    // The loop variable must be a reference to the pointer; with a copy the new sprites would
    // never be stored in fallingPasta.
    for (engine::Sprite*& piece : fallingPasta) {
        piece = Create_Sprite(strainerLayer, "pasta_dish_1.png", {449, 356});
        piece->runAction(engine::Hide::create());
    }
}

void PastaView::buildFridge() {
    vegetableLayer = addStageLayer(1);
    vegetableBackground = Create_Sprite(vegetableLayer, "pasta_4-i-pad-background.png", {512, 384});
    fridge = Create_Sprite(vegetableLayer, "pasta_freeze_1.png", {688, 355});
    vegetableTray = Create_Sprite(vegetableLayer, "Burger_tray.png", {937, -500});
    // Each vegetable has two sprites, and a tap on either chooses it. Sprite [1] then flies to the
    // tray while [0] stays in the fridge.
    for (std::size_t i = 0; i < 2; ++i)
        for (int v : kFridgeMakingOrder)
            vegetableSprites(v)[i] =
                Create_Sprite(vegetableLayer, kVegetables[static_cast<std::size_t>(v)].image, {10000, 10000});
    for (std::size_t i = 0; i < 2; ++i)
        for (int v : kFridgeMakingOrder)
            vegetableSprites(v)[i]->setPosition(kVegetables[static_cast<std::size_t>(v)].at[i]);
}

void PastaView::buildPlate() {
    // At 1000 this layer lies over the other stages, which are at 1, so HideSelectedItemTray can
    // bring it on without first moving the fridge layer away.
    plateLayer = addStageLayer(1000);
    plateBackground = Create_Sprite(plateLayer, "frankie_background-i-pad.png", {512, 384});
    plate = Create_Sprite(plateLayer, "plate_pasta_1.png", {355, 296});
    platePasta = Create_Sprite(plateLayer, "pasta_red_bowl.png", {355, 296});
    platePasta->setScaleY(1.2f);
    vegetableBowl = Create_Sprite(plateLayer, "pasta_bowl_1.png", {1300, 408});
    // The front half is at 3 and the pieces are made at 2, so they show above the bowl's back and
    // behind its front.
    vegetableBowlFront = Create_Sprite(plateLayer, "pasta_bowl_2.png", {1300, 408}, 3);
    garlicTray = Create_Sprite(plateLayer, "Burger_tray.png", {1500, 299});
    for (std::size_t j = 0; j < 3; ++j) {
        garlics[j] = Create_Sprite(plateLayer, "garlic.png", {1300, 100}, 1000);
        chillies[j] = Create_Sprite(plateLayer, "pasta_chilly.png", {1300, 100}, 1000);
    }
    for (std::size_t j = 0; j < 3; ++j) {
        garlics[j]->setPosition(kGarlicsWaiting[j]);
        chillies[j]->setPosition(kChilliesWaiting[j]);
    }
    chilliSauceBottle = Create_Sprite(plateLayer, "Burger_Chely-Sauce-bottal.png", {1300, 395}, 2);
    tomatoSauceBottle = Create_Sprite(plateLayer, "Burger_tomato_Tamoto-Sauce-bottal.png", {1300, 228}, 2);
    // Sauces wait at their final place with scale 0, and pourSauce grows them to 1.
    chilliSauce = Create_Sprite(plateLayer, "Burger_sauce.png", {360, 397});
    chilliSauce->setScale(0);
    tomatoSauce = Create_Sprite(plateLayer, "Burger_tomato_Sauce.png", {358, 236});
    tomatoSauce->setScale(0);
    saltBottle = Create_Sprite(plateLayer, "Burger_salt-bottle.png", {1300, 395}, 2);
    pepperBottle = Create_Sprite(plateLayer, "Burger_Black-pepper.png", {1300, 228}, 2);
    // Sprinkles are hidden by visibility instead, since pourShaker shows and hides them in turn.
    // It also sets their position, so the one given here is not where they fall.
    saltSprinkle = Create_Sprite(plateLayer, "Burger_salt.png", {360, 397});
    saltSprinkle->setVisible(false);
    pepperSprinkle = Create_Sprite(plateLayer, "Burger_black_salt.png", {358, 236});
    pepperSprinkle->setVisible(false);
}

void PastaView::buildLastPart() {
    // Added stopped: CompleteTaskParticle starts it, after pourShaker has moved it to the plate.
    taskParticle = ZelParticle::particleAddStopped(this, "ButterflyCatch.plist", {246, 292}, 500000);
    completionParticle = ZelParticle::particleAddStopped(this, "ParticalCompletion.plist", {10000, 10000}, 50000);

    hintHand = Create_Sprite(this, "Burger_hand.png", {72, 556}, 500000);
    popInHintHand(180, {72, 556}, 2.0f, ZelMoves::swing({72, 576}, 1.0, {72, 204}, 1.0));
}

// --- Voice, effects, particles ------------------------------------------------------------

void PastaView::PlayVocal() {
    const char* file = nullptr;
    // voiceStep is read now, not when the timer was set, so a change made in between decides which
    // line plays. A number without a case, such as 9, returns in silence and never passes a null
    // name on.
    switch (voiceStep) {
        case 1: file = "add some onion tomato in your pasta.ogg"; break;
        case 2: file = "add some salt add some pepper.mp3"; break;
        case 3: file = "add the chilli sause and tomato sause.ogg"; break;
        case 4: file = "and you can have yamee pasta.ogg"; break;
        case 5: file = "boil them properly.ogg"; break;
        case 6: file = "choose the vegetable you want to add.ogg"; break;
        case 7: file = "chop them nicely.ogg"; break;
        case 8: file = "cut them properly.ogg"; break;
        case 10: file = "hey choose your pasta type.ogg"; break;
        case 11: file = "lets make some pasta.ogg"; break;
        case 12: file = "sprinkle some salt.ogg"; break;
        case 13: file = "you can add chilli sauce to.ogg"; break;
        case 14: file = "you did a good job.ogg"; break;
        default: return;
    }
    ZelSound::playEffect(file);
}

void PastaView::PlaySFX() {
    switch (sfxStep) {
        case 1: ZelSound::playEffect("gas.mp3", true); break;
        case 2: ZelSound::playEffect("ketchup bottle press.mp3"); break;
        case 3: ZelSound::playEffect("onion chop.mp3"); break;
        case 4: ZelSound::playEffect("pasta drop in sprinkler.mp3", true); break;
        case 5: ZelSound::playEffect("salt and pepper sprinkle.mp3"); break;
        case 6: ZelSound::playEffect("stove off.mp3"); break;
        case 7: ZelSound::playEffect("stove on.mp3"); break;
        case 8: ZelSound::playEffect("tomato chop.mp3"); break;
        default: break;
    }
}

void PastaView::CompleteTaskParticle() { taskParticle->resetSystem(); }

void PastaView::CompleteStageParticle() { ZelParticle::particleComplete(completionParticle); }

// Voice lines start through ZelSound::playEffect too, so time a stop to fall before the next
// prompt.
void PastaView::StopAllEffect() { ZelSound::stopAllEffects(); }

// --- Helpers ------------------------------------------------------------------------------

void PastaView::jumpLayer(engine::Layer* layer, double wait, engine::Vec2 to) {
    // A move of zero length makes the layer jump. ClosePastaAnimation gives two layers the same
    // 1.5 s wait, so one stage replaces the other in a single cut.
    layer->runAction(ZelMoves::after(wait, engine::MoveTo::create(0, to)));
}

// Every sprite of the scene is made by Create_Sprite, through ZelImage::imageAdd.
void PastaView::imageChange(engine::Sprite* sprite, const char* image) {
    // The cast is not checked at run time, so passing a sprite of another class would be undefined
    // behaviour.
    static_cast<ZelImage*>(sprite)->imageChange(image);
}

// --- Hint hand ----------------------------------------------------------------------------

void PastaView::popInHintHand(float rotation, engine::Vec2 at, float wait, engine::Action* loop) {
    ZelHintHand::applyPopIn(hintHand, at, wait);
    hintHand->setRotation(rotation);
    // The loop is started right away, not after the wait. With a null loop the hand gets no motion
    // from here.
    if (loop != nullptr) hintHand->runAction(loop);
}

// --- Touches ------------------------------------------------------------------------------

bool PastaView::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // Step 4 has no case because the pan is then in the hand and is served by the move and end
    // handlers. Step 6, set with the second vegetable, ends the cooking taps.
    switch (cookingStep) {
        case 0:
            choosePasta();
            break;
        case 1:
            if (checkTouched(stoveSwitch)) switchStoveOn();
            break;
        case 2:
            if (checkTouched(stoveSwitch)) switchStoveOff();
            break;
        case 3:
            if (checkTouched(drainPan)) pickUpPan();
            break;
        case 5:
            chooseVegetable();
            break;
        default:
            break;
    }
    // Called whatever cookingStep is; platingStep alone decides whether the touch means anything
    // on the plate.
    platingTests();
    return true;
}

void PastaView::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    // dragBottle reads touchPoint_, so the new point has to be stored before the dispatch.
    storeTouchPoint(touch);
    if (cookingStep == 4)
        dragPan();
    else if (holdingBottle == 1)
        dragBottle();
}

void PastaView::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // Done at every release, outside the checks below: a pour sets holdingBottle to 0 before the
    // finger lifts, and the button parked by dragBottle must still come back.
    restoreMenuButton();
    if (cookingStep == 4) releasePan();
    // Still 1 only if the bottle was not poured; it then goes back to the tray.
    if (holdingBottle == 1) releaseBottle();
}
