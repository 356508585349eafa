#pragma once
// The GL view: the game's window or screen. It has a name (the window title
// on the desktop), a frame size in pixels and, once set, a design resolution
// that the frame shows according to a policy:
//
// - EXACT_FIT: the design area fills the frame, stretched on each axis;
// - NO_BORDER: uniform scale that fills the frame; the design area's edges
//   may be cut off;
// - SHOW_ALL: uniform scale that shows the whole design area, bordered;
// - FIXED_HEIGHT / FIXED_WIDTH: the design height (width) fills the frame and
//   the design width (height) grows or shrinks to the frame's shape.
//
// Before a design resolution is set the design size is the frame size.

#include <string>

#include "engine/math/Geometry.h"
#include "engine/scene/ViewBase.h"

namespace engine {

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH };

// Bit depths of the GL context the engine asks for.
struct GLContextAttrs {
    int redBits = 5;
    int greenBits = 6;
    int blueBits = 5;
    int alphaBits = 0;
    int depthBits = 16;
    int stencilBits = 0;
    int multisamplingCount = 0;
    bool operator==(const GLContextAttrs&) const = default;
};

class GLView : public ViewBase {
public:
    static constexpr Size kDefaultFrameSize{1024, 768};

    // Autoreleased; the frame is kDefaultFrameSize.
    static GLView* create(const std::string& viewName);
    // Autoreleased; the frame is rect's size.
    static GLView* createWithRect(const std::string& viewName, const Rect& rect);

    // The attributes of the current engine, set by the application before
    // the view exists.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getViewName() const { return name_; }

    Size getFrameSize() const override { return frame_; }
    // Keeps the design resolution and policy, recomputing the scales.
    void setFrameSize(float width, float height);

    // Ignored when either size is not positive.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const override { return design_; }
    bool hasDesignResolution() const { return hasDesign_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    // Frame pixels per design unit.
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the design area lies in the frame, in pixels (origin lower left).
    Rect getViewPortRect() const { return viewport_; }
    // The part of the design area that the frame shows, in design units.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // A location in the view (frame pixels, origin top left, y down) in
    // design units (origin lower left, y up).
    Vec2 convertToGL(Vec2 viewPoint) const;
    // The other way round.
    Vec2 convertToUI(Vec2 glPoint) const;

    bool init(const std::string& viewName, Size frame);

private:
    void update();

    std::string name_;
    Size frame_;
    Size requested_;
    Size design_;
    ResolutionPolicy policy_ = ResolutionPolicy::EXACT_FIT;
    bool hasDesign_ = false;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    Rect viewport_;
};

}  // namespace engine
