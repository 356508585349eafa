// The burger after Next: the two sauces, salt and pepper, the top bun, the
// pattern pop-up, the hint hand and the photo.
#include <cstddef>
#include <string>
#include <vector>

#include "app/ScenePhoto.h"
#include "cooking/BurgerView.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelHintHand.h"
#include "kit/ZelImageNames.h"
#include "kit/ZelMoves.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"

namespace {

// Far outside the 1024 x 768 screen: the hint hand is sent here when it has nothing to show.
constexpr engine::Vec2 kParked{10000, 10000};

// Bottles and shakers pour or sprinkle when the finger takes them here.
constexpr ZelWindow kPourWindow{600, 750, 500, 650};
constexpr ZelWindow kTopBunWindow{500, 600, 400, 550};

// The trays' stops: on the table, and below the screen.
constexpr float kTrayUpY = 164;
// Low enough to be out of sight; the bottles and shakers also start at this y.
constexpr float kTrayDownY = -200;
constexpr float kTrayX = 1019;
// The bottles' and shakers' places on the tray, first and second of a pair.
constexpr engine::Vec2 kFirstOnTray{893, 344};
constexpr engine::Vec2 kSecondOnTray{948, 214};

// One sauce: its bottle, the sauce it leaves on the burger and the points the bottle passes
// through. The bottle has two ways back, afterPour and released, and for tomato they differ: {893,
// 344} after pouring, {815, 376} when let go early.
struct SauceRow {
    const char* bottleImage;
    engine::Vec2 bottleStart;
    const char* sauceImage;
    engine::Vec2 saucePosition;
    engine::Vec2 pouringAt;   // where the bottle tips
    engine::Vec2 afterPour;   // where it goes back when poured
    engine::Vec2 released;    // where it glides when let go outside the window
    engine::Vec2 particleAt;
};

// Indexed by the Sauce value, so the rows must stay in that order.
const SauceRow kSauceRows[2] = {
    {"Burger_tomato_Tamoto-Sauce-bottal.png", {893, -200}, "Burger_tomato_Sauce.png", {557, 456}, {655, 520},
     kFirstOnTray, {815, 376}, {561, 462}},
    {"Burger_Chely-Sauce-bottal.png", {948, -200}, "Burger_sauce.png", {565, 541}, {661, 630}, kSecondOnTray,
     kSecondOnTray, {568, 547}},
};

struct ShakerRow {
    const char* shakerImage;
    engine::Vec2 shakerStart;
    const char* grainsImage;
    engine::Vec2 home;  // on the tray, and where it goes back
};

// Indexed by the Shaker value. The starts are not straight below the homes: salt comes up from x
// 1019 to 893 and pepper from 893 to 948. Going down again both keep the x of their home.
const ShakerRow kShakerRows[2] = {
    {"Burger_salt-bottle.png", {1019, -200}, "Burger_salt.png", kFirstOnTray},
    {"Burger_Black-pepper.png", {893, -200}, "Burger_black_salt.png", kSecondOnTray},
};
// Where the grains lie on the burger, and where their sparkle plays.
constexpr engine::Vec2 kGrainsAt{560, 490};
// The shaker jumps here from the finger and shakes between this point and {630, 570}.
constexpr engine::Vec2 kShakingAt{655, 590};

constexpr engine::Vec2 kThumbPositions[BurgerView::kPatternCount] = {
    {303, 520}, {717, 520}, {534, 365}, {303, 248}, {717, 248}};
constexpr engine::Vec2 kPatternAt{547, 502};

// When the hint hand is started, and how.
enum HintMoment { TomatoPicked, ChilliPicked, SeasoningPicked, SecondSeasoning, TopBunReleased };

// The arguments of one HintHandAnimation call, in the order hintFor passes them.
struct HintRow {
    int x, y;
    bool horizontal;
    int rotation;
    int other;
    int delay;
};

// Indexed by HintMoment: a new moment needs its row at the same place in both lists.
constexpr HintRow kHints[] = {
    {330, 474, true, 180, 340, 0},  // tomato bottle picked up
    {330, 494, true, 180, 340, 0},  // chilli bottle picked up
    {330, 474, true, 180, 340, 0},  // salt or pepper shaker picked up
    {321, 464, true, 0, 331, 2},    // second seasoning sprinkled
    {321, 464, true, 0, 331, 0},    // top bun released outside its window
};

// Takes one second, and the easing swings a little past both ends. A new action is made at each
// call, so every sprite gets its own.
engine::FiniteTimeAction* easedMove(engine::Vec2 to) {
    return engine::EaseBackInOut::create(engine::MoveTo::create(1.0, to));
}

// The tray and the pair on it come up onto the table or go below the screen.
void slideTray(engine::Sprite* tray, engine::Sprite* first, engine::Sprite* second, bool up) {
    tray->runAction(easedMove({kTrayX, up ? kTrayUpY : kTrayDownY}));
    // On the way down only y changes: the first of the pair goes from {893, 344} to {893, -200}.
    first->runAction(easedMove(up ? kFirstOnTray : engine::Vec2{kFirstOnTray.x, kTrayDownY}));
    second->runAction(easedMove(up ? kSecondOnTray : engine::Vec2{kSecondOnTray.x, kTrayDownY}));
}

}  // namespace

void BurgerView::buildDressing() {
    // Everything the later steps need is made here once and kept out of sight: below the screen,
    // at scale 0, invisible or fully transparent. The steps then only move, grow or show these
    // sprites.
    tray_ = Create_Sprite(this, "Burger_tray.png", {kTrayX, kTrayDownY});
    for (std::size_t s = 0; s < 2; ++s)
        bottles_[s] = Create_Sprite(this, kSauceRows[s].bottleImage, kSauceRows[s].bottleStart);
    // The chilli sauce is built first.
    for (std::size_t s : {std::size_t{Chilli}, std::size_t{Tomato}}) {
        sauces_[s] = Create_Sprite(this, kSauceRows[s].sauceImage, kSauceRows[s].saucePosition);
        // pour grows it to full size.
        sauces_[s]->setScale(0);
    }
    for (std::size_t s = 0; s < 2; ++s)
        shakers_[s] = Create_Sprite(this, kShakerRows[s].shakerImage, kShakerRows[s].shakerStart);
    for (std::size_t s = 0; s < 2; ++s) {
        // The position is a placeholder until sprinkle sets the real one.
        grains_[s] = Create_Sprite(this, kShakerRows[s].grainsImage, {1000, 1000});
        grains_[s]->setVisible(false);
    }

    hintHand_ = Create_Sprite(this, "Burger_hand.png", {327, 430}, 1000);
    hintHand_->setOpacity(0);

    for (int n = 1; n <= kPatternCount; ++n) {
        // File names count from 1, the arrays from 0. A thumb and its pattern share an index,
        // which is how choosePattern finds the pattern for the thumb touched. The thumbs lie one
        // level above the panel.
        engine::Sprite* thumb = Create_Sprite(this, numbered("Burger_popup_thumb", n), kThumbPositions[n - 1], 10002);
        thumb->setScale(0);
        thumbs_[static_cast<std::size_t>(n - 1)] = thumb;
    }
    for (int n = 1; n <= kPatternCount; ++n) {
        engine::Sprite* pattern = Create_Sprite(this, numbered("Burger_popup_", n), kPatternAt, 10001);
        pattern->setScale(0);
        patterns_[static_cast<std::size_t>(n - 1)] = pattern;
    }
    popUpPanel_ = Create_Sprite(this, "popup_thumb.png", {512, 384}, 10001);
    popUpPanel_->setScale(0);
}

// --- Trays ---------------------------------------------------------------------------

void BurgerView::EnabledTray() { slideTray(tray_, bottles_[Tomato], bottles_[Chilli], true); }

// The bottles go down with the tray, each from where it stands at that moment, so both should be
// back from pouring by then.
void BurgerView::HideTray() { slideTray(tray_, bottles_[Tomato], bottles_[Chilli], false); }

void BurgerView::EnabledSaltTray() { slideTray(tray_, shakers_[Salt], shakers_[Pepper], true); }

// Half a second into the slide the hand starts to swing, to point out the next step, the top bun.
void BurgerView::HideSaltTray() {
    slideTray(tray_, shakers_[Salt], shakers_[Pepper], false);
    scheduleOnce(&BurgerView::HandAnimation, 0.5f);
}

// --- Hint hand -----------------------------------------------------------------------

void BurgerView::HintHandAnimation(int x, int y, bool horizontal, int rotation, int other, int delay) {
    // A second each way, along either axis; in sight and over everything.
    hintHand_->setOpacity(255);
    hintHand_->setLocalZOrder(1000000);
    ZelHintHand::applyHintHand(hintHand_, {static_cast<float>(x), static_cast<float>(y)}, horizontal,
                               static_cast<float>(rotation), static_cast<float>(other), delay, {1.0, 1.0, 1.0});
}

void BurgerView::HandAnimation() {
    // The swing is built around the place where the hand stands now, between 20 to its left and
    // that place, so the hand must have been put where it should point before this runs.
    const engine::Vec2 at = hintHand_->getPosition();
    hintHand_->setOpacity(255);
    // It may have been stopped before its pop-in grew it.
    hintHand_->setScale(1);
    hintHand_->runAction(ZelMoves::swing({at.x - 20, at.y}, 0.3, at, 0.3));
}

// Used both to send the hand off the screen and, with a point on it, to hold it there for a
// following HandAnimation.
void BurgerView::stopHintHandAt(engine::Vec2 p) { ZelHintHand::applyStopAt(hintHand_, p); }

// The moment is used as an index into kHints without a check, so pass only HintMoment values.
void BurgerView::hintFor(int moment) {
    const HintRow& h = kHints[moment];
    HintHandAnimation(h.x, h.y, h.horizontal, h.rotation, h.other, h.delay);
}

// --- Sauces --------------------------------------------------------------------------

void BurgerView::pickUpSauce() {
    // A bottle's state is 0 while it can be picked up, 1 in the hand, 2 once poured. Tomato also
    // gets 3, when both are done. One touch takes at most one bottle, tomato first where the two
    // overlap.
    for (Sauce s : {Tomato, Chilli}) {
        if (sauceStates_[s] != 0 || !bottles_[s]->getBoundingBox().containsPoint(touchPoint_)) continue;
        ZelSound::playEffect("Button.ogg");
        // A bottle may still be rising with the tray or gliding back; that move would go on
        // pulling it away from the finger.
        bottles_[s]->stopAllActions();
        bottles_[s]->setLocalZOrder(50);
        sauceStates_[s] = 1;
        hintFor(s == Tomato ? TomatoPicked : ChilliPicked);
        return;
    }
}

// Runs for each move while the state is 1. When pour starts it sets the state to 2, which ends the
// drag though the finger is still down.
void BurgerView::dragSauce(Sauce s) {
    parkMenuButton();
    bottles_[s]->setLocalZOrder(10000);
    bottles_[s]->setPosition(touchPoint_);
    if (kPourWindow.checkInside(touchPoint_)) pour(s);
}

// Takes the bottle from the finger and plays the pouring. The bottle needs 0.3 + 0.5 + 0.3 + 0.3 =
// 1.4 s to tip, hold, straighten and go back, and the sauce grows between 0.3 and 0.8 s. Touch
// comes back at 2.0 s, after all of that.
void BurgerView::pour(Sauce s) {
    const SauceRow& row = kSauceRows[s];
    engine::Sprite* bottle = bottles_[s];
    stopHintHandAt(kParked);
    sauces_[s]->setLocalZOrder(9999);
    bottle->setPosition(row.pouringAt);
    bottle->runAction(engine::Sequence::create(engine::RotateTo::create(0.3, -130), engine::DelayTime::create(0.5),
                                               engine::RotateTo::create(0.3, 0),
                                               engine::MoveTo::create(0.3, row.afterPour)));
    sauceStates_[s] = 2;
    sauces_[s]->runAction(engine::Sequence::create(engine::DelayTime::create(0.3), engine::ScaleTo::create(0.5, 1.0f)));
    // The tomato bottle keeps the 10000 it was dragged at; without this it would be drawn over a
    // chilli bottle that has not been dragged yet.
    if (s == Tomato) bottles_[Chilli]->setLocalZOrder(11111);
    setTouchEnabled(false);
    scheduleOnce(&BurgerView::EnabledTouch, 2.0f);
    // The place is set now and the sparkle started a second later, when the sauce has its full
    // size.
    taskParticle_->setPosition(row.particleAt);
    scheduleOnce(&BurgerView::EnabledParticleTask, 1.0f);
    ZelSound::playEffect("ketchup bottle press.mp3");
}

// Called at each finger move after the drags, so it sees the second pour in the same move that
// caused it.
void BurgerView::checkBothSauces() {
    if (sauceStates_[Tomato] != 2 || sauceStates_[Chilli] != 2) return;
    parkMenuButton();
    // Leaves the condition above false from now on, so the trays are changed once and not at each
    // later move.
    sauceStates_[Tomato] = 3;
    // The second bottle is back on the tray after 1.4 s, just before the tray leaves.
    scheduleOnce(&BurgerView::HideTray, 1.5f);
    scheduleOnce(&BurgerView::EnabledSaltTray, 2.3f);
    voiceStep_ = 6;
    scheduleOnce(&BurgerView::PlaySound, 2.3f);
}

// At a lift, sends back a bottle still in the hand. A poured one is in state 2 and is left to its
// own animation.
void BurgerView::returnSauce() {
    for (Sauce s : {Tomato, Chilli}) {
        if (sauceStates_[s] != 1) continue;
        stopHintHandAt({10000, 100000});
        bottles_[s]->runAction(engine::MoveTo::create(0.3, kSauceRows[s].released));
        // Back to 0, so the bottle can be picked up again, even while it glides.
        sauceStates_[s] = 0;
        return;
    }
}

// --- Seasoning -----------------------------------------------------------------------

void BurgerView::pickUpSeasoning() {
    // The shakers use the same states as the bottles: 0 free, 1 in the hand, 2 used, and 3 for
    // salt when both have been used.
    for (Shaker s : {Salt, Pepper}) {
        if (shakerStates_[s] != 0 || !shakers_[s]->getBoundingBox().containsPoint(touchPoint_)) continue;
        ZelSound::playEffect("Button.ogg");
        shakerStates_[s] = 1;
        shakers_[s]->stopAllActions();
        hintFor(SeasoningPicked);
        return;
    }
}

// As with the sauces, sprinkle moves the state on to 2, so later moves no longer drag this shaker.
void BurgerView::dragSeasoning(Shaker s) {
    parkMenuButton();
    shakers_[s]->setPosition(touchPoint_);
    shakers_[s]->setLocalZOrder(10000);
    if (kPourWindow.checkInside(touchPoint_)) sprinkle(s);
}

// Plays one shaker over the burger. Tipping takes 0.3 s, three shakes of 0.4 s take 1.2 s, and
// straightening and going home 0.3 s each: 2.1 s in all. The grains show from 0.3 s, jitter six
// times for 0.2 s and hide at 1.5 s, when the shaking ends.
void BurgerView::sprinkle(Shaker s) {
    const Shaker other = s == Salt ? Pepper : Salt;
    engine::Sprite* shaker = shakers_[s];
    engine::Sprite* grains = grains_[s];
    stopHintHandAt(kParked);
    // The pick-up hint asked for a rotation of 180; this turns the hand back.
    hintHand_->setRotation(0);
    shakerStates_[s] = 2;
    ZelSound::playEffect("salt and pepper sprinkle.mp3");
    grains->setLocalZOrder(9999);
    shaker->setLocalZOrder(10000);
    // Keeps the salt shaker below the pepper shaker, which has just been given 10000.
    if (s == Pepper) shakers_[Salt]->setLocalZOrder(9999);
    grains->setPosition(kGrainsAt);
    // Visible but at scale 0: the grains appear at 0.3 s, when the zero-length ScaleTo makes them
    // full size and the shaker has tipped.
    grains->setScale(0);
    grains->setVisible(true);
    shaker->setPosition(kShakingAt);

    auto shake = engine::Sequence::create(engine::MoveTo::create(0.2, {630, 570}), engine::MoveTo::create(0.2, kShakingAt));
    shaker->runAction(engine::Sequence::create(engine::RotateTo::create(0.3, -130), engine::Repeat::create(shake, 3),
                                               engine::RotateTo::create(0.3, 0),
                                               engine::MoveTo::create(0.3, kShakerRows[s].home)));
    auto fall = engine::Sequence::create(engine::MoveTo::create(0.1, {535, 470}), engine::MoveTo::create(0.1, kGrainsAt));
    grains->runAction(engine::Sequence::create(engine::DelayTime::create(0.3), engine::ScaleTo::create(0, 1.0f),
                                               engine::Repeat::create(fall, 6), engine::Hide::create()));

    setTouchEnabled(false);
    // Touch returns before the shaker is home at 2.1 s. That does no harm to its way back, since a
    // shaker in state 2 or 3 cannot be picked up.
    scheduleOnce(&BurgerView::EnabledTouch, 1.5f);
    // True for the second shaker, whichever it is. Salt then takes state 3 in either order, and
    // pickUpTopBun waits for exactly that. The tray leaves at 2.5 s, after the shaker has come
    // home.
    if (shakerStates_[other] == 2) {
        scheduleOnce(&BurgerView::HideSaltTray, 2.5f);
        shakerStates_[Salt] = 3;
        hintFor(SecondSeasoning);
    }
    taskParticle_->setPosition(kGrainsAt);
    scheduleOnce(&BurgerView::EnabledParticleTask, 1.0f);
}

// Sends one shaker back at a lift, looking at pepper first as the drag in onTouchesMoved does.
void BurgerView::returnSeasoning() {
    for (Shaker s : {Pepper, Salt}) {
        if (shakerStates_[s] != 1) continue;
        stopHintHandAt({10000, 100000});
        shakerStates_[s] = 0;
        shakers_[s]->runAction(engine::MoveTo::create(0.3, kShakerRows[s].home));
        return;
    }
}

// --- Top bun -------------------------------------------------------------------------

void BurgerView::pickUpTopBun() {
    // Nothing happens until both seasonings are used. topBunState_ is 0 beside the burger, 1 in
    // the hand and 2 once placed.
    if (shakerStates_[Salt] != 3) return;
    if (!topBun_->getBoundingBox().containsPoint(touchPoint_) || topBunState_ != 0) return;
    ZelSound::playEffect("Button.ogg");
    topBunState_ = 1;
    topBun_->stopAllActions();
    topBun_->setLocalZOrder(10000);
    // The hand is placed first because HandAnimation swings around its current position, here
    // between x 781 and 801.
    stopHintHandAt({801, 531});
    HandAnimation();
}

void BurgerView::dragTopBun() {
    if (topBunState_ != 1) return;
    parkMenuButton();
    topBun_->setPosition(touchPoint_);
    if (kTopBunWindow.checkInside(touchPoint_)) placeTopBun();
}

// Snaps the bun into place, whatever point of the window the finger was at. State 2 keeps later
// moves and the lift from touching it again.
void BurgerView::placeTopBun() {
    topBun_->setPosition(547, 492);
    topBun_->runAction(engine::Sequence::create(engine::ScaleTo::create(0.3, 0.8f), engine::ScaleTo::create(0.3, 1.0f)));
    topBunState_ = 2;
    stopHintHandAt({10000, 1000});
    // The bun no longer needs the plate, which leaves to the left, from x 161 to -839.
    plate_->runAction(engine::MoveBy::create(0.3, {-1000, 0}));
    // 0.6 s is the length of the bun's two scalings, so the pop-up opens when they end.
    scheduleOnce(&BurgerView::EnabledPopUp, 0.6f);
    ZelParticle::particleRestart(taskParticle_, {547, 492});
    ZelSound::playEffect("mayonnaise pop menu.mp3");
    voiceStep_ = 7;
    scheduleOnce(&BurgerView::PlaySound, 0.5f);
}

// Let go outside the window, the bun returns to its place at the left and can be picked up again.
void BurgerView::returnTopBun() {
    if (topBunState_ != 1) return;
    topBunState_ = 0;
    topBun_->runAction(engine::MoveTo::create(0.2, {164, 458}));
    stopHintHandAt(kParked);
    hintFor(TopBunReleased);
}

// --- Pattern pop-up --------------------------------------------------------------------

void BurgerView::EnabledPopUp() {
    // The panel is open at 0.3 s and the thumbs grow on it from 0.5 to 0.8 s.
    popUpPanel_->runAction(engine::ScaleTo::create(0.3, 1.0f));
    for (engine::Sprite* thumb : thumbs_)
        thumb->runAction(engine::Sequence::create(engine::DelayTime::create(0.5), engine::ScaleTo::create(0.3, 1.0f)));
    popUpState_ = 1;
}

void BurgerView::choosePattern() {
    // popUpState_ is 1 from the opening until a choice and 2 after it, so a single pattern can be
    // chosen.
    if (popUpState_ != 1) return;
    for (std::size_t i = 0; i < thumbs_.size(); ++i) {
        if (!thumbs_[i]->getBoundingBox().containsPoint(touchPoint_)) continue;
        ZelSound::playEffect("Button.ogg");
        ZelSound::playEffect("mayonnaise slection.mp3");
        // The pattern waits 0.5 s while the panel and the thumbs shrink, then turns once as it
        // grows, and is complete at 1.0 s.
        patterns_[i]->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.5),
            engine::Spawn::create(engine::RotateBy::create(0.5, 360), engine::ScaleTo::create(0.5, 1.0f))));
        popUpPanel_->runAction(engine::ScaleTo::create(0.5, 0.0f));
        for (engine::Sprite* thumb : thumbs_) thumb->runAction(engine::ScaleTo::create(0.5, 0.0f));
        popUpState_ = 2;
        setTouchEnabled(false);
        scheduleOnce(&BurgerView::EnabledTouch, 1.0f);
        scheduleOnce(&BurgerView::TakeBurgerPhoto, 1.5f);
        voiceStep_ = 8;
        // The effects are stopped at 0.9 s, before the next prompt at 1.4 s; the other way round
        // the prompt would be cut off. The photo follows at 1.5 s, with the pattern at full size.
        scheduleOnce(&BurgerView::StopAllEffects, 0.9f);
        scheduleOnce(&BurgerView::PlaySound, 1.4f);
        return;
    }
}

// --- Photo -----------------------------------------------------------------------------

void BurgerView::TakeBurgerPhoto() {
    // Lists what still stands around the burger. The plate and trays have moved away by now, and
    // the panel and thumbs are at scale 0, so they are not in the list.
    std::vector<engine::Node*> hidden{background_};
    for (ZelButtonImage* item : fetchSettingItems()) hidden.push_back(item);
    hidden.push_back(board_);
    takeDishPhoto(hidden, PhotoPurge::B, "Burger.png");
}
