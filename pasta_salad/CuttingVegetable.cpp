// STAND-IN: see CuttingVegetable.h.
#include "pasta_salad/CuttingVegetable.h"

#include "kit/ZelNavigation.h"

CuttingVegetable::CuttingVegetable()
    : SceneFactory(SkeletonTable::cooking(60, 560, 465, 200, "selection .mp3", "setting button.mp3")) {}

bool CuttingVegetable::buildScene() {
    StandInScene::buildScene();
    scheduleOnce(&CuttingVegetable::popBack, 1.0f);
    return true;
}

void CuttingVegetable::popBack() { ZelNavigation::popView(); }
