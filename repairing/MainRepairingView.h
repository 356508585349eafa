#pragma once
// STAND-IN for the repair hub until the hub itself is built: a scene on the
// skeleton (the repair form of the settings group at scale 0, its Next item
// hidden, and the menu button back to the family selection) and nothing else.

#include "app/SceneSkeleton.h"

class MainRepairingView : public SceneFactory<MainRepairingView, SceneSkeleton> {
public:
    MainRepairingView();

protected:
    bool buildScene() override;
};
