#pragma once
// The vegetable salad. The child picks two of six vegetables from a kitchen
// picture; half a second after the second the cutting board is pushed over
// this scene (with the two in selectedCuttingItem, in the order chosen), and
// everything that follows here waits until it pops. Then, on a plate: four
// lettuce leaves tossed from a bowl (always in the order 4, 3, 2, 1), the
// first and then the second vegetable's pieces tossed from their bowls (the
// first bowl holds the chosen vegetable that comes first in the kind order),
// olive oil poured by dragging the bottle over the salad, and salt and
// pepper shaken in either order. Then the closing burst and prompt; the
// scene stays until the menu button leads to the family selection.
//
// Nothing in the game opens this scene; tests and its play start it.
// The dressing (oil, salt and pepper, the finish) is in SaladDressing.cpp.

#include <array>

#include "app/SceneSkeleton.h"

namespace engine {
class Layer;
class ParticleSystem;
}  // namespace engine

class VegetableSaladView : public SceneFactory<VegetableSaladView, SceneSkeleton> {
public:
    // The vegetable kinds, in the order every loop over them follows.
    enum Kind : int { Carrot, Capsicum, Tomato, Aubergine, Meat, Onion };
    static constexpr int kKinds = 6;
    static constexpr int kPieces = 9;

    VegetableSaladView();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // Shows the hint hand at (x, y), popping in after `delay` seconds, and
    // swings it forever to `target` along x (horizontal) or y and back.
    void HintHandAnimation(int x, int y, bool horizontal, int rotation, int target, int delay);
    // The voice prompt of voiceStep; the effect of sfxStep.
    void PlayVocal();
    void PlaySFX();

    void Create_Selected_Item_Sprite();
    void HideSelectedItemTray();
    void ActionArriveCabbageBowl();
    void ActionArriveFirstBowl();
    void ActionArriveSecondBowl();
    void EnabledFirstBowl();
    void EnabledSecondBowl();
    void ActionArriveOilTray();
    void ActionHideOilTray();
    // Stops the last salt-and-pepper sound.
    void StopallEffects();
    void CompleteTaskParticle();
    void CompleteStageParticle();
    // The completion: both bursts' sounds, the stage burst and the
    // settings column's signal.
    void ButtonAnimation() override;

    // For tests and the layout.
    engine::Sprite* fetchHintHand() const { return hintHand; }
    engine::Layer* fetchVegetableLayer() const { return vegetableLayer; }
    engine::Layer* fetchSaladLayer() const { return saladLayer; }
    engine::Sprite* fetchChoiceTray() const { return choiceTray; }
    // Kind, then 0 for its first sprite or 1 for its second.
    engine::Sprite* fetchVegetable(int kind, int which) const {
        return vegetableSprites[static_cast<std::size_t>(kind)][static_cast<std::size_t>(which)];
    }
    // Leaves 1 to 4.
    engine::Sprite* fetchLeaf(int leaf) const { return lettuceLeaves[static_cast<std::size_t>(leaf - 1)]; }
    engine::Sprite* fetchBowlBack() const { return bowlBack; }
    engine::Sprite* fetchBowlFront() const { return bowlFront; }
    const std::array<engine::Sprite*, kPieces>& fetchFirstPieces() const { return firstPieces; }
    const std::array<engine::Sprite*, kPieces>& fetchSecondPieces() const { return secondPieces; }
    engine::Sprite* fetchDressingTray() const { return dressingTray; }
    engine::Sprite* fetchOilBottle() const { return oilBottle; }
    engine::Sprite* fetchOilStream() const { return oilStream; }
    engine::Sprite* fetchSaltShaker() const { return saltShaker; }
    engine::Sprite* fetchPepperShaker() const { return pepperShaker; }
    engine::Sprite* fetchSaltGrains() const { return saltGrains; }
    engine::Sprite* fetchPepperGrains() const { return pepperGrains; }
    engine::ParticleSystem* fetchTaskParticle() const { return taskParticle; }
    engine::ParticleSystem* fetchStageParticle() const { return stageParticle; }
    int fetchChoiceStep() const { return choiceStep; }
    int fetchKindState(int kind) const { return kindState[static_cast<std::size_t>(kind)]; }
    int fetchChoiceCount() const { return choiceCount; }
    int fetchSaladStep() const { return saladStep; }
    int fetchLettuceCount() const { return lettuceCount; }
    int fetchHoldingShaker() const { return holdingShaker; }
    int fetchSaltState() const { return saltState; }
    int fetchPepperState() const { return pepperState; }
    unsigned fetchSprinkleSoundId() const { return sprinkleSoundId; }
    int fetchVoiceStep() const { return voiceStep; }

protected:
    bool buildScene() override;

private:
    // A shaker and its own numbers, for the code both share.
    struct ShakerRef;

    void buildLayout();
    void stopHintHand();
    void chooseVegetable();
    void choose(int kind);
    void tossLettuce();
    void emptyFirstBowl();
    void emptySecondBowl();
    void fillPieces(std::array<engine::Sprite*, kPieces>& pieces, int kind);

    // The dressing's parts of the three touch handlers.
    void takeBottle();
    void pickShaker();
    void dragDressing();
    void releaseDressing();

    void pourOil();
    void pick(const ShakerRef& shaker);
    void sprinkle(const ShakerRef& shaker);
    void finishSalad();
    ShakerRef salt();
    ShakerRef pepper();

    // Nodes: children of the layer or of its two picture layers, kept alive by the tree.
    engine::Sprite* background = nullptr;
    engine::Sprite* hintHand = nullptr;
    engine::Layer* vegetableLayer = nullptr;
    engine::Sprite* vegetableBackground = nullptr;
    engine::Sprite* fridgeSprite = nullptr;
    engine::Sprite* choiceTray = nullptr;
    std::array<std::array<engine::Sprite*, 2>, kKinds> vegetableSprites{};
    engine::Layer* saladLayer = nullptr;
    engine::Sprite* saladBackground = nullptr;
    engine::Sprite* plateSprite = nullptr;
    std::array<engine::Sprite*, 4> lettuceLeaves{};  // leaf n at [n - 1]
    engine::Sprite* bowlBack = nullptr;
    engine::Sprite* bowlFront = nullptr;
    std::array<engine::Sprite*, kPieces> firstPieces{};
    std::array<engine::Sprite*, kPieces> secondPieces{};
    engine::Sprite* dressingTray = nullptr;
    engine::Sprite* oilBottle = nullptr;
    engine::Sprite* oilStream = nullptr;
    engine::Sprite* saltShaker = nullptr;
    engine::Sprite* pepperShaker = nullptr;
    engine::Sprite* saltGrains = nullptr;
    engine::Sprite* pepperGrains = nullptr;
    engine::ParticleSystem* taskParticle = nullptr;
    engine::ParticleSystem* stageParticle = nullptr;

    int choiceStep = 0;
    std::array<int, kKinds> kindState{};
    int choiceCount = 0;
    int saladStep = 0;
    bool firstPiecesFilled = false;
    int lettuceCount = 0;
    bool firstBowlTapped = false;
    bool secondBowlTapped = false;
    int holdingShaker = 0;
    int saltState = 0;
    int pepperState = 0;
    unsigned sprinkleSoundId = 0;
    int voiceStep = 0;
    int sfxStep = 0;
};
