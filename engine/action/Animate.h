#pragma once
// Plays an Animation on a sprite. Frame i of the run shows from i * delay
// on (exact microseconds); a frame sets the sprite's texture, rectangle and
// size. The frames are loaded when the Animate starts. At its end the last
// frame is set again, so of two animations on one sprite the one that ends
// last leaves its frame. With restore-original-frame on, stopping or ending
// puts back the frame the sprite had at the start. On a node that is not a
// sprite it only takes its time.

#include <vector>

#include "engine/action/Animation.h"
#include "engine/scene/Action.h"

namespace engine {

class Animate : public ActionInterval {
public:
    // The duration is fixed here: frames * delay * loops of the animation now.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    Animation* getAnimation() const { return animation_.get(); }

    void startWithTarget(Node* target) override;
    void advance(Micros elapsed) override;
    void update(float t) override;
    void stop() override;
    Animate* clone() const override;
    // The frames in reverse order.
    Animate* reverse() const override;

private:
    void showAt(Micros elapsed, bool last);

    RefPtr<Animation> animation_;
    std::vector<RefPtr<SpriteFrame>> frames_;
    RefPtr<SpriteFrame> original_;
    Sprite* sprite_ = nullptr;
    long shown_ = -1;
    bool running_ = false;
};

}  // namespace engine
