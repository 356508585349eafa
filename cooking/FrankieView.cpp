/*
 * Builds every prop of the scene up front, keeping later ones off screen, invisible or at scale 0,
 * then lets touches bring them in. The touch handlers pick an action from state_.step, and the
 * actions change state_ and the sprites in nodes_. A topping's index in kBowls is also its index
 * in the bowl and piece arrays, which ties the layout to the strip code. Voice and effect prompts
 * go through one stored key each, read only when the sound is played, so delayed prompts depend on
 * nobody changing the key meanwhile.
 */
#include "cooking/FrankieView.h"

#include "app/GameGlobals.h"
#include "cooking/FrankieTables.h"
#include "engine/action/Actions.h"
#include "engine/label/Label.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelBeganMenu.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelHintHand.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"

using namespace frankie;

namespace {

// The lambda runs once, during static initialisation, so the table can start from the cooking
// defaults, have some fields replaced and still be const.
const SkeletonTable kFrankieTable = [] {
    SkeletonTable t = SkeletonTable::cooking(60, 470, 370, 2000000, "selection .mp3", "setting button.mp3");
    t.keyOffBeforeLeaving = true;
    t.animationOpenSound = "selection .mp3";
    t.animationShakeSound = "selection .mp3";
    t.animationFromX = 75;
    t.animationToX = 60;
    t.animationFromY = 470;
    t.animationOpenY = {400, 310, 220};
    return t;
}();

// The dough's image after each tap.
constexpr std::array<const char*, 3> kDoughImages{"roti_after_2.png", "roti_after_3.png", "roti_after_4.png"};

// Far enough to be neither seen nor hit.
constexpr engine::Vec2 kParked{10000, 10000};

// Eases past both ends of the path, so a tray dips before it starts and overshoots before it
// settles. Each call makes a new action, giving every moving sprite its own.
engine::FiniteTimeAction* trayMove(engine::Vec2 to) {
    return engine::EaseBackInOut::create(engine::MoveTo::create(1.0, to));
}

}  // namespace

FrankieView::FrankieView() : SceneFactory(kFrankieTable) {}

// --- Build -------------------------------------------------------------------------

bool FrankieView::buildScene() {
    // Reset before the layout and the first prompt, so that nothing from an earlier run, such as a
    // finished topping stage, decides how touches act.
    state_ = State{};
    IsMaking = 3;
    Create_Sprite();
    Create_SettingButton();
    EnabledSettingButton();

    // "lets make a frankie" now; it sets the next prompt for the run in 2 s.
    state_.voiceStep = 7;
    schedule(&FrankieView::PlaySound, 2.0f, 0, 2.0f);
    PlaySound();
    return true;
}

void FrankieView::Create_Sprite() {
    I5_Height = 0;
    Nodes& n = nodes_;
    n.background = Create_Sprite(this, "frankie_background-i-pad.png", {512, 384});
    n.board = Create_Sprite(this, "wood-board.png", {383, 248});
    n.dough = Create_Sprite(this, "roti_after_1.png", {383, 244});
    buildStrip();

    n.taskParticle = ZelParticle::particleAddStopped(this, "ButterflyCatch.plist", {246, 292}, 50000);
    n.stageParticle = ZelParticle::particleAddStopped(this, "ParticalCompletion.plist", {10000, 10000}, 50000);

    buildTrays();

    // Each half is anchored at its outer edge, x 266 here and x 532 for the right one, so scaling
    // or turning it leaves that edge in place. The z of 10000 puts both above the topping pieces,
    // which get 2 to 9.
    n.leftHalf = Create_Sprite(this, "roti_after_5.png", {266, 242}, engine::Vec2{0, 0.5f});
    n.leftHalf->setOpacity(0);
    n.leftHalf->setLocalZOrder(10000);
    n.rightHalf = Create_Sprite(this, "roti_after_6.png", {532, 240}, engine::Vec2{1, 0.5f});
    n.rightHalf->setOpacity(0);
    n.rightHalf->setLocalZOrder(10000);

    buildOven();

    n.rolledFrankie = Create_Sprite(this, "After Shaking 05.png", {100000, 348}, 1000);
}

void FrankieView::buildStrip() {
    Nodes& n = nodes_;
    n.strip = engine::Layer::create();
    n.strip->setContentSize({2048, 100});
    // Waits to the right of the 1024-unit scene until the third dough tap slides it to x 0.
    n.strip->setPosition(2000, 0);
    // A z of 10 keeps the strip above the placed pieces, whose z ends at 9.
    addChild(n.strip, 10);

    const std::array<const char*, 3> panelImages{"scroll_panel_1.png", "scroll_panel_2.png", "scroll_panel_3.png"};
    const std::array<float, 3> panelY{495, 562, 602};
    // The panels are children of the scene and stay still while the strip is dragged; the runners
    // below are children of the strip and move with it.
    for (std::size_t i = 0; i < n.panels.size(); ++i) {
        n.panels[i] = Create_Sprite(this, panelImages[i], {511, panelY[i]});
        n.panels[i]->setVisible(false);
    }
    const std::array<float, 2> runnerX{512, 1812};
    for (std::size_t i = 0; i < n.runners.size(); ++i) {
        n.runners[i] = Create_Sprite(n.strip, "scroll_panel_animation.png", {runnerX[i], 559});
        n.runners[i]->setVisible(false);
    }

    std::vector<engine::MenuItem*> items;
    // The array follows kBowls, not the order on screen: tag 1003 stands at x 887, left of tag
    // 1002 at x 1939. Handlers rely on index = tag - 1000, so the table must stay in tag order.
    for (std::size_t i = 0; i < kBowls.size(); ++i) {
        const Topping& t = kBowls[i];
        ZelButtonImage* bowl = ZelButtonImage::imageAdd(t.bowlImage, t.bowlImage, this, &FrankieView::SelectedBowl);
        bowl->setTag(t.tag);
        bowl->setPosition(t.itemX, kBowlY);
        n.bowls[i] = bowl;
        items.push_back(bowl);
    }
    n.bowlMenu = ZelBeganMenu::createWithArray(items);
    // This offset adds to each item's position. The rightmost bowl stands at 1939 + 100 = 2039 in
    // the strip, so dragging towards the lower bound of -1248 brings it to about x 791 on screen.
    n.bowlMenu->setPosition(100, 200);
    n.strip->addChild(n.bowlMenu);

    for (std::size_t i = 0; i < kBowls.size(); ++i) {
        const Topping& t = kBowls[i];
        for (int k = 0; k < t.piecesMade; ++k) {
            engine::Sprite* piece = Create_Sprite(this, t.pieceImage, {10000, 495});
            piece->setScale(0);
            // Only the first piecesPlaced pieces get a spot, already at scale 0, so showing them
            // later is just a scale-up. Of the 20 paneer pieces, 7 are placed and 13 stay at x
            // 10000.
            if (k < t.piecesPlaced) piece->setPosition(t.spots[static_cast<std::size_t>(k)]);
            n.pieces[i].push_back(piece);
        }
    }
}

void FrankieView::buildTrays() {
    Nodes& n = nodes_;
    n.tray = Create_Sprite(this, "Burger_tray.png", {kTrayHome.x, kOffTrayY});
    n.tomatoBottle = Create_Sprite(this, "Burger_tomato_Tamoto-Sauce-bottal.png", {kUpperSlot.x, kOffTrayY});
    n.chilliBottle = Create_Sprite(this, "Burger_Chely-Sauce-bottal.png", {kLowerSlot.x, kOffTrayY});
    n.chilliSauce = Create_Sprite(this, "Burger_sauce.png", {393, 357});
    n.chilliSauce->setScale(0);
    n.tomatoSauce = Create_Sprite(this, "Burger_tomato_Sauce.png", {397, 157});
    n.tomatoSauce->setScale(0);
    // The shakers do not start below their own slots, so their first rise also goes sideways: salt
    // from x 1019 to 893 and pepper from x 893 to 948.
    n.saltShaker = Create_Sprite(this, "Burger_salt-bottle.png", {kTrayHome.x, kOffTrayY});
    n.pepperShaker = Create_Sprite(this, "Burger_Black-pepper.png", {kUpperSlot.x, kOffTrayY});
    n.saltGrains = Create_Sprite(this, "Burger_salt.png", {1000, 1000});
    n.saltGrains->setScale(0);
    n.pepperGrains = Create_Sprite(this, "Burger_black_salt.png", {1000, 1000});
    n.pepperGrains->setScale(0);
}

void FrankieView::buildOven() {
    Nodes& n = nodes_;
    n.oven = engine::Layer::create();
    n.oven->setContentSize({1024, 768});
    // The whole oven waits off screen as one layer, so its children can be laid out at their final
    // local positions. Its z of 100002 covers the folded halves at 10000.
    n.oven->setPosition(-10000, 0);
    addChild(n.oven, 100002);

    n.ovenBody = Create_Sprite(n.oven, "OVEN BODY.png", {505, 373});
    // The z of 2 puts the door in front of the lamp, which has 1.
    n.door = Create_Sprite(n.oven, "OVEN_DOOR.png", {-200, 331}, 2);
    n.keyPlate = Create_Sprite(n.oven, "OVEN_KEY_BG.png", {863, 279});
    n.key = Create_Sprite(n.oven, "KEY_TOP.png", {862, 281});
    n.fanPlate = Create_Sprite(n.oven, "OVEN_FANBG.png", {529, 430});
    n.fan = Create_Sprite(n.oven, "OVEN_FAN.png", {528, 430});
    n.ovenBoard = Create_Sprite(n.oven, "wood-board.png", {407, 231});
    n.ovenBoard->setScale(0.5f);
    n.ovenFrankie = Create_Sprite(n.oven, "oven_frankids.png", {415, 237});
    n.ovenFrankie->setScale(0.5f);
    n.lamp = Create_Sprite(n.oven, "OVEN_red-light.png", {384, 348}, 1);
    n.lamp->setOpacity(0);
    n.ovenHand = Create_Sprite(n.oven, "Burger_hand.png", {151, 302}, 1000000);

    // This hand belongs to the scene, while ovenHand belongs to the oven layer and moves with it.
    // Its z keeps it above the oven.
    n.hintHand = Create_Sprite(this, "Burger_hand.png", {469, 245}, 1000000);

    // The text must match the starting value of state_.seconds, which is 10.
    n.timeLabel = engine::Label::createWithSystemFont("00:10", "Arial Rounded MT Bold", 30);
    n.timeLabel->setScale(1);
    n.timeLabel->setPosition(863, 471);
    n.oven->addChild(n.timeLabel, 1000);
    n.unitLabel = engine::Label::createWithSystemFont("sec", "Arial Rounded MT Bold", 30);
    n.unitLabel->setPosition(901, 440);
    n.oven->addChild(n.unitLabel, 1000);
}

// --- Prompts, particles, trays ---------------------------------------------------------

void FrankieView::PlaySound() {
    // Copied first because key 7 replaces the stored step below. A key with no table entry plays
    // nothing.
    const int key = state_.voiceStep;
    if (key == 16) ZelSound::stopAllEffects();
    if (const char* file = promptFile(kVoicePrompts, key)) ZelSound::playEffect(file);
    if (key == 7) state_.voiceStep = 14;
}

void FrankieView::PlaySFX() {
    if (const char* file = promptFile(kEffects, state_.effectStep)) ZelSound::playEffect(file);
}

void FrankieView::say(int voiceStep) {
    state_.voiceStep = voiceStep;
    PlaySound();
}

void FrankieView::sayAfter(int voiceStep, float delay) {
    // The step is stored now but read when the delay ends. A say(17) in between would make the
    // delayed run play 17 instead of this prompt.
    state_.voiceStep = voiceStep;
    scheduleOnce(&FrankieView::PlaySound, delay);
}

void FrankieView::playEffect(int effectStep) {
    state_.effectStep = effectStep;
    PlaySFX();
}

void FrankieView::playEffectAfter(int effectStep, float delay) {
    // Shares one slot in the same way: another effect set before the delay ends replaces this one.
    state_.effectStep = effectStep;
    scheduleOnce(&FrankieView::PlaySFX, delay);
}

void FrankieView::CompleteTaskParticle() { ZelParticle::particleRestart(nodes_.taskParticle, {341, 276}); }

void FrankieView::CompleteStageParticle() { ZelParticle::particleComplete(nodes_.stageParticle); }

// Going down keeps each x and changes only y, so the upper item leaves from (893, 344) to (893,
// -200). Both pairs share the one tray sprite and a move takes 1 s, so hiding one pair and showing
// the next need at least that gap, or two moves would compete for the tray.
void FrankieView::slideTray(engine::Sprite* upper, engine::Sprite* lower, bool up) {
    auto to = [up](engine::Vec2 place) { return up ? place : engine::Vec2{place.x, kOffTrayY}; };
    nodes_.tray->runAction(trayMove(to(kTrayHome)));
    upper->runAction(trayMove(to(kUpperSlot)));
    lower->runAction(trayMove(to(kLowerSlot)));
}

void FrankieView::EnabledTray() { slideTray(nodes_.tomatoBottle, nodes_.chilliBottle, true); }

void FrankieView::HideTray() { slideTray(nodes_.tomatoBottle, nodes_.chilliBottle, false); }

void FrankieView::EnabledSaltTray() { slideTray(nodes_.saltShaker, nodes_.pepperShaker, true); }

void FrankieView::HideSaltTray() {
    slideTray(nodes_.saltShaker, nodes_.pepperShaker, false);
    // Folding opens at once, while the tray is still sliding out for another second.
    state_.step = kFold;
    nodes_.hintHand->setRotation(30);
    pointHand(nodes_.hintHand, {531, 254});
}

void FrankieView::EnabledTouch() { setTouchEnabled(true); }

void FrankieView::ButtonAnimation() {
    scheduleOnce(&FrankieView::TakeFrankiePhoto, 3.0f);
    animateSettingsColumn();
}

// --- Touches -------------------------------------------------------------------------

bool FrankieView::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    state_.lastPoint = storeTouchPoint(touch);
    // Read before tapDough, which may advance state_.step. The third tap also sets stripPhase, so
    // that same touch returns below with the drag flag cleared.
    const int step = state_.step;
    if (step == kDough) tapDough();
    if (state_.stripPhase) {
        state_.stripDragged = false;
        return true;
    }
    switch (step) {
        case kCloseDoor:
        case kStartOven:
        case kStopOven:
        case kOpenDoor:
            tapOven(step);
            break;
        case kFold:
            fold();
            break;
        case kSauces:
            pickUp();
            break;
        default:
            break;
    }
    return true;
}

void FrankieView::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    const int step = state_.step;
    if (step != kToppings && step != kSauces) return;
    // Parked on moves of these two steps only, but restored at every touch end, so restoring must
    // also work when nothing was parked.
    parkMenuButton();
    if (step == kToppings)
        dragStrip();
    else
        moveHeld();
}

void FrankieView::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // Read before EffectScrollIndegrient, which can move the scene on to the sauces; the touch
    // that adds the last topping therefore does not also reach dropHeld.
    const int step = state_.step;
    restoreMenuButton();
    // Every plain touch end applies the stored bowl (if any) until the
    // toppings are done, whatever the step.
    if (!state_.stripDragged && !state_.toppingDone) EffectScrollIndegrient();
    if (step == kSauces) dropHeld();
}

// --- Dough ----------------------------------------------------------------------------

void FrankieView::tapDough() {
    // The limit keeps the image index within 0 to 2. The count is raised only after the lookup, so
    // the first tap shows roti_after_2.png.
    if (state_.doughTaps >= 3 || !checkTouched(nodes_.dough)) return;
    ZelSound::playEffect("selection .mp3");
    nodes_.dough->setTexture(kDoughImages[static_cast<std::size_t>(state_.doughTaps)]);
    ++state_.doughTaps;
    engine::Sprite* hand = nodes_.hintHand;
    hand->stopAllActions();
    switch (state_.doughTaps) {
        case 1:
        case 2:
            // Follows the taps to the right, from x 469 to 489 and then 509.
            hand->setPositionX(hand->getPositionX() + 20);
            break;
        case 3:
            state_.step = kToppings;
            for (engine::Sprite* panel : nodes_.panels) panel->setVisible(true);
            for (engine::Sprite* runner : nodes_.runners) runner->setVisible(true);
            // During this slide dragStrip refuses any move that would leave the strip at x 5 or
            // more, so early drags hardly disturb it.
            nodes_.strip->runAction(engine::MoveTo::create(1.0, {0, 0}));
            hand->setPosition(202, 450);
            hand->setScale(0);
            hand->setRotation(70);
            state_.stripPhase = true;
            // Leaves 0.2 s after the strip has arrived before the hand, hidden until then, starts
            // to swing.
            scheduleOnce(&FrankieView::HintAnimation, 1.2f);
            break;
        default:
            break;
    }
}

// --- Hands ------------------------------------------------------------------------------

void FrankieView::pointHand(engine::Sprite* hand, engine::Vec2 at) { ZelHintHand::applyShow(hand, at); }

// The spot is in the parent's space. For ovenHand, while the oven waits at x -10000, it comes to x
// 0 in the scene, and only the y of 10000 keeps the hand out of sight.
void FrankieView::parkHand(engine::Sprite* hand) { ZelHintHand::applyStopAt(hand, kParked); }

