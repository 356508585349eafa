#pragma once
// The burger. The knife cuts the bun and the top half goes to a plate;
// a turnable dish of six bowls comes up, and the child drags pieces of the
// fillings onto the lower bun, each inside its own window (a piece dropped
// elsewhere spins away). Next brings two sauce bottles, then salt and
// pepper; the top bun goes back on, and a pop-up offers five sauce
// patterns. Choosing one writes "Burger.png" and opens the eating scene.
//
// There is no single step field: the knife, the dish, each filling, each
// bottle and shaker, the top bun and the pop-up keep their own states, and
// the touch handlers test them in a fixed order. The bowls sit in a
// began-firing menu inside the dish layer, so a bowl fires before the
// scene's own handler sees the touch, and a plain tap fires it twice.
//
// The scene keeps nothing but `IsMaking` (1, set at the build) and the photo.

#include <array>
#include <vector>

#include "app/SceneSkeleton.h"
#include "cooking/BurgerFillings.h"

class ZelBeganMenu;
class ZelButton;
class ZelButtonImage;

namespace engine {
class Layer;
class ParticleSystem;
class Sprite;
}  // namespace engine

class BurgerView : public SceneFactory<BurgerView, SceneSkeleton> {
public:
    BurgerView();
    ~BurgerView() override;

    // Sauces and shakers, in their pairs' order.
    enum Sauce { Tomato, Chilli };
    enum Shaker { Salt, Pepper };
    static constexpr int kPatternCount = 5;

    // Prompt of the voice step.
    void PlaySound();
    // The layer-level touch switch back on (it gates none of the handlers).
    void EnabledTouch();
    // Does nothing; scheduled 1.2 s after the build.
    void call_add() {}
    // End of the plate's move after the cut: the dish comes up.
    void EnabledScrollLayer();
    void EnabledParticleTask();
    // Nothing calls it.
    void EnabledParticleStage();
    void StopAllEffects();

    // The bowl items' routines.
    void ClickCabbage();
    void ClickCheese();
    void ClickKivi();
    void ClickOnion();
    void ClickTikki();
    void ClickTomato();
    void ClickNext();

    // The trays that bring the bottles and the shakers, and the pop-up.
    void EnabledTray();
    void HideTray();
    void EnabledSaltTray();
    void HideSaltTray();
    void EnabledPopUp();
    // The hint hand swings between (x, y) and `other` on the x axis
    // (horizontal) or the y axis, showing after `delay` seconds.
    void HintHandAnimation(int x, int y, bool horizontal, int rotation, int other, int delay);
    // A short swing 20 to the left of where the hand stands, on top of
    // whatever it is doing.
    void HandAnimation();
    // The photo for the eating scene, which then replaces this one.
    void TakeBurgerPhoto();

    bool onTouchesBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchesMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;

    // --- For tests ---------------------------------------------------------
    int fetchCutState() const { return cutState_; }
    int fetchDishState() const { return dishState_; }
    int fetchPickCounter() const { return pickCounter_; }
    bool fetchDragging() const { return dragging_; }
    // Pieces of the filling on the bun (cheese, tikki: 0 or 1).
    int fetchPlaced(Filling f) const { return fillings_[index(f)].placed; }
    bool fetchInHand(Filling f) const { return fillings_[index(f)].taken != 0; }
    int fetchSauceState(Sauce s) const { return sauceStates_[s]; }
    int fetchShakerState(Shaker s) const { return shakerStates_[s]; }
    int fetchTopBunState() const { return topBunState_; }
    int fetchPopUpState() const { return popUpState_; }
    int fetchVoiceStep() const { return voiceStep_; }

    engine::Sprite* fetchBackground() const { return background_; }
    engine::Sprite* fetchBoard() const { return board_; }
    engine::Sprite* fetchLowerBun() const { return lowerBun_; }
    engine::Sprite* fetchTopBun() const { return topBun_; }
    engine::Sprite* fetchKnife() const { return knife_; }
    engine::Sprite* fetchPlate() const { return plate_; }
    engine::Layer* fetchDish() const { return dish_; }
    ZelBeganMenu* fetchBowlMenu() const { return bowlMenu_; }
    ZelButtonImage* fetchBowl(Filling f) const { return bowls_[index(f)]; }
    engine::Sprite* fetchPiece(Filling f, int i) const { return pieces_[index(f)][static_cast<std::size_t>(i)]; }
    ZelButtonImage* fetchNextItem() const { return nextItem_; }
    ZelButton* fetchNextMenu() const { return nextMenu_; }
    engine::Sprite* fetchTray() const { return tray_; }
    engine::Sprite* fetchBottle(Sauce s) const { return bottles_[s]; }
    engine::Sprite* fetchSauce(Sauce s) const { return sauces_[s]; }
    engine::Sprite* fetchShaker(Shaker s) const { return shakers_[s]; }
    engine::Sprite* fetchGrains(Shaker s) const { return grains_[s]; }
    engine::Sprite* fetchHintHand() const { return hintHand_; }
    // 1-based, as the pop-up numbers them.
    engine::Sprite* fetchThumb(int n) const { return thumbs_[static_cast<std::size_t>(n - 1)]; }
    engine::Sprite* fetchPattern(int n) const { return patterns_[static_cast<std::size_t>(n - 1)]; }
    engine::Sprite* fetchPopUpPanel() const { return popUpPanel_; }
    engine::ParticleSystem* fetchTaskParticle() const { return taskParticle_; }

protected:
    bool buildScene() override;

private:
    // A filling's progress: taken (in hand; cheese and tikki state 1) and
    // placed (pieces on the bun; cheese and tikki state 2 once placed).
    struct FillingHold {
        int taken = 0;
        int placed = 0;
    };
    static std::size_t index(Filling f) { return static_cast<std::size_t>(f); }

    void buildFillings();
    void buildDressing();

    // The bowl routine, the same for every filling but for its guard.
    void takeFilling(Filling f);
    void showNext();
    engine::Sprite* pieceInHand(Filling f) const;
    void spinAway(engine::Sprite* piece);

    // Handler blocks, in the handlers' order.
    void pickUpKnife();
    void pickUpSauce();
    void pickUpSeasoning();
    void pickUpTopBun();
    void choosePattern();
    // True while the knife is held above the cut's height: nothing else moves.
    bool dragKnife();
    void dragPiece();
    void dragSauce(Sauce s);
    void checkBothSauces();
    void dragSeasoning(Shaker s);
    void dragTopBun();
    void returnKnife();
    void returnSeasoning();
    void dropPiece();
    void returnSauce();
    void swipeDish();
    void returnTopBun();

    void cutBun();
    void pour(Sauce s);
    void sprinkle(Shaker s);
    void placeTopBun();
    void hintFor(int moment);
    void stopHintHandAt(engine::Vec2 p);

    int cutState_ = 0;
    int dishState_ = 0;
    std::array<FillingHold, kFillingCount> fillings_{};
    int pickCounter_ = 0;
    bool dragging_ = false;
    int topBunState_ = 0;
    std::array<int, 2> sauceStates_{};   // tomato 0..3, chilli 0..2
    std::array<int, 2> shakerStates_{};  // salt 0..3, pepper 0..2
    int popUpState_ = 0;
    int voiceStep_ = 0;
    engine::Vec2 downPoint_;

    // Children of the layer (or of the dish), kept alive by the tree.
    engine::Sprite* background_ = nullptr;
    engine::Sprite* board_ = nullptr;
    engine::Sprite* lowerBun_ = nullptr;
    engine::Sprite* topBun_ = nullptr;
    engine::Sprite* knife_ = nullptr;
    engine::Sprite* plate_ = nullptr;
    engine::Layer* dish_ = nullptr;
    ZelButtonImage* nextItem_ = nullptr;
    ZelButton* nextMenu_ = nullptr;
    engine::Sprite* dishBoard_ = nullptr;
    ZelBeganMenu* bowlMenu_ = nullptr;
    std::array<ZelButtonImage*, kFillingCount> bowls_{};
    std::array<std::vector<engine::Sprite*>, kFillingCount> pieces_;
    engine::Sprite* tray_ = nullptr;
    std::array<engine::Sprite*, 2> bottles_{};
    std::array<engine::Sprite*, 2> sauces_{};
    std::array<engine::Sprite*, 2> shakers_{};
    std::array<engine::Sprite*, 2> grains_{};
    engine::Sprite* hintHand_ = nullptr;
    std::array<engine::Sprite*, kPatternCount> thumbs_{};
    std::array<engine::Sprite*, kPatternCount> patterns_{};
    engine::Sprite* popUpPanel_ = nullptr;
    engine::ParticleSystem* taskParticle_ = nullptr;
    engine::ParticleSystem* stageParticle_ = nullptr;
};
