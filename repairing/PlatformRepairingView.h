#pragma once
// The platform activity, opened by the repair hub for code 8. The child
// drills out the four broken tiles (each takes 50 touches of the held
// driller), pulls the trowel up above y 350 to spread the cement (3 s,
// whatever the finger does then), opens the tile panel and drags designs
// from it into the six slots, re-laying any slot as often as wanted. When
// all six hold a tile, isCompleteStage[7] is set; PlatformSequence holds
// the design of each slot from its first laying on, and the hub draws the
// new platform from it.
//
// Three step fields say what a touch does: drillerState (0 in the tray,
// 1 held, 2 all tiles out), trowelState (0 in the tray, 1 held, 2 spread
// started) and tileDragState (0 none held, 1 held, 2 all slots laid).
// A move or a release acts on the first of the driller, the trowel and
// the tile that is held.
//
// The banner advertisement is hidden while the scene is shown: hidden
// first thing at the build, shown again just before the full-screen
// advertisement when the scene is left for the family selection.
//
// Nodes are children of the scene layer and owned by the tree; the members
// are plain pointers to them, public for the tests only.

#include <array>

#include "app/SceneSkeleton.h"

class ZelImage;

namespace engine {
class ParticleSystem;
}  // namespace engine

class PlatformRepairingView : public SceneFactory<PlatformRepairingView, SceneSkeleton> {
public:
    PlatformRepairingView();

    // --- Timed and called steps ---------------------------------------------------
    // The voice of voiceStep and the effect of sfxStep as they are when these run.
    void PlayVocal();
    void PlaySFX();
    // The completion burst and "Sound Particle.ogg".
    void completeStageParticle();
    // Every effect, looped ones included.
    void StopAllEffects();

    // --- Touches ------------------------------------------------------------------
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // --- State --------------------------------------------------------------------
    int drillerState = 0;
    int trowelState = 0;
    int tileDragState = 0;
    int tilePanelOpen = 0;
    int draggedTileIndex = 0;               // design held - 1
    std::array<int, 2> draggedTileHome{};   // where the held choice was picked
    int sfxStep = 0;
    int voiceStep = 0;
    unsigned drillSoundId = 0;

    // --- Nodes --------------------------------------------------------------------
    ZelImage* background = nullptr;
    ZelImage* platformOverlay = nullptr;
    std::array<ZelImage*, 4> brokenTile{};
    ZelImage* cementLayer = nullptr;
    ZelImage* toolPanel = nullptr;
    ZelImage* driller = nullptr;
    ZelImage* trowel = nullptr;
    ZelImage* tilesButton = nullptr;
    ZelImage* movingDriller = nullptr;
    ZelImage* movingTrowel = nullptr;
    ZelImage* trowelCement = nullptr;
    ZelImage* dropProbe = nullptr;
    engine::ParticleSystem* drillParticle = nullptr;
    engine::ParticleSystem* tileParticle = nullptr;
    engine::ParticleSystem* completionParticle = nullptr;
    std::array<ZelImage*, 5> tileChoice{};
    std::array<ZelImage*, 5> tileBox{};
    std::array<ZelImage*, 6> tileSlot{};

protected:
    bool buildScene() override;
    // The banner comes back as the scene is left for the family selection.
    void beforeFullScreenAd() override;

private:
    void addNodes();

    void pickUpDriller();
    void drill();
    void releaseDriller();
    void pickUpTrowel();
    void moveTrowel();
    void spreadCement();
    void releaseTrowel();
    void openTilePanel();
    void pickUpTile(int choice);
    void moveTile();
    void layTile();
};
