#pragma once
// The cutting board, pushed over the pasta or salad scene to cut the two
// vegetables of selectedCuttingItem ([0] first, read once while the scene
// is built). Each vegetable has its own board with every piece already on
// it, off screen. For each cut the child picks up the knife, drags it until
// the probe that follows the finger meets the invisible cut target (the
// knife snaps onto the line) and taps the knife. After a vegetable's last
// cut a burst plays and, one second later, its board is exchanged for the
// second vegetable's; one second after the second vegetable's last cut the
// scene pops itself. Nothing is handed back.
//
// A number that names no vegetable, or the same vegetable twice, never
// leaves the child stuck: what can be cut is cut, and with nothing to cut
// the scene pops on its first frame. Every exit of the scene (the menu
// button, and the settings group's Home and Menu) replaces the whole scene
// stack, so the scene that pushed this one is released, not kept beneath.
//
// The cut tables are in CuttingSequences.h.

#include <array>
#include <span>

#include "app/SceneSkeleton.h"
#include "pasta_salad/CuttingSequences.h"

class ZelImage;
class ZelParticle;

namespace engine {
class Layer;
}

class CuttingVegetable : public SceneFactory<CuttingVegetable, SceneSkeleton> {
public:
    enum TurnState : int { NotChosen = 0, Queued = 1, Active = 2, Done = 3 };
    enum KnifeState : int { Idle = 0, Dragging = 1, Placed = 2 };

    CuttingVegetable();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // The cutting sound of sfxIndex, once.
    void PlaySFX();
    // "Sound Particle.ogg" and the burst in the middle of the screen.
    void CompleteStageParticle();
    // One second after each vegetable's last cut: the finished board leaves,
    // and the next vegetable's comes in, or the scene pops.
    void MoveToSecondCuttingLayer();

    // Home: the kitchen hub, at once.
    void GoHome() override;

    // For tests and the layout.
    engine::Layer* fetchBoard(int slot) const { return boards[static_cast<std::size_t>(slot)]; }
    ZelImage* fetchKnife() const { return knife; }
    ZelImage* fetchKnifeProbe() const { return knifeProbe; }
    ZelImage* fetchCutTarget() const { return cutTarget; }
    ZelImage* fetchCutGuide() const { return cutGuide; }
    ZelParticle* fetchStageParticle() const { return stageParticle; }
    ZelParticle* fetchTaskParticle() const { return taskParticle; }
    // The whole vegetable, its turned form (null for capsicum and meat), its
    // strips, slices or rings, and its cubes (empty where it has none).
    ZelImage* wholeOf(int slot) const;
    ZelImage* turnedOf(int slot) const;
    std::span<ZelImage* const> piecesOf(int slot) const;
    std::span<ZelImage* const> cubesOf(int slot) const;
    int fetchTurnState(int slot) const { return turnState[static_cast<std::size_t>(slot)]; }
    int fetchKnifeState(int slot) const { return knifeState[static_cast<std::size_t>(slot)]; }
    int fetchCutCount(int slot) const { return cutCount[static_cast<std::size_t>(slot)]; }
    int fetchFinishedSlot() const { return finishedSlot; }
    bool fetchSecondStarted() const { return secondStarted; }

protected:
    bool buildScene() override;

private:
    void buildBoards();
    void buildSprites();
    void applyVegetables();
    void makeActive(int slot);
    int firstSlotIn(TurnState state) const;
    // Pops at once: the scene has nothing to cut.
    void popUncut();

    void snap(int slot);
    void cut(int slot);
    void bringIn(int slot, const cutting::CutRow& row);
    void turnStrips(int slot);
    void turnCarrot();
    void lastCut(int slot);
    void finishVegetable(int slot);

    ZelImage* addImage(engine::Node* parent, const char* image, engine::Vec2 at, int z = 0);

    // Nodes: children of the layer or of a board, kept alive by the tree.
    ZelImage* background = nullptr;
    std::array<engine::Layer*, 6> boards{};
    ZelImage* knife = nullptr;
    ZelImage* knifeProbe = nullptr;
    ZelImage* cutTarget = nullptr;
    ZelImage* cutGuide = nullptr;

    ZelImage* tomatoWhole = nullptr;
    ZelImage* tomatoTurned = nullptr;
    std::array<ZelImage*, 5> tomatoStrips{};
    std::array<ZelImage*, 15> tomatoCubes{};
    ZelImage* carrotWhole = nullptr;
    ZelImage* carrotTurned = nullptr;
    std::array<ZelImage*, 10> carrotSlices{};
    ZelImage* capsicumWhole = nullptr;
    std::array<ZelImage*, 6> capsicumRings{};
    ZelImage* aubergineWhole = nullptr;
    ZelImage* aubergineTurned = nullptr;
    std::array<ZelImage*, 7> aubergineStrips{};
    std::array<ZelImage*, 15> aubergineCubes{};
    ZelImage* meatWhole = nullptr;
    std::array<ZelImage*, 7> meatSlices{};
    ZelImage* onionWhole = nullptr;
    ZelImage* onionTurned = nullptr;
    std::array<ZelImage*, 5> onionStrips{};
    std::array<ZelImage*, 15> onionCubes{};

    ZelParticle* taskParticle = nullptr;
    ZelParticle* stageParticle = nullptr;

    std::array<int, 6> turnState{};
    std::array<int, 6> knifeState{};
    std::array<int, 6> cutCount{};
    int finishedSlot = 0;
    bool secondStarted = false;
    int sfxIndex = 0;
};
