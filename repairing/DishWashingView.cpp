// STAND-IN: see DishWashingView.h.
#include "repairing/DishWashingView.h"

DishWashingView::DishWashingView() : SceneFactory(SkeletonTable::repair(60, 151, {240, 330, 420, 510}, 200)) {}
