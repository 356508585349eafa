#pragma once
// Progress bars whose picture changes with the percentage: each state
// covers a range of percentages with its own image; when the percentage
// leaves the current state's range, the last state (in order of adding)
// whose range holds it becomes current.

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/sprite/Sprite.h"

struct ProgressStates {
    engine::RefPtr<engine::Sprite> sprite;  // held by the state
    float minimum = 0;
    float maximum = 0;
};

class ZelProgressTimerMulti : public engine::ProgressTimer {
public:
    // Autoreleased, with no state and no sprite yet.
    static ZelProgressTimerMulti* create();
    bool init() override { return true; }

    // Opacity 255.
    void addState(float minimum, float maximum, const std::string& imageFile);
    // The next state number (0, 1, 2 ...); the first one added is current
    // and gives the timer its sprite. Opacity is taken as its low byte.
    void addState(float minimum, float maximum, const std::string& imageFile, int opacity);
    // Switches state when p leaves the current range, then sets the
    // engine timer's percentage. Hides the engine's own setter.
    void setPercentage(float p);

    int getCurrentState() const { return current_; }
    float getCurrentMinimum() const { return currentMin_; }
    float getCurrentMaximum() const { return currentMax_; }
    const std::map<int, ProgressStates>& getStates() const { return states_; }

    ZelProgressTimerMulti() = default;

private:
    std::map<int, ProgressStates> states_;
    int current_ = -1;
    float currentMin_ = -1;
    float currentMax_ = -1;
};

class ZelProgressBar {
public:
    ZelProgressBar() = delete;

    // A one-state bar at position: bar type, rotated 90 degrees, change
    // rate (1, 0), midpoint (1, 1), at percent. Not autoreleased and added
    // nowhere: the returned pointer holds the caller's one reference.
    static engine::RefPtr<ZelProgressTimerMulti> addProgressBar(const std::string& imageFile, float minimum,
                                                                float maximum, float percent,
                                                                const engine::Vec2& position);
};
