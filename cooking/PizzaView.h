#pragma once
// The pizza scene. The child taps the dough three times, squeezes sauce
// onto six spots, rubs the cheese block and the grater over the base, picks
// eight toppings from a strip of bowls that scrolls sideways, bakes the
// pizza behind the oven door (key, fan, blinking lamp, 10 s countdown),
// sprinkles salt and pepper, and the scene photographs the pizza
// ("Pizza.png") and hands over to the eating scene. A second photo of the
// base alone ("pizza.png") is taken after the eighth topping; nothing reads it.
//
// One step field decides what a touch does (0 dough ... 13 seasoning); the
// layer's touch switch that the handlers turn off for a while gates nothing.
// Builds IsMaking = 8 and clears I5_Height.

#include <array>
#include <cstdint>
#include <string>

#include "app/SceneSkeleton.h"
#include "cooking/PizzaTables.h"

class ZelBeganMenu;
class ZelButtonImage;
class ZelImage;

namespace engine {
class Label;
class Layer;
class ParticleSystem;
}  // namespace engine

class PizzaView : public SceneFactory<PizzaView, SceneSkeleton> {
public:
    PizzaView();
    ~PizzaView() override;

    // Every node the scene builds; all are children in its tree, which keeps them.
    struct Nodes {
        ZelImage* background = nullptr;
        std::array<ZelImage*, 3> panels{};  // the strip's three backdrops, in the scene
        std::array<ZelImage*, 3> sheens{};  // two in the strip, then one in the scene
        ZelImage* board = nullptr;
        ZelImage* dough = nullptr;
        ZelImage* sauceTray = nullptr;
        std::array<ZelImage*, pizza::kBlobs> blobs{};
        ZelImage* bottle = nullptr;
        ZelImage* cheeseBlock = nullptr;
        ZelImage* grater = nullptr;
        std::array<ZelImage*, pizza::kCheeseStrips> cheeseStrips{};
        // By topping index (bowl tag - 1000).
        std::array<std::array<ZelImage*, pizza::kPiecesPerTopping>, pizza::kToppings> pieces{};
        engine::Layer* strip = nullptr;
        ZelBeganMenu* bowlMenu = nullptr;
        std::array<ZelButtonImage*, pizza::kToppings> bowls{};
        engine::ParticleSystem* taskParticle = nullptr;
        engine::ParticleSystem* stageParticle = nullptr;
        ZelImage* hand = nullptr;
        engine::Layer* oven = nullptr;
        ZelImage* ovenPizza = nullptr;
        ZelImage* ovenBody = nullptr;
        ZelImage* door = nullptr;
        ZelImage* keyPlate = nullptr;
        ZelImage* key = nullptr;
        ZelImage* fanPlate = nullptr;
        ZelImage* fan = nullptr;
        ZelImage* lamp = nullptr;
        engine::Label* timeLabel = nullptr;
        engine::Label* unitLabel = nullptr;
        ZelImage* shakerTray = nullptr;
        ZelImage* salt = nullptr;
        ZelImage* pepper = nullptr;
        ZelImage* saltSprinkle = nullptr;
        ZelImage* pepperSprinkle = nullptr;
    };

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // Step prompts: the file of the voice step, of the sound-effect step.
    void PlayVocal();
    void PlaySFX();
    // Stops the last sprinkle sound.
    void StopSound();
    void StopAllEffect();
    // Ends a touch pause.
    void EnabledTouch();
    void CompleteTaskParticle();
    void CompleteStageParticle();
    // The pointing hand: shown at (x, y) after delay seconds at rotation,
    // swinging to other and back along x (horizontal) or y. The first form
    // scales its numbers by the window, the second takes them as they are.
    void HintHandAnimation(int x, int y, bool horizontal, int rotation, int other, int delay);
    void HintHandAnimations(int x, int y, bool horizontal, int rotation, int other, int delay);

    // The strip: a bowl's selector keeps its tag; a touch end that was no
    // drag applies the kept tag.
    void SelectedBowl(ZelButtonImage* sender);
    void EffectScrollIndegrient();
    // After the grating: the cheese tools leave, then the strip comes in.
    void HideCharni();
    void EnabledLayer();
    // The oven comes in and the base goes; ShowAll brings the base back.
    void ShowOvenLayer();
    void HideOvenLayer();
    void ShowAll();
    void HideAll();
    // One tick of the lamp's blink (not the node's opacity setter), one of the countdown.
    void setOpacity();
    using engine::Node::setOpacity;
    void ChangeTime();

    // The dish photo and the hand-over to the eating scene.
    void TakePizzaPhotos();
    // The base, sauce and toppings alone, as "pizza.png".
    void TakePizzaPhoto();
    std::string GetPizzaPhoto();

    // Schedules the dish photo; nothing calls it.
    void ButtonAnimation() override;

    // For tests.
    const Nodes& fetchNodes() const { return nodes_; }
    int fetchStep() const { return step_; }
    int fetchVoiceStep() const { return voiceStep_; }
    int fetchSoundEffectStep() const { return soundEffectStep_; }
    int fetchBlobCount() const { return blobCount_; }
    int fetchDoughTaps() const { return doughTaps_; }
    int fetchShakerHeld() const { return shakerHeld_; }
    int fetchSaltState() const { return saltState_; }
    int fetchPepperState() const { return pepperState_; }
    int fetchBowlTag() const { return bowlTag_; }
    int fetchToppingCounter() const { return toppingCounter_; }
    bool fetchStripDragged() const { return stripDragged_ != 0; }
    int fetchSecondsLeft() const { return secondsLeft_; }
    int fetchLampOpacity() const { return lampOpacity_; }

protected:
    bool buildScene() override;

private:
    // Build.
    ZelImage* addImage(engine::Node* parent, const std::string& image, engine::Vec2 place, int z = 0);
    void buildStrip();
    void buildPieces();
    void buildCheeseStrips();
    void buildOven();
    void buildShakers();

    // Touches.
    void tapDough();
    void pourSauce();
    void placeCheeseBlock();
    void grate();
    void dragStrip();
    void tapOven();
    void takeShaker();
    void sprinkle(bool isSalt);
    void finishSeasoning();
    void returnShaker();
    // Turns the touch switch off for seconds.
    void touchPause(float seconds);
    void playVoice(int voiceStep);
    void playEffectStep(int soundEffectStep);
    // Shown at once at `at`, swinging to `turn` and back (0.3 s each way).
    void showHandSwinging(engine::Vec2 at, engine::Vec2 turn);
    void parkHand(engine::Vec2 place);

    Nodes nodes_;

    int step_ = 0;
    int voiceStep_ = 0;
    int soundEffectStep_ = 0;
    unsigned shakerEffectId_ = 0;
    int blobCount_ = 0;
    int doughTaps_ = 0;
    int shakerHeld_ = 0;
    int saltState_ = 0;  // 0 unused, 1 held, 2 sprinkled
    int pepperState_ = 0;
    int bowlTag_ = 0;
    int toppingCounter_ = pizza::kToppingCounterStart;
    std::uint8_t stripDragged_ = 0;
    engine::Vec2 lastDragPoint_;
    int secondsLeft_ = pizza::kBakingSeconds;
    int lampOpacity_ = pizza::kLampFull;
};
