// The burger's build, prompts, touch handlers, the cut, the dish of bowls
// and Next. The sauces, seasoning, top bun and pop-up are in BurgerDressing.cpp.
#include "cooking/BurgerView.h"

#include <algorithm>
#include <cmath>

#include "app/GameGlobals.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"
#include "kit/ZelBeganMenu.h"
#include "kit/ZelButton.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"

namespace {

// The ready-made cooking table with three fields changed; the constructor hands it to the base
// class.
const SkeletonTable kBurgerTable = [] {
    SkeletonTable t = SkeletonTable::cooking(60, 560, 465, 200, "selection .mp3", "setting button.mp3");
    t.menuButtonSwitchesOff = false;
    t.animationOpenSound = "selection .mp3";
    t.animationShakeSound = "setting button.mp3";
    return t;
}();

// Far outside the screen. Unused pieces and the stopped particles wait here.
constexpr engine::Vec2 kParked{10000, 10000};
constexpr engine::Vec2 kKnifeHome{938, 424};
// The knife cuts when the finger takes it here.
constexpr ZelWindow kCutWindow{0, 500, 100, 355};
// While the finger is at or above this height the knife just follows it; below, the cut window is
// tested.
constexpr float kKnifeStopsAtY = 355;

// A swipe turns the dish only from the lower middle of the screen, and only
// when it is longer than this; the turn is its length / 5 in degrees.
constexpr float kSwipeMinX = 180, kSwipeMaxX = 830, kSwipeMaxY = 320;
// The shortest swipe that counts therefore turns the dish by about 30 degrees: 150 * 100 / 500.
constexpr float kSwipeMinLength = 150;
// A swipe to the right may end a little higher than one to the left and still count.
constexpr float kRightSwipeMaxEndY = 374;
constexpr float kLeftSwipeMaxEndY = 300;

// Next shows from the pick that finds the counter at this value on.
constexpr int kPicksBeforeNext = 3;

}  // namespace

BurgerView::BurgerView() : SceneFactory(kBurgerTable) {}

BurgerView::~BurgerView() = default;

// --- Build -------------------------------------------------------------------------

bool BurgerView::buildScene() {
    // Sets up the opening: the prompts are timed first, then the scene is built from the
    // background up to the particles. buildFillings hangs its bowls on dish_, so the dish has to
    // exist before that call.
    IsMaking = 1;
    ZelSound::playEffect("its kitchen time.ogg");
    voiceStep_ = 1;
    // At 1.0 s and 3.5 s.
    schedule(&BurgerView::PlaySound, 2.5f, 1, 1.0f);
    // Half a second after the second prompt starts, and after the knife has come to rest at 2.3 s.
    scheduleOnce(&BurgerView::EnabledTouch, 4.0f);
    scheduleOnce(&BurgerView::call_add, 1.2f);

    background_ = Create_Sprite(this, "Burger_background.png", {512, 384});
    Create_SettingButton();
    EnabledSettingButton();

    board_ = Create_Sprite(this, "wood-board.png", {538, 482});
    board_->setScale(0.7f);
    lowerBun_ = Create_Sprite(this, "Burger_Part_1.png", {544, 484});
    topBun_ = Create_Sprite(this, "Burger_Part_2.png", {548, 492}, 1);

    // Starts beyond the right edge and slides in from 2.0 to 2.3 s.
    knife_ = Create_Sprite(this, "Burger_knif.png", {1500, 424}, engine::Vec2{0.7f, 0.3f});
    knife_->runAction(engine::Sequence::create(engine::DelayTime::create(2.0),
                                               engine::EaseBackInOut::create(engine::MoveTo::create(0.3, kKnifeHome))));
    plate_ = Create_Sprite(this, "Burger_plate.png", {-500, 461});

    dish_ = engine::Layer::create();
    dish_->setContentSize({1024, 768});
    // Lowers everything on the dish by 450: the cabbage bowl at y 659 shows at 209, while the
    // onion bowl at 131 lies at -319, below the screen, until the dish is turned.
    dish_->setPosition(0, -450);
    // Shown by EnabledScrollLayer once the bun is cut.
    dish_->setVisible(false);
    addChild(dish_, 1);

    nextItem_ = ZelButtonImage::imageAdd("BTN_Next-button.png", "BTN_Next-button.png",
                                         [this](ZelButtonImage*) { ClickNext(); });
    nextItem_->setScale(1);
    nextMenu_ = ZelButton::btnAdd(nextItem_, this, 930.0f + static_cast<float>(I5_Height), 570);
    // Both are needed: opacity 0 only makes the button unseen, and disabling it keeps it from
    // being pressed. showNext undoes the two together.
    nextMenu_->setEnabled(false);
    nextMenu_->setOpacity(0);

    buildFillings();
    buildDressing();

    // Made stopped and out of sight. Each later use moves the system to its place and then
    // restarts it. The high z keeps it above dragged sprites, which get 10000.
    taskParticle_ = ZelParticle::particleAddStopped(this, "ButterflyCatch.plist", kParked, 50000);
    stageParticle_ = ZelParticle::particleAddStopped(this, "ParticalCompletion.plist", kParked, 50000);
    return true;
}

void BurgerView::buildFillings() {
    dishBoard_ = Create_Sprite(dish_, "dish_wood-board.png", {512, 384});
    dishBoard_->setScale(1);

    std::vector<engine::MenuItem*> items;
    // In the order of Filling, as kFillings is: entry i becomes the handler of the bowl built from
    // row i.
    void (BurgerView::*const routines[kFillingCount])() = {
        &BurgerView::ClickCabbage, &BurgerView::ClickCheese, &BurgerView::ClickKivi,
        &BurgerView::ClickOnion,   &BurgerView::ClickTikki,  &BurgerView::ClickTomato,
    };
    for (std::size_t i = 0; i < kFillingCount; ++i) {
        const FillingRow& row = kFillings[i];
        // Copied so that the lambda holds the pointer itself; the array is gone when this function
        // returns.
        auto routine = routines[i];
        ZelButtonImage* bowl =
            ZelButtonImage::imageAdd(row.bowlImage, row.bowlImage, [this, routine](ZelButtonImage*) { (this->*routine)(); });
        bowl->setScale(1);
        bowl->setTag(1000 + static_cast<int>(i));
        bowl->setPosition(row.bowlPosition);
        bowls_[i] = bowl;
        items.push_back(bowl);
    }
    bowlMenu_ = ZelBeganMenu::createWithArray(items);
    bowlMenu_->setPosition(10, 0);
    dish_->addChild(bowlMenu_, 5);

    // Makes all 22 pieces ahead of time: five each for cabbage, tomato, onion and kiwi, one each
    // for tikki and cheese. Within a filling the vector's order is the order of use.
    for (Filling f : kDropOrder) {
        const FillingRow& row = rowOf(f);
        for (int k = 0; k < row.pieces; ++k) {
            engine::Sprite* piece = Create_Sprite(this, row.pieceImage, kParked);
            piece->setScale(1);
            pieces_[index(f)].push_back(piece);
        }
    }
}


// --- Prompts and small operations -------------------------------------------------

void BurgerView::PlaySound() {
    // voiceStep_ is read when the timer fires, not when it is set, so a caller stores the step
    // before or along with scheduling this. Steps 1 and 3 move on by themselves, which lets the
    // repeating opening timer speak two different lines.
    switch (voiceStep_) {
        case 1:
            ZelSound::playEffect("let me try a burger.ogg");
            voiceStep_ = 2;
            break;
        case 2:
            ZelSound::playEffect("cut it into half.ogg");
            unschedule(&BurgerView::PlaySound);
            break;
        case 3:
            ZelSound::playEffect("place some Lettuce leaves.mp3");
            voiceStep_ = 4;
            break;
        case 4:
            ZelSound::playEffect("hey add some tomato and Cucumber.mp3");
            break;
        case 5:
            ZelSound::playEffect("put some tomato sauce.mp3");
            break;
        case 6:
            ZelSound::playEffect("add  some pepper and salt .mp3");
            break;
        case 7:
            ZelSound::playEffect("oh lets decorate with cheesy sauce.ogg");
            break;
        case 8:
            ZelSound::playEffect("perfect.ogg");
            break;
        default:
            break;
    }
}

void BurgerView::EnabledTouch() { setTouchEnabled(true); }

// Runs when the plate has arrived. dishState_ 1 lets bowls be picked and the dish be turned.
void BurgerView::EnabledScrollLayer() {
    dish_->setVisible(true);
    dishState_ = 1;
    // Counts as one pick in advance. From a counter of 0 the first three picks then find 1, 2 and
    // 3, and the third brings up Next.
    ++pickCounter_;
}

void BurgerView::EnabledParticleTask() { taskParticle_->resetSystem(); }

void BurgerView::EnabledParticleStage() { stageParticle_->resetSystem(); }

void BurgerView::StopAllEffects() { ZelSound::stopAllEffects(); }

// --- Touch handlers ----------------------------------------------------------------

bool BurgerView::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    // The point is stored first because the calls below test touchPoint_. downPoint_ stays as the
    // start of a possible swipe until the lift. Each call checks its own state, so those whose
    // turn has not come do nothing.
    downPoint_ = storeTouchPoint(touch);
    pickUpKnife();
    pickUpSauce();
    pickUpSeasoning();
    pickUpTopBun();
    choosePattern();
    return true;
}

void BurgerView::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // While the knife is in the hand above its cutting height nothing else may follow the finger.
    if (dragKnife()) return;
    dragPiece();
    // If both bottles are in the hand, only chilli follows the finger.
    if (sauceStates_[Tomato] == 1 && sauceStates_[Chilli] != 1) dragSauce(Tomato);
    if (sauceStates_[Chilli] == 1) dragSauce(Chilli);
    // After the drags, so that a second pour made by this very move is noticed now and not at the
    // next one.
    checkBothSauces();
    if (shakerStates_[Pepper] == 1)
        dragSeasoning(Pepper);
    else if (shakerStates_[Salt] == 1)
        dragSeasoning(Salt);
    dragTopBun();
}

void BurgerView::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // The drags parked the menu button; a lift brings it back whatever was being dragged.
    restoreMenuButton();
    returnKnife();
    returnSeasoning();
    dropPiece();
    returnSauce();
    swipeDish();
    returnTopBun();
}

// --- The cut -------------------------------------------------------------------------

void BurgerView::pickUpKnife() {
    // cutState_ is 0 while the knife waits, 1 while it is held and 2 after the cut, which happens
    // once.
    if (cutState_ != 0 || !knife_->getBoundingBox().containsPoint(touchPoint_)) return;
    ZelSound::playEffect("Button.ogg");
    knife_->stopAllActions();
    cutState_ = 1;
}

// Returns true only while the held knife is at y 355 or higher, which stops the caller's other
// drags. At y 354 it goes on to test the cut window and returns false, whether or not it cuts.
bool BurgerView::dragKnife() {
    if (cutState_ != 1) return false;
    parkMenuButton();
    knife_->setPosition(touchPoint_);
    if (touchPoint_.y >= kKnifeStopsAtY) return true;
    if (kCutWindow.checkInside(touchPoint_)) cutBun();
    return false;
}

// Plays the cut and opens the next stage. The knife slices for 0.3 s and leaves; the top bun
// slides left in two moves of 0.3 s; the plate waits 0.3 s and arrives together with it at 0.6 s,
// and then brings up the dish.
void BurgerView::cutBun() {
    cutState_ = 2;
    ZelSound::playEffect("burger slice.mp3");
    knife_->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.3, {393, 374}), engine::EaseBackIn::create(engine::MoveTo::create(0.5, {1200, 424}))));
    topBun_->runAction(
        engine::Sequence::create(engine::MoveTo::create(0.3, {500, 480}), engine::MoveTo::create(0.3, {167, 467})));
    plate_->runAction(engine::Sequence::create(engine::DelayTime::create(0.3),
                                               engine::MoveTo::create(0.3, {161, 461}),
                                               engine::CallFunc::create(this, &BurgerView::EnabledScrollLayer)));
    taskParticle_->setPosition(547, 503);
    scheduleOnce(&BurgerView::EnabledParticleTask, 0.6f);
    // Must come before the new scheduleOnce of the same method, which it would otherwise cancel.
    unschedule(&BurgerView::PlaySound);
    voiceStep_ = 3;
    scheduleOnce(&BurgerView::PlaySound, 0.3f);
}

// Let go without cutting, the knife jumps home at once and can be taken again.
void BurgerView::returnKnife() {
    if (cutState_ != 1) return;
    cutState_ = 0;
    knife_->setPosition(kKnifeHome);
}

// --- The bowls and the pieces -------------------------------------------------------

void BurgerView::ClickCabbage() { takeFilling(Filling::Cabbage); }
// Each bowl has its own parameterless method because the menu table in buildFillings stores plain
// method pointers.
void BurgerView::ClickCheese() { takeFilling(Filling::Cheese); }
void BurgerView::ClickKivi() { takeFilling(Filling::Kiwi); }
void BurgerView::ClickOnion() { takeFilling(Filling::Onion); }
void BurgerView::ClickTikki() { takeFilling(Filling::Tikki); }
void BurgerView::ClickTomato() { takeFilling(Filling::Tomato); }

// Marks a filling as taken and readies its next piece. The piece itself stays where it is until
// dragPiece moves it to the finger.
void BurgerView::takeFilling(Filling f) {
    const FillingRow& row = rowOf(f);
    FillingHold& hold = fillings_[index(f)];
    // A bowl held across Next fires again at its lift, the dish gone.
    if (dishState_ != 1) return;
    // A piece may be taken again while one is in hand; a whole filling not.
    if (row.whole() ? (hold.taken != 0 || hold.placed != 0) : hold.placed >= row.pieces) return;
    ZelSound::playEffect("Button.ogg");
    dragging_ = true;
    hold.taken = 1;
    // A piece dropped outside a moment ago may still be spinning away:
    // taken again, it must not vanish in the hand.
    engine::Sprite* piece = pieceInHand(f);
    // A piece dropped outside is not counted as placed, so the next pick gets the same sprite,
    // perhaps turned and shrunk to nothing. Stopping comes first, or the running action would undo
    // the reset.
    piece->stopAllActions();
    piece->setScale(1);
    piece->setRotation(0);
    // Compares the old value and then adds one, so Next appears at the pick that finds 3. Later
    // picks find more and call showNext again.
    if (pickCounter_++ >= kPicksBeforeNext) showNext();
}

void BurgerView::showNext() {
    nextMenu_->setOpacity(255);
    nextMenu_->setEnabled(true);
    nextMenu_->stopAllActions();
    // One pulse, however many picks follow.
    nextItem_->stopAllActions();
    nextItem_->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.3, 0.8f), engine::ScaleTo::create(0.3, 1.0f))));
}

// The number placed is also the index of the next piece: with two onions on the bun, the third
// sprite is in the hand. Once all are placed the last one is returned, which keeps the index in
// range; the vector must not be empty.
engine::Sprite* BurgerView::pieceInHand(Filling f) const {
    const std::vector<engine::Sprite*>& pieces = pieces_[index(f)];
    const std::size_t next = static_cast<std::size_t>(fillings_[index(f)].placed);
    return pieces[next < pieces.size() ? next : pieces.size() - 1];
}

void BurgerView::dragPiece() {
    if (!dragging_) return;
    parkMenuButton();
    for (Filling f : kDragOrder) {
        const FillingHold& hold = fillings_[index(f)];
        // If several fillings are marked as taken, only the first in kDragOrder follows the
        // finger.
        if (hold.taken == 0 || hold.placed >= rowOf(f).pieces) continue;
        engine::Sprite* piece = pieceInHand(f);
        piece->setPosition(touchPoint_);
        // Above the pieces already dropped, which lie at 10.
        reorderChild(piece, 100);
        return;
    }
}

void BurgerView::spinAway(engine::Sprite* piece) {
    piece->runAction(engine::Spawn::create(engine::RotateBy::create(0.3, 240), engine::ScaleTo::create(0.3, 0.0f)));
    // Takes back the count of the pick, so pieces thrown away don't bring Next closer.
    --pickCounter_;
}

// Settles one taken filling per lift, the first in kDropOrder; others keep their mark.
void BurgerView::dropPiece() {
    if (!dragging_) return;
    for (Filling f : kDropOrder) {
        FillingHold& hold = fillings_[index(f)];
        if (hold.taken == 0) continue;
        const FillingRow& row = rowOf(f);
        // Fetched before placed goes up, since afterwards pieceInHand would give the following
        // piece.
        engine::Sprite* piece = pieceInHand(f);
        hold.taken = 0;
        if (!row.dropWindow.checkInside(touchPoint_)) {
            spinAway(piece);
            return;
        }
        // Cheese snaps to {535, 495} and tikki to {540, 501}; the other fillings have no fixed
        // place.
        if (row.placedAt) piece->setPosition(*row.placedAt);
        reorderChild(piece, 10);
        ++hold.placed;
        // Whole fillings leave the flag set: later moves keep the menu button
        // parked. A filling still in hand (a drag that ended on another
        // bowl) keeps it too, or it could never follow a finger again.
        if (!row.whole())
            dragging_ = std::any_of(fillings_.begin(), fillings_.end(), [](const FillingHold& h) { return h.taken != 0; });
        ZelParticle::particleRestart(taskParticle_, touchPoint_);
        return;
    }
}

// --- Turning the dish ----------------------------------------------------------------

void BurgerView::swipeDish() {
    // The dish turns only between the cut and Next.
    if (dishState_ != 1) return;
    const engine::Vec2 d = downPoint_;
    const engine::Vec2 e = touchPoint_;
    if (!(kSwipeMinX < d.x && d.x < kSwipeMaxX && d.y < kSwipeMaxY)) return;
    const float length = std::hypot(e.x - d.x, e.y - d.y);
    // The fraction is dropped: a swipe of 203 gives 40.6 and turns the dish by 40 degrees.
    const int degrees = static_cast<int>(length * 100 / 500);
    // A swipe to the right that ends too high also fails the lower limit of the second branch, so
    // it never turns the dish the wrong way. A swipe with no change in x is handled as one to the
    // left.
    if (d.x < e.x && e.y < kRightSwipeMaxEndY) {
        if (length > kSwipeMinLength) dish_->runAction(engine::RotateBy::create(1.0, static_cast<float>(degrees)));
    } else if (length > kSwipeMinLength && e.y < kLeftSwipeMaxEndY) {
        dish_->runAction(engine::RotateBy::create(1.0, static_cast<float>(-degrees)));
    }
}

// --- Next ------------------------------------------------------------------------------

void BurgerView::ClickNext() {
    // Closes the filling stage and starts the dressing. With dishState_ at 2, takeFilling and
    // swipeDish refuse from here on, even for a touch that began earlier.
    ZelSound::playEffect("selection .mp3");
    nextMenu_->setEnabled(false);
    nextMenu_->setOpacity(0);
    dish_->setVisible(false);
    voiceStep_ = 5;
    dishState_ = 2;
    scheduleOnce(&BurgerView::PlaySound, 0.3f);
    // Brings the sauce bottles up within a second; BurgerDressing.cpp carries on from there.
    EnabledTray();
}
