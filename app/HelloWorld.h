#pragma once
// The title screen: a scenery taller than the screen with the game's logo,
// a "Privacy Policy" link, PLAY and a small settings panel (settings, sound,
// share). A logo letter makes the logo hop. PLAY starts the 10 s walk-in
// (the scenery pans up, the two characters walk into the house, the door
// opens at 7 s), after which the family selection replaces the title.
//
// The privacy page's address is the build's KITCHEN_PRIVACY_URL; the
// environment variable KITCHEN_PRIVACY_URL, when set and not empty,
// overrides it at run time.

#include <string>
#include <vector>

#include "app/TitleScenery.h"

class ZelButtonImage;

namespace engine {
class Menu;
class MenuItemImage;
class ParticleSystem;
class Sprite;
}  // namespace engine

class HelloWorld : public SceneFactory<HelloWorld, TitleScenery> {
public:
    HelloWorld() = default;
    ~HelloWorld() override;

    bool init() override;

    // The address the privacy link opens.
    static std::string privacyPolicyUrl();

    // Builders, called by the build.
    void Create_Sprite();
    void MultiLanguageTitle();
    void create_SettingPanel();

    // Selector of every panel item, by tag.
    void ActionOnSettingPanel(ZelButtonImage* sender);
    void HideSettingPanel();
    void ShowSettingPanel();
    // Sound and share items.
    void DisabledPanel();
    void EnabledPanel();

    // Scheduled callbacks.
    void TitleSound(float dt = 0);
    void EnabledTouch(float dt = 0);
    void ViewScaleFirstTime(float dt = 0);
    void OpenDoor(float dt = 0);
    void EnabledScrollView(float dt = 0);
    void More_delay(float dt = 0);
    void TouchEnable(float dt = 0);
    void RandomButtonEffect(float dt = 0);
    void EnabledPanelTimer(float dt = 0);

    // The logo hop; all input is off for 1.5 s.
    void TitleEffect();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    // Back key: the host's exit flow.
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    // Reached by nothing in the game: the parked drag lists' selection and
    // three empty operations, and the photo the share action also takes.
    void LevelSelection(ZelButtonImage* sender);
    void MoveToNextView(float dt = 0);
    void start_Action() {}
    void MoveMore() {}
    void TextPosition() {}
    void TakePhoto();

    // For tests and the layout.
    engine::Node* fetchPrivacyLabel() const { return privacyLabel_; }
    engine::Layer* fetchContainer() const { return container_; }
    engine::Sprite* fetchPlayImage() const { return playImage_; }
    engine::Sprite* fetchDoor() const { return door_; }
    engine::Sprite* fetchCharacter(int k) const { return k == 1 ? character1_ : character2_; }
    engine::Sprite* fetchLetter(int k) const { return letters_[static_cast<std::size_t>(k - 1)]; }
    engine::Sprite* fetchChilli() const { return chilli_; }
    engine::Sprite* fetchCap() const { return cap_; }
    ZelButtonImage* fetchSettingsItem() const { return settingsItem_; }
    ZelButtonImage* fetchSoundItem() const { return soundItem_; }
    ZelButtonImage* fetchShareItem() const { return shareItem_; }
    engine::Menu* fetchPanelMenu() const { return panelMenu_; }
    int fetchPanelOpen() const { return panelOpen_; }
    int fetchPlayArmed() const { return playArmed_; }
    bool fetchJingle() const { return jingle_; }

private:
    void startWalkIn();
    void walkCharacter(engine::Sprite* character, int k);
    void share();
    void slideOpen();
    void slideClosed();
    void playClick();

    // Nodes, all children in the tree (which keeps them alive).
    engine::Node* privacyLabel_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* woodSign_ = nullptr;
    engine::Sprite* chilli_ = nullptr;
    engine::Sprite* tomato_ = nullptr;
    std::vector<engine::Sprite*> letters_;
    engine::Sprite* cap_ = nullptr;
    engine::Sprite* wordImage_ = nullptr;
    engine::Sprite* bowl_ = nullptr;
    engine::Sprite* playImage_ = nullptr;
    engine::Sprite* door_ = nullptr;
    engine::Sprite* character1_ = nullptr;
    engine::Sprite* character2_ = nullptr;

    // Parked nodes.
    engine::Sprite* secondPlay_ = nullptr;
    engine::Sprite* soundPicture_ = nullptr;
    engine::Sprite* moreImage_ = nullptr;
    engine::ParticleSystem* buttonParticle_ = nullptr;
    engine::ParticleSystem* selectionParticle_ = nullptr;

    // The panel.
    ZelButtonImage* settingsItem_ = nullptr;
    ZelButtonImage* soundItem_ = nullptr;
    ZelButtonImage* shareItem_ = nullptr;
    ZelButtonImage* emptyItem1004_ = nullptr;
    ZelButtonImage* emptyItem10005_ = nullptr;
    engine::Menu* panelMenu_ = nullptr;
    unsigned clickEffect_ = 0;
    int panelOpen_ = 0;

    int playArmed_ = 0;
    bool jingle_ = false;
    int chosenFamily_ = 0;
};
