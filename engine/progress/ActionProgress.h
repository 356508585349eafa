#pragma once
// Actions that move a ProgressTimer's percentage linearly over their
// duration. On any other target they do nothing.

#include "engine/scene/Action.h"

namespace engine {

// From the percentage the timer has when the action starts to a target value.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    bool init(float duration, float percent);

    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

    ProgressTo() = default;

private:
    float to_ = 0;
    float from_ = 0;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    bool init(float duration, float fromPercent, float toPercent);

    ProgressFromTo* clone() const override;
    void update(float t) override;

    ProgressFromTo() = default;

private:
    float from_ = 0;
    float to_ = 0;
};

}  // namespace engine
