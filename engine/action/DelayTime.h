#pragma once
// Waiting. A running delay counts as a running action.

#include "engine/scene/Action.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(double duration);
    bool init(double duration);

    void update(float) override {}
    DelayTime* clone() const override;
    DelayTime* reverse() const override { return clone(); }
};

}  // namespace engine
