#include "engine/action/Animation.h"

#include "engine/action/ActionTime.h"

namespace engine {

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::create(const std::vector<std::string>& files, double delayPerFrame, unsigned loops) {
    Animation* a = create();
    if (a == nullptr) return nullptr;
    for (const auto& f : files) a->addSpriteFrameWithFile(f);
    a->setDelayPerUnit(delayPerFrame);
    a->setLoops(loops);
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, double delayPerFrame,
                                             unsigned loops) {
    Animation* a = create();
    if (a == nullptr) return nullptr;
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerFrame);
    a->setLoops(loops);
    return a;
}

void Animation::addSpriteFrameWithFile(const std::string& filename) { frames_.push_back({filename, nullptr}); }

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame != nullptr) frames_.push_back({std::string(), frame});
}

void Animation::setDelayPerUnit(double seconds) { delay_ = actionMicros(seconds); }

Micros Animation::getDurationMicros() const {
    return delay_ * static_cast<Micros>(frames_.size()) * static_cast<Micros>(loops_);
}

std::vector<RefPtr<SpriteFrame>> Animation::loadFrames() const {
    std::vector<RefPtr<SpriteFrame>> out;
    out.reserve(frames_.size());
    for (const Frame& f : frames_) {
        if (f.frame) {
            out.emplace_back(f.frame);
        } else if (SpriteFrame* loaded = SpriteFrame::create(f.file)) {
            out.emplace_back(loaded);
        }
    }
    return out;
}

Animation* Animation::reversed() const {
    Animation* a = create();
    if (a == nullptr) return nullptr;
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) a->frames_.push_back(*it);
    a->delay_ = delay_;
    a->loops_ = loops_;
    a->restoreOriginal_ = restoreOriginal_;
    return a;
}

}  // namespace engine
