#pragma once
// The pasta scene, opened by the kitchen hub for the pasta dish. The child
// makes a plate of pasta in five stages, each on a stage layer of its own
// that is put on screen at (0, 0) or taken off at once, never slid:
//
//   shop      choose one of three pastas (nine boxes, three per kind)
//   stove     switch on, watch it boil, switch off
//   strainer  drag the pan over the strainer to drain it
//   fridge    choose two vegetables; the cutting scene is pushed over this
//             one to cut them and pops itself
//   plate     tip the two bowls of pieces, chillies, garlic, two sauces and
//             two shakers; then the dish photo "Pasta.png" and the eating
//             scene (IsMaking is 5 from the build on)
//
// Hit tests compare the touch point, kept in the scene layer's space, with
// each node's box in its own parent's space. While its stage layer is at
// (0, 0) that is where the node is seen; a node of a stage layer that is
// off screen still answers where it lies inside that layer.
//
// Two step numbers drive the scene: cookingStep (0 shop, 1 stove coming in,
// 2 boiling, 3 pan on its stand, 4 pan held, 5 draining and the fridge,
// 6 vegetables chosen) and platingStep (-1 until the hand-over, then 0 to 5:
// first bowl, second bowl, chillies, garlic, sauces, shakers).
//
// The scene's operations are spread over PastaView.cpp (build, tables,
// touch dispatch), PastaCooking.cpp (shop, stove, pan), PastaVegetables.cpp
// (fridge and hand-over) and PastaPlating.cpp (plate and photo).
//
// Nodes are children of the scene layer or of its stage layers and are
// owned by the tree; the members below are plain pointers to them. They are
// public for the tests and for nothing else: only the scene writes them.

#include <array>
#include <cstddef>

#include "app/SceneSkeleton.h"

namespace engine {
class ActionInterval;
class FiniteTimeAction;
class Layer;
class ParticleSystem;
class Sprite;
}  // namespace engine

class PastaView : public SceneFactory<PastaView, SceneSkeleton> {
public:
    PastaView();

    // --- Timed and called steps ------------------------------------------------
    // The voice prompt and the effect of voiceStep and sfxStep as they are
    // when these run.
    void PlayVocal();
    void PlaySFX();
    // One boiling step: the chosen pasta 10 more opaque, up to 240.
    void setPastaOpacity();
    void CompleteTaskParticle();
    // "Sound Particle.ogg" and the completion burst in the middle of the screen.
    void CompleteStageParticle();
    void StopAllEffect();
    // 2 s after the pour: the pan back, the strainer away, the fridge in.
    void ClosePastaAnimation();
    // The pieces of both chosen vegetables, waiting right of the plate.
    void Create_Sprite_for_SelectedItem();
    // 0.5 s after the second vegetable: the cutting scene is pushed and the
    // plate stage is set up; its moves play once the cutting scene pops.
    void HideSelectedItemTray();
    void MoveFirstBowl();
    // The bowl is back with the second vegetable: its tap counts from now on.
    void EnabledSecondBowl();
    void EnabledGarlicTray();
    void HideSauceTray();
    // The dish photo, then the eating scene.
    void TakePastaPhoto();

    // --- Touches ----------------------------------------------------------------
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // --- State --------------------------------------------------------------------
    int cookingStep = 0;
    int pastaType = 0;  // 0 none, else 1 to 3
    int vegetableCount = 0;
    // By the vegetable order (carrot, capsicum, tomato, brinjal, meat,
    // onion): 0 free, 1 during a pick, 3 chosen.
    std::array<int, 6> vegetableChosen{};
    int platingStep = -1;
    bool secondBowlReady = false;
    int chilliSauceState = 0;  // 0 on the tray, 1 held, 2 poured
    int tomatoSauceState = 0;
    int saltState = 0;
    int pepperState = 0;
    int holdingBottle = 0;
    int voiceStep = 0;
    int sfxStep = 0;

    // --- Nodes --------------------------------------------------------------------
    engine::Layer* shopLayer = nullptr;
    engine::Layer* stoveLayer = nullptr;
    engine::Layer* strainerLayer = nullptr;
    engine::Layer* vegetableLayer = nullptr;
    engine::Layer* plateLayer = nullptr;
    engine::Sprite* background = nullptr;

    engine::Sprite* shopTable = nullptr;
    engine::Sprite* pastaTray = nullptr;
    // [column][kind - 1]
    std::array<std::array<engine::Sprite*, 3>, 3> pastaBoxes{};

    engine::Sprite* stoveBackground = nullptr;
    engine::Sprite* stove = nullptr;
    engine::Sprite* stoveSwitch = nullptr;
    std::array<engine::Sprite*, 4> flames{};
    engine::Sprite* boilPan = nullptr;
    engine::Sprite* boilWater = nullptr;
    std::array<engine::Sprite*, 3> boilPasta{};

    engine::Sprite* strainerBackground = nullptr;
    engine::Sprite* strainer = nullptr;
    engine::Sprite* strainerFront = nullptr;
    engine::Sprite* drainPan = nullptr;
    engine::Sprite* drainWater = nullptr;
    engine::Sprite* drainPasta = nullptr;
    engine::Sprite* strainerPasta = nullptr;
    std::array<engine::Sprite*, 5> fallingPasta{};

    engine::Sprite* vegetableBackground = nullptr;
    engine::Sprite* fridge = nullptr;
    engine::Sprite* vegetableTray = nullptr;
    std::array<engine::Sprite*, 2> carrotSprites{};
    std::array<engine::Sprite*, 2> capsicumSprites{};
    std::array<engine::Sprite*, 2> tomatoSprites{};
    std::array<engine::Sprite*, 2> brinjalSprites{};
    std::array<engine::Sprite*, 2> meatSprites{};
    std::array<engine::Sprite*, 2> onionSprites{};

    engine::Sprite* plateBackground = nullptr;
    engine::Sprite* plate = nullptr;
    engine::Sprite* platePasta = nullptr;
    engine::Sprite* vegetableBowl = nullptr;
    engine::Sprite* vegetableBowlFront = nullptr;
    std::array<engine::Sprite*, 5> firstPieces{};
    std::array<engine::Sprite*, 5> secondPieces{};
    engine::Sprite* garlicTray = nullptr;
    std::array<engine::Sprite*, 3> garlics{};
    std::array<engine::Sprite*, 3> chillies{};
    engine::Sprite* chilliSauceBottle = nullptr;
    engine::Sprite* tomatoSauceBottle = nullptr;
    engine::Sprite* chilliSauce = nullptr;
    engine::Sprite* tomatoSauce = nullptr;
    engine::Sprite* saltBottle = nullptr;
    engine::Sprite* pepperBottle = nullptr;
    engine::Sprite* saltSprinkle = nullptr;
    engine::Sprite* pepperSprinkle = nullptr;

    engine::ParticleSystem* taskParticle = nullptr;
    engine::ParticleSystem* completionParticle = nullptr;
    engine::Sprite* hintHand = nullptr;

    // The two sprites of a vegetable, by its place in the vegetable order.
    std::array<engine::Sprite*, 2>& vegetableSprites(int vegetable);

protected:
    bool buildScene() override;

private:
    // Build, in the layout's order.
    engine::Layer* addStageLayer(int z);
    void buildShop();
    void buildStove();
    void buildStrainer();
    void buildFridge();
    void buildPlate();
    void buildLastPart();

    // A stage layer jumps on or off the screen after a wait.
    static void jumpLayer(engine::Layer* layer, double wait, engine::Vec2 to);
    // Swaps a sprite's image, keeping its rectangle.
    static void imageChange(engine::Sprite* sprite, const char* image);

    // The hint hand: actions stopped, turned, at scale 0 at `at`; it pops
    // in after `wait` and runs `loop` (if any: a swing or a rock, which
    // last for ever) from now on.
    void popInHintHand(float rotation, engine::Vec2 at, float wait, engine::Action* loop);

    // Shop, stove, pan.
    void choosePasta();
    void switchStoveOn();
    void switchStoveOff();
    void pickUpPan();
    void dragPan();
    void pourPasta();
    void releasePan();

    // Fridge.
    void chooseVegetable();

    // Plate.
    void platingTests();
    void tipFirstBowl();
    void tipSecondBowl();
    // A piece, chilli or garlic hops onto the plate in 0.5 s after a wait
    // (none for 0), first set to `scale` when that is above 0.
    static void tossOntoPlate(engine::Sprite* item, double wait, float scale, engine::Vec2 to, float height);
    bool plateAllIfOneIsHit(const std::array<engine::Sprite*, 3>& items, const std::array<engine::Vec2, 3>& targets);
    void plateChillies();
    void plateGarlic();
    void pickBottle(int first, int last);
    void dragBottle();
    void pourSauce(int bottle);
    void pourShaker(int bottle);
    void releaseBottle();
};
