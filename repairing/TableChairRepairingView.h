#pragma once
// The table-and-chairs repair, opened by the repair hub for its code 7.
// Three drags in a fixed order: the loose piece back into the cracked
// table, the four bowl pieces into the bowl's dotted outline, then the
// chair's leg. The move that fits the leg finishes the activity: it sets
// isCompleteStage[6], so the next hub shows table, bowl and chair mended.
//
// repairStep decides what a touch does: 0 table piece offered, 1 table
// piece held, 2 bowl pieces, 3 chair leg. Drop windows are tested at the
// finger (strict bounds), not at the carried piece, and a dropped piece
// snaps to its own point. A table or bowl piece let go outside its window
// glides home and can be taken again; a chair leg let go outside stays
// where it fell and is still held, so the next move of any touch brings it
// back to the finger. After the chair no touch acts; the way out is the
// menu button.
//
// Every node is made when the scene is built; the tasks only move, turn,
// re-image, show and hide them.

#include <array>

#include "app/SceneSkeleton.h"

class ZelImage;

namespace engine {
class ParticleSystem;
}  // namespace engine

class TableChairRepairingView : public SceneFactory<TableChairRepairingView, SceneSkeleton> {
public:
    // repairStep values.
    static constexpr int kTableOffered = 0;
    static constexpr int kTableHeld = 1;
    static constexpr int kBowlStage = 2;
    static constexpr int kChairStage = 3;
    // bowlState and legState values.
    static constexpr int kAtHome = 0;  // the leg: still under the chair
    static constexpr int kHeld = 1;
    static constexpr int kPlaced = 2;

    TableChairRepairingView();

    // The layout.
    void Create_Sprite();
    using SceneSkeleton::Create_Sprite;
    // The prompt of voiceStep and the effect of sfxStep, read when they run.
    void PlayVocal();
    void PlaySFX();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // For tests and plays.
    int fetchRepairStep() const { return repairStep; }
    int fetchBowlState(int piece) const;  // piece 0..3; -1 outside
    int fetchLegState() const { return legState; }
    int fetchVoiceStep() const { return voiceStep; }
    int fetchSfxStep() const { return sfxStep; }
    ZelImage* fetchBackground() const { return background; }
    ZelImage* fetchBrokenTable() const { return brokenTable; }
    ZelImage* fetchTablePiece() const { return tablePiece; }
    ZelImage* fetchBowlOutline() const { return bowlOutline; }
    const std::array<ZelImage*, 4>& fetchBowlPieces() const { return bowlPieces; }
    ZelImage* fetchBrokenChair() const { return brokenChair; }
    ZelImage* fetchChairLeg() const { return chairLeg; }
    ZelImage* fetchWholeChair() const { return wholeChair; }
    ZelImage* fetchHintHand() const { return hintHand; }
    engine::ParticleSystem* fetchPlaceParticle() const { return placeParticle; }
    engine::ParticleSystem* fetchCompletionParticle() const { return completionParticle; }

protected:
    bool buildScene() override;

private:
    // The hand stops, stands at `at` and bobs to `to` and back, forever.
    void bobHintHand(engine::Vec2 at, engine::Vec2 to);

    // "Button.ogg"; the piece stops and the hand leaves.
    void takeUp(ZelImage* piece);

    void takeTablePiece();
    void carryTablePiece();
    void fixTable();
    void returnTablePiece();

    void pickBowlPiece();
    void carryBowlPiece();
    void completeBowl();
    void returnBowlPiece();
    // The first piece, in order 1 to 4, in that state; -1 when none.
    int firstPieceIn(int state) const;

    void takeChairLeg();
    void carryChairLeg();
    void fixChair();

    int repairStep = kTableOffered;
    std::array<int, 4> bowlState{};
    int legState = kAtHome;
    int voiceStep = 0;
    int sfxStep = 0;

    // Children of the layer, kept alive by the tree.
    ZelImage* background = nullptr;
    ZelImage* brokenTable = nullptr;
    ZelImage* tablePiece = nullptr;
    ZelImage* bowlOutline = nullptr;
    std::array<ZelImage*, 4> bowlPieces{};
    ZelImage* brokenChair = nullptr;
    ZelImage* chairLeg = nullptr;
    ZelImage* wholeChair = nullptr;
    ZelImage* hintHand = nullptr;
    engine::ParticleSystem* placeParticle = nullptr;
    engine::ParticleSystem* completionParticle = nullptr;
};
