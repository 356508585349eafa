#pragma once
// The milkshake scene, opened by the kitchen hub's dish 3. The child fills
// the juicer (milk, peanut butter, one fruit, one syrup), closes the lid,
// blends, pours the shake into the glass, adds a scoop of ice cream, picks
// one of six toppings and one of six straws. No photo is taken: the shake's
// colour, topping and straw are left in MilkFlag, and two seconds after the
// straw (plus a frame) the eating scene replaces this one.
//
// One step number, 0 to 23, with the pick of a fruit or syrup, decides what
// a touch does. Each step is a row of one table: a tap step names the nodes
// a touch that begins may hit (the first hit in order wins) and moves one
// step on; a drag step follows the finger, moves on at the first move that
// lies strictly inside its drop window, and, if the finger lifts first,
// puts things back and returns to the tap step before it. The step is read
// once per touch event, so one touch never runs two steps.
//
// Every node the scene shows is made by the build; the steps only move,
// turn, scale, show, hide, recolour or re-image them.

#include <array>
#include <string>

#include "app/SceneSkeleton.h"
#include "cooking/MilkShakeTables.h"
#include "kit/ZelWindow.h"

class ZelImage;

namespace engine {
class ParticleSystem;
class ProgressTimer;
}  // namespace engine

// The scene's nodes, all children of the scene layer.
struct MilkShakeNodes {
    ZelImage* background = nullptr;
    // The nine juicer parts in the order they are built (the lid and the
    // button among them); the named ones below point into it.
    std::array<ZelImage*, 9> juicer{};
    ZelImage* button = nullptr;
    ZelImage* jar = nullptr;
    ZelImage* jarRing = nullptr;    // "juicer_machine_10.png"
    ZelImage* jarCollar = nullptr;  // "juicer_machine_4.png"
    ZelImage* lid = nullptr;
    ZelImage* rim = nullptr;

    ZelImage* hand = nullptr;
    ZelImage* carton = nullptr;
    ZelImage* milkStream = nullptr;
    ZelImage* juicerMilk = nullptr;
    ZelImage* butterJar = nullptr;
    ZelImage* spoon = nullptr;
    ZelImage* butterLump = nullptr;
    ZelImage* butterLid = nullptr;
    std::array<ZelImage*, 3> fruitDemos{};                  // by pick - 1
    std::array<std::array<ZelImage*, 3>, 3> fruitPieces{};  // by pick - 1, then piece
    std::array<ZelImage*, 3> bottles{};                     // by flavour - 1
    ZelImage* syrupStream = nullptr;
    ZelImage* blender = nullptr;  // the contents of the juicer jar

    ZelImage* glassShadow = nullptr;
    ZelImage* glass1 = nullptr;
    ZelImage* glass2 = nullptr;
    ZelImage* glass4 = nullptr;
    ZelImage* pourStream = nullptr;
    ZelImage* tub = nullptr;
    ZelImage* tubLid = nullptr;
    ZelImage* scooper = nullptr;
    ZelImage* scoop = nullptr;
    ZelImage* glassScoop = nullptr;
    engine::ProgressTimer* glassFill = nullptr;
    engine::ProgressTimer* jarBar = nullptr;

    ZelImage* board = nullptr;
    std::array<ZelImage*, 6> toppingThumbs{};
    std::array<ZelImage*, 2> glassToppings{};
    std::array<ZelImage*, 6> strawThumbs{};
    ZelImage* glassStraw = nullptr;

    engine::ParticleSystem* taskParticle = nullptr;
    engine::ParticleSystem* stageParticle = nullptr;
};

class MilkShakeView : public SceneFactory<MilkShakeView, SceneSkeleton> {
public:
    MilkShakeView();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // The prompt of the vocal step, the effect of the sound-effect step.
    void PlayVocal();
    void PlaySFX();
    // Restarts the task particle where it was last put.
    void CompleteTaskParticle();
    // "Sound Particle.ogg" and the stage particle at the centre; nothing calls it.
    void CompleteStageParticle();
    // The touch switch back on; while the blender still runs, the hand
    // points at its button.
    void EnabledTouch();
    void StopAllEffect();
    void ChangeBowlZOrder();
    // The jar and its rim upright at their places on the juicer.
    void SetMixerPosition();
    // The whole juicer leaves the stage.
    void HideMixer();
    void HideThumbBoard();
    // The shake is done: the eating scene on the next frame.
    void ButtonAnimation() override;
    void MoveNextView();

    // For tests and plays.
    const MilkShakeNodes& fetchNodes() const { return n_; }
    int fetchStep() const { return step_; }
    int fetchPick() const { return pick_; }
    int fetchFlavour() const { return flavour_; }
    int fetchChosenIndex() const { return chosenIndex_; }
    int fetchVocalStep() const { return vocalStep_; }
    int fetchEffectStep() const { return effectStep_; }

protected:
    bool buildScene() override;

private:
    // What a tap step may hit.
    enum class Target {
        None, Lid, Carton, ButterLid, Spoon, FruitDemos, Bottles, Button, Jar, TubLid, Scooper, Scoop,
        ToppingThumbs, StrawThumbs,
    };
    enum class Kind { Tap, Drag, Still };
    struct StepRow {
        Kind kind = Kind::Still;
        // Tap: the candidates, and what the hit one (its index) does.
        Target target = Target::None;
        void (MilkShakeView::*tapped)(int hit) = nullptr;
        // Drag: the window, whether a fruit or syrup must be picked, and
        // what each move, a drop in the window and a lifted finger do.
        ZelWindow zone{};
        bool needsPick = false;
        void (MilkShakeView::*follow)() = nullptr;
        void (MilkShakeView::*dropped)() = nullptr;
        void (MilkShakeView::*released)() = nullptr;
    };
    static const std::array<StepRow, 24> kSteps;
    static const StepRow& rowOf(int step);
    static constexpr StepRow tapRow(Target target, void (MilkShakeView::*tapped)(int));
    static constexpr StepRow dragRow(ZelWindow zone, void (MilkShakeView::*follow)(),
                                     void (MilkShakeView::*dropped)(), void (MilkShakeView::*released)(),
                                     bool needsPick = false);

    std::array<engine::Node*, 6> targets(Target target) const;
    bool dragGoesOn(const StepRow& row) const;

    // Building.
    ZelImage* sprite(const std::string& image, engine::Vec2 position, int z);
    ZelImage* sprite(const std::string& image, engine::Vec2 position, int z, engine::Vec2 anchor);
    engine::ProgressTimer* bar(const char* image, engine::Vec2 position, float percent);
    void buildJuicer();
    void buildIngredients();
    void buildGlass();
    void buildBoards();

    // Shared moves and cues.
    void pointHand(engine::Vec2 at, float rotation = -50, engine::Vec2 bob = {0, -10});
    void parkHand();
    void showHandLater(engine::Vec2 at, float delay);
    void taskParticleNow(engine::Vec2 at);
    void taskParticleAfter(engine::Vec2 at, float delay);
    void effect(int step);
    void promptNow(int step);
    void promptAfter(int step, float delay);
    const milkshake::Flavour& flavour() const;

    // Steps 0 to 13: the juicer.
    void openJuicer(int);
    void takeCarton(int);
    void followCarton();
    void pourMilk();
    void returnCarton();
    void openButter(int);
    void takeSpoon(int);
    void followSpoon();
    void dropButter();
    void returnSpoon();
    void pickFruit(int hit);
    void followFruit();
    void fruitIn();
    void returnFruit();
    void pickSyrup(int hit);
    void followBottle();
    void pourSyrup();
    void returnBottle();
    void takeLid(int);
    void followLid();
    void closeLid();
    void returnLid();
    void startBlender(int);
    void stopBlender(int);

    // Steps 14 to 22: the glass.
    void bringGlass(int);
    void liftJar(int);
    void followJar();
    void pourShake();
    void returnJar();
    void openTub(int);
    void takeScooper(int);
    void followScooper();
    void iceCreamIn();
    void returnScooper();
    void chooseTopping(int hit);
    void showStraws(int);
    void chooseStraw(int hit);

    MilkShakeNodes n_;
    bool built_ = true;
    int step_ = 0;
    int pick_ = 0;
    int flavour_ = 0;
    int chosenIndex_ = 0;
    int vocalStep_ = 0;
    int effectStep_ = 0;
};
