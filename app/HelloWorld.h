#pragma once
// STAND-IN for the title screen: an empty layer so that the splash has a
// scene to hand over to. The title screen's own HelloWorld.h/.cpp replace
// this pair as a whole.

#include "engine/scene/Layer.h"

class HelloWorld : public engine::Layer {
public:
    static engine::Scene* scene();
    static HelloWorld* create();
    bool init() override;
};
