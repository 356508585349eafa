#pragma once
// The stove activity of the repair family (code 5), opened by the repair
// hub. The child wipes five dust patches off the stove with the towel (each
// hit takes 100 off a patch's opacity, so three clear it), drags the loose
// knob into its socket, and then, in either order, opens two close-ups over
// the stove: the burner, whose specks are poked out with a pin, and the gas
// pipe, whose three pieces go into their slots. At the end of the touch that
// finishes the second close-up, isCompleteStage[4] is set (only while it is
// 0, so once per visit) and two closing voices follow. The way out is the
// menu button to the family selection.
//
// repairStep decides what the towel and the knob do (0 towel offered,
// 1 wiping, 2 knob offered, 3 knob dragged, 4 knob fitted); the close-ups
// keep fields of their own and open only once the knob is fitted. Each
// touch handler reads the step once, then lets the close-ups have their
// share; every touch end finishes with the completion test.
//
// One class over two sources: StoveRepairingView.cpp (build, prompts, wipe,
// knob, completion) and StoveRepairingCloseUps.cpp (pin and pipe); its data
// is in StoveRepairingTables.h.

#include <array>
#include <cstddef>

#include "app/SceneSkeleton.h"

class ZelImage;

namespace engine {
class Layer;
class ParticleSystem;
}  // namespace engine

class StoveRepairingView : public SceneFactory<StoveRepairingView, SceneSkeleton> {
public:
    // Children of the layer or of its two close-up layers, kept by the tree.
    struct Nodes {
        ZelImage* stoveBackground = nullptr;
        ZelImage* stoveButtons = nullptr;
        ZelImage* burner = nullptr;
        ZelImage* knob = nullptr;
        std::array<ZelImage*, 5> stoveDust{};
        ZelImage* towelHintHand = nullptr;
        ZelImage* towel = nullptr;
        ZelImage* holeHotspot = nullptr;  // opacity 0: a tap target only
        ZelImage* hintHand = nullptr;     // points at the knob's socket
        std::array<ZelImage*, 5> holeSpecks{};
        std::array<ZelImage*, 5> holeRings{};
        ZelImage* mainPipe = nullptr;
        ZelImage* pipeHintHand = nullptr;
        ZelImage* holeHintHand = nullptr;
        std::array<ZelImage*, 4> fixedPipe{};

        engine::Layer* pinLayer = nullptr;
        ZelImage* closeUpBurner = nullptr;
        std::array<ZelImage*, 5> burnerSpecks{};
        ZelImage* pin = nullptr;

        engine::Layer* pipeLayer = nullptr;
        ZelImage* closeUpPipe = nullptr;         // also the close-up's tap target
        std::array<ZelImage*, 3> pipePieces{};  // piece n at index n - 1

        engine::ParticleSystem* taskParticle = nullptr;
        engine::ParticleSystem* stageParticle = nullptr;
    };

    StoveRepairingView();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // The layout, the two close-up layers and the particles.
    void Create_Sprite();
    using SceneSkeleton::Create_Sprite;
    // The voice of voiceStep, the effect of sfxStep.
    void PlayVocal();
    void PlaySFX();
    // "Sound Particle.ogg", then the skeleton's completion animation.
    void ButtonAnimation() override;
    // One second after the puzzle: the pipe close-up goes for good.
    void StageCompleteParticle();
    // The puzzle is done: the whole pipe shows on the main view.
    void EnabledPipe();
    // One second after the last speck: the burner close-up goes for good.
    void CompletePinView();

    // For tests and plays.
    const Nodes& fetchNodes() const { return n_; }
    int fetchRepairStep() const { return repairStep; }
    bool fetchSubTasksOpen() const { return subTasksOpen; }
    bool fetchCloseUpOpen() const { return closeUpOpen; }
    int fetchPinState() const { return pinState; }
    int fetchPinHeld() const { return pinHeld; }
    int fetchPipeState() const { return pipeState; }
    // Piece 1, 2 or 3; -1 for any other number.
    int fetchPieceState(int piece) const;
    unsigned fetchRubSoundId() const { return rubSoundId; }
    bool fetchWipeRewardShown() const { return wipeRewardShown; }
    int fetchVoiceStep() const { return voiceStep; }

protected:
    bool buildScene() override;

private:
    ZelImage* add(engine::Node* parent, const char* image, engine::Vec2 at);
    void buildMainView();
    void buildCloseUps();
    void setUpMainView();
    void setUpCloseUps();

    // The towel and the knob (repairStep 0 to 3).
    void takeTowel();
    void rubTowel();
    void wipeTest();
    bool allPatchesClean() const;
    void releaseTowel();
    void takeKnob();
    void moveKnob();
    void releaseKnob();

    // The close-ups' shares of the handlers.
    void openCloseUp(engine::Layer* layer, int voice);
    void pinBegan();
    void pipeBegan();
    void dragPiece();
    void dragPin();
    void pokeSpeck(std::size_t speck);
    void releasePiece();
    void closeUpEndTests();
    void activityEndTest();
    // The first piece in pick order that is being dragged; 0 for none.
    int draggedPiece() const;
    int& stateOf(int piece) { return pieceState[static_cast<std::size_t>(piece - 1)]; }
    ZelImage* pieceNode(int piece) const { return n_.pipePieces[static_cast<std::size_t>(piece - 1)]; }

    void voiceNow(int step);
    void effectNow(int step);
    void burstStage();

    Nodes n_;
    bool built_ = true;

    int repairStep = 0;
    bool subTasksOpen = false;
    bool closeUpOpen = false;
    int pipeState = 0;  // 0 never opened, 1 open, 2 done and dismissed
    int pinState = 0;   // 0 never opened, 1 open, 2 holes clean
    int pinHeld = 0;    // 0 not picked, 1 follows every drag, 2 task finished
    bool pinSoundPlayed = false;
    std::array<int, 3> pieceState{};  // piece n at index n - 1
    unsigned rubSoundId = 0;
    bool rubResumed = false;
    int sfxStep = 0;
    int voiceStep = 0;
    bool wipeRewardShown = false;
};
