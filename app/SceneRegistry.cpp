/*
 * Pairs each scene's class name with the function that makes it, so that a start scene can be
 * looked up by text. The table holds only function pointers; a scene is built when its make is
 * called. A new scene needs its include above and a row in the list.
 */
#include "app/SceneRegistry.h"

#include "app/HelloWorld.h"
#include "app/LevelSelectionView.h"
#include "app/SplashScreen.h"
#include "cooking/BurgerView.h"
#include "cooking/FrankieView.h"
#include "cooking/MilkShakeView.h"
#include "cooking/PizzaView.h"
#include "kitchen/EatingView.h"
#include "kitchen/MainKitchen.h"
#include "pasta_salad/CuttingVegetable.h"
#include "pasta_salad/PastaView.h"
#include "pasta_salad/VegetableSaladView.h"
#include "repairing/BulbRepairingView.h"
#include "repairing/DishWashingView.h"
#include "repairing/FreezerCleaningView.h"
#include "repairing/MainRepairingView.h"
#include "repairing/OvenRepairingView.h"
#include "repairing/PlatformRepairingView.h"
#include "repairing/StoveRepairingView.h"
#include "repairing/TableChairRepairingView.h"

const std::vector<NamedScene>& gameScenes() {
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    // Each function must take no arguments and return an engine::Scene pointer, whatever its own
    // name: SplashScreen supplies createScene where the others supply scene.
    static const std::vector<NamedScene> scenes = {
        {"SplashScreen", &SplashScreen::createScene},
        {"HelloWorld", &HelloWorld::scene},
        {"LevelSelectionView", &LevelSelectionView::scene},
        {"MainKitchen", &MainKitchen::scene},
        {"BurgerView", &BurgerView::scene},
        {"FrankieView", &FrankieView::scene},
        {"MilkShakeView", &MilkShakeView::scene},
        {"PastaView", &PastaView::scene},
        {"PizzaView", &PizzaView::scene},
        {"CuttingVegetable", &CuttingVegetable::scene},
        {"VegetableSaladView", &VegetableSaladView::scene},
        {"EatingView", &EatingView::scene},
        {"MainRepairingView", &MainRepairingView::scene},
        {"FreezerCleaningView", &FreezerCleaningView::scene},
        {"BulbRepairingView", &BulbRepairingView::scene},
        {"StoveRepairingView", &StoveRepairingView::scene},
        {"OvenRepairingView", &OvenRepairingView::scene},
        {"TableChairRepairingView", &TableChairRepairingView::scene},
        {"PlatformRepairingView", &PlatformRepairingView::scene},
        {"DishWashingView", &DishWashingView::scene},
    };
    return scenes;
}
