#pragma once
// STAND-IN for the dish-washing activity until the scene itself is built (see app/StandInScene.h).

#include "app/StandInScene.h"

class DishWashingView : public SceneFactory<DishWashingView, StandInScene> {
public:
    DishWashingView();
};
