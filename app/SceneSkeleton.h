#pragma once
// What every scene class of the game shares.
//
// SceneLayer: the part every scene but the splash has: the three
// single-touch operations (bound to a one-by-one touch listener that does
// not swallow), onKeyReleased (bound to a keyboard listener), and the touch
// point they keep.
//
// SceneSkeleton: the frame of the hub, activity and eating scenes on top
// of that: a fixed order of build steps, the visible "BTN_Menu.png" button
// that leads back to the family selection, the settings group that is
// built at scale 0 (so it is never seen or touched, but ButtonAnimation
// still plays its sounds and moves), and the navigation operations. What
// differs between the scene classes is one SkeletonTable.
//
// SceneFactory<X, Base>: the static factories X::scene() and X::create().
//
// A scene class is written like this:
//
//   class BurgerView : public SceneFactory<BurgerView, SceneSkeleton> {
//   public:
//       BurgerView() : SceneFactory(kBurgerTable) {}
//   protected:
//       bool buildScene() override {
//           ... own nodes ...
//           Create_SettingButton();
//           EnabledSettingButton();
//           ... more own nodes ...
//           return true;
//       }
//       bool onTouchesBegan(engine::Touch* t, engine::Event* e) override;  // as needed
//   };
//
// with, for example,
//   const SkeletonTable kBurgerTable = [] {
//       SkeletonTable t = SkeletonTable::cooking(60, 560, 465, 200, "selection .mp3", "setting button.mp3");
//       t.menuButtonSwitchesOff = false;
//       return t;
//   }();

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"

class ZelButton;
class ZelButtonImage;

namespace engine {
class MenuItemImage;
class Menu;
}  // namespace engine

// ---------------------------------------------------------------------------

class SceneLayer : public engine::Layer {
public:
    // Bound to the scene's one-by-one touch listener. The defaults only keep
    // the touch point; began takes every touch.
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);
    // Bound to the keyboard listener. Does nothing by default.
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

    const engine::Vec2& fetchTouchPoint() const { return touchPoint_; }
    // The node's box in its parent's space holds the touch point, edges
    // included: the hit test of the scenes, for nodes whose parent is the
    // layer or a stage layer lying on it unmoved.
    bool checkTouched(const engine::Node* node) const { return node->getBoundingBox().containsPoint(touchPoint_); }

protected:
    SceneLayer() = default;

    // The keyboard listener, then the touch listener, both with this layer's
    // scene-graph priority; then the event dispatcher is switched on.
    void registerListeners();
    // The touch's location in this layer's space (the running scene's own
    // scale included), kept as the touch point.
    engine::Vec2 storeTouchPoint(engine::Touch* touch);

    engine::Vec2 touchPoint_;

private:
    engine::RefPtr<engine::EventListenerKeyboard> keyboardListener_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
};

// ---------------------------------------------------------------------------

template <class X, class Base>
class SceneFactory : public Base {
public:
    using Base::Base;

    // A new scene holding one X at z 0 (an empty scene if X cannot be built).
    static engine::Scene* scene() {
        engine::Scene* s = engine::Scene::create();
        if (X* layer = X::create()) s->addChild(layer, 0);
        return s;
    }
    // Built and autoreleased, or null when the build fails.
    static X* create() { return engine::createAutoreleased<X>(); }
};

// ---------------------------------------------------------------------------

enum class SettingsVariant {
    Cooking,  // Setting 1000, Home 1001, Sound 1002, Menu 1003
    Repair,   // Setting 1000, Home 1001, Next 1002, Sound 1003, Menu 1004
};

// The host calls and the effects stop that a scene's build makes before
// its own set-up, in the scene's own order.
enum class StartCall {
    HideMoreButton,  // demoClass::ZelPromotion_HideMoreButton()
    ForbidPopup,     // demoClass::ZelPromotion_ShowHomeScreenPopup(false)
    StopEffects,     // ZelSound::stopAllEffects()
    HideBanner,      // demoClass::Hide_Banner()
};

// What a leaving settings item (Home, Next, Menu) does before its target
// operation (GoHome, ActionNextButton, GoLevel) runs.
struct SettingsExit {
    std::string sound = "selection .mp3";
    // Seconds until the target runs, as a one-shot on the scene. 0: the
    // target runs at once, and the touch switch and the group stay as they are.
    float delay = 0.5f;
};

// The numbers and choices in which the scene classes differ.
struct SkeletonTable {
    SettingsVariant variant = SettingsVariant::Cooking;
    // X, Y: the Setting menu stands at (X - I5_Height, Y); the column closes there.
    engine::Vec2 column{60, 560};
    // Where the other menus open to, in item order (the hidden Next left out).
    std::vector<float> openY{465, 355, 245};
    // z of the Setting menu; item i gets z - i.
    int z = 200;
    std::string settingSound = "selection .mp3";
    std::string soundItemSound = "setting button.mp3";
    // The visible menu button's menu.
    engine::Vec2 menuButton{70, 650};

    // Build steps 2 and 3, in this order; a call left out is not made.
    std::vector<StartCall> startCalls{StartCall::HideMoreButton, StartCall::ForbidPopup, StartCall::StopEffects};
    SettingsExit homeExit;
    SettingsExit nextExit;
    SettingsExit menuExit;
    // The Setting slide disables the group for 0.5 s, and Home, Next and
    // Menu switch the touch switch off. (Leaving items disable the group
    // either way.)
    bool guardsSettings = true;
    // The menu button switches the touch and key switches off.
    bool menuButtonSwitchesOff = true;
    // GoHome and GoLevel switch the key switch off first.
    bool keyOffBeforeLeaving = false;
    // Repair hub: the Next item is invisible, does nothing and stays out of the slide.
    bool nextHidden = false;
    // A scene pushed over another: its exits replace the whole scene stack,
    // so the covered scene is released rather than kept beneath for good.
    bool leavesWholeStack = false;

    // ButtonAnimation's common form: with the column closed, the open sound,
    // then the other menus are put at (fromX - I5_Height, animationFromY) and
    // open to (toX - I5_Height, animationOpenY); with it open, the shake
    // sound and a shake. fromX and toX are the column's X unless set.
    std::string animationOpenSound = "setting button.mp3";
    std::string animationShakeSound = "setting button.mp3";
    std::optional<float> animationFromX;
    std::optional<float> animationToX;
    float animationFromY = 560;
    std::vector<float> animationOpenY{465, 375, 285};

    // The cooking, kitchen and eating form: open slots at yStart - 110 k.
    static SkeletonTable cooking(float x, float y, float yStart, int z, std::string settingSound,
                                 std::string soundItemSound);
    // The repair form with its own open slots (four, or three with Next hidden).
    static SkeletonTable repair(float x, float y, std::vector<float> openY, int z);
};

class SceneSkeleton : public SceneLayer {
public:
    // Item tags.
    static constexpr int kSettingTag = 1000;
    static constexpr int kMenuButtonTag = 1001;

    // Build steps 1 to 9; the scene's own set-up (buildScene) is step 4-5.
    bool init() override;

    // Sprite of the image added to parent at the position (window-size
    // factors applied, all 1 at the design resolution).
    engine::Sprite* Create_Sprite(engine::Node* parent, const std::string& image, engine::Vec2 position);
    engine::Sprite* Create_Sprite(engine::Node* parent, const std::string& image, engine::Vec2 position, int z);
    engine::Sprite* Create_Sprite(engine::Node* parent, const std::string& image, engine::Vec2 position,
                                  engine::Vec2 anchor);

    // The settings group: each item at scale 0 in its own menu at (100000, 100000).
    void Create_SettingButton();
    // Closed flag, Setting menu at its column point.
    void EnabledSettingButton();
    // Selector of every settings item, by tag: the Setting slide, the Sound
    // switch, and the leaving items by the table's exits.
    virtual void ClickSettingButton(ZelButtonImage* sender);
    void DisabledSetting();
    void EnabledSetting();
    // Task-finished signal: animateSettingsColumn(). Scenes with a body of
    // their own override it (and may call animateSettingsColumn()).
    virtual void ButtonAnimation();

    // The menu button: one advertisement request and a 0.1 s fade through
    // black to the family selection; the item is disabled so a second tap
    // does nothing.
    void method_one(engine::Ref* sender);
    // To the title, no transition. The settings Home item runs this on
    // its own scene.
    virtual void GoHome();
    // Advertisement, then the 0.1 s fade to the family selection. The
    // settings Menu item runs this on its own scene; a scene said to use the
    // kitchen hub's body gets exactly this one, so it needs nothing more.
    virtual void GoLevel();
    // The same as GoLevel; nothing calls it.
    void ChangeLabelSelector(engine::Node* sender, void* data);
    // "Image_Save.png" in the writable folder: the running scene without the
    // settings items; nothing calls it.
    void TakePhoto();
    // The back key does nothing in these scenes.
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
    // Repair scenes: to the repair hub, no transition.
    virtual void ActionNextButton();

    // Drags hide the menu button's menu far away and bring it back.
    void parkMenuButton();
    void restoreMenuButton();

    const SkeletonTable& table() const { return table_; }
    engine::MenuItemImage* fetchMenuButton() const { return menuButton_; }
    engine::Menu* fetchMenuButtonMenu() const { return menuButtonMenu_; }
    const std::vector<ZelButtonImage*>& fetchSettingItems() const { return settingItems_; }
    const std::vector<ZelButton*>& fetchSettingMenus() const { return settingMenus_; }
    int fetchSettingsOpen() const { return settingsOpen_; }

protected:
    explicit SceneSkeleton(SkeletonTable table);

    // The scene's own set-up; calls Create_SettingButton() and then at once
    // EnabledSettingButton() where its nodes need them. False fails the build.
    virtual bool buildScene() = 0;

    // ButtonAnimation's common form: sound, then the closed column opens or
    // the open one shakes (see SkeletonTable).
    void animateSettingsColumn();
    // Called by method_one and GoLevel just before the full-screen
    // advertisement is asked for.
    virtual void beforeFullScreenAd() {}
    // How every exit leaves: a replace of the running scene, or of the
    // whole stack (leavesWholeStack).
    void replaceRunningScene(engine::Scene* scene);

    // Settings items by meaning (null where the variant has none).
    ZelButtonImage* settingItem(int index) const;
    int homeTag() const { return 1001; }
    int nextTag() const { return table_.variant == SettingsVariant::Repair ? 1002 : -1; }
    int soundTag() const { return table_.variant == SettingsVariant::Repair ? 1003 : 1002; }
    int menuTag() const { return table_.variant == SettingsVariant::Repair ? 1004 : 1003; }
    // The menus that slide with the column (all but Setting and a hidden Next).
    std::vector<ZelButton*> slidingMenus() const;
    float columnX() const;

    int settingsOpen_ = 0;

private:
    void makeStartCalls();
    void addMenuButton();
    void leaveForSelection();
    void slideColumn();
    void setSoundSwitch(ZelButtonImage* item);
    void leaveBy(const SettingsExit& exit, void (SceneSkeleton::*target)());

    SkeletonTable table_;
    // Children of the layer, kept alive by the tree.
    engine::MenuItemImage* menuButton_ = nullptr;
    engine::Menu* menuButtonMenu_ = nullptr;
    std::vector<ZelButtonImage*> settingItems_;
    std::vector<ZelButton*> settingMenus_;
};
