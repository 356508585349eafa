// STAND-IN: see EatingView.h.
#include "kitchen/EatingView.h"

EatingView::EatingView() : SceneFactory([] {
    SkeletonTable t = SkeletonTable::cooking(60, 560, 465, 22000, "setting button.mp3", "selection .mp3");
    t.startCalls = {StartCall::HideMoreButton, StartCall::ForbidPopup};
    t.guardsSettings = false;
    return t;
}()) {}
