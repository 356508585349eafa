#pragma once
// STAND-IN for the pasta scene until the scene itself is built (see app/StandInScene.h).

#include "app/StandInScene.h"

class PastaView : public SceneFactory<PastaView, StandInScene> {
public:
    PastaView();
};
