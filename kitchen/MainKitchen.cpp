// STAND-IN: see MainKitchen.h.
#include "kitchen/MainKitchen.h"

namespace {

const SkeletonTable kKitchenTable =
    SkeletonTable::cooking(100, 580, 480, 500000, "setting button.mp3", "selection .mp3");

}  // namespace

MainKitchen::MainKitchen() : SceneFactory(kKitchenTable) {}

bool MainKitchen::buildScene() {
    Create_SettingButton();
    EnabledSettingButton();
    return true;
}
