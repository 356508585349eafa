#pragma once
// STAND-IN for the eating scene until the scene itself is built (see app/StandInScene.h).

#include "app/StandInScene.h"

class EatingView : public SceneFactory<EatingView, StandInScene> {
public:
    EatingView();
};
