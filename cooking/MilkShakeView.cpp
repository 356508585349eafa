// STAND-IN: see MilkShakeView.h.
#include "cooking/MilkShakeView.h"

MilkShakeView::MilkShakeView() : SceneFactory(SkeletonTable::cooking(100, 560, 465, 200, "selection .mp3", "setting button.mp3")) {}
