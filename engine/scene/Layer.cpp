/*
 * Creates layers, scenes and touches through createAutoreleased, and maps touch points to GL
 * coordinates. Each init reads the director's window size once, so a layer or scene does not
 * follow a later change of it.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Touch* Touch::create(int id, Vec2 viewLocation) { return createAutoreleased<Touch>(id, viewLocation); }

// Touches store view locations (y down); conversion happens at each call, not when the touch
// arrives.
Vec2 Touch::getLocation() const { return Director::getInstance()->convertToGL(location_); }
Vec2 Touch::getPreviousLocation() const { return Director::getInstance()->convertToGL(previous_); }
Vec2 Touch::getStartLocation() const { return Director::getInstance()->convertToGL(start_); }

}  // namespace engine
