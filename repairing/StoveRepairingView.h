#pragma once
// STAND-IN for the stove activity until the scene itself is built (see app/StandInScene.h).

#include "app/StandInScene.h"

class StoveRepairingView : public SceneFactory<StoveRepairingView, StandInScene> {
public:
    StoveRepairingView();
};
