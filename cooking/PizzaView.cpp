// STAND-IN: see PizzaView.h.
#include "cooking/PizzaView.h"

PizzaView::PizzaView() : SceneFactory(SkeletonTable::cooking(60, 470, 380, 2000000, "selection .mp3", "setting button.mp3")) {}
