/*
 * Builds the family selection on top of the title's scenery and leads on to one of the two hubs or
 * back to the title. Create_Sprite starts a delay action on the background, and bannerPending
 * reads that action as a timer. Both family buttons end in openFamily, which refuses taps while
 * the timer runs, then switches input off and replaces the scene. The home button instead
 * schedules its scene change so that its sound can be heard, while the back key changes at once.
 */
#include "app/LevelSelectionView.h"

#include "app/GameGlobals.h"
#include "app/HelloWorld.h"
#include "app/demoClass.h"
#include "engine/action/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "kit/ZelActionEffects.h"
#include "kit/ZelButton.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelScroll.h"
#include "kit/ZelSound.h"
#include "kitchen/MainKitchen.h"
#include "repairing/MainRepairingView.h"

namespace {

engine::Director* director() { return engine::Director::getInstance(); }

}  // namespace

LevelSelectionView::~LevelSelectionView() = default;

bool LevelSelectionView::init() {
    if (!engine::Layer::init()) return false;
    demoClass::ZelPromotion_ShowMoreButton();
    demoClass::ZelPromotion_ShowHomeScreenPopup(false);
    // These globals outlive the scene, so every new selection screen starts the repair family from
    // zero.
    isCompleteStage.fill(0);
    chosenFamily_ = 0;
    ZelSound::stopAllEffects();

    // Has to come before the family menus: it sets background_, which bannerPending uses without a
    // null check as soon as a family button is tapped.
    Create_Sprite();

    cookingItem_ = engine::MenuItemImage::create("Scrollview_Cooking.png", "Scrollview_Cooking.png", this,
                                                 &LevelSelectionView::method_one);
    cookingItem_->setScaleX(0.4f);
    cookingItem_->setScaleY(0.6f);
    cookingItem_->setTag(1001);
    cookingMenu_ = engine::Menu::createWithItem(cookingItem_);
    cookingMenu_->setPosition(300, 300);
    addChild(cookingMenu_, 100);

    repairingItem_ = engine::MenuItemImage::create("Scrollview_repairing.png", "Scrollview_repairing.png", this,
                                                   &LevelSelectionView::method_two);
    repairingItem_->setScaleX(0.4f);
    repairingItem_->setScaleY(0.6f);
    repairingItem_->setTag(1002);
    repairingMenu_ = engine::Menu::createWithItem(repairingItem_);
    repairingMenu_->setPosition(756, 300);
    addChild(repairingMenu_, 100);

    registerListeners();
    return true;
}

void LevelSelectionView::Create_Sprite() {
    addSceneryContainer();

    background_ = addSprite(container_, "MainScreen_Background.png", 512, 40);
    // The banner delay: the family buttons wait while this runs.
    background_->runAction(engine::Sequence::create(engine::DelayTime::create(1.8),
                                                    engine::CallFunc::create([] { demoClass::Show_Banner(); })));
    addSceneryGround();

    // Parked: built, never seen, never hit.
    addSprite(container_, "wood.png", 531.941f, 318.699f);
    addSprite(container_, "bowl veg.png", 879, 218);
    addSprite(container_, "main_logo-word.png", 517, 2000);
    addSprite(container_, "main_Shop.png", -2000, 145);
    addSprite(container_, "main_play.png", -2000, 200)->setAnchorPoint({0.5f, 1.0f});
    addSprite(container_, "main_play.png", 512, 50)->setOpacity(0);
    // The picture is chosen once, while the scene is built; a later change of isPlaySound does not
    // reach it.
    soundPicture_ = addSprite(container_, isPlaySound == 1 ? "main_Sound on.png" : "main_Sound off.png", -2000, 138);
    addSprite(container_, "niddle.png", 836, 1790);
    addSprite(container_, "niddle.png", 204, 1790)->setFlippedX(true);
    addSprite(container_, "niddle.png", 526, -2210);
    for (auto& array : arrays_) array = engine::Array::create();

    // The tags carry the choice: LevelSelection turns 1002 into family 2 and any other tag into
    // family 1.
    for (auto [image, tag] : {std::pair{"Scrollview_Cooking.png", 1001}, std::pair{"Scrollview_repairing.png", 1002}}) {
        ZelButtonImage* item = ZelButtonImage::imageAdd(image, image, this, &LevelSelectionView::LevelSelection);
        item->setScale(0.75f);
        item->setTag(tag);
        familyItems_.emplace_back(item);
    }
    for (int tag : {10001, 10002}) {
        ZelButtonImage* item = ZelButtonImage::imageAdd("dummy Scroll.png", "dummy Scroll.png");
        item->setOpacity(0);
        item->setTag(tag);
        dummyItems_.emplace_back(item);
    }
    parkDragLists(700, 1001);

    buttonParticle_ = parkedParticle("ButtonParticle.plist");
    container_->addChild(buttonParticle_, 1000);
    taskParticle_ = parkedParticle("ButterflyCatch.plist");
    addChild(taskParticle_, 100000);

    // From the first frame on: the lower part, as the title's walk-in ends.
    container_->stopAllActions();
    container_->runAction(engine::MoveTo::create(0, {0, 730}));

    // Must precede the home button, whose x subtracts it: 52 - 0 = 52. SceneSkeleton takes its
    // settings column's inset from the same global.
    I5_Height = 0;

    homeItem_ = engine::MenuItemImage::create("BTN_Home.png", "BTN_Home.png", this, &LevelSelectionView::HomeClick);
    homeItem_->setScale(1.0f);
    homeMenu_ = ZelButton::btnAdd(homeItem_, this, 52.0f - static_cast<float>(I5_Height), 580);
    // Lifts the home button above the family menus at 100 and the task particles at 100000.
    homeMenu_->setLocalZOrder(1000000);
}

// --- Buttons -----------------------------------------------------------------------

bool LevelSelectionView::bannerPending() const { return background_->getNumberOfRunningActions() > 0; }

void LevelSelectionView::openFamily(engine::MenuItemImage* item, bool cooking) {
    // Stands before every side effect, so an early tap leaves the button enabled and the sound
    // untouched.
    if (bannerPending()) return;
    // A second tap on the same button can't start a second scene change.
    item->setEnabled(false);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // Comes before playEffect; the other way round it would cut off the click itself.
    audio->stopAllEffects();
    audio->playEffect("other button.mp3", false, 1.0f, 0.0f, 1.0f);
    setTouchEnabled(false);
    setKeypadEnabled(false);
    // Only the chosen hub is built, since the conditional evaluates just one of its two calls.
    director()->replaceScene(cooking ? MainKitchen::scene() : MainRepairingView::scene());
}

void LevelSelectionView::method_one(engine::Ref*) { openFamily(cookingItem_, true); }

void LevelSelectionView::method_two(engine::Ref*) { openFamily(repairingItem_, false); }

void LevelSelectionView::HomeClick(engine::Ref*) {
    ZelSound::playEffect("selection .mp3");
    // The half second lets the sound play before the scene goes. Touches, the scroll and the home
    // menu are switched off meanwhile, so a second tap can't schedule the step again.
    scheduleOnce(&LevelSelectionView::MoveHome, 0.5f);
    setTouchEnabled(false);
    familyScroll_->touchOff(true);
    homeMenu_->setEnabled(false);
}

void LevelSelectionView::MoveHome(float) { director()->replaceScene(HelloWorld::scene()); }

// --- Touches and keys --------------------------------------------------------------

void LevelSelectionView::onKeyReleased(engine::KeyCode key, engine::Event*) {
    // Reacts when the key is released and does not wait for the banner delay; other keys do
    // nothing.
    if (key == engine::KeyCode::Back) director()->replaceScene(HelloWorld::scene());
}

// --- Unreached ---------------------------------------------------------------------

void LevelSelectionView::ChangeLabelSelector(engine::Node*, void*) {
    // Unlike the back key, this way to the title is closed while the banner delay runs.
    if (!bannerPending()) director()->replaceScene(HelloWorld::scene());
}

void LevelSelectionView::LevelSelection(ZelButtonImage* sender) {
    if (sender == nullptr) return;
    ZelSound::playEffect("Level Changing.mp3");
    // Stored in a member because Navigate runs 1.5 s later and no longer has the sender.
    chosenFamily_ = sender->getTag() == 1002 ? 2 : 1;
    taskParticle_->setPosition(sender->getPosition());
    taskParticle_->resetSystem();
    familyScroll_->touchOff(true);
    scheduleOnce(&LevelSelectionView::Navigate, 1.5f);
}

void LevelSelectionView::Navigate(float) {
    // Anything but 2 leads to the kitchen, including the 0 that init sets.
    director()->replaceScene(chosenFamily_ == 2 ? MainRepairingView::scene() : MainKitchen::scene());
}

// Gives touches back to both scrolls after 1.2 s, which undoes the touchOff(true) of
// LevelSelection and HomeClick for familyScroll_.
void LevelSelectionView::EnabledScrollView() { scheduleOnce(&LevelSelectionView::TouchOn, 1.2f); }

void LevelSelectionView::TouchOn(float) {
    familyScroll_->touchOff(false);
    dummyScroll_->touchOff(false);
}

void LevelSelectionView::RandomButtonEffect(float) {
    ZelActionEffects::ZelEntryAction(soundPicture_, 0.8, Wobble);
}
