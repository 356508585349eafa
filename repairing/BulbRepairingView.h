#pragma once
// STAND-IN for the bulb activity until the scene itself is built (see app/StandInScene.h).

#include "app/StandInScene.h"

class BulbRepairingView : public SceneFactory<BulbRepairingView, StandInScene> {
public:
    BulbRepairingView();
};
