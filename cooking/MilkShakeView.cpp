/*
 * Runs the milkshake scene from a table of steps: a tap row waits for a touch on one of its nodes,
 * and a drag row moves what was taken until the finger enters a zone. The touch callbacks look up
 * the row for step_, change step_ and then call the row's handler, which starts the animations,
 * sounds and hints. A tap or a drop goes one step on; a lift before the zone goes one step back,
 * to the row that takes the thing up. The handlers share the nodes in n_ and the current pick_,
 * and rely on buildScene having succeeded.
 */
#include "cooking/MilkShakeView.h"

#include <string>

#include "app/GameGlobals.h"
#include "engine/action/Actions.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/scene/Director.h"
#include "kit/ZelHintHand.h"
#include "kit/ZelImage.h"
#include "kit/ZelImageNames.h"
#include "kit/ZelMoves.h"
#include "kit/ZelParticle.h"
#include "kit/ZelSound.h"
#include "kitchen/EatingView.h"

namespace {

// Starts from the common cooking table and replaces only its start calls.
const SkeletonTable kMilkShakeTable = [] {
    SkeletonTable t = SkeletonTable::cooking(100, 560, 465, 200, "selection .mp3", "setting button.mp3");
    // The scene stops the effects itself, once its fields are cleared.
    t.startCalls = {StartCall::HideMoreButton, StartCall::ForbidPopup};
    return t;
}();

}  // namespace

// --- The step table -------------------------------------------------------------------

constexpr MilkShakeView::StepRow MilkShakeView::tapRow(Target target, void (MilkShakeView::*tapped)(int)) {
    // A tap row sets no zone and no drag handlers; targets() later turns its target into nodes.
    StepRow row;
    row.kind = Kind::Tap;
    row.target = target;
    row.tapped = tapped;
    return row;
}

// needsPick is for drags whose handlers use pick_ - 1 as an index.
constexpr MilkShakeView::StepRow MilkShakeView::dragRow(ZelWindow zone, void (MilkShakeView::*follow)(),
                                                        void (MilkShakeView::*dropped)(),
                                                        void (MilkShakeView::*released)(), bool needsPick) {
    StepRow row;
    row.kind = Kind::Drag;
    row.zone = zone;
    row.needsPick = needsPick;
    row.follow = follow;
    row.dropped = dropped;
    row.released = released;
    return row;
}

// A drag row stands between the tap row that starts it and another tap row, and the touch code
// relies on this. A missed drag goes back by 1 to take the thing again, and after a drop the rest
// of the finger's movement finds no drag row. A carton let go too early runs 1, 2, 1; a poured one
// 1, 2, 3.
const std::array<MilkShakeView::StepRow, 24> MilkShakeView::kSteps = {
    /* 0 */ tapRow(Target::Lid, &MilkShakeView::openJuicer),
    /* 1 */ tapRow(Target::Carton, &MilkShakeView::takeCarton),
    /* 2 */ dragRow({200, 450, 550, 650}, &MilkShakeView::followCarton, &MilkShakeView::pourMilk,
                    &MilkShakeView::returnCarton),
    /* 3 */ tapRow(Target::ButterLid, &MilkShakeView::openButter),
    /* 4 */ tapRow(Target::Spoon, &MilkShakeView::takeSpoon),
    /* 5 */ dragRow({200, 500, 500, 700}, &MilkShakeView::followSpoon, &MilkShakeView::dropButter,
                    &MilkShakeView::returnSpoon),
    /* 6 */ tapRow(Target::FruitDemos, &MilkShakeView::pickFruit),
    /* 7 */ dragRow({200, 350, 500, 700}, &MilkShakeView::followFruit, &MilkShakeView::fruitIn,
                    &MilkShakeView::returnFruit, true),
    /* 8 */ tapRow(Target::Bottles, &MilkShakeView::pickSyrup),
    /* 9 */ dragRow({350, 600, 450, 750}, &MilkShakeView::followBottle, &MilkShakeView::pourSyrup,
                    &MilkShakeView::returnBottle, true),
    /* 10 */ tapRow(Target::Lid, &MilkShakeView::takeLid),
    /* 11 */ dragRow({200, 350, 450, 650}, &MilkShakeView::followLid, &MilkShakeView::closeLid,
                     &MilkShakeView::returnLid),
    /* 12 */ tapRow(Target::Button, &MilkShakeView::startBlender),
    /* 13 */ tapRow(Target::Button, &MilkShakeView::stopBlender),
    /* 14 */ tapRow(Target::Lid, &MilkShakeView::bringGlass),
    /* 15 */ tapRow(Target::Jar, &MilkShakeView::liftJar),
    /* 16 */ dragRow({700, 900, 400, 700}, &MilkShakeView::followJar, &MilkShakeView::pourShake,
                     &MilkShakeView::returnJar),
    /* 17 */ tapRow(Target::TubLid, &MilkShakeView::openTub),
    /* 18 */ tapRow(Target::Scooper, &MilkShakeView::takeScooper),
    /* 19 */ dragRow({550, 700, 550, 700}, &MilkShakeView::followScooper, &MilkShakeView::iceCreamIn,
                     &MilkShakeView::returnScooper),
    /* 20 */ tapRow(Target::ToppingThumbs, &MilkShakeView::chooseTopping),
    /* 21 */ tapRow(Target::Scoop, &MilkShakeView::showStraws),
    /* 22 */ tapRow(Target::StrawThumbs, &MilkShakeView::chooseStraw),
    /* 23 */ StepRow{},  // waiting for the eating scene
};

// A step outside the table gets a default row, like that of step 23, so the array is not indexed
// out of range.
const MilkShakeView::StepRow& MilkShakeView::rowOf(int step) {
    static const StepRow still;
    if (step < 0 || static_cast<std::size_t>(step) >= kSteps.size()) return still;
    return kSteps[static_cast<std::size_t>(step)];
}

// Unused slots are null. The slot number becomes the hit passed to the handler, so the third
// bottle is hit 2 and a single node is hit 0; the order must match the tables and the numbered
// thumb images.
std::array<engine::Node*, 6> MilkShakeView::targets(Target target) const {
    auto three = [](const std::array<ZelImage*, 3>& a) { return std::array<engine::Node*, 6>{a[0], a[1], a[2]}; };
    auto six = [](const std::array<ZelImage*, 6>& a) {
        return std::array<engine::Node*, 6>{a[0], a[1], a[2], a[3], a[4], a[5]};
    };
    switch (target) {
        case Target::Lid: return {n_.lid};
        case Target::Carton: return {n_.carton};
        case Target::ButterLid: return {n_.butterLid};
        case Target::Spoon: return {n_.spoon};
        case Target::FruitDemos: return three(n_.fruitDemos);
        case Target::Bottles: return three(n_.bottles);
        case Target::Button: return {n_.button};
        case Target::Jar: return {n_.jar};
        case Target::TubLid: return {n_.tubLid};
        case Target::Scooper: return {n_.scooper};
        case Target::Scoop: return {n_.scoop};
        case Target::ToppingThumbs: return six(n_.toppingThumbs);
        case Target::StrawThumbs: return six(n_.strawThumbs);
        case Target::None: break;
    }
    return {};
}

// With pick_ at 0 the handlers would index before the start of their arrays. returnFruit and
// returnBottle leave it at 0 until the next tap sets it.
bool MilkShakeView::dragGoesOn(const StepRow& row) const {
    return row.kind == Kind::Drag && (!row.needsPick || (pick_ >= 1 && pick_ <= 3));
}

// --- Touches ---------------------------------------------------------------------------

bool MilkShakeView::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = storeTouchPoint(touch);
    const int step = step_;
    const StepRow& row = rowOf(step);
    if (row.kind != Kind::Tap) return true;
    const std::array<engine::Node*, 6> nodes = targets(row.target);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // An empty box (scale 0) holds nothing; parked nodes are far away.
        if (nodes[i] == nullptr || !nodes[i]->getBoundingBox().containsPoint(p)) continue;
        // The step changes before the handler runs, so anything that reads step_ from here on sees
        // the new one. The loop ends at the first hit, so one touch takes one thing even where
        // boxes overlap.
        step_ = step + 1;
        (this->*row.tapped)(static_cast<int>(i));
        break;
    }
    return true;
}

void MilkShakeView::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = storeTouchPoint(touch);
    const int step = step_;
    const StepRow& row = rowOf(step);
    if (!dragGoesOn(row)) return;
    parkMenuButton();
    (this->*row.follow)();
    // Tested on each move and against the finger, not the sprite, so the drop happens while the
    // finger is still down. The follow handler has run before, so the dropped handler's position
    // is the one that stays.
    if (row.zone.checkInside(p)) {
        step_ = step + 1;
        (this->*row.dropped)();
    }
}

void MilkShakeView::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // Has to come before the early return: after a drop the row is already a tap row, and the menu
    // button would stay parked.
    restoreMenuButton();
    const int step = step_;
    const StepRow& row = rowOf(step);
    if (!dragGoesOn(row)) return;
    // The finger was lifted before the zone, or never moved. Going from 9 back to 8, for example,
    // lets another bottle be chosen.
    step_ = step - 1;
    (this->*row.released)();
}

// --- Building --------------------------------------------------------------------------

MilkShakeView::MilkShakeView() : SceneFactory(kMilkShakeTable) {}

// A failure only lowers built_, so building can go on and buildScene reports it at the end. Code
// that uses the result has to check it, or built_, first.
ZelImage* MilkShakeView::sprite(const std::string& image, engine::Vec2 position, int z) {
    // Create_Sprite makes its sprites with ZelImage::imageAdd.
    auto* made = static_cast<ZelImage*>(Create_Sprite(this, image, position, z));
    if (made == nullptr) built_ = false;
    return made;
}

ZelImage* MilkShakeView::sprite(const std::string& image, engine::Vec2 position, int z, engine::Vec2 anchor) {
    auto* made = static_cast<ZelImage*>(Create_Sprite(this, image, position, anchor));
    if (made == nullptr) {
        built_ = false;
        return nullptr;
    }
    // The Create_Sprite call with an anchor takes no z-order, so it is set here, after the null
    // check.
    made->setLocalZOrder(z);
    return made;
}

// An upright gauge: midpoint y 0 with a change rate of 0 in x and 1 in y keeps the full width and
// fills from the bottom. At 40 percent the lowest 40 percent of the picture shows.
engine::ProgressTimer* MilkShakeView::bar(const char* image, engine::Vec2 position, float percent) {
    engine::ProgressTimer* timer = engine::ProgressTimer::create(engine::Sprite::create(image));
    if (timer == nullptr) {
        built_ = false;
        return nullptr;
    }
    timer->setType(engine::ProgressTimer::Type::Bar);
    timer->setMidpoint({0, 0});
    timer->setBarChangeRate({0, 1});
    timer->setPercentage(percent);
    timer->setScale(1);
    timer->setPosition(position);
    addChild(timer, 5);
    return timer;
}

// Returns false if a sprite, bar or particle could not be made. The steps use their nodes without
// null checks, so they need a complete scene.
bool MilkShakeView::buildScene() {
    step_ = pick_ = flavour_ = chosenIndex_ = vocalStep_ = effectStep_ = 0;
    IsMaking = 4;
    ZelSound::stopAllEffects();
    // Must follow stopAllEffects, which would cut it off, since prompts are played as effects.
    promptNow(5);

    n_.background = sprite("Milkshake_Ipad_BG.png", {512, 384}, 0);
    Create_SettingButton();
    EnabledSettingButton();
    buildJuicer();
    buildIngredients();
    buildGlass();
    buildBoards();

    n_.taskParticle = ZelParticle::particleAddStopped(this, "ButterflyCatch.plist", {246, 292}, 50000);
    n_.stageParticle = ZelParticle::particleAddStopped(this, "ParticalCompletion.plist", {10000, 10000}, 50000);
    if (n_.taskParticle == nullptr || n_.stageParticle == nullptr) return false;
    return built_;
}

void MilkShakeView::buildJuicer() {
    n_.juicer[0] = sprite("juicer_machine_7.png", {223, 190}, 2);
    n_.juicer[1] = sprite("juicer_machine_6.png", {225, 250}, 2);
    // Some parts also get a name of their own for the steps. They stay in the array, so HideMixer
    // can park the whole juicer in one loop.
    n_.juicer[2] = n_.button = sprite("juicer_machine_8.png", {219, 163}, 2);
    n_.juicer[3] = sprite("juicer_machine_5.png", {226, 293}, 2);
    n_.juicer[4] = n_.jar = sprite("juicer_machine_3.png", {248, 422}, 3);
    n_.juicer[5] = n_.jarRing = sprite("juicer_machine_10.png", {225, 312}, 3);
    n_.juicer[6] = n_.jarCollar = sprite("juicer_machine_4.png", {222, 317}, 3);
    n_.juicer[7] = n_.lid = sprite("juicer_machine_1.png", {230, 581}, 3);
    n_.juicer[8] = n_.rim = sprite("juicer_machine_2.png", {230, 561}, 2);

    // The first hint: the hand bobbing next to the lid.
    n_.hand = sprite("HINT_HAND.png", {359, 625}, 4);
    if (n_.hand != nullptr) {
        n_.hand->runAction(ZelMoves::swing({359, 625}, 0.3, {349, 615}, 0.3));
    }
}

void MilkShakeView::buildIngredients() {
    n_.carton = sprite("milk_container_1.png", {1300, 262}, 4);
    // Anchored at the top, so that scaling y lets the stream run down; the milk on the next line
    // is anchored at the bottom, so that it rises.
    n_.milkStream = sprite("sMilk_Anim_1.png", {268, 615}, 6, {0.5f, 1});
    n_.juicerMilk = sprite("milk_container_milk.png", {229, 287}, 2, {0.5f, 0});
    n_.butterJar = sprite("butter_2.png", {1300, 262}, 4);
    n_.spoon = sprite("spoon_1.png", {1300, 362}, 4);
    n_.butterLump = sprite("Butter_.png", {785, 353}, 4);
    n_.butterLid = sprite("butter_1.png", {1300, 348}, 4);
    // After a failure some of these pointers may be null, so they are touched only if all went
    // well so far.
    if (!built_) return;
    n_.milkStream->setScaleY(0);
    n_.juicerMilk->setScaleX(0.85f);
    n_.juicerMilk->setScaleY(0);
    n_.butterLump->setScale(0);

    // A demo waits off screen at the height of its arrival, so its hop starts and ends level. The
    // bottles below do the same.
    for (std::size_t f = 0; f < milkshake::kFruits.size(); ++f)
        n_.fruitDemos[f] = sprite(milkshake::kFruits[f].demo, {1300, milkshake::kFruits[f].arrival.y}, 4);
    for (std::size_t f = 0; f < milkshake::kFruits.size(); ++f) {
        for (ZelImage*& piece : n_.fruitPieces[f]) {
            piece = sprite(milkshake::kFruits[f].piece, milkshake::kFruits[f].pieceHome, 4);
            if (piece != nullptr) piece->setVisible(false);
        }
    }
    for (std::size_t f = 0; f < milkshake::kFlavours.size(); ++f)
        n_.bottles[f] = sprite(milkshake::kFlavours[f].bottle, {1300, milkshake::kFlavours[f].bottleHome.y}, 4);
    // The orange pictures of stream and blender are only a start; pourSyrup puts in those of the
    // chosen syrup.
    n_.syrupStream = sprite("orange_syrup_S_1.png", {265, 603}, 4, {0.5f, 1});
    n_.blender = sprite("orange_juicer_1.png", {226, 406}, 3);
    if (!built_) return;
    n_.syrupStream->setScaleY(0);
    n_.blender->setScale(0);
}

// The glass parts wait at x 2000 at the same heights bringGlass gives them, so they slide in
// level.
void MilkShakeView::buildGlass() {
    n_.glassShadow = sprite("Milkshake_glass_Shadow_.png", {2000, 183}, 3);
    n_.glass1 = sprite("Milkshake_glass_1.png", {2000, 294}, 3);
    n_.glass2 = sprite("Milkshake_glass_2.png", {2000, 284}, 3);
    n_.glass4 = sprite("Milkshake_glass_4.png", {2000, 461}, 3);
    n_.pourStream = sprite("choco_anim_1.png", {10000, 100000}, 4);
    n_.tub = sprite("Milkshake_icecream_2.png", {1300, 280}, 4);
    n_.tubLid = sprite("Milkshake_icecream_1.png", {1300, 382}, 4);
    n_.scooper = sprite("scooper_1.png", {1300, 243}, 3);
    n_.scoop = sprite("Milkshake_icecream_scoop_1.png", {1300, 494}, 4);
    n_.glassScoop = sprite("Milkshake_icecream_scoop_2.png", {522, 445}, 4);
    // pourShake runs the two bars against each other, the glass from 0 to 100 and the jar from 100
    // to 0. Until then juicerMilk shows what is in the jar, so the jar's bar is hidden.
    n_.glassFill = bar("New_milk.png", {526, 289}, 0);
    n_.jarBar = bar("milk_container_milk.png", {226, 376}, 100);
    if (!built_) return;
    n_.scoop->setScale(0.5f);
    n_.glassScoop->setScaleX(0.4f);
    n_.glassScoop->setScaleY(0.5f);
    n_.glassScoop->setVisible(false);
    n_.jarBar->setVisible(false);
}

// Toppings and straws stand on the same grid places in front of the board, so only one set may be
// scaled up at a time. The image numbers count from 1, one more than the index.
void MilkShakeView::buildBoards() {
    n_.board = sprite("Thumb_open_milkshake.png", {512, 364}, 100);
    for (std::size_t i = 0; i < n_.toppingThumbs.size(); ++i)
        n_.toppingThumbs[i] = sprite(numbered("milkshake_Thumb_", static_cast<int>(i) + 1),
                                     milkshake::kThumbGrid[i], 101);
    // Picture 1 is only a start; chooseTopping gives both nodes the chosen one.
    n_.glassToppings[0] = sprite("milkshake_Thumb_inglass_1.png", {482, 482}, 5);
    n_.glassToppings[1] = sprite("milkshake_Thumb_inglass_1.png", {561, 482}, 5);
    for (std::size_t i = 0; i < n_.strawThumbs.size(); ++i)
        n_.strawThumbs[i] = sprite(numbered("stro_juicer_", static_cast<int>(i) + 1),
                                   milkshake::kThumbGrid[i], 101);
    n_.glassStraw = sprite("stro_juicer_inglass_1.png", {477, 474}, 2);
    if (!built_) return;
    n_.board->setScale(0);
    for (ZelImage* thumb : n_.toppingThumbs) thumb->setScale(0);
    for (ZelImage* topping : n_.glassToppings) topping->setScale(0);
    for (ZelImage* thumb : n_.strawThumbs) thumb->setScale(0);
    n_.glassStraw->setScale(0);
}

// --- Cues shared by the steps ----------------------------------------------------------

void MilkShakeView::pointHand(engine::Vec2 at, float rotation, engine::Vec2 bob) {
    ZelHintHand::applyStopAt(n_.hand, at);
    n_.hand->setRotation(rotation);
    // Swings between the point and the point plus bob: (254, 110) with a bob of (0, 10) goes to
    // (254, 120) and back, 0.3 s each way.
    n_.hand->runAction(ZelMoves::swing(at, 0.3, at + bob, 0.3));
}

void MilkShakeView::parkHand() { ZelHintHand::applyStopAt(n_.hand, {100000, 100000}); }

// The hand is parked first, so the old hint is not seen during the wait, and set upright because
// pointHand may have turned it.
void MilkShakeView::showHandLater(engine::Vec2 at, float delay) {
    parkHand();
    n_.hand->setRotation(0);
    n_.hand->runAction(ZelMoves::after(delay, ZelMoves::moveTo(0, at)));
}

void MilkShakeView::taskParticleNow(engine::Vec2 at) {
    n_.taskParticle->setPosition(at);
    CompleteTaskParticle();
}

// There is one task particle, and it moves at once; only the burst waits. Another task cue within
// the delay would move the pending burst to its own place.
void MilkShakeView::taskParticleAfter(engine::Vec2 at, float delay) {
    n_.taskParticle->setPosition(at);
    scheduleOnce(&MilkShakeView::CompleteTaskParticle, delay);
}

void MilkShakeView::effect(int step) {
    effectStep_ = step;
    PlaySFX();
}

void MilkShakeView::promptNow(int step) {
    vocalStep_ = step;
    PlayVocal();
}

// The number is stored now but read when PlayVocal runs, so a prompt set during the delay would be
// played in its stead.
void MilkShakeView::promptAfter(int step, float delay) {
    vocalStep_ = step;
    scheduleOnce(&MilkShakeView::PlayVocal, delay);
}

// Until pourSyrup has set flavour_ it is 0 and orange is used, which keeps the index within 0 to
// 2.
const milkshake::Flavour& MilkShakeView::flavour() const {
    const int f = flavour_ >= 1 && flavour_ <= 3 ? flavour_ : 1;
    return milkshake::kFlavours[static_cast<std::size_t>(f - 1)];
}

// --- Operations ------------------------------------------------------------------------

void MilkShakeView::PlayVocal() {
    if (const char* prompt = milkshake::promptOf(vocalStep_)) ZelSound::playEffect(prompt);
}

void MilkShakeView::PlaySFX() {
    const milkshake::Effect e = milkshake::effectOf(effectStep_);
    // A looped effect plays on until the effects are stopped, so whoever starts one must also
    // arrange its end.
    if (e.file != nullptr) ZelSound::playEffect(e.file, e.looped);
}

void MilkShakeView::CompleteTaskParticle() { n_.taskParticle->resetSystem(); }

void MilkShakeView::CompleteStageParticle() { ZelParticle::particleComplete(n_.stageParticle); }

// Ends two locks. After the blender's 5 s the step is 13, and the hand shows the button that stops
// it. After the pouring it is 17, and pourShake has scheduled its own hand.
void MilkShakeView::EnabledTouch() {
    setTouchEnabled(true);
    if (step_ == 13) pointHand({254, 110}, 90, {0, 10});
}

void MilkShakeView::StopAllEffect() { ZelSound::stopAllEffects(); }

// Undoes the z-order of 7 from pourMilk; the carton's sequence calls it once the carton is home.
void MilkShakeView::ChangeBowlZOrder() { n_.jar->setLocalZOrder(3); }

// Runs 2 s after the straw is chosen and leaves the scene change to the scheduler with no further
// delay.
void MilkShakeView::ButtonAnimation() { scheduleOnce(&MilkShakeView::MoveNextView, 0); }

void MilkShakeView::MoveNextView() { engine::Director::getInstance()->replaceScene(EatingView::scene()); }
