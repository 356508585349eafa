/*
 * Runs the title screen, from the first picture to the change to level selection. init builds the
 * scenery and the settings panel and schedules the timed steps; onTouchesBegan then sends a touch
 * to the privacy link, the walk-in or the logo hop. The walk-in is a fixed timeline of actions and
 * one-shot timers that ends in EnabledScrollView. Input is switched off and on by several of these
 * steps, while playArmed_, panelOpen_ and jingle_ record what may still happen, so a changed
 * duration in one step usually needs its matching timer changed too.
 */
#include "app/HelloWorld.h"

#include <cstdlib>

#include "app/GameGlobals.h"
#include "app/LevelSelectionView.h"
#include "app/ScenePhoto.h"
#include "app/demoClass.h"
#include "engine/action/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/label/Label.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "kit/ZelActionEffects.h"
#include "kit/ZelButtonImage.h"
#include "kit/ZelNavigation.h"
#include "kit/ZelScroll.h"
#include "kit/ZelSound.h"
#include "kitchen/MainKitchen.h"
#include "repairing/MainRepairingView.h"

#ifndef KITCHEN_PRIVACY_URL
// Used only when the build does not define the address itself.
#define KITCHEN_PRIVACY_URL "https://www.example.com/privacy-policy"
#endif

namespace {

// The logo's pictures; together they spell the game's name.
constexpr const char* kLetterImages[4] = {"main_logo-1.png", "main_logo-2.png", "main_logo-3.png",
                                          "main_logo-4.png"};
constexpr const char* kWordImage = "main_logo-word.png";

engine::Director* director() { return engine::Director::getInstance(); }

}  // namespace

HelloWorld::~HelloWorld() = default;

std::string HelloWorld::privacyPolicyUrl() {
    // The environment variable wins over the built-in address at run time; one that is set but
    // empty counts as not set.
    if (const char* env = std::getenv("KITCHEN_PRIVACY_URL"); env != nullptr && *env != '\0') return env;
    return KITCHEN_PRIVACY_URL;
}

// --- Build -------------------------------------------------------------------------

bool HelloWorld::init() {
    if (!engine::Layer::init()) return false;

    engine::Label* label = engine::Label::createWithSystemFont("Privacy Policy", "Arial Rounded MT Bold", 40,
                                                               engine::Size(), engine::TextHAlignment::Left,
                                                               engine::TextVAlignment::Top);
    label->enableBold(true);
    addChild(label, 20);
    label->setTextColor(engine::Color4B(0, 0, 0, 255));
    label->setPosition(575, 710);
    // Kept because the label is no menu item: onTouchesBegan tests its bounding box by hand.
    privacyLabel_ = label;

    ZelSound::applyMusicVolume(1.0f);
    ZelSound::applyEffectsVolume(1.0f);
    demoClass::ZelPromotion_ShowMoreButton();
    demoClass::ZelPromotion_ShowHomeScreenPopup(true);
    jingle_ = true;
    playArmed_ = 1;
    scheduleOnce(&HelloWorld::TitleSound, 1.0f);
    ZelSound::applyMusicVolume(1.0f);
    // Cuts off effects still playing from before; the title sound is safe from this because it
    // starts a second later.
    ZelSound::stopAllEffects();
    scheduleOnce(&HelloWorld::EnabledTouch, 3.5f);
    Create_Sprite();
    create_SettingPanel();
    registerListeners();
    // Has no interval and repeats until ViewScaleFirstTime finds a running scene and unschedules
    // itself.
    schedule(&HelloWorld::ViewScaleFirstTime);
    return true;
}

void HelloWorld::Create_Sprite() {
    // The walk-in moves container_, so what is added to it travels along, while the privacy label
    // and the panel menu are children of the layer and stay where they are.
    addSceneryContainer();

    background_ = addSprite(container_, "MainScreen_Background.png", 512, 40);
    addSceneryGround();

    MultiLanguageTitle();

    playImage_ = addSprite(container_, "main_play.png", 512, 121);
    playImage_->setScale(1.0f);
    playImage_->setOpacity(255);
    door_ = addSprite(container_, "mainscreen_Open-Dor.png", 513, 37);
    // Transparent until OpenDoor shows it, seven seconds into the walk-in.
    door_->setOpacity(0);
    character1_ = addSprite(container_, "char_1.png", 630, -930);
    character2_ = addSprite(container_, "2char_1.png", 630, -930);

    // Puts both characters back in the two slots, whatever an earlier scene left there;
    // walkCharacter skips a character found in neither.
    selectedcharacter = {1, 2};

    // Parked: built, never seen, never hit.
    secondPlay_ = addSprite(container_, "main_play.png", -2000, 200);
    secondPlay_->setAnchorPoint({0.5f, 1.0f});
    secondPlay_->setScale(0.7f);
    soundPicture_ = addSprite(container_, isPlaySound == 1 ? "main_Sound on.png" : "main_Sound off.png", -2000, 138);
    soundPicture_->setScale(0);
    // The interval is drawn once for the scene, not before each wobble: a draw of 0.5 gives 5.0 +
    // 0.5 * 5.0 = 7.5 seconds every time.
    schedule(&HelloWorld::RandomButtonEffect, static_cast<float>(5.0 + unitDraw() * 5.0));
    moreImage_ = addSprite(container_, "main_more.png", -2000, 19790);
    addSprite(container_, "niddle.png", 836, 1790);
    addSprite(container_, "niddle.png", 204, 1790)->setFlippedX(true);
    addSprite(container_, "niddle.png", 526, -2210);
    addSprite(container_, kWordImage, 517, 2800);

    // The tag is what LevelSelection reads to tell the two apart: 1002 leads to repairing, 1001 to
    // cooking.
    for (auto [image, tag] : {std::pair{"Scrollview_Cooking.png", 1001}, std::pair{"Scrollview_repairing.png", 1002}}) {
        ZelButtonImage* item = ZelButtonImage::imageAdd(image, image, this, &HelloWorld::LevelSelection);
        item->setTag(tag);
        familyItems_.emplace_back(item);
    }
    for (int tag : {10001, 10002}) {
        ZelButtonImage* item = ZelButtonImage::imageAdd("dummy Scroll.png", "dummy Scroll.png");
        item->setTag(tag);
        dummyItems_.emplace_back(item);
    }
    parkDragLists(350, 101);

    buttonParticle_ = parkedParticle("ButtonParticle.plist");
    container_->addChild(buttonParticle_, 1000);
    // Added to the layer at 100000, above the panel menu (500) and the label (20); the button
    // particle moves with the container instead.
    selectionParticle_ = parkedParticle("SelectionParticle.plist");
    addChild(selectionParticle_, 100000);
}

// Builds the same pictures whatever LanguageID holds.
void HelloWorld::MultiLanguageTitle() {
    woodSign_ = addSprite(container_, "wood.png", 531.941f, 318.699f);
    chilli_ = addSprite(container_, "chilly.png", 468, 607);
    tomato_ = addSprite(container_, "tomato.png", 445, 417);
    const float letterPlaces[4][2] = {{324, 519}, {479, 471}, {634, 484}, {787, 502}};
    // The list must end up with exactly four letters, since TitleEffect uses their index into a
    // table of four delays.
    letters_.clear();
    for (int i = 0; i < 4; ++i) letters_.push_back(addSprite(container_, kLetterImages[i], letterPlaces[i][0], letterPlaces[i][1]));
    letters_[0]->setLocalZOrder(2);
    cap_ = addSprite(container_, "main-i-Cape.png", 710, 584);
    wordImage_ = addSprite(container_, kWordImage, 517, 280);
    bowl_ = addSprite(container_, "bowl veg.png", 879, 218);
}

// --- Settings panel ------------------------------------------------------------------

void HelloWorld::create_SettingPanel() {
    auto item = [this](const std::string& image, int tag) {
        ZelButtonImage* it = ZelButtonImage::imageAdd(image, image, this, &HelloWorld::ActionOnSettingPanel);
        it->setTag(tag);
        return it;
    };
    settingsItem_ = item("BTN_Setting.png", 1000);
    soundItem_ = item("BTN_sound-on.png", 1002);
    shareItem_ = item("BTN_share.png", 1003);
    // The three buttons share one spot, so a closed panel takes the room of a single button. With
    // the menu's own offset of 270 that spot is y = 380 + 270 = 650 on the layer.
    for (ZelButtonImage* it : {settingsItem_, soundItem_, shareItem_}) {
        it->setScaleX(0.8f);
        it->setScaleY(1.0f);
        it->setPosition(70, 380);
    }
    emptyItem1004_ = item("", 1004);
    emptyItem10005_ = item("", 10005);
    for (ZelButtonImage* it : {emptyItem1004_, emptyItem10005_}) {
        it->setScale(1.0f);
        // Parked far out of reach of touches.
        it->setPosition(10000000, 10000000);
    }

    panelMenu_ = engine::Menu::createWithArray({soundItem_, shareItem_, emptyItem1004_, emptyItem10005_, settingsItem_});
    addChild(panelMenu_, 500);
    panelMenu_->setPosition(0, 270);

    // The item was made with the "on" picture, but the player may have muted the game before this
    // scene was built.
    const char* soundImage = isPlaySound == 1 ? "BTN_sound-on.png" : "BTN_Sound-off.png";
    soundItem_->changeNormalImage(soundImage);
    soundItem_->changeSelectedImage(soundImage);

    // Matches the state slideClosed leaves: the sliding buttons are disabled and only the settings
    // button answers.
    soundItem_->setEnabled(false);
    shareItem_->setEnabled(false);
    emptyItem1004_->setEnabled(false);
    panelOpen_ = 0;
}

void HelloWorld::playClick() {
    // Stops the previous click first, so quick taps do not pile up sounds.
    ZelSound::stopEffect(clickEffect_);
    clickEffect_ = ZelSound::playEffect("other button.mp3");
}

void HelloWorld::slideOpen() {
    playClick();
    panelOpen_ = 1;
    // The buttons stay disabled while they slide, which takes the same second as the timer. An
    // older timer, from share for instance, is dropped first so that it cannot enable them early.
    DisabledPanel();
    unschedule(&HelloWorld::EnabledPanelTimer);
    scheduleOnce(&HelloWorld::EnabledPanelTimer, 1.0f);
    const engine::Vec2 start = settingsItem_->getPosition();
    ZelButtonImage* moving[2] = {soundItem_, shareItem_};
    for (int k = 1; k <= 2; ++k) {
        ZelButtonImage* it = moving[k - 1];
        it->stopAllActions();
        // The scale is restored before the width is measured, because the bounding box includes
        // it.
        for (ZelButtonImage* visible : {settingsItem_, soundItem_, shareItem_}) visible->setScaleX(0.8f);
        it->setScaleY(1.0f);
        const float w = it->getBoundingBox().size.width;
        // Button k stops k * (w + 15) to the right of the settings button. A picture 100 wide
        // gives w = 80, so the stops are 70 + 95 = 165 and 70 + 190 = 260. The easing overshoots a
        // little before it settles.
        it->runAction(engine::EaseBackOut::create(
            engine::MoveTo::create(1.0, {start.x + static_cast<float>(k) * (w + 15), start.y})));
    }
}

void HelloWorld::slideClosed() {
    // Closing within a second of opening would otherwise let the pending timer enable the buttons
    // of a closed panel.
    unschedule(&HelloWorld::EnabledPanelTimer);
    playClick();
    panelOpen_ = 0;
    for (ZelButtonImage* it : {soundItem_, shareItem_}) {
        it->stopAllActions();
        for (ZelButtonImage* visible : {settingsItem_, soundItem_, shareItem_}) visible->setScaleX(0.8f);
        it->setScaleY(1.0f);
        it->setEnabled(false);
        // The target is absolute, so a slide stopped halfway still ends at the home position.
        it->runAction(engine::MoveTo::create(1.0, {70, 380}));
    }
}

void HelloWorld::ActionOnSettingPanel(ZelButtonImage* sender) {
    if (sender == nullptr) return;
    switch (sender->getTag()) {
        case 1000:
            if (panelOpen_ == 0)
                slideOpen();
            else
                slideClosed();
            break;
        case 1002: {
            playClick();
            engine::AudioEngine* audio = engine::AudioEngine::getInstance();
            // Any value other than 1 counts as off, so the press turns the sound on.
            if (isPlaySound != 1) {
                isPlaySound = 1;
                audio->setBackgroundMusicVolume(1.0f);
                audio->setEffectsVolume(1.0f);
                soundItem_->changeNormalImage("BTN_sound-on.png");
            } else {
                isPlaySound = 0;
                audio->setBackgroundMusicVolume(0.0f);
                audio->setEffectsVolume(0.0f);
                soundItem_->changeNormalImage("BTN_Sound-off.png");
            }
            break;
        }
        case 1003:
            share();
            break;
        case 10005:
            playClick();
            break;
        default:
            break;
    }
}

void HelloWorld::share() {
    demoClass::ZelPromotion_HideMoreButton();
    // The layer's touches and the two panel buttons are separate switches; both go off here and
    // come back after two seconds. The more button returns sooner, after half a second.
    DisabledPanel();
    scheduleOnce(&HelloWorld::EnabledPanelTimer, 2.0f);
    scheduleOnce(&HelloWorld::More_delay, 0.5f);
    setTouchEnabled(false);
    scheduleOnce(&HelloWorld::TouchEnable, 2.0f);
    ZelSound::playEffect("other button.mp3");
    engine::TextureCache::getInstance()->removeAllTextures();
    // The play pictures and the panel are kept out of the saved picture, then shown again before
    // the share sheet is opened.
    secondPlay_->setVisible(false);
    playImage_->setVisible(false);
    HideSettingPanel();
    saveRunningScene("Image_Save.png", false);
    ShowSettingPanel();
    secondPlay_->setVisible(true);
    playImage_->setVisible(true);
    demoClass::Open_Share_Sheet();
}

// Unlike share, leaves the panel as it is. The four pictures end up visible even if one was hidden
// before.
void HelloWorld::TakePhoto() {
    playImage_->setVisible(false);
    secondPlay_->setVisible(false);
    soundPicture_->setVisible(false);
    moreImage_->setVisible(false);
    saveRunningScene("Image_Save.png", false);
    playImage_->setVisible(true);
    secondPlay_->setVisible(true);
    soundPicture_->setVisible(true);
    moreImage_->setVisible(true);
}

void HelloWorld::HideSettingPanel() {
    for (ZelButtonImage* it : {settingsItem_, soundItem_, shareItem_}) it->setVisible(false);
}

void HelloWorld::ShowSettingPanel() {
    for (ZelButtonImage* it : {settingsItem_, soundItem_, shareItem_}) it->setVisible(true);
}

// Leaves the settings button enabled, so the panel can still be closed.
void HelloWorld::DisabledPanel() {
    soundItem_->setEnabled(false);
    shareItem_->setEnabled(false);
}

void HelloWorld::EnabledPanel() {
    soundItem_->setEnabled(true);
    shareItem_->setEnabled(true);
}

// --- Scheduled ---------------------------------------------------------------------

void HelloWorld::EnabledPanelTimer(float) { EnabledPanel(); }

// The space before the dot belongs to the file name. This first play does not look at jingle_.
void HelloWorld::TitleSound(float) { ZelSound::playEffect("Pancrumb .mp3"); }

// Undoes both switches that TitleEffect sets; turning on the layer alone would leave the
// dispatcher deaf.
void HelloWorld::EnabledTouch(float) {
    setTouchEnabled(true);
    director()->getEventDispatcher()->setEnabled(true);
}

void HelloWorld::ViewScaleFirstTime(float) {
    engine::Scene* running = director()->getRunningScene();
    // Returning without unscheduling means the next tick tries again.
    if (running == nullptr) return;
    unschedule(&HelloWorld::ViewScaleFirstTime);
    // Squeezes the scene vertically: 768 design units take up 768 * 0.85 = 652.8. The stored ratio
    // replaces the 1.0 written at launch.
    running->setScaleY(0.85f);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setFloatForKey("Scale_Ratio", 0.85f);
    store->flush();
}

void HelloWorld::OpenDoor(float) {
    door_->setOpacity(255);
    // Touches work again for the last three seconds, but playArmed_ is still 0, so play cannot
    // start a second walk-in.
    setTouchEnabled(true);
}

void HelloWorld::EnabledScrollView(float) {
    demoClass::ZelPromotion_HideMoreButton();
    ZelNavigation::presentView(LevelSelectionView::scene());
}

void HelloWorld::More_delay(float) { demoClass::ZelPromotion_ShowMoreButton(); }

void HelloWorld::TouchEnable(float) { setTouchEnabled(true); }

void HelloWorld::RandomButtonEffect(float) { ZelActionEffects::ZelEntryAction(soundPicture_, 0.8, Wobble); }

// --- Touches -------------------------------------------------------------------------

bool HelloWorld::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 p = trackTouch(touch);

    // Tested first and returns, so a tap on the link cannot also start the walk-in or the hop.
    if (privacyLabel_->getBoundingBox().containsPoint(p)) {
        engine::UrlOpener::get().openURL(privacyPolicyUrl());
        return true;
    }
    // Does not return, so a touch that also lies on a letter starts the hop too, without its sound
    // because startWalkIn has cleared jingle_.
    if (playArmed_ == 1 && playImage_->getBoundingBox().containsPoint(p)) startWalkIn();
    for (engine::Sprite* letter : letters_) {
        if (letter->getBoundingBox().containsPoint(p)) {
            TitleEffect();
            // One hop per touch, even where letter boxes overlap.
            break;
        }
    }
    return true;
}

void HelloWorld::onKeyReleased(engine::KeyCode key, engine::Event*) {
    if (key == engine::KeyCode::Back) demoClass::getInstance();
}

// --- Walk-in -------------------------------------------------------------------------

void HelloWorld::startWalkIn() {
    // A second press during the walk-in changes nothing.
    playArmed_ = 0;

    // Moved away so that the hit test in onTouchesBegan misses it from now on.
    privacyLabel_->setPosition(100000, 100000);
    HideSettingPanel();
    DisabledPanel();
    jingle_ = false;
    ZelSound::playEffect("selection .mp3");
    ZelActionEffects::ZelEntryAction(secondPlay_, 0.5, Shake);
    buttonParticle_->setPosition(secondPlay_->getPosition());
    buttonParticle_->resetSystem();

    container_->stopAllActions();
    // Ends 3.5 seconds in. The shift of 730 lifts the characters from y = -930 to -200, still
    // below the screen, where they wait for their walk.
    container_->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.5), engine::MoveTo::create(3.0, {0, 730})));

    walkCharacter(character1_, 1);
    walkCharacter(character2_, 2);

    scheduleOnce(&HelloWorld::OpenDoor, 7.0f);
    setTouchEnabled(false);
    // Ten seconds is when the second character finishes: 5 seconds of delay plus 5 of walking.
    scheduleOnce(&HelloWorld::EnabledScrollView, 10.0f);
}

// k chooses the picture set, while the slot holding k chooses the timing: the first slot starts
// after 3 seconds, the second after 5 and in front. If both slots held k, the second would win.
void HelloWorld::walkCharacter(engine::Sprite* character, int k) {
    if (selectedcharacter[0] != k && selectedcharacter[1] != k) return;
    const bool second = selectedcharacter[1] == k;
    const double walkDelay = second ? 5.0 : 3.0;
    if (second) character->setLocalZOrder(10);

    const std::string prefix = k == 1 ? "char_" : "2char_";
    std::vector<std::string> frames;
    for (int i = 1; i <= 10; ++i) frames.push_back(prefix + std::to_string(i) + ".png");
    // Ten frames of 0.1 seconds, 50 times over, last 50 seconds, so the legs keep moving until the
    // character is hidden.
    engine::Animation* walk = engine::Animation::create(frames, 0.1, 50);
    character->runAction(engine::Sequence::create(engine::DelayTime::create(3.0), engine::Animate::create(walk)));

    engine::BezierConfig path;
    // These points are in the container's coordinates: once it has risen by 730, the end at y =
    // -60 shows at 670. Shrinking to 0.55 on the way makes the character seem to walk off into the
    // distance.
    path.controlPoint1 = {750, -200};
    path.controlPoint2 = {810, -200};
    path.endPosition = {670, -60};
    character->runAction(engine::Sequence::create(
        engine::DelayTime::create(walkDelay),
        engine::Spawn::create(engine::BezierTo::create(5.0, path), engine::ScaleTo::create(5.0, 0.55f)),
        engine::Hide::create()));
}

// --- Logo hop ------------------------------------------------------------------------

void HelloWorld::TitleEffect() {
    if (jingle_) ZelSound::playEffect("Pancrumb .mp3");
    for (engine::Sprite* letter : letters_) letter->setScale(1.0f);
    for (engine::Sprite* letter : letters_) letter->stopAllActions();
    chilli_->stopAllActions();
    cap_->stopAllActions();
    // Read as the resting places the hop returns to, so they must be taken before the pieces are
    // pushed down and while no earlier hop is under way.
    const engine::Vec2 c = chilli_->getPosition();
    const engine::Vec2 p = cap_->getPosition();

    for (engine::Sprite* letter : letters_) letter->setScaleY(0.7f);
    cap_->setPosition(p.x, p.y - 30);
    chilli_->setPosition(c.x, c.y - 30);

    const double letterDelays[4] = {0.1, 0.3, 0.6, 0.9};
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        letters_[i]->runAction(engine::Sequence::create(engine::DelayTime::create(letterDelays[i]),
                                                        engine::ScaleTo::create(0.3, 1.0f, 1.5f),
                                                        engine::ScaleTo::create(0.3, 1.0f, 1.0f)));
    }
    // The chilli, resting at y = 607, drops to 577, rises to 647 and returns to 607. The cap makes
    // a similar hop later, also leaning 30 to the right.
    chilli_->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.3), engine::MoveTo::create(0.3, {c.x, c.y + 40}), engine::DelayTime::create(0.2),
        engine::MoveTo::create(0.3, c)));
    cap_->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.7), engine::MoveTo::create(0.3, {p.x + 30, p.y + 60}),
        engine::DelayTime::create(0.2), engine::MoveTo::create(0.3, p)));

    setTouchEnabled(false);
    // The layer switch covers only this layer; the dispatcher also feeds the panel menu and the
    // keys.
    director()->getEventDispatcher()->setEnabled(false);
    // The longest hops end at this moment: the last letter at 0.9 + 0.3 + 0.3 and the cap at 0.7 +
    // 0.3 + 0.2 + 0.3, both 1.5 seconds. If a hop grows longer, this must grow with it.
    scheduleOnce(&HelloWorld::EnabledTouch, 1.5f);
}

// --- Unreached -----------------------------------------------------------------------

void HelloWorld::LevelSelection(ZelButtonImage* sender) {
    if (sender == nullptr) return;
    ZelSound::playEffect("Level Changing.mp3");
    // Kept in a member because the scheduled MoveToNextView receives only a time. The delay leaves
    // the sound 1.5 seconds before the scene is replaced.
    chosenFamily_ = sender->getTag() == 1002 ? 2 : 1;
    scheduleOnce(&HelloWorld::MoveToNextView, 1.5f);
}

void HelloWorld::MoveToNextView(float) {
    if (chosenFamily_ == 2)
        director()->replaceScene(MainRepairingView::scene());
    else
        director()->replaceScene(MainKitchen::scene());
}
