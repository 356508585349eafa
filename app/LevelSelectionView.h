#pragma once
// The activity-family selection: the lower part of the title's scenery with
// two family buttons (cooking opens the kitchen hub, cleaning and repairing
// the repair hub) and a home button back to the title. Building it clears
// the repair family's completion flags and sets the edge inset to 0; 1.8 s
// later it asks the host for the banner, and until then the family buttons
// ignore taps. The back key returns to the title at once.

#include "app/TitleScenery.h"
#include "engine/base/Ref.h"
#include "engine/storage/Array.h"

class ZelButton;
class ZelButtonImage;

namespace engine {
class Menu;
class MenuItemImage;
class ParticleSystem;
class Sprite;
}  // namespace engine

class LevelSelectionView : public SceneFactory<LevelSelectionView, TitleScenery> {
public:
    LevelSelectionView() = default;
    ~LevelSelectionView() override;

    bool init() override;
    // The scenery.
    void Create_Sprite();

    // Family buttons: cooking and repairing.
    void method_one(engine::Ref* sender);
    void method_two(engine::Ref* sender);
    // Home button, and its step 0.5 s later.
    void HomeClick(engine::Ref* sender);
    void MoveHome(float dt = 0);

    // Back key: the title, at once.
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    // Reached by nothing in the game.
    void ChangeLabelSelector(engine::Node* sender, void* data);
    void LevelSelection(ZelButtonImage* sender);
    void Navigate(float dt = 0);
    void EnabledScrollView();
    void TouchOn(float dt = 0);
    void start_Action() {}
    void RandomButtonEffect(float dt = 0);
    void OpenDoor() {}

    // For tests and the layout.
    engine::Layer* fetchContainer() const { return container_; }
    engine::Sprite* fetchBackground() const { return background_; }
    engine::MenuItemImage* fetchCookingItem() const { return cookingItem_; }
    engine::MenuItemImage* fetchRepairingItem() const { return repairingItem_; }
    engine::MenuItemImage* fetchHomeItem() const { return homeItem_; }
    ZelButton* fetchHomeMenu() const { return homeMenu_; }

private:
    // Whether the banner delay still runs (the family buttons wait for it).
    bool bannerPending() const;
    void openFamily(engine::MenuItemImage* item, bool cooking);

    engine::MenuItemImage* cookingItem_ = nullptr;
    engine::Menu* cookingMenu_ = nullptr;
    engine::MenuItemImage* repairingItem_ = nullptr;
    engine::Menu* repairingMenu_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* soundPicture_ = nullptr;
    // Made and never filled.
    engine::RefPtr<engine::Array> arrays_[4];
    engine::ParticleSystem* buttonParticle_ = nullptr;
    engine::ParticleSystem* taskParticle_ = nullptr;
    engine::MenuItemImage* homeItem_ = nullptr;
    ZelButton* homeMenu_ = nullptr;
    int chosenFamily_ = 0;
};
