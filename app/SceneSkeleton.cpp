/*
 * Gives scenes a common frame of touch and key listeners, scaled sprites, a menu button, a sliding
 * settings column and ways out, with the differences read from a SkeletonTable. init makes the
 * start calls, lets buildScene fill the scene, then adds the menu button and the listeners. Taps
 * on the column reach ClickSettingButton, which slides it, switches the sound or leaves through
 * leaveBy. slideColumn and animateSettingsColumn share settingsOpen_, which decides what the next
 * one does. The exits defined here end in replaceRunningScene.
 */
#include "app/SceneSkeleton.h"

#include <utility>

#include "app/GameGlobals.h"
#include "app/HelloWorld.h"
#include "app/LevelSelectionView.h"
#include "app/ScenePhoto.h"
#include "app/demoClass.h"
#include "engine/action/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "kit/ZelActionEffects.h"
#include "kit/ZelButton.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelImage.h"
#include "kit/ZelSound.h"
#include "repairing/MainRepairingView.h"

namespace {

engine::Director* director() { return engine::Director::getInstance(); }

// Window-size factors; 1 at the exact-fit design resolution.
float widthFactor() { return director()->getWinSize().width / 1024.0f; }
// A window 1536 high gives 2, so positions and sprites double in height.
float heightFactor() { return director()->getWinSize().height / 768.0f; }

}  // namespace

// --- SceneLayer --------------------------------------------------------------------

bool SceneLayer::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // Claims the touch; with false the listener would get no moved or ended calls for it.
    return true;
}

void SceneLayer::onTouchesMoved(engine::Touch* touch, engine::Event*) { storeTouchPoint(touch); }

void SceneLayer::onTouchesEnded(engine::Touch* touch, engine::Event*) { storeTouchPoint(touch); }

void SceneLayer::onKeyReleased(engine::KeyCode, engine::Event*) {}

// Both listeners are tied to this layer in the scene graph. Their closures hold a plain this and
// call virtual methods, so a scene's overrides run, and the listeners must not outlive the layer.
void SceneLayer::registerListeners() {
    engine::EventDispatcher* dispatcher = director()->getEventDispatcher();

    keyboardListener_ = engine::EventListenerKeyboard::create();
    keyboardListener_->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        onKeyReleased(key, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keyboardListener_.get(), this);

    touchListener_ = engine::EventListenerTouchOneByOne::create();
    // Touches go on to other listeners after this one, so watching them here does not take them
    // from buttons.
    touchListener_->setSwallowTouches(false);
    touchListener_->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchesBegan(t, e); };
    touchListener_->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchesEnded(t, e); };
    touchListener_->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchesMoved(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);

    // The dispatcher belongs to the director and outlives scenes, so this also ends a switch-off
    // left by an earlier scene.
    dispatcher->setEnabled(true);
}

engine::Vec2 SceneLayer::storeTouchPoint(engine::Touch* touch) {
    // View coordinates count y downwards and GL ones upwards, so the flip comes before the change
    // into this layer's space. At a height of 768, view y 100 becomes 668.
    const engine::Vec2 gl = director()->convertToGL(touch->getLocationInView());
    touchPoint_ = convertToNodeSpace(gl);
    return touchPoint_;
}

// --- SkeletonTable -------------------------------------------------------------------

SkeletonTable SkeletonTable::cooking(float x, float y, float yStart, int z, std::string settingSound,
                                     std::string soundItemSound) {
    SkeletonTable t;
    t.variant = SettingsVariant::Cooking;
    t.column = {x, y};
    // One height for each sliding item, in the order home, sound, menu: a start of 600 gives 600,
    // 490 and 380.
    t.openY = {yStart, yStart - 110, yStart - 220};
    t.z = z;
    t.settingSound = std::move(settingSound);
    t.soundItemSound = std::move(soundItemSound);
    return t;
}

SkeletonTable SkeletonTable::repair(float x, float y, std::vector<float> openY, int z) {
    SkeletonTable t;
    t.variant = SettingsVariant::Repair;
    t.column = {x, y};
    t.openY = std::move(openY);
    t.z = z;
    t.settingSound = "setting button.mp3";
    t.soundItemSound = "selection .mp3";
    t.animationFromY = y;
    // Copied from the member, because the parameter openY has already been moved from.
    t.animationOpenY = t.openY;
    return t;
}

// --- SceneSkeleton -------------------------------------------------------------------

SceneSkeleton::SceneSkeleton(SkeletonTable table) : table_(std::move(table)) {}

// The start calls come first, so StopEffects can't silence a sound that buildScene starts. If
// buildScene fails, neither the menu button nor the listeners are added.
bool SceneSkeleton::init() {
    if (!engine::Layer::init()) return false;
    makeStartCalls();
    if (!buildScene()) return false;
    addMenuButton();
    registerListeners();
    return true;
}

void SceneSkeleton::makeStartCalls() {
    // Runs the calls in the table's order, so a table with an empty list changes nothing here.
    for (StartCall call : table_.startCalls) {
        switch (call) {
            case StartCall::HideMoreButton:
                demoClass::ZelPromotion_HideMoreButton();
                break;
            case StartCall::ForbidPopup:
                demoClass::ZelPromotion_ShowHomeScreenPopup(false);
                break;
            case StartCall::StopEffects:
                ZelSound::stopAllEffects();
                break;
            case StartCall::HideBanner:
                demoClass::Hide_Banner();
                break;
        }
    }
}

void SceneSkeleton::addMenuButton() {
    menuButton_ = engine::MenuItemImage::create("BTN_Menu.png", "BTN_Menu.png", this, &SceneSkeleton::method_one);
    menuButton_->setScaleX(0.8f);
    menuButton_->setScaleY(1.0f);
    menuButton_->setTag(kMenuButtonTag);
    menuButtonMenu_ = engine::Menu::createWithItem(menuButton_);
    menuButtonMenu_->setPosition(table_.menuButton);
    addChild(menuButtonMenu_, 100);
}

void SceneSkeleton::parkMenuButton() {
    // Moved far away instead of removed, so restoreMenuButton only has to set the table's position
    // again. The null check covers calls made from buildScene, which runs before the button
    // exists.
    if (menuButtonMenu_ != nullptr) menuButtonMenu_->setPosition(100000000.0f, 100000000.0f);
}

void SceneSkeleton::restoreMenuButton() {
    if (menuButtonMenu_ != nullptr) menuButtonMenu_->setPosition(table_.menuButton);
}

engine::Sprite* SceneSkeleton::Create_Sprite(engine::Node* parent, const std::string& image,
                                             engine::Vec2 position) {
    // Position and size use the same factors, so the layout keeps its proportions: in a window
    // 2048 wide, x 512 lands at 1024 and the sprite is twice as wide.
    ZelImage* sprite =
        ZelImage::imageAdd(parent, image, position.x * widthFactor(), position.y * heightFactor());
    // A null passes through to the other overloads, which check for it before they set the z order
    // or the anchor.
    if (sprite == nullptr) return nullptr;
    sprite->setScaleX(widthFactor());
    sprite->setScaleY(heightFactor());
    return sprite;
}

engine::Sprite* SceneSkeleton::Create_Sprite(engine::Node* parent, const std::string& image, engine::Vec2 position,
                                             int z) {
    engine::Sprite* sprite = Create_Sprite(parent, image, position);
    if (sprite != nullptr) sprite->setLocalZOrder(z);
    return sprite;
}

engine::Sprite* SceneSkeleton::Create_Sprite(engine::Node* parent, const std::string& image, engine::Vec2 position,
                                             engine::Vec2 anchor) {
    engine::Sprite* sprite = Create_Sprite(parent, image, position);
    // The position stays as given and now names this anchor: with {0.5, 1} it marks the middle of
    // the top edge.
    if (sprite != nullptr) sprite->setAnchorPoint(anchor);
    return sprite;
}

// --- Settings group ------------------------------------------------------------------

void SceneSkeleton::Create_SettingButton() {
    // The order of the images fixes the tags, since item i gets kSettingTag + i. The repair list
    // has the next button at index 2, which moves sound to 3 and menu to 4; the tag functions must
    // agree with this.
    std::vector<std::string> images;
    if (table_.variant == SettingsVariant::Repair)
        images = {"BTN_Setting.png", "BTN_Home.png", "BTN_Next-button.png", "BTN_sound-on.png", "BTN_Menu.png"};
    else
        images = {"BTN_Setting.png", "BTN_Home.png", "BTN_sound-on.png", "BTN_Menu.png"};

    const float uniform = (widthFactor() + heightFactor()) / 2;
    settingItems_.clear();
    settingMenus_.clear();
    for (std::size_t i = 0; i < images.size(); ++i) {
        ZelButtonImage* item = ZelButtonImage::imageAdd(images[i], images[i], this, &SceneSkeleton::ClickSettingButton);
        item->applyScale(uniform * 0);
        // Parked far outside the screen until EnabledSettingButton places the first menu and a
        // slide places the others.
        ZelButton* menu = ZelButton::btnAdd(item, this, 100000, 100000);
        item->setTag(kSettingTag + static_cast<int>(i));
        // Falls with the index so that the settings button covers the items stacked behind it: a z
        // of 50 gives 50, 49, 48 and so on.
        menu->setLocalZOrder(table_.z - static_cast<int>(i));
        settingItems_.push_back(item);
        settingMenus_.push_back(menu);
    }
    // The lists above name the sound-on picture, so the item is matched to the current switch
    // here.
    if (ZelButtonImage* sound = settingItem(soundTag() - kSettingTag))
        sound->changeNormalImage(isPlaySound == 1 ? "BTN_sound-on.png" : "BTN_Sound-off.png");
    // settingItem gives null for an index outside the list, and its result is used unchecked, so a
    // positive nextTag must belong to an item that was built.
    if (table_.nextHidden && nextTag() > 0) settingItem(nextTag() - kSettingTag)->setVisible(false);
}

ZelButtonImage* SceneSkeleton::settingItem(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= settingItems_.size()) return nullptr;
    return settingItems_[static_cast<std::size_t>(index)];
}

std::vector<ZelButton*> SceneSkeleton::slidingMenus() const {
    std::vector<ZelButton*> out;
    // Starts at 1 because the settings button itself stays in place. A hidden next button is left
    // out, so the items after it move up one height and leave no gap in the column.
    for (std::size_t i = 1; i < settingMenus_.size(); ++i) {
        if (table_.nextHidden && static_cast<int>(i) + kSettingTag == nextTag()) continue;
        out.push_back(settingMenus_[i]);
    }
    return out;
}

// A larger inset shifts the column to the left: x 970 with an inset of 20 gives 950.
float SceneSkeleton::columnX() const { return table_.column.x - static_cast<float>(I5_Height); }

void SceneSkeleton::EnabledSettingButton() {
    // Marks the column closed and places only the settings button; the other menus stay where they
    // are.
    settingsOpen_ = 0;
    if (!settingMenus_.empty()) settingMenus_[0]->setPosition(columnX(), table_.column.y);
}

void SceneSkeleton::DisabledSetting() {
    // Includes the settings button, so the column can't be slid either until EnabledSetting runs.
    for (ZelButton* menu : settingMenus_) menu->setEnabled(false);
}

void SceneSkeleton::EnabledSetting() {
    for (ZelButton* menu : settingMenus_) menu->setEnabled(true);
}

void SceneSkeleton::slideColumn() {
    const float x = columnX();
    const std::vector<ZelButton*> menus = slidingMenus();
    if (settingsOpen_ == 1) {
        if (table_.guardsSettings) {
            DisabledSetting();
            // Drops a timer left from an earlier slide, which could otherwise enable the items in
            // the middle of this one. The new 0.5 s matches the length of the move.
            unschedule(&SceneSkeleton::EnabledSetting);
            scheduleOnce(&SceneSkeleton::EnabledSetting, 0.5f);
        }
        ZelSound::playEffect(table_.settingSound);
        for (ZelButton* menu : menus) {
            menu->stopAllActions();
            // The items slide back behind the settings button and are then placed at 10000, out of
            // reach of taps.
            menu->runAction(engine::Sequence::create(
                engine::EaseBackInOut::create(engine::MoveTo::create(0.5, {x, table_.column.y})),
                engine::Place::create({10000, 10000})));
        }
        // Changes at once and not at the end of the move, so a tap during the slide already counts
        // as the opposite request.
        settingsOpen_ = 0;
    } else if (settingsOpen_ == 0) {
        ZelSound::playEffect(table_.settingSound);
        // Closed items lie far away, so they are first brought behind the settings button and
        // slide out from there.
        for (ZelButton* menu : menus) menu->setPosition(x, table_.column.y);
        if (table_.guardsSettings) {
            DisabledSetting();
            unschedule(&SceneSkeleton::EnabledSetting);
            scheduleOnce(&SceneSkeleton::EnabledSetting, 0.5f);
        }
        // Bounded by both lists: an item without a height of its own stays behind the settings
        // button.
        for (std::size_t k = 0; k < menus.size() && k < table_.openY.size(); ++k) {
            menus[k]->stopAllActions();
            menus[k]->runAction(engine::EaseBackInOut::create(engine::MoveTo::create(0.5, {x, table_.openY[k]})));
        }
        settingsOpen_ = 1;
    }
}

void SceneSkeleton::setSoundSwitch(ZelButtonImage* item) {
    ZelSound::playEffect(table_.soundItemSound);
    // Any value but 1 counts as off and becomes 1. Music returns at 0.7 and effects at full
    // volume; scenes built later read the same global for their pictures.
    if (isPlaySound != 1) {
        item->changeNormalImage("BTN_sound-on.png");
        ZelSound::applyEffectsVolume(1.0f);
        ZelSound::applyMusicVolume(0.7f);
        isPlaySound = 1;
    } else {
        isPlaySound = 0;
        item->changeNormalImage("BTN_Sound-off.png");
        ZelSound::applyEffectsVolume(0.0f);
        ZelSound::applyMusicVolume(0.0f);
    }
}

void SceneSkeleton::leaveBy(const SettingsExit& exit, void (SceneSkeleton::*target)()) {
    ZelSound::playEffect(exit.sound);
    // Without a delay the target runs inside this call, and nothing needs switching off before it.
    if (exit.delay <= 0) {
        (this->*target)();
        return;
    }
    // Through the member pointer, so the scene's own override runs.
    scheduleOnce(target, exit.delay);
    if (table_.guardsSettings) setTouchEnabled(false);
    // Keeps a second tap on the column from scheduling another exit during the delay.
    DisabledSetting();
}

void SceneSkeleton::ClickSettingButton(ZelButtonImage* sender) {
    if (sender == nullptr) return;
    const int tag = sender->getTag();
    // The tag alone decides, so items must keep the tags that Create_SettingButton gave them; an
    // unknown tag does nothing.
    if (tag == kSettingTag) {
        slideColumn();
    } else if (tag == homeTag()) {
        leaveBy(table_.homeExit, &SceneSkeleton::GoHome);
    } else if (tag == nextTag()) {
        // Returns before the sound, so a hidden next button has no effect at all.
        if (table_.nextHidden) return;
        leaveBy(table_.nextExit, &SceneSkeleton::ActionNextButton);
    } else if (tag == soundTag()) {
        setSoundSwitch(sender);
    } else if (tag == menuTag()) {
        leaveBy(table_.menuExit, &SceneSkeleton::GoLevel);
    }
}

void SceneSkeleton::ButtonAnimation() { animateSettingsColumn(); }

void SceneSkeleton::animateSettingsColumn() {
    const std::vector<ZelButton*> menus = slidingMenus();
    // An open column only shakes and stays open; a closed one opens with the animation's own
    // positions and sound.
    if (settingsOpen_ != 0) {
        ZelSound::playEffect(table_.animationShakeSound);
        for (ZelButton* menu : menus) {
            menu->stopAllActions();
            ZelActionEffects::ZelEntryAction(menu, 0.5, Shake);
        }
        return;
    }
    ZelSound::playEffect(table_.animationOpenSound);
    const float inset = static_cast<float>(I5_Height);
    // A start or end x that is not set falls back to the column's. With a column at 970, a start
    // of 1100 and no inset, the items slide in from 1100 to 970.
    const float fromX = table_.animationFromX.value_or(table_.column.x) - inset;
    const float toX = table_.animationToX.value_or(table_.column.x) - inset;
    for (ZelButton* menu : menus) menu->setPosition(fromX, table_.animationFromY);
    for (std::size_t k = 0; k < menus.size() && k < table_.animationOpenY.size(); ++k) {
        menus[k]->stopAllActions();
        menus[k]->runAction(
            engine::EaseBackInOut::create(engine::MoveTo::create(0.5, {toX, table_.animationOpenY[k]})));
    }
    // From here on the column counts as open, so the next tap on the settings button closes it
    // through slideColumn.
    settingsOpen_ = 1;
}

// --- Leaving ---------------------------------------------------------------------------

void SceneSkeleton::leaveForSelection() {
    // Runs before the advertisement is asked for, while this scene is still the running one.
    beforeFullScreenAd();
    demoClass::ShowFullScreenAd();
    // Building the selection scene clears isCompleteStage and sets I5_Height to 0, so both change
    // here, before the fade begins.
    replaceRunningScene(engine::TransitionFade::create(0.1f, LevelSelectionView::scene()));
}

void SceneSkeleton::replaceRunningScene(engine::Scene* scene) {
    if (table_.leavesWholeStack)
        director()->replaceSceneStack(scene);
    else
        director()->replaceScene(scene);
}

void SceneSkeleton::method_one(engine::Ref*) {
    // Stops a second tap from starting the exit again.
    menuButton_->setEnabled(false);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->stopAllEffects();
    audio->playEffect("other button.mp3", false, 1.0f, 0.0f, 1.0f);
    // Settled before leaveForSelection, so that neither touches nor keys reach this scene during
    // the fade.
    if (table_.menuButtonSwitchesOff) {
        setTouchEnabled(false);
        setKeypadEnabled(false);
    }
    leaveForSelection();
}

void SceneSkeleton::GoHome() {
    // With the keypad off, a key released during the change can't ask for another scene.
    if (table_.keyOffBeforeLeaving) setKeypadEnabled(false);
    replaceRunningScene(HelloWorld::scene());
}

void SceneSkeleton::GoLevel() {
    if (table_.keyOffBeforeLeaving) setKeypadEnabled(false);
    leaveForSelection();
}

// Takes the same way out as the menu item of the settings column; both arguments are ignored.
void SceneSkeleton::ChangeLabelSelector(engine::Node*, void*) { GoLevel(); }

void SceneSkeleton::TakePhoto() {
    std::vector<bool> shown;
    for (ZelButtonImage* item : settingItems_) {
        // Remembers each state because the next button may be hidden by the table, and showing
        // every item afterwards would reveal it.
        shown.push_back(item->isVisible());
        item->setVisible(false);
    }
    // Draws before it returns, so the items can be restored within this call. The separate menu
    // button is not in settingItems_ and stays in the picture.
    saveRunningScene("Image_Save.png", true);
    for (std::size_t i = 0; i < settingItems_.size(); ++i) settingItems_[i]->setVisible(shown[i]);
}

// Keys do nothing unless a scene overrides this.
void SceneSkeleton::onKeyReleased(engine::KeyCode, engine::Event*) {}

// Leads to the repair hub unless a scene overrides it; leaveBy calls it through a member pointer
// and so reaches the override.
void SceneSkeleton::ActionNextButton() { replaceRunningScene(MainRepairingView::scene()); }
