#pragma once
// The dish-washing activity. No spot of the repair hub opens it; a run
// reaches it by name (--scene DishWashingView) and leaves it by the menu
// button. Its done flag is isCompleteStage[9].
//
// The child opens the dishwasher, loads five dirty utensils one by one in a
// fixed order (second spoon, knife, spoon, green dish, white dish), taps the
// basket to shut the door, waits out the ten-second wash clock, opens the
// door again and puts the clean utensils back on their outlines in another
// fixed order (spoon, knife, second spoon, white dish, green dish).
//
// washStep drives it all; while loading and unloading, odd steps wait for
// a tap on the next utensil and even ones carry its drag:
//   0 door shut          1..10 loading (tap, drag) x 5     11 basket to shut
//   12 washing           14 door to open                   15..24 unloading
//   25 finished
// A utensil drops the moment the finger enters its window (load) or its
// box meets its outline (unload); no release is needed. A load released
// short glides home and may be picked again at once; an unload released
// short jumps back into the basket.

#include <array>
#include <cstddef>

#include "app/SceneSkeleton.h"

class ZelImage;

namespace engine {
class Label;
class ParticleSystem;
}  // namespace engine

class DishWashingView : public SceneFactory<DishWashingView, SceneSkeleton> {
public:
    // The five utensils, in the order of their table.
    enum class Utensil { Spoon, SecondSpoon, Knife, GreenDish, WhiteDish };
    static constexpr std::size_t kUtensils = 5;

    DishWashingView();

    // The layout.
    void Create_Sprite();
    using SceneSkeleton::Create_Sprite;

    // The voice of voiceStep / the effect of sfxStep; other values play nothing.
    void PlaySound();
    void PlaySFX();
    // The wash clock's tick, every second while it runs.
    void ClockTiming();
    // The pointer hand wiggles where it stands.
    void HintAnimation();
    // Places the marker hand at (x, y) turned to rotation degrees, pops it in
    // after delay seconds, and swings it to target and back forever (along x
    // when horizontal, else along y).
    void HintHandAnimation(int x, int y, bool horizontal, int rotation, int target, int delay);

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // For tests and plays.
    int fetchWashStep() const { return washStep; }
    int fetchVoiceStep() const { return voiceStep; }
    int fetchSfxStep() const { return sfxStep; }
    int fetchClockCount() const { return clockCount; }
    ZelImage* fetchItem(Utensil u) const { return nodesOf(u).item; }
    ZelImage* fetchDirt(Utensil u) const { return nodesOf(u).dirt; }
    ZelImage* fetchOutline(Utensil u) const { return nodesOf(u).outline; }
    ZelImage* fetchBackground() const { return background; }
    ZelImage* fetchClosedDoor() const { return closedDoor; }
    ZelImage* fetchOpenDoor() const { return openDoor; }
    ZelImage* fetchOpenInterior() const { return openInterior; }
    ZelImage* fetchBasket() const { return basket; }
    ZelImage* fetchTimerPanel() const { return timerPanel; }
    engine::Label* fetchClockLabel() const { return clockLabel; }
    ZelImage* fetchPointerHand() const { return pointerHand; }
    ZelImage* fetchHintHand() const { return hintHand; }
    engine::ParticleSystem* fetchCompletionParticle() const { return completionParticle; }

protected:
    bool buildScene() override;

private:
    struct UtensilNodes {
        ZelImage* item = nullptr;
        ZelImage* dirt = nullptr;
        ZelImage* outline = nullptr;
    };
    const UtensilNodes& nodesOf(Utensil u) const { return utensils[static_cast<std::size_t>(u)]; }

    void pointTo(engine::Vec2 at);
    void hideMarker();

    // The steps, by the position in the load or unload order.
    using StepOperation = void (DishWashingView::*)(std::size_t order);
    // Runs the load or the unload operation in a step that carries a drag.
    void onDragStep(StepOperation load, StepOperation unload);
    void openForLoading();
    void pickToLoad(std::size_t order);
    void dragToLoad(std::size_t order);
    void releaseLoad(std::size_t order);
    void shutForWashing();
    void openForUnloading();
    void pickToUnload(std::size_t order);
    void dragToUnload(std::size_t order);
    void releaseUnload(std::size_t order);
    void complete();

    int washStep = 0;
    int voiceStep = 0;
    int sfxStep = 0;
    int clockCount = 9;

    // Children of the layer, kept alive by the tree.
    ZelImage* background = nullptr;
    ZelImage* closedDoor = nullptr;
    ZelImage* openDoor = nullptr;
    ZelImage* openInterior = nullptr;
    ZelImage* basket = nullptr;
    std::array<UtensilNodes, kUtensils> utensils{};
    ZelImage* timerPanel = nullptr;
    engine::Label* clockLabel = nullptr;
    ZelImage* pointerHand = nullptr;
    ZelImage* hintHand = nullptr;
    engine::ParticleSystem* completionParticle = nullptr;
};
