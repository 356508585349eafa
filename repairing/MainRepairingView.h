#pragma once
// The repair hub: the family's kitchen with its dirty and broken spots. The
// picture is drawn once, when the hub is built, from the family's flags
// (isCompleteStage, PlatformSequence, EnabledParticle); finished spots show
// repaired and answer nothing. Every second a sparkle plays over a random
// unfinished spot. A tapped spot stops the sparkle, plays "Level Changing.mp3"
// and opens its activity one second after the FIRST hit; a further hit in
// that second only changes which activity opens. The menu button leaves for
// the family selection and cancels a pending activity.
//
// Activity codes: 2 fridge, 4 bulb, 5 stove, 6 oven, 7 table and chairs,
// 8 platform; an activity's flag is isCompleteStage[code - 1].

#include <array>

#include "app/SceneSkeleton.h"

class ZelImage;

namespace engine {
class ParticleSystem;
}  // namespace engine

class MainRepairingView : public SceneFactory<MainRepairingView, SceneSkeleton> {
public:
    MainRepairingView();

    // The picture, the finished spots and the sparkle timer.
    void Create_Sprite();
    using SceneSkeleton::Create_Sprite;
    // The designs laid in the platform activity, on the nine hub tiles.
    void SetTiles();
    // Sparkle timer, every second.
    void RandomParticle();
    // One second after a hit: the activity of the last hit spot.
    void MoveToReparingView();

    // The spot test.
    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;

    // For tests and plays.
    int fetchActivityCode() const { return activityCode; }
    engine::ParticleSystem* fetchSparkle() const { return sparkle; }
    ZelImage* fetchBulbSprite() const { return bulbSprite; }
    ZelImage* fetchFridgeHotspot() const { return fridgeHotspot; }
    ZelImage* fetchOvenSprite() const { return ovenSprite; }
    ZelImage* fetchTableSpot() const { return tableParts[0]; }
    ZelImage* fetchBrokenTilesSprite() const { return brokenTilesSprite; }
    ZelImage* fetchChosenBulbSprite() const { return chosenBulbSprite; }
    const std::array<ZelImage*, 9>& fetchPlatformTiles() const { return platformTiles; }

protected:
    bool buildScene() override;
    // Leaving for the family selection drops a pending activity.
    void beforeFullScreenAd() override;

private:
    // A spot of the hotspot test, in test order.
    struct Spot {
        const engine::Node* sprite;  // null: the stove's fixed box
        int flag;                    // isCompleteStage entry that must be 0
        int code;
    };
    std::array<Spot, 6> spots() const;
    bool hits(const Spot& spot) const;

    void applyFinishedActivities();
    void addChosenBulb();

    int activityCode = 0;

    // Children of the layer, kept alive by the tree.
    ZelImage* backgroundSprite = nullptr;
    ZelImage* bulbSprite = nullptr;
    ZelImage* dustbinSprite = nullptr;
    ZelImage* fridgeHotspot = nullptr;
    std::array<ZelImage*, 3> fridgeDust{};
    std::array<ZelImage*, 5> floorDust{};
    ZelImage* ovenSprite = nullptr;
    ZelImage* openDoorSprite = nullptr;
    ZelImage* closedDoorSprite = nullptr;
    std::array<ZelImage*, 3> ovenDust{};
    std::array<ZelImage*, 2> tableParts{};
    std::array<ZelImage*, 5> platformDebris{};
    ZelImage* brokenTilesSprite = nullptr;
    std::array<ZelImage*, 4> bowlParts{};
    std::array<ZelImage*, 2> chairParts{};
    ZelImage* completeTableSprite = nullptr;
    ZelImage* completeBowlSprite = nullptr;
    ZelImage* chairSprite = nullptr;
    std::array<ZelImage*, 4> platformDust{};
    std::array<ZelImage*, 4> stoveDust{};
    engine::ParticleSystem* sparkle = nullptr;
    std::array<ZelImage*, 9> platformTiles{};
    ZelImage* chosenBulbSprite = nullptr;
};
