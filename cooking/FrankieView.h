#pragma once
// STAND-IN for the frankie scene until the scene itself is built (see app/StandInScene.h).

#include "app/StandInScene.h"

class FrankieView : public SceneFactory<FrankieView, StandInScene> {
public:
    FrankieView();
};
