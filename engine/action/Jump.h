#pragma once
// Parabolic hops.

#include "engine/math/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

// Travels by delta in `jumps` equal hops of the given height above the
// straight line: at time t the offset is delta * t plus
// 4 * height * f * (1 - f) upwards, f being the fraction of the current hop.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(double duration, const Vec2& delta, float height, unsigned jumps);
    bool init(double duration, const Vec2& delta, float height, unsigned jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Vec2 offsetAt(float t) const;

    Vec2 delta_;
    float height_ = 0;
    unsigned jumps_ = 1;
    Vec2 start_;
};

// The same, to an absolute position; ends exactly on it. A jump to the
// node's own position is a hop in place.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(double duration, const Vec2& position, float height, unsigned jumps);
    bool init(double duration, const Vec2& position, float height, unsigned jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }

private:
    Vec2 end_;
};

}  // namespace engine
