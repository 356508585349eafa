#pragma once
// A frame animation: a list of frames, a delay per frame and a loop count.
// Frames named by image file are loaded when an Animate using them starts,
// not when they are added. One animation may drive any number of sprites
// (each through its own Animate): it holds no playing state.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Time.h"
#include "engine/sprite/Sprite.h"

namespace engine {

class Animation : public Ref {
public:
    static Animation* create();
    static Animation* create(const std::vector<std::string>& files, double delayPerFrame, unsigned loops = 1);
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, double delayPerFrame,
                                             unsigned loops = 1);
    bool init() { return true; }

    void addSpriteFrameWithFile(const std::string& filename);
    void addSpriteFrame(SpriteFrame* frame);
    std::size_t getFrameCount() const { return frames_.size(); }

    void setDelayPerUnit(double seconds);
    double getDelayPerUnit() const { return microsToSeconds(delay_); }
    Micros getDelayMicros() const { return delay_; }
    // Times the frames play; 0 is taken as 1.
    void setLoops(unsigned loops) { loops_ = loops == 0 ? 1 : loops; }
    unsigned getLoops() const { return loops_; }
    // Off by default: the sprite keeps showing the last frame.
    void setRestoreOriginalFrame(bool on) { restoreOriginal_ = on; }
    bool getRestoreOriginalFrame() const { return restoreOriginal_; }

    // frames * delay * loops.
    Micros getDurationMicros() const;
    // The frames, files loaded through the texture cache now (missing art
    // gives its placeholder).
    std::vector<RefPtr<SpriteFrame>> loadFrames() const;
    // A new animation with the frames in reverse order.
    Animation* reversed() const;

private:
    struct Frame {
        std::string file;
        RefPtr<SpriteFrame> frame;
    };
    std::vector<Frame> frames_;
    Micros delay_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginal_ = false;
};

}  // namespace engine
