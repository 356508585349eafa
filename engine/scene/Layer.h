#pragma once
// Layers and scenes: nodes whose position is their lower-left corner and
// which scale and turn about their centre. Both start window-sized.

#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    // Plain flags that handlers read and write; they gate no listener.
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setKeypadEnabled(bool on) { keypadEnabled_ = on; }
    bool isKeypadEnabled() const { return keypadEnabled_; }

    // Touch callbacks that subclasses override and bind to their own listener.
    virtual bool onTouchBegan(Touch* touch, Event* event) { return false; }
    virtual void onTouchMoved(Touch* touch, Event* event) {}
    virtual void onTouchEnded(Touch* touch, Event* event) {}
    virtual void onTouchCancelled(Touch* touch, Event* event) {}

    Layer() = default;

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    Scene() = default;
};

}  // namespace engine
