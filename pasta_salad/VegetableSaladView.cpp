// STAND-IN: see VegetableSaladView.h.
#include "pasta_salad/VegetableSaladView.h"

VegetableSaladView::VegetableSaladView() : SceneFactory(SkeletonTable::cooking(100, 560, 465, 200, "selection .mp3", "setting button.mp3")) {}
