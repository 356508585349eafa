/*
 * Draws a scene off screen into a temporary canvas, copies the pixels into an image and writes
 * that to a file. A null scene still gives a picture, plain black.
 */
#include "engine/driver/ScreenCapture.h"

#include "engine/base/Log.h"
#include "engine/render/CanvasRenderContext.h"
#include "engine/render/Image.h"
#include "engine/scene/Layer.h"

namespace engine {

void drawSceneInto(Scene* scene, Canvas& canvas) {
    if (scene == nullptr) {
        canvas.clear(Color4B(0, 0, 0, 255));
        return;
    }
    drawScene(scene, canvas);
}

bool saveSceneScreenshot(Scene* scene, int width, int height, const std::string& path) {
    // Sizes of zero or less are refused before a canvas is built.
    if (width <= 0 || height <= 0) return false;
    Canvas canvas(width, height);
    drawSceneInto(scene, canvas);
    Image image;
    canvas.readImage(image);
    if (!image.saveToFile(path, false)) {
        logPrint(LogPriority::Error, "driver", "screenshot not saved: %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
