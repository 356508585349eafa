#pragma once
// Screenshots for the driver and the window: the running scene drawn into a
// canvas the size of the design area, over black, as the window shows it.

#include <string>

#include "engine/render/Canvas.h"

namespace engine {

class Scene;

// Draws scene (null: black) into canvas, cleared to opaque black first.
void drawSceneInto(Scene* scene, Canvas& canvas);
// Draws it and saves the picture as PNG without alpha; false (logged) on failure.
bool saveSceneScreenshot(Scene* scene, int width, int height, const std::string& path);

}  // namespace engine
