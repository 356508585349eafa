/*
 * Plays an Animation on a Sprite by swapping its frame as time passes. Starting loads the frames
 * and, if the animation asks for it, keeps the sprite's present frame; advance and update both
 * pick the frame through showAt; stopping puts the kept frame back and lets go of the rest. With a
 * target that is no Sprite nothing is shown, but the time still runs out.
 */
#include "engine/action/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/action/ActionTime.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    return animation ? createAutoreleased<Animate>(animation) : nullptr;
}

bool Animate::init(Animation* animation) {
    if (animation == nullptr) return false;
    animation_ = animation;
    setDurationMicros(animation->getDurationMicros());
    return true;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    frames_ = sprite_ ? animation_->loadFrames() : std::vector<RefPtr<SpriteFrame>>();
    original_ = (sprite_ && animation_->getRestoreOriginalFrame()) ? sprite_->getSpriteFrame() : nullptr;
    shown_ = -1;
    running_ = true;
}

void Animate::showAt(Micros elapsed, bool last) {
    if (sprite_ == nullptr || frames_.empty()) return;
    const auto n = static_cast<long>(frames_.size());
    const long total = n * static_cast<long>(animation_->getLoops());
    const Micros delay = animation_->getDelayMicros();
    long unit = total - 1;
    // Example: 4 frames, 2 loops and a delay of 100 ms give 8 units; at 550 ms the unit is 5 and
    // the frame index 1.
    if (!last && delay > 0) unit = std::clamp<long>(static_cast<long>(elapsed / delay), 0, total - 1);
    const long index = unit % n;
    // Skips setting a frame that is already shown, except at the end.
    if (index == shown_ && !last) return;
    shown_ = index;
    sprite_->setSpriteFrame(frames_[static_cast<std::size_t>(index)].get());
}

void Animate::advance(Micros elapsed) {
    if (isDone()) return;
    const bool end = elapsed >= getDurationMicros();
    showAt(elapsed, end);
    if (end) markDone();
}

void Animate::update(float t) {
    const Micros d = getDurationMicros();
    const Micros at = std::clamp<Micros>(std::llround(static_cast<double>(t) * static_cast<double>(d)), 0, d);
    showAt(at, at >= d);
}

void Animate::stop() {
    // running_ keeps a second stop from restoring the frame again.
    if (running_ && original_ && sprite_) sprite_->setSpriteFrame(original_.get());
    running_ = false;
    original_ = nullptr;
    frames_.clear();
    sprite_ = nullptr;
    ActionInterval::stop();
}

Animate* Animate::clone() const { return withDurationOf(create(animation_.get()), *this); }

Animate* Animate::reverse() const {
    Animation* r = animation_->reversed();
    return r ? withDurationOf(create(r), *this) : nullptr;
}

}  // namespace engine
