#pragma once
// The first scene: "Splash.png" for half a second, then the title.

#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"

class SplashScreen : public engine::Layer {
public:
    // A scene holding one splash layer (z 0).
    static engine::Scene* createScene();
    // Null when the layer cannot be built.
    static SplashScreen* create();

    // Hides the host's more-apps button, shows the splash art and hands over
    // to the title 0.5 s later.
    bool init() override;

    // Replaces the running scene with the title, without a transition.
    void RunMyScene(float dt);
    // Waits for the host's expansion files: once "isObbLoaded" is set it
    // clears the flag, stops polling and hands over 0.5 s later. Nothing
    // schedules it in this game.
    void CheckOBB(float dt = 0);

private:
    engine::Sprite* splash_ = nullptr;  // owned by the layer's children
};
