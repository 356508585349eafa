#pragma once
// STAND-IN for the milkshake scene until the scene itself is built (see app/StandInScene.h).

#include "app/StandInScene.h"

class MilkShakeView : public SceneFactory<MilkShakeView, StandInScene> {
public:
    MilkShakeView();
};
