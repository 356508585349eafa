// STAND-IN: see PastaView.h.
#include "pasta_salad/PastaView.h"

PastaView::PastaView() : SceneFactory(SkeletonTable::cooking(60, 560, 465, 200, "selection .mp3", "setting button.mp3")) {}
