#pragma once
// STAND-IN for the vegetable-cutting scene until the scene itself is built
// (see app/StandInScene.h): pushed over the pasta or salad scene, it pops
// itself one second after it is built, as the real scene does after its
// last cut.

#include "app/StandInScene.h"

class CuttingVegetable : public SceneFactory<CuttingVegetable, StandInScene> {
public:
    CuttingVegetable();

protected:
    bool buildScene() override;

private:
    void popBack();
};
