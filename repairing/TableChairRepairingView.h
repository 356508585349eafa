#pragma once
// STAND-IN for the table-and-chairs activity until the scene itself is built (see app/StandInScene.h).

#include "app/StandInScene.h"

class TableChairRepairingView : public SceneFactory<TableChairRepairingView, StandInScene> {
public:
    TableChairRepairingView();
};
