#pragma once
// The fridge-cleaning activity (repair code 2), opened by the repair hub.
//
// The child wipes the outer dust with the towel, taps the handle to open
// the door, wipes the inner dust, and throws the eight rotten vegetables
// into the dustbin. The door then closes, isCompleteStage[1] is set (for
// the hub) and a completion particle plays. cleaningStep drives it all:
//   0 towel offered, 1 wiping outside, 2 handle offered,
//   3 towel offered again, 4 wiping inside, 5 throwing, 6 finished.
// Lifting the finger while wiping keeps the dust where it got to and sends
// the towel back to be tapped again. Only a vegetable that has not been
// thrown can be picked. The visible way out is the skeleton's menu button.

#include <array>
#include <cstddef>

#include "app/SceneSkeleton.h"

class ZelImage;

namespace engine {
class ParticleSystem;
}  // namespace engine

class FreezerCleaningView : public SceneFactory<FreezerCleaningView, SceneSkeleton> {
public:
    // Vegetable states, per vegetable in vegetable order.
    static constexpr int kInPlace = 0;
    static constexpr int kHeld = 1;
    static constexpr int kThrown = 2;
    // Tomato 1, tomato 2, carrot 1, 2, 3, onion 1, 2, 3.
    static constexpr int kVegetables = 8;

    FreezerCleaningView();

    // The layout.
    void Create_Sprite();
    using SceneSkeleton::Create_Sprite;

    // The voice of voiceStep / the effect of sfxStep; other values play nothing.
    void PlaySound();
    void PlaySFX();
    // Places the general hint hand at (x, y) turned by rotation degrees, pops
    // it in after delay seconds, and swings it to target and back forever
    // (along x when horizontal, else along y).
    void HintHandAnimation(int x, int y, bool horizontal, int rotation, int target, int delay);
    // The burst at the dustbin after a throw.
    void ResetParticle();
    void closeDustbin();
    void CloseFreezer();
    void CompleteStageParticle();
    // The dustbin's eyes start blinking (3 s after the inside is clean).
    void BlinkDustbinEyes();
    // Records the fridge as finished, then the skeleton's completion signal.
    void ButtonAnimation() override;

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // For tests and plays.
    int fetchCleaningStep() const { return cleaningStep; }
    int fetchVoiceStep() const { return voiceStep; }
    unsigned fetchRubSoundId() const { return rubSoundId; }
    ZelImage* fetchTowel() const { return towel; }
    ZelImage* fetchTowelHintHand() const { return towelHintHand; }
    ZelImage* fetchHintHand() const { return hintHand; }
    ZelImage* fetchHandleArea() const { return handleArea; }
    ZelImage* fetchFridgeDoor() const { return fridgeDoor; }
    ZelImage* fetchOuterDust(int i) const { return outerDust.at(static_cast<std::size_t>(i)); }
    ZelImage* fetchOuterSmoke() const { return outerSmoke; }
    ZelImage* fetchInnerDust(int i) const { return innerDust.at(static_cast<std::size_t>(i)); }
    ZelImage* fetchVegetableSmoke(int i) const { return vegetableSmoke.at(static_cast<std::size_t>(i)); }
    ZelImage* fetchFan(int i) const { return fans.at(static_cast<std::size_t>(i)); }
    // By vegetable order.
    ZelImage* fetchVegetable(int i) const { return vegetables().at(static_cast<std::size_t>(i)); }
    int fetchVegetableState(int i) const { return vegetableState.at(static_cast<std::size_t>(i)); }
    ZelImage* fetchDustbin() const { return dustbin; }
    ZelImage* fetchDustbinEye(int i) const { return dustbinEyes.at(static_cast<std::size_t>(i)); }
    engine::ParticleSystem* fetchThrowParticle() const { return throwParticle; }
    engine::ParticleSystem* fetchCompletionParticle() const { return completionParticle; }
    bool fetchCompletionParticleScheduled() const { return completionParticleScheduled; }

protected:
    bool buildScene() override;

private:
    std::array<ZelImage*, kVegetables> vegetables() const;

    // The towel stages.
    void tapTowel();
    void wipe();
    bool wipeOutside(const engine::Rect& probe);
    bool wipeInside(const engine::Rect& probe);
    void releaseTowel();
    void outsideClean();  // transition A
    void openDoor();      // transition B
    void insideClean();   // transition C

    // The vegetable stage.
    void pickVegetable();
    void dragVegetable();
    void throwVegetable(int i);
    void afterMove();
    void releaseVegetable();
    void complete();
    bool allThrown() const;

    int cleaningStep = 0;
    int voiceStep = 0;
    int sfxStep = 0;
    unsigned rubSoundId = 0;
    std::array<int, kVegetables> vegetableState{};
    bool completionParticleScheduled = false;

    // Children of the layer, kept alive by the tree.
    ZelImage* background = nullptr;
    ZelImage* fridgeDoor = nullptr;
    std::array<ZelImage*, 2> outerDust{};
    ZelImage* outerSmoke = nullptr;
    ZelImage* towel = nullptr;
    ZelImage* towelHintHand = nullptr;
    ZelImage* hintHand = nullptr;
    ZelImage* handleArea = nullptr;
    std::array<ZelImage*, 4> innerDust{};
    std::array<ZelImage*, 2> tomatoes{};
    std::array<ZelImage*, 3> carrots{};
    std::array<ZelImage*, 3> onions{};
    std::array<ZelImage*, 3> vegetableSmoke{};
    std::array<ZelImage*, 3> fans{};
    ZelImage* dustbin = nullptr;
    std::array<ZelImage*, 2> dustbinEyes{};
    engine::ParticleSystem* throwParticle = nullptr;
    engine::ParticleSystem* completionParticle = nullptr;
};
