#pragma once
// The bulb activity, opened by the repair hub for code 4. The child drags a
// new bulb into the empty holder and pushes it up into the socket; the room
// lights up and a drag list offers five decorative lamps. Each new choice
// shows its lamp in the holder with a burst and is left in EnabledParticle,
// with the activity's flag isCompleteStage[3], for the hub to draw. From the
// first choice a praise voice plays every 5 s for as long as the scene
// lives. The light switch only swaps its picture. The menu button is the
// only visible way out.
//
// fittingStep: 0 bulb offered, 1 bulb dragged, 2 bulb in the holder (push
// offered), 3 bulb being pushed, 4 fitted (only the list acts).
//
// A lamp is compared with the lamp shown in this visit, not with the one
// EnabledParticle kept from an earlier visit, so a returning child's first
// tap on the old favourite shows it and marks the activity done again.

#include <array>

#include "app/SceneSkeleton.h"
#include "engine/base/Ref.h"

class ZelButtonImage;
class ZelImage;
class ZelScroll;

namespace engine {
class ParticleSystem;
}  // namespace engine

class BulbRepairingView : public SceneFactory<BulbRepairingView, SceneSkeleton> {
public:
    static constexpr int kLampCount = 5;

    BulbRepairingView();

    // The layout: sprites, the list's items, the burst and the parked lamps.
    void Create_Sprite();
    using SceneSkeleton::Create_Sprite;
    // The voice of voiceStep.
    void PlaySound();
    // Builds the lamp list and shows its panel.
    void EnabledScrollView();
    // The list items' selector; the item's tag names the lamp (999 + lamp).
    void ActionSelectedLamp(ZelButtonImage* item);
    // All five lamps parked far away.
    void HideBulb();
    // Every 5 s from the first choice: a praise voice, never the same twice running.
    void RandomAppreciation();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // For tests and plays.
    int fetchFittingStep() const { return fittingStep; }
    int fetchSwitchOn() const { return switchOn; }
    int fetchVoiceStep() const { return voiceStep; }
    int fetchShownLamp() const { return shownLamp; }
    bool fetchAppreciationStarted() const { return appreciationStarted; }
    ZelImage* fetchNewBulb() const { return newBulb; }
    ZelImage* fetchBulbHintHand() const { return bulbHintHand; }
    ZelImage* fetchHolderFront() const { return holderFront; }
    ZelImage* fetchPushArrow() const { return pushArrow; }
    ZelImage* fetchLightSwitch() const { return lightSwitch; }
    ZelImage* fetchLitBackground() const { return litBackground; }
    ZelImage* fetchListPanel() const { return listPanel; }
    ZelImage* fetchLamp(int lamp) const;
    ZelButtonImage* fetchLampItem(int lamp) const;
    ZelScroll* fetchLampList() const { return lampList; }
    engine::ParticleSystem* fetchLampParticle() const { return lampParticle; }

protected:
    bool buildScene() override;

private:
    void flipLightSwitch();
    // Step rows.
    void takeBulb();
    void dragBulb(engine::Vec2 p);
    void bulbIntoHolder();
    void returnBulb();
    void startPush();
    void pushBulb(engine::Vec2 p);
    void bulbFitted();
    void dropPush();

    int fittingStep = 0;
    int switchOn = 0;
    int voiceStep = 0;
    bool appreciationStarted = false;
    // The lamp this visit shows (0: none yet).
    int shownLamp = 0;

    // Held by the scene until the list takes them over.
    std::array<engine::RefPtr<ZelButtonImage>, kLampCount> lampItems;

    // Children of the layer, kept alive by the tree.
    ZelScroll* lampList = nullptr;
    ZelImage* bulbBackground = nullptr;
    ZelImage* board = nullptr;
    ZelImage* holderBack = nullptr;
    ZelImage* bulbHintHand = nullptr;
    ZelImage* newBulb = nullptr;
    ZelImage* holderFront = nullptr;
    ZelImage* pushArrow = nullptr;
    ZelImage* lightSwitch = nullptr;
    ZelImage* litBackground = nullptr;
    ZelImage* listPanel = nullptr;
    engine::ParticleSystem* lampParticle = nullptr;
    std::array<ZelImage*, kLampCount> lamps{};
};
