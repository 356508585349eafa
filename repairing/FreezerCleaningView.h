#pragma once
// STAND-IN for the fridge-cleaning activity until the scene itself is built (see app/StandInScene.h).

#include "app/StandInScene.h"

class FreezerCleaningView : public SceneFactory<FreezerCleaningView, StandInScene> {
public:
    FreezerCleaningView();
};
