/*
 * Plays a game of loading, washing and unloading five utensils, driven by one counter, washStep.
 * While loading and unloading, an odd step waits for one utensil to be touched and the even step
 * after it drags that utensil, so the step number yields a table row and the same pick, drag and
 * release methods serve all rows. A drag that lands raises the step; one let go early lowers it.
 * Between the phases the door is shut, and touches do nothing until ClockTiming reaches zero.
 * Create_Sprite must run first, since the other methods use its nodes untested.
 */
#include "repairing/DishWashingView.h"

#include <cstdio>
#include <iterator>
#include <optional>

#include "app/GameGlobals.h"
#include "engine/label/Label.h"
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

using Utensil = DishWashingView::Utensil;

const SkeletonTable kDishWashTable = SkeletonTable::repair(60, 151, {240, 330, 420, 510}, 200);

// isCompleteStage entry of the dish washer (it has no hub code).
constexpr std::size_t kDishWashFlag = 9;

// Where the hands wait unseen.
constexpr engine::Vec2 kAway{10000, 10000};

// A load drops only inside its window.
constexpr ZelWindow kCutleryWindow{350, 650, 120, 230};
// The windows overlap for x from 500 to 650, which does not mix up the loads, since a drag tests
// the window of its own row.
constexpr ZelWindow kDishWindow{500, 900, 120, 230};

// Per utensil, in Utensil order. The overlay follows the finger at the
// offset while loading, and a short release sends it to its return point,
// which is not where it started.
struct UtensilRow {
    const char* image;
    engine::Vec2 home;
    const char* dirtImage;
    engine::Vec2 dirtAt;
    engine::Vec2 basketItem;
    engine::Vec2 basketDirt;
    engine::Vec2 dirtOffset;
    // Equal to home plus dirtOffset, so dirt and utensil glide back together: for the spoon (189,
    // 498) plus (0, 60) is (189, 558), though its dirt began at (197, 555).
    engine::Vec2 dirtReturn;
    const char* outlineImage;
    engine::Vec2 outlineAt;
    ZelWindow window;
    engine::Vec2 pickHint;  // where the pointer hand waits for it to be loaded
};
// rowOf casts the enum to an index, and openForUnloading walks this table beside the node array,
// so both must keep the same order.
constexpr UtensilRow kUtensilRows[DishWashingView::kUtensils] = {
    {"spoon.png", {189, 498}, "Dishwash_1-spoon-dust.png", {197, 555}, {373, 156}, {373, 216}, {0, 60},
     {189, 558}, "puzzle _spoon.png", {186, 499}, kCutleryWindow, {280, 460}},
    {"spoon 3.png", {319, 492}, "Dishwash_3-spoon-dust.png", {310, 545}, {505, 155}, {505, 215}, {0, 60},
     {319, 552}, "3-sedow.png", {320, 491}, kCutleryWindow, {417, 460}},
    {"knife2.png", {255, 490}, "Dishwash_2-spoon-dust.png", {250, 525}, {445, 160}, {445, 210}, {0, 50},
     {255, 540}, "2-sedow.png", {254, 493}, kCutleryWindow, {370, 460}},
    {"Dishwash_greendish.png", {872, 550}, "Dishwash_1-plate-dust.png", {873, 548}, {713, 160}, {713, 160}, {0, 0},
     {872, 550}, "puzzle dish 2.png", {874, 551}, kDishWindow, {970, 478}},
    {"Dishwash_whitedish.png", {723, 551}, "Dishwash_2-plate-dust.png", {700, 510}, {644, 164}, {620, 114}, {0, -50},
     {723, 501}, "puzzle dish 1.png", {722, 551}, kDishWindow, {880, 478}},
};

const UtensilRow& rowOf(Utensil u) { return kUtensilRows[static_cast<std::size_t>(u)]; }

// The loading order: picked at step 2k + 1, dragged at 2k + 2.
struct LoadRow {
    Utensil utensil;
    int markerX;
    engine::Vec2 pointerAway;
    int pickZ, pickDirtZ;
    // Empty keeps the z of the pick. The dishes go down to 1 and 2, then 4 and 5, so the white one
    // lies over the green one and both lie behind the cutlery left at 50.
    std::optional<int> dropZ, dropDirtZ;
    bool praised;  // "good.ogg" once it is in
};
// The touch handlers name steps 1 to 10 one by one, so a row added here needs cases there and
// moves the later step numbers.
const LoadRow kLoadOrder[] = {
    {Utensil::SecondSpoon, 530, {10000, 10000}, 50, 50, {}, {}, false},
    {Utensil::Knife, 480, {10000, 10000}, 50, 50, {}, {}, false},
    {Utensil::Spoon, 450, {10000, 10000}, 50, 50, {}, {}, false},
    {Utensil::GreenDish, 751, {100000, 10000}, 50, 60, 1, 2, false},
    {Utensil::WhiteDish, 751, {100000, 10000}, 55, 65, 4, 5, true},
};
constexpr int kFirstLoadStep = 1;
// Once everything is in, the pointer hand waits here.
constexpr engine::Vec2 kAfterLoadingHint{941, 60};

// The unloading order: picked at step 15 + 2k, dragged at 16 + 2k. The last
// one ends the activity (and its outline goes with the end).
struct UnloadRow {
    Utensil utensil;
    int markerX;
    std::optional<int> pickZ;
    bool hidesOutline;
};
// The green dish must stay last, because complete places that utensil by name and not by row.
constexpr UnloadRow kUnloadOrder[] = {
    {Utensil::Spoon, 380, {}, false},       {Utensil::Knife, 455, {}, false},
    {Utensil::SecondSpoon, 490, {}, false}, {Utensil::WhiteDish, 682, 1000, true},
    {Utensil::GreenDish, 800, 1001, false},
};
constexpr int kFirstUnloadStep = 15;
// The step after the last drag: row 4 is picked at 23 and dragged at 24. The handlers have no case
// for 25, so no utensil moves any more.
constexpr int kFinished = 25;

// The marker hand's height over a utensil waiting to be unloaded: after a
// landing (or the door opening), and 20 lower after a short release.
constexpr int kMarkerY = 150;
constexpr int kMarkerYAfterRelease = 130;
constexpr int kMarkerTurn = 50;

// When the clock reaches zero the pointer hand shows the door.
constexpr engine::Vec2 kDoorHint{716, 191};

// PlaySound, by voiceStep (1..9).
constexpr const char* kVoices[] = {
    "aha.ogg",
    "good.ogg",
    "good job.ogg",
    "hey all the utensils are clean now.ogg",
    "hey clean the dishes.ogg",
    "hey the dishes and everything is clean.ogg",
    "ops they all dirty.ogg",
    "put them into the dish washer.ogg",
    "switch it on.ogg",
};
// Voice numbers count from 1, so 5 is read at index 4. A file inserted into the list shifts the
// constants for the voices after it.
constexpr int kBuiltVoice = 5;
constexpr int kLaterVoice = 8;
constexpr int kLoadedVoice = 2;
constexpr int kEndVoice = 3;  // or the next one, by a coin

// PlaySFX, by sfxStep (1..3).
struct EffectRow {
    const char* file;
    bool loop;
};
constexpr EffectRow kEffects[] = {
    {"dish washer close.ogg", false},
    {"dish washer open.ogg", false},
    {"dish washer.ogg", true},  // until all effects stop
};
constexpr int kCloseEffect = 1;
constexpr int kOpenEffect = 2;
constexpr int kWashEffect = 3;

void place(ZelImage* s, engine::Vec2 at) { s->applyPosition(at.x, at.y); }

// The position in the load or unload order of a step of that phase.
std::size_t loadOrderAt(int step) { return static_cast<std::size_t>((step - kFirstLoadStep) / 2); }
// Integer division gives a pick and its drag the same row: 17 and 18 leave 2 and 3, and both halve
// to 1, the knife.
std::size_t unloadOrderAt(int step) { return static_cast<std::size_t>((step - kFirstUnloadStep) / 2); }

}  // namespace

DishWashingView::DishWashingView() : SceneFactory(kDishWashTable) {}

bool DishWashingView::buildScene() {
    voiceStep = 0;
    sfxStep = 0;
    Create_Sprite();
    Create_SettingButton();
    EnabledSettingButton();
    voiceStep = kBuiltVoice;
    PlaySound();
    // PlaySound reads the step when it runs.
    voiceStep = kLaterVoice;
    scheduleOnce(&DishWashingView::PlaySound, 1.5f);
    return true;
}

// --- Layout ------------------------------------------------------------------------------

void DishWashingView::Create_Sprite() {
    auto add = [this](const char* image, engine::Vec2 at) { return ZelImage::imageAdd(this, image, at.x, at.y); };
    auto addUtensil = [&](Utensil u) {
        const UtensilRow& row = rowOf(u);
        UtensilNodes& n = utensils[static_cast<std::size_t>(u)];
        n.item = add(row.image, row.home);
        n.dirt = add(row.dirtImage, row.dirtAt);
        return n;
    };

    background = add("Dishwash-pad-background.png", {512, 384});
    addUtensil(Utensil::WhiteDish);
    // The lambda returns a copy of the slot, which this reference keeps alive. Its pointers name
    // the same nodes, so the z changes reach them, but the outline stored further down does not
    // appear in the copy.
    const UtensilNodes& green = addUtensil(Utensil::GreenDish);
    green.item->setLocalZOrder(10);
    green.dirt->setLocalZOrder(11);
    addUtensil(Utensil::Spoon);
    addUtensil(Utensil::SecondSpoon);
    addUtensil(Utensil::Knife);

    timerPanel = add("Timer label.png", {889, 140});
    timerPanel->applyHidden(true);
    // This is the marker hand, kept far off screen until a drag needs it. The pointer hand, made
    // further down, shows what to touch next.
    hintHand = add("Burger_hand.png", {880000, 60});
    hintHand->setLocalZOrder(1000000);

    clockLabel = engine::Label::createWithTTF("00:10   min", "CHEESEBU.TTF", 30, engine::Size(),
                                              engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    clockLabel->setPosition(894, 141);
    addChild(clockLabel, 1000);
    clockLabel->setVisible(false);

    // Just the closed door shows at first; the open door, the interior and the basket change
    // places with it whenever it opens or shuts.
    closedDoor = add("Dishwash_close-door.png", {552, 232});
    openDoor = add("Dishwash_open-door.png", {549, 54});
    openDoor->applyHidden(true);
    openInterior = add("Dishwash_Open-Background.png", {555, 231});
    openInterior->applyHidden(true);
    basket = add("Dishwash_basket.png", {552, 132});
    basket->applyHidden(true);

    pointerHand = add("Dishwash_hinthand.png", kDoorHint);
    pointerHand->setLocalZOrder(10000);
    HintAnimation();
    // A new z is a new arrival: these draw over the other z 5 nodes.
    for (Utensil u : {Utensil::Spoon, Utensil::SecondSpoon, Utensil::Knife}) nodesOf(u).dirt->setLocalZOrder(5);

    for (Utensil u : {Utensil::Spoon, Utensil::Knife, Utensil::SecondSpoon, Utensil::WhiteDish, Utensil::GreenDish}) {
        const UtensilRow& row = rowOf(u);
        ZelImage* outline = add(row.outlineImage, row.outlineAt);
        // Hidden until openForUnloading, after which the outlines mark where the clean utensils
        // go.
        outline->applyHidden(true);
        utensils[static_cast<std::size_t>(u)].outline = outline;
    }

    completionParticle = ZelParticle::particleAddStopped(this, "ParticalCompletion.plist", {512, 384}, 1000);
}

// --- Sounds and hands ----------------------------------------------------------------------

void DishWashingView::PlaySound() {
    if (voiceStep < 1 || voiceStep > static_cast<int>(std::size(kVoices))) return;
    ZelSound::playEffect(kVoices[voiceStep - 1]);
}

void DishWashingView::PlaySFX() {
    if (sfxStep < 1 || sfxStep > static_cast<int>(std::size(kEffects))) return;
    const EffectRow& effect = kEffects[sfxStep - 1];
    ZelSound::playEffect(effect.file, effect.loop);
}

// Swings the pointer hand from where it stands to 5 left and 5 up and back, half a second each
// way: from (417, 460) to (412, 465). Callers place the hand first; a hand caught in mid-swing
// would otherwise take that chance position as its new base.
void DishWashingView::HintAnimation() {
    pointerHand->stopAllActions();
    const engine::Vec2 at = pointerHand->getPosition();
    pointerHand->runAction(ZelMoves::swing({at.x - 5, at.y + 5}, 0.5, at, 0.5));
}

void DishWashingView::HintHandAnimation(int x, int y, bool horizontal, int rotation, int target, int delay) {
    // The rotation is set, not added: every call turns it by the same 50
    // degrees, so adding would spin the hand further at each mark.
    ZelHintHand::applyHintHand(hintHand, {static_cast<float>(x), static_cast<float>(y)}, horizontal,
                               static_cast<float>(rotation), static_cast<float>(target), delay, {0.5, 0.5, 1.0});
}

void DishWashingView::pointTo(engine::Vec2 at) {
    place(pointerHand, at);
    HintAnimation();
}

void DishWashingView::hideMarker() { ZelHintHand::applyStopAt(hintHand, kAway); }

// --- Touches ------------------------------------------------------------------------------

bool DishWashingView::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // Only the utensil whose turn it is answers. During the wash the step is 12, which has no
    // case, so the door stays shut until the clock sets 14.
    switch (washStep) {
        case 0:
            if (checkTouched(closedDoor)) openForLoading();
            break;
        case 1:
        case 3:
        case 5:
        case 7:
        case 9:
            pickToLoad(loadOrderAt(washStep));
            break;
        case 11:
            if (checkTouched(basket)) shutForWashing();
            break;
        case 14:
            if (checkTouched(closedDoor)) openForUnloading();
            break;
        case 15:
        case 17:
        case 19:
        case 21:
        case 23:
            pickToUnload(unloadOrderAt(washStep));
            break;
        default:
            break;
    }
    return true;
}

void DishWashingView::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    onDragStep(&DishWashingView::dragToLoad, &DishWashingView::dragToUnload);
}

void DishWashingView::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    restoreMenuButton();
    // Only a drag still under way goes back: after a landing (the odd step
    // that follows) the utensil stays on its outline.
    onDragStep(&DishWashingView::releaseLoad, &DishWashingView::releaseUnload);
}

// Shared by moves and releases, so both agree on which steps are drags. Step 6 gives load row 2,
// the spoon; step 20 gives unload row 2, the second spoon.
void DishWashingView::onDragStep(StepOperation load, StepOperation unload) {
    switch (washStep) {
        case 2:
        case 4:
        case 6:
        case 8:
        case 10:
            (this->*load)(loadOrderAt(washStep));
            break;
        case 16:
        case 18:
        case 20:
        case 22:
        case 24:
            (this->*unload)(unloadOrderAt(washStep));
            break;
        default:
            break;
    }
}

// --- Loading -------------------------------------------------------------------------------

void DishWashingView::openForLoading() {
    closedDoor->applyHidden(true);
    openInterior->applyHidden(false);
    openDoor->applyHidden(false);
    basket->applyHidden(false);
    pointTo(rowOf(kLoadOrder[0].utensil).pickHint);
    sfxStep = kOpenEffect;
    PlaySFX();
    washStep = 1;
}

void DishWashingView::pickToLoad(std::size_t order) {
    const LoadRow& load = kLoadOrder[order];
    const UtensilNodes& n = nodesOf(load.utensil);
    // A miss leaves the step as it is, so the child can simply try again.
    if (!checkTouched(n.item)) return;
    ZelSound::playEffect("Button.ogg");
    ZelHintHand::applyStopAt(pointerHand, load.pointerAway);
    // Stops a glide home, too.
    n.item->stopAllActions();
    n.item->setLocalZOrder(load.pickZ);
    n.dirt->setLocalZOrder(load.pickDirtZ);
    n.dirt->stopAllActions();
    // The marker now shows where to drop the load: for the second spoon (530, 150), a point inside
    // the cutlery window.
    HintHandAnimation(load.markerX, kMarkerY, false, kMarkerTurn, kMarkerY, 0);
    ++washStep;
}

// Lands as soon as the finger enters the window, without waiting for the release. With the finger
// at (400, 200) the second spoon jumps to (505, 155) and the step goes from 2 to 3; as 3 is no
// drag step, the rest of this touch leaves the spoon in the basket.
void DishWashingView::dragToLoad(std::size_t order) {
    const LoadRow& load = kLoadOrder[order];
    const UtensilRow& row = rowOf(load.utensil);
    const UtensilNodes& n = nodesOf(load.utensil);
    parkMenuButton();
    n.item->setPosition(touchPoint_);
    n.dirt->setPosition(touchPoint_ + row.dirtOffset);
    if (!row.window.checkInside(touchPoint_)) return;

    place(n.item, row.basketItem);
    place(n.dirt, row.basketDirt);
    ++washStep;
    const std::size_t next = order + 1;
    // The last row has no successor, so the pointer goes to its waiting place while step 11
    // expects a touch on the basket.
    pointTo(next < std::size(kLoadOrder) ? rowOf(kLoadOrder[next].utensil).pickHint : kAfterLoadingHint);
    hideMarker();
    if (load.dropZ) n.item->setLocalZOrder(*load.dropZ);
    if (load.dropDirtZ) n.dirt->setLocalZOrder(*load.dropDirtZ);
    if (load.praised) {
        voiceStep = kLoadedVoice;
        PlaySound();
    }
}

// Takes back the pick. The step drops at once, so the utensil can be caught during its 0.2 s
// glide, which pickToLoad then stops. The raised z is kept.
void DishWashingView::releaseLoad(std::size_t order) {
    const LoadRow& load = kLoadOrder[order];
    const UtensilRow& row = rowOf(load.utensil);
    const UtensilNodes& n = nodesOf(load.utensil);
    n.item->runAction(ZelMoves::moveTo(0.2, row.home));
    // Has to come before HintAnimation, which swings the hand around this place.
    place(pointerHand, row.pickHint);
    n.dirt->runAction(ZelMoves::moveTo(0.2, row.dirtReturn));
    --washStep;
    HintAnimation();
    hideMarker();
}

// --- Washing -------------------------------------------------------------------------------

void DishWashingView::shutForWashing() {
    ZelSound::playEffect("Button.ogg");
    closedDoor->applyHidden(false);
    // The dirt stays hidden from here on: openForUnloading shows just the items again, and so they
    // come out clean.
    for (const UtensilNodes& n : utensils) n.dirt->applyHidden(true);
    for (const UtensilNodes& n : utensils) n.item->applyHidden(true);
    openInterior->applyHidden(true);
    basket->applyHidden(true);
    openDoor->applyHidden(true);
    ZelHintHand::applyStopAt(pointerHand, kAway);
    timerPanel->applyHidden(false);
    clockLabel->setVisible(true);
    schedule(&DishWashingView::ClockTiming, 1.0f);
    sfxStep = kCloseEffect;
    PlaySFX();
    // The closing sound has been started by now, so the step can change to the washing loop for
    // the call 0.3 s later.
    sfxStep = kWashEffect;
    scheduleOnce(&DishWashingView::PlaySFX, 0.3f);
    washStep = 12;
}

// Writes the count and then lowers it, once a second. At zero it lets the door be opened and ends
// its own schedule, but still goes on to write 00:00.
void DishWashingView::ClockTiming() {
    if (clockCount == 0) {
        washStep = 14;
        unschedule(&DishWashingView::ClockTiming);
        clockLabel->runAction(ZelRepeatForever::applyRepeatForever(ZelSequence::applySequence(
            ZelScaleTo::applyScale(0.3, 0.8f), ZelScaleTo::applyScale(0.3, 1.0f), nullptr)));
        pointTo(kDoorHint);
    }
    char text[32];
    // The zero before the number is fixed, so the text fits counts of 0 to 9: 7 gives 00:07.
    std::snprintf(text, sizeof text, " 00:0%d   min ", clockCount);
    clockLabel->setString(text);
    --clockCount;
}

// --- Unloading -----------------------------------------------------------------------------

void DishWashingView::openForUnloading() {
    ZelSound::playEffect("Button.ogg");
    // Ends the washing loop, and cuts the click short with it.
    ZelSound::stopAllEffects();
    closedDoor->applyHidden(true);
    openInterior->applyHidden(false);
    openDoor->applyHidden(false);
    basket->applyHidden(false);
    for (std::size_t i = 0; i < kUtensils; ++i) {
        utensils[i].item->applyHidden(false);
        place(utensils[i].item, kUtensilRows[i].basketItem);
    }
    ZelHintHand::applyStopAt(pointerHand, kAway);
    // Panel and clock are moved away, not hidden; the clock's pulse is not stopped and goes on out
    // of sight.
    place(timerPanel, kAway);
    clockLabel->setPosition(kAway);
    for (const UtensilNodes& n : utensils) n.outline->applyHidden(false);
    HintHandAnimation(kUnloadOrder[0].markerX, kMarkerY, false, kMarkerTurn, kMarkerY, 0);
    // Has to follow stopAllEffects, which would otherwise cut off the door's sound as well.
    sfxStep = kOpenEffect;
    PlaySFX();
    washStep = 15;
}

void DishWashingView::pickToUnload(std::size_t order) {
    const UnloadRow& unload = kUnloadOrder[order];
    ZelImage* item = nodesOf(unload.utensil).item;
    if (!checkTouched(item)) return;
    ZelSound::playEffect("Button.ogg");
    item->stopAllActions();
    hideMarker();
    // The dishes lie at z 4 and 1 after loading, so they are raised to 1000 and 1001 to pass over
    // the other utensils; the cutlery keeps its 50.
    if (unload.pickZ) item->setLocalZOrder(*unload.pickZ);
    ++washStep;
}

void DishWashingView::dragToUnload(std::size_t order) {
    const UnloadRow& unload = kUnloadOrder[order];
    const UtensilNodes& n = nodesOf(unload.utensil);
    parkMenuButton();
    n.item->setPosition(touchPoint_);
    // Unlike loading, this compares the boxes of two pictures, not the finger with a window, so
    // the utensil snaps to its outline as soon as they overlap.
    if (!n.item->getBoundingBox().intersectsRect(n.outline->getBoundingBox())) return;

    // The last row must leave here, because the marker call below reads row order + 1, which would
    // lie past the table.
    if (order + 1 == std::size(kUnloadOrder)) {
        complete();
        return;
    }
    n.item->setPosition(n.outline->getPosition());
    ++washStep;
    if (unload.hidesOutline) n.outline->applyHidden(true);
    HintHandAnimation(kUnloadOrder[order + 1].markerX, kMarkerY, false, kMarkerTurn, kMarkerY, 0);
}

// Puts the utensil straight back into the basket, without the glide used in loading, and lowers
// the step to its pick, such as 18 to 17 for the knife.
void DishWashingView::releaseUnload(std::size_t order) {
    const UnloadRow& unload = kUnloadOrder[order];
    place(nodesOf(unload.utensil).item, rowOf(unload.utensil).basketItem);
    --washStep;
    HintHandAnimation(unload.markerX, kMarkerYAfterRelease, false, kMarkerTurn, kMarkerYAfterRelease, 0);
}

// Reached when the green dish meets its outline. dragToUnload returns straight after this call, so
// the final placing and the step are set here.
void DishWashingView::complete() {
    const UtensilNodes& green = nodesOf(Utensil::GreenDish);
    green.item->setLocalZOrder(1001);
    green.item->setPosition(green.outline->getPosition());
    washStep = kFinished;
    green.outline->applyHidden(true);
    openInterior->applyHidden(true);
    basket->applyHidden(true);
    openDoor->applyHidden(true);
    closedDoor->applyHidden(false);
    completionParticle->resetSystem();
    ButtonAnimation();
    isCompleteStage[kDishWashFlag] = 1;
    // The lowest bit of the random number is 0 or 1, which makes the voice 3 or 4.
    voiceStep = kEndVoice + static_cast<int>(engine::Random::get().next() & 1u);
    PlaySound();
    ZelSound::playEffect("Sound Particle.ogg");
}
