#pragma once
// The frankie wrap, made step by step. Three taps flatten the dough; eight
// toppings come from a strip of bowls that scrolls sideways; tomato and
// chilli sauce are poured and salt and pepper sprinkled, each pair in either
// order; the two halves fold over the filling, right first; the wrap bakes
// in an oven with a ten-second countdown; then a photo of the scene without
// its background and board ("Frankie.png") goes to the eating scene.
// Building the scene sets IsMaking to 3.
//
// Only the step fields decide which touches act. Each touch handler reads
// the step once, so one touch moves the scene on by at most one step.
//
// One class over several sources: FrankieView.cpp (build, prompts, trays,
// touch dispatch, dough), FrankieSauces.cpp (sauces and seasoning),
// FrankieStrip.cpp (the topping strip) and FrankieOven.cpp (fold, oven,
// photo); its data is in FrankieTables.h.

#include <array>
#include <vector>

#include "app/SceneSkeleton.h"
#include "engine/math/Geometry.h"

class ZelBeganMenu;
class ZelButtonImage;

namespace engine {
class Label;
class Layer;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace frankie {
struct SauceBottle;
}

class FrankieView : public SceneFactory<FrankieView, SceneSkeleton> {
public:
    enum Step {
        kDough = 0,
        kToppings = 1,
        kSauces = 2,  // and the seasoning
        kFold = 3,
        kCloseDoor = 4,
        kStartOven = 5,
        kStopOven = 6,
        kOpenDoor = 7,
        kFinished = 8,
    };

    // The scene's own state; all of it starts afresh with every build.
    struct State {
        int step = kDough;
        int doughTaps = 0;
        int toppingCounter = 1;  // also the z of the newest pieces
        int selectedBowl = 0;    // 1000..1007, 0 for none
        bool stripDragged = false;
        bool stripPhase = false;
        bool toppingDone = false;
        int tomatoState = 0;  // 0 waiting, 1 held, 2 poured, 3 both sauces poured
        int chilliState = 0;
        int saltState = 0;  // 0 waiting, 1 held, 2 sprinkled, 3 both sprinkled
        int pepperState = 0;
        int foldState = 0;  // 1 once the right half is folded
        bool rightFolded = false;
        bool leftTapped = false;
        int lampOpacity = 255;
        int seconds = 10;
        int voiceStep = 0;
        int effectStep = 0;
        engine::Vec2 lastPoint;  // touch-down point, then the last accepted strip move
    };

    // Children of the layer (or of the strip and oven layers), kept by the tree.
    struct Nodes {
        engine::Sprite* background = nullptr;
        engine::Sprite* board = nullptr;
        engine::Sprite* dough = nullptr;
        engine::Layer* strip = nullptr;
        std::array<engine::Sprite*, 3> panels{};
        std::array<engine::Sprite*, 2> runners{};
        ZelBeganMenu* bowlMenu = nullptr;
        std::array<ZelButtonImage*, 8> bowls{};
        std::array<std::vector<engine::Sprite*>, 8> pieces;  // by bowl
        engine::ParticleSystem* taskParticle = nullptr;
        engine::ParticleSystem* stageParticle = nullptr;
        engine::Sprite* tray = nullptr;
        engine::Sprite* tomatoBottle = nullptr;
        engine::Sprite* chilliBottle = nullptr;
        engine::Sprite* chilliSauce = nullptr;
        engine::Sprite* tomatoSauce = nullptr;
        engine::Sprite* saltShaker = nullptr;
        engine::Sprite* pepperShaker = nullptr;
        engine::Sprite* saltGrains = nullptr;
        engine::Sprite* pepperGrains = nullptr;
        engine::Sprite* leftHalf = nullptr;
        engine::Sprite* rightHalf = nullptr;
        engine::Layer* oven = nullptr;
        engine::Sprite* ovenBody = nullptr;
        engine::Sprite* door = nullptr;
        engine::Sprite* keyPlate = nullptr;
        engine::Sprite* key = nullptr;
        engine::Sprite* fanPlate = nullptr;
        engine::Sprite* fan = nullptr;
        engine::Sprite* ovenBoard = nullptr;
        engine::Sprite* ovenFrankie = nullptr;
        engine::Sprite* lamp = nullptr;
        engine::Sprite* ovenHand = nullptr;
        engine::Sprite* hintHand = nullptr;
        engine::Label* timeLabel = nullptr;
        engine::Label* unitLabel = nullptr;
        engine::Sprite* rolledFrankie = nullptr;
    };

    FrankieView();

    using SceneSkeleton::Create_Sprite;
    // The layout, once, while the scene is built.
    void Create_Sprite();

    // The voice prompt of the voice step; the effect of the effect step.
    void PlaySound();
    void PlaySFX();
    void CompleteTaskParticle();
    void CompleteStageParticle();
    // The sauce bottles, then the shakers, come up on the tray and leave again.
    void EnabledTray();
    void HideTray();
    void EnabledSaltTray();
    // Also opens the fold (step 3).
    void HideSaltTray();
    void EnabledTouch();

    // Topping strip.
    void SelectedBowl(ZelButtonImage* sender);
    // Applies the stored bowl; ends the topping stage at the eighth.
    void EffectScrollIndegrient();
    void HintAnimation();
    // Clears the board for the oven.
    void DisabledAllItem();

    // Oven: a lamp blink tick, a countdown tick, the baked look.
    using engine::Node::setOpacity;
    void setOpacity();
    void ChangeTime();
    void ChangeFrankie();
    // "Frankie.png", then the eating scene.
    void TakeFrankiePhoto();

    // Nothing in the game calls it: the photo in 3 s, and the settings
    // column opens from x 75 to x 60 (or shakes).
    void ButtonAnimation() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    const State& fetchState() const { return state_; }
    const Nodes& fetchNodes() const { return nodes_; }

protected:
    bool buildScene() override;

private:
    // What one sauce rule works on.
    struct Bottle {
        engine::Sprite* bottle;
        engine::Sprite* other;
        engine::Sprite* sauce;
        int* state;
        const frankie::SauceBottle* rule;
    };
    Bottle tomato();
    Bottle chilli();

    // Set the voice or effect step and play its prompt now or later.
    void say(int voiceStep);
    void sayAfter(int voiceStep, float delay);
    void playEffect(int effectStep);
    void playEffectAfter(int effectStep, float delay);
    // The tray with two things on it comes up, or leaves.
    void slideTray(engine::Sprite* upper, engine::Sprite* lower, bool up);

    void buildStrip();
    void buildTrays();
    void buildOven();

    // Step 0.
    void tapDough();
    // Step 1.
    void dragStrip();
    void endToppingStage();
    // Step 2.
    void pickUp();
    void pickUpSauce(const Bottle& b, engine::Vec2 handAt);
    void pickUpShaker(engine::Sprite* shaker, engine::Sprite* other, int& state);
    void moveHeld();
    void holdSauce(const Bottle& b);
    void holdPepper();
    void holdSalt();
    void sprinkle(engine::Sprite* shaker, engine::Sprite* grains, engine::Vec2 home);
    void dropHeld();
    void dropSauce(const Bottle& b);
    // Step 3.
    void fold();
    // Steps 4 to 7.
    void tapOven(int step);

    // Stops the hand and puts it where the child should look, at full size
    // and visible (a scale-up still pending when it was stopped would leave
    // it unseen).
    static void pointHand(engine::Sprite* hand, engine::Vec2 at);
    static void parkHand(engine::Sprite* hand);

    State state_;
    Nodes nodes_;
};
