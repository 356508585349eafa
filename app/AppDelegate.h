#pragma once
// The application object: the engine asks it for the GL settings and tells
// it about launch, background and foreground.

#include "engine/platform/Application.h"

class AppDelegate : public engine::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    // RGBA 8 bits each, depth 24, stencil 8, no multisampling.
    void initGLContextAttrs() override;
    // Reads and resets the stored settings, fixes the design resolution at
    // 1024 x 768 (exact fit) and runs the splash. Always true.
    bool applicationDidFinishLaunching() override;
    // Pauses the director and the effects and silences both volumes.
    void applicationDidEnterBackground() override;
    // Resumes them and restores the volumes that the music and effects
    // switches allow (both always on), whatever the sound switch says.
    void applicationWillEnterForeground() override;
};
