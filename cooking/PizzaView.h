#pragma once
// STAND-IN for the pizza scene until the scene itself is built (see app/StandInScene.h).

#include "app/StandInScene.h"

class PizzaView : public SceneFactory<PizzaView, StandInScene> {
public:
    PizzaView();
};
