// STAND-IN: see FreezerCleaningView.h.
#include "repairing/FreezerCleaningView.h"

FreezerCleaningView::FreezerCleaningView() : SceneFactory(SkeletonTable::repair(60, 151, {240, 330, 420, 510}, 200)) {}
