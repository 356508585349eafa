#pragma once
// The eating scene, where every dish ends: the two characters on chairs
// behind a table with a plate, and the dish that IsMaking names served on
// it. A photo dish is cut into six bites of its photo (sharing the photo's
// texture); the milkshake's glass is rebuilt from MilkFlag. The child drags
// the next bite, or the glass, to either character's mouth; a bite released
// elsewhere goes back to its place. When all is eaten the completion
// particle plays, touches that begin or move do nothing for 1000 s (the
// background's delay action is the lock), and the pulsing menu button leads
// back to the family selection, the scene's only way out.
//
// A photo that cannot be read (never written, or damaged) serves nothing,
// as a code without a dish does; a smaller photo has its bites cut within
// it. The photo is always read from its file, never from an earlier visit's
// cached picture.

#include <array>

#include "kitchen/CharacterRig.h"

struct PhotoDish;

namespace engine {
class Layer;
class ParticleSystem;
class ProgressTimer;
class Sprite;
}  // namespace engine

class EatingView : public SceneFactory<EatingView, CharacterRig> {
public:
    EatingView();

    // The completion: the touch lock for 1000 s, "Sound Particle.ogg", the
    // stage particle at the centre, and the menu button pulsing.
    void CompleteStageParticle();
    // Scheduled 3 s after the build: the key switch on (the back key still does nothing).
    void call_keyback_method();
    // Nothing in the game calls these.
    void SoundEating();
    void SoundDrink();
    // Draws mask, then texture through the mask's alpha, into a picture of
    // the mask's size, and adds a sprite of it at (100, 100), z 1000.
    void maskedSpriteWithSprite(engine::Sprite* texture, engine::Sprite* mask);

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // Whether the completion's lock is on (the background runs an action).
    bool touchLocked() const;

    // For tests and the layout.
    int fetchEatState() const { return eatState_; }
    engine::Sprite* fetchBackground() const { return background_; }
    engine::Sprite* fetchPlate() const { return plate_; }
    engine::Layer* fetchDishLayer() const { return dishLayer_; }
    engine::Sprite* fetchPhoto() const { return photo_; }
    engine::Sprite* fetchBite(int k) const { return k >= 1 && k <= 6 ? bites_[static_cast<std::size_t>(k - 1)] : nullptr; }
    engine::ProgressTimer* fetchMilkBar() const { return milkBar_; }
    engine::Sprite* fetchGlass(int n) const;
    engine::Sprite* fetchGlassShadow() const { return glassShadow_; }
    engine::Sprite* fetchScoop(int n) const { return n == 2 ? scoop2_ : scoop1_; }
    engine::Sprite* fetchTopping(int n) const { return n == 2 ? topping2_ : topping1_; }
    engine::Sprite* fetchStraw() const { return straw_; }
    engine::Sprite* fetchNoodleBowl(int n) const { return n == 2 ? noodleBowl2_ : noodleBowl1_; }
    engine::ParticleSystem* fetchCompletionParticle() const { return completionParticle_; }
    engine::ParticleSystem* fetchTapParticle() const { return tapParticle_; }

protected:
    bool buildScene() override;

private:
    void serveDish();
    void servePhotoDish(const PhotoDish& dish);
    void serveMilkshake();
    void addParticles();

    // Feeding a photo dish.
    bool photoServed() const { return dish_ != nullptr; }
    void pickBite();
    void dragBite();
    void releaseBite();
    // Drinking the milkshake.
    void pickGlass();
    void dragGlass();
    void releaseGlass();
    // 0 or 1 for the character whose zone holds the touch point (character
    // 1's tested first), -1 for neither.
    template <class Zones>
    int mouthAt(const Zones& zones) const;
    void chew(int character);

    engine::Sprite* background_ = nullptr;
    engine::Sprite* table_ = nullptr;
    engine::Sprite* chair1_ = nullptr;
    engine::Sprite* chair2_ = nullptr;
    engine::ParticleSystem* tapParticle_ = nullptr;
    engine::ParticleSystem* completionParticle_ = nullptr;
    engine::Sprite* photo_ = nullptr;
    std::array<engine::Sprite*, 6> bites_{};
    engine::Layer* dishLayer_ = nullptr;
    engine::Sprite* plate_ = nullptr;
    engine::Sprite* glass1_ = nullptr;
    engine::Sprite* glass2_ = nullptr;
    engine::Sprite* glass4_ = nullptr;
    engine::Sprite* glassShadow_ = nullptr;
    engine::ProgressTimer* milkBar_ = nullptr;
    engine::Sprite* scoop1_ = nullptr;
    engine::Sprite* scoop2_ = nullptr;
    engine::Sprite* topping1_ = nullptr;
    engine::Sprite* topping2_ = nullptr;
    engine::Sprite* straw_ = nullptr;
    engine::Sprite* noodleBowl1_ = nullptr;
    engine::Sprite* noodleBowl2_ = nullptr;
    int eatState_ = 0;

    // The photo dish being eaten, once its photo was read; null otherwise.
    const PhotoDish* dish_ = nullptr;
    bool milkshake_ = false;
};
