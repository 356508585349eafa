#pragma once
// STAND-IN for the oven activity until the scene itself is built (see app/StandInScene.h).

#include "app/StandInScene.h"

class OvenRepairingView : public SceneFactory<OvenRepairingView, StandInScene> {
public:
    OvenRepairingView();
};
