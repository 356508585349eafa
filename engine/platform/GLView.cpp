#include "engine/platform/GLView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Engine.h"

namespace engine {

namespace {
class GLSettings : public Service {
public:
    GLContextAttrs attrs;
};
}  // namespace

GLView* GLView::create(const std::string& viewName) { return createAutoreleased<GLView>(viewName, kDefaultFrameSize); }

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect) {
    return createAutoreleased<GLView>(viewName, rect.size);
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { Engine::current().service<GLSettings>().attrs = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return Engine::current().service<GLSettings>().attrs; }

bool GLView::init(const std::string& viewName, Size frame) {
    if (frame.width <= 0 || frame.height <= 0) return false;
    name_ = viewName;
    frame_ = frame;
    update();
    return true;
}

void GLView::setFrameSize(float width, float height) {
    if (width <= 0 || height <= 0) return;
    frame_ = Size(width, height);
    update();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    requested_ = Size(width, height);
    policy_ = policy;
    hasDesign_ = true;
    update();
}

void GLView::update() {
    if (!hasDesign_) {
        design_ = frame_;
        scaleX_ = scaleY_ = 1.0f;
        viewport_ = Rect(0, 0, frame_.width, frame_.height);
        return;
    }
    design_ = requested_;
    const float sx = frame_.width / design_.width;
    const float sy = frame_.height / design_.height;
    switch (policy_) {
        case ResolutionPolicy::EXACT_FIT:
            scaleX_ = sx;
            scaleY_ = sy;
            break;
        case ResolutionPolicy::NO_BORDER: scaleX_ = scaleY_ = std::max(sx, sy); break;
        case ResolutionPolicy::SHOW_ALL: scaleX_ = scaleY_ = std::min(sx, sy); break;
        case ResolutionPolicy::FIXED_HEIGHT:
            scaleX_ = scaleY_ = sy;
            design_.width = std::ceil(frame_.width / sy);
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            scaleX_ = scaleY_ = sx;
            design_.height = std::ceil(frame_.height / sx);
            break;
    }
    const float w = design_.width * scaleX_;
    const float h = design_.height * scaleY_;
    viewport_ = Rect((frame_.width - w) / 2, (frame_.height - h) / 2, w, h);
}

Size GLView::getVisibleSize() const {
    if (hasDesign_ && policy_ == ResolutionPolicy::NO_BORDER)
        return Size(frame_.width / scaleX_, frame_.height / scaleY_);
    return design_;
}

Vec2 GLView::getVisibleOrigin() const {
    const Size v = getVisibleSize();
    return Vec2((design_.width - v.width) / 2, (design_.height - v.height) / 2);
}

Vec2 GLView::convertToGL(Vec2 p) const {
    return Vec2((p.x - viewport_.origin.x) / scaleX_, (frame_.height - p.y - viewport_.origin.y) / scaleY_);
}

Vec2 GLView::convertToUI(Vec2 p) const {
    return Vec2(p.x * scaleX_ + viewport_.origin.x, frame_.height - (p.y * scaleY_ + viewport_.origin.y));
}

}  // namespace engine
