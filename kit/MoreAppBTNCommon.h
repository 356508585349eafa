#pragma once
// The in-game cross-promotion button: a layer with one picture. It waits,
// checking every frame, until the host has delivered a first image that
// exists; then it shows the host's images in turn (every
// MoreBTNRefreshRate seconds, read once then; 0 or less counts as 1 s) and
// a tap on the picture opens the link of the image shown, if that link is
// an http or https address.
//
// The creator places the layer; the position argument is not used.

#include "engine/base/Ref.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/sprite/Sprite.h"

class MoreAppBTNCommon : public engine::Layer {
public:
    static MoreAppBTNCommon* createWithScene(const engine::Vec2& position);
    bool initWithScene(const engine::Vec2& position);

    // Waits for the first image.
    void update(float dt) override;
    // The next image, wrapping after the last; skipped while the list is empty.
    void RefreshMoreBTN(float dt = 0);

    void EnableTouch();
    void DisableTouch();
    // "Other button.mp3", once.
    void Tap_Sound();

    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);

    engine::Sprite* getPicture() const { return picture_; }
    unsigned getCurrentIndex() const { return currentIndex_; }
    const engine::Vec2& getTouchLocation() const { return touchLocation_; }
    engine::EventListenerTouchOneByOne* getTouchListener() const { return touchListener_.get(); }

    MoreAppBTNCommon() = default;

private:
    void storeLocation(engine::Touch* touch);

    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
    engine::Vec2 touchLocation_;
    engine::Sprite* picture_ = nullptr;  // a child, kept by the tree
    unsigned currentIndex_ = 0;
};
