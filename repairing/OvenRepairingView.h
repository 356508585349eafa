#pragma once
// The oven repair, opened by the repair hub for code 6. The child wipes
// three dust layers off the oven with a towel, taps the oven's spinner to
// open a close-up of its panel, taps out a loose screw, joins the three cut
// wires (red, green, blue, in any order), takes the broken gear out into a
// tool box that slides in, fits the new gear in its place, and, once the
// panel has shrunk away, taps the open door shut. Closing the door sets
// isCompleteStage[5], which the hub reads to draw the oven repaired.
//
// Only the step fields decide which touches act: cleanState for the towel
// (0 dirty, 1 wiping, 2 clean, final) and repairStep for the panel (0 to 9,
// 9 final). The panel's hit tests use its nodes' boxes in the panel's own
// space, so its steps go on where the nodes lie even while the panel is
// hidden or shrunk; once the oven is clean a touch on the screw's box takes
// the screw out whether the panel shows or not.
//
// One class over two sources: OvenRepairingView.cpp (build, prompts, the
// towel, touch dispatch) and OvenRepairingPanel.cpp (the panel's step
// machine); its data is in OvenRepairingTables.h.

#include <array>

#include "app/SceneSkeleton.h"

namespace engine {
class Layer;
class ParticleSystem;
class Sprite;
}  // namespace engine

class OvenRepairingView : public SceneFactory<OvenRepairingView, SceneSkeleton> {
public:
    // The panel's steps (repairStep).
    enum Step {
        kScrew = 0,          // tap the screw out
        kJoinWires = 1,      // join the three wires
        kStopGears = 2,      // tap the turning broken gear: the tool box comes
        kPickBrokenGear = 3,
        kDragBrokenGear = 4,  // into the tool box
        kPickNewGear = 5,
        kDragNewGear = 6,     // into the broken gear's place
        kPanelClosing = 7,    // the panel shrinks away 2.0 s later
        kCloseDoor = 8,
        kFinished = 9,
    };

    // All of it starts afresh with every build.
    struct State {
        int cleanState = 0;        // 0 dirty, 1 wiping, 2 clean
        int dustClearedShown = 0;  // 1 once the particle for the cleared dust played
        int repairStep = kScrew;
        int sfxStep = 0;
        int voiceStep = 0;
        unsigned rubSoundId = 0;  // the looped towel rub
        int rubPlaying = 0;       // 1 once the rub was resumed in this grab
    };

    // Children of the layer or of the panel layer, kept by the tree.
    struct Nodes {
        engine::Sprite* background = nullptr;
        engine::Sprite* ovenBody = nullptr;
        engine::Sprite* spinner = nullptr;
        engine::Sprite* ovenDoor = nullptr;
        std::array<engine::Sprite*, 3> dust{};  // layers 1, 2, 3
        engine::Sprite* towelHintHand = nullptr;
        engine::Sprite* towel = nullptr;
        engine::ParticleSystem* completionParticle = nullptr;
        engine::ParticleSystem* idleParticle = nullptr;
        engine::Sprite* sceneHintHand = nullptr;
        engine::Layer* panelLayer = nullptr;

        engine::Sprite* panelBackground = nullptr;
        std::array<engine::Sprite*, 3> cutWire{};     // red, green, blue
        std::array<engine::Sprite*, 3> joinedWire{};  // red, green, blue
        engine::Sprite* goodGear = nullptr;
        engine::Sprite* screw = nullptr;
        engine::Sprite* brokenGear = nullptr;
        engine::Sprite* panelHintHand = nullptr;
        std::array<engine::Sprite*, 6> wireEnd{};  // ends 1 to 6, invisible targets
        engine::Sprite* toolBox = nullptr;
        engine::Sprite* newGear = nullptr;
        engine::Sprite* spareGear = nullptr;
    };

    OvenRepairingView();

    // The voice prompt of voiceStep and the effect of sfxStep, read when
    // they run (a prompt scheduled for later plays the step current then).
    void PlayVocal();
    void PlaySFX();
    // Both panel gears turn, the good one back, the broken one forward.
    void Animation_Gears();
    // The tool box and the new gear in it slide in.
    void EnabledToolBox();
    // 2.0 s after the new gear is fitted: the oven works, the panel shrinks
    // away and the hint points at the door.
    void DisabledLayer();
    // The Next item's action: the repair hub, no transition.
    void ActionNextButtonTest();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    const State& fetchState() const { return state_; }
    const Nodes& fetchNodes() const { return nodes_; }

protected:
    bool buildScene() override;
    // The settings Next item leads through ActionNextButtonTest.
    void ActionNextButton() override;

private:
    void buildOven();
    void buildPanel();

    void say(int voiceStep);
    void playEffect(int sfxStep);
    void playRewardParticle();

    // The towel (cleanState 0 and 1).
    bool grabTowel();
    void wipe();
    void releaseTowel();
    bool allDustCleared() const;

    // The panel (repairStep).
    void openPanel();
    void removeScrew();
    void panelBegan();
    void panelMoved();
    void panelEnded();
    void joinWire();
    void afterWireTap();
    void stopGears();
    void pickBrokenGear();
    void dragBrokenGear();
    void returnBrokenGear();
    void pickNewGear();
    void dragNewGear();
    void returnNewGear();
    void fitNewGear();
    void closeDoor();

    State state_;
    Nodes nodes_;
};
