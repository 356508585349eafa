// STAND-IN: see FrankieView.h.
#include "cooking/FrankieView.h"

FrankieView::FrankieView() : SceneFactory(SkeletonTable::cooking(60, 470, 370, 2000000, "selection .mp3", "setting button.mp3")) {}
