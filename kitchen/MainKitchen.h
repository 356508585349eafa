#pragma once
// STAND-IN for the kitchen hub until the hub itself is built: a scene on
// the skeleton (settings group at scale 0, the menu button back to the
// family selection) and nothing else.

#include "app/SceneSkeleton.h"

class MainKitchen : public SceneFactory<MainKitchen, SceneSkeleton> {
public:
    MainKitchen();

protected:
    bool buildScene() override;
};
