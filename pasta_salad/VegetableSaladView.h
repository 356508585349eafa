#pragma once
// STAND-IN for the vegetable-salad scene until the scene itself is built (see app/StandInScene.h).

#include "app/StandInScene.h"

class VegetableSaladView : public SceneFactory<VegetableSaladView, StandInScene> {
public:
    VegetableSaladView();
};
