#pragma once
// The kitchen hub, first scene of the cooking family: a kitchen of fixed
// images, the two characters behind the table, and two thought clouds
// proposing two different dishes drawn at random. The clouds pop up after
// 0.5 s and then pulse, each with its own pause. A tap on a cloud plays a
// sound, bursts the tap particle there and, 1.5 s after the last cloud tap,
// opens that dish's scene. Two prompts play as the hub opens (at once and
// at 1.5 s). Any touch makes the characters glance at the finger. The menu
// button leads back to the family selection.
//
// Dish ids (KitchenDishId): 1 burger, 2 frankie, 3 milkshake, 4 pasta,
// 5 pizza; not the eating scene's numbering in IsMaking.

#include "kitchen/CharacterRig.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

class MainKitchen : public SceneFactory<MainKitchen, CharacterRig> {
public:
    MainKitchen();

    // The prompt of the vocal step (1 and 2 are the ones used).
    void Play_Vocal();
    // Draws the two dishes (redrawing the second while equal) and builds
    // the two clouds with their pop-in and pulse.
    void generateRandomCloud();
    // Opens the chosen dish's scene (no transition); any other id does nothing.
    void MoveToNextView();
    // Restarts the tap particle where it stands.
    void CompleteTaskParticle();
    // Scheduled 4.5 s after the build; does nothing.
    void EnabledTouch();
    // Back to "char%d_lips_14.png". Nothing calls them.
    void HappyLips1();
    void HappyLips2();

    // Nothing in the game calls these.
    void Play_SFX();
    void StopAllEffect();
    void CompleteStageParticle();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // For tests and the layout.
    engine::Sprite* fetchFirstCloud() const { return firstCloud_; }
    engine::Sprite* fetchSecondCloud() const { return secondCloud_; }
    int fetchFirstDish() const { return firstDish_; }
    int fetchSecondDish() const { return secondDish_; }
    int fetchChosenDish() const { return chosenDish_; }
    int fetchVocalStep() const { return vocalStep_; }
    engine::Sprite* fetchBowl() const { return bowl_; }
    engine::Sprite* fetchTable() const { return table_; }
    engine::ParticleSystem* fetchTapParticle() const { return tapParticle_; }
    engine::ParticleSystem* fetchCompletionParticle() const { return completionParticle_; }

protected:
    bool buildScene() override;

private:
    void tapCloud(engine::Sprite* cloud, int dish);
    void addParticles();
    void restingLips(int character);

    engine::Sprite* firstCloud_ = nullptr;
    engine::Sprite* secondCloud_ = nullptr;
    int firstDish_ = 0;
    int secondDish_ = 0;
    int chosenDish_ = 0;
    engine::Sprite* bowl_ = nullptr;
    engine::Sprite* table_ = nullptr;
    engine::ParticleSystem* tapParticle_ = nullptr;
    engine::ParticleSystem* completionParticle_ = nullptr;
    int sfxStep_ = 0;
    int vocalStep_ = 1;
};
