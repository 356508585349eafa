// STAND-IN: see BurgerView.h.
#include "cooking/BurgerView.h"

BurgerView::BurgerView() : SceneFactory(SkeletonTable::cooking(60, 560, 465, 200, "selection .mp3", "setting button.mp3")) {}
