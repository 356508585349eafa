#pragma once
// A scene that is not built yet: the skeleton's settings group (at scale 0)
// and its menu button back to the family selection, nothing else. Each
// stand-in is its class's own header and source, in the folder where the
// scene itself will live, so the scene replaces it file for file.

#include "app/SceneSkeleton.h"

class StandInScene : public SceneSkeleton {
protected:
    using SceneSkeleton::SceneSkeleton;
    bool buildScene() override {
        Create_SettingButton();
        EnabledSettingButton();
        return true;
    }
};
