#pragma once
// STAND-IN for the platform activity until the scene itself is built (see app/StandInScene.h).

#include "app/StandInScene.h"

class PlatformRepairingView : public SceneFactory<PlatformRepairingView, StandInScene> {
public:
    PlatformRepairingView();
};
