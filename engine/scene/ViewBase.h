#pragma once
// What the director needs of the platform's view: its frame and design sizes.

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {

class ViewBase : public Ref {
public:
    // Size of the window or screen in pixels.
    virtual Size getFrameSize() const = 0;
    // The design resolution, or the frame size while none is set.
    virtual Size getDesignResolutionSize() const = 0;
};

}  // namespace engine
