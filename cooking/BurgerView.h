#pragma once
// STAND-IN for the burger scene until the scene itself is built (see app/StandInScene.h).

#include "app/StandInScene.h"

class BurgerView : public SceneFactory<BurgerView, StandInScene> {
public:
    BurgerView();
};
