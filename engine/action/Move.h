#pragma once
// Straight moves. Moves on one node are not added together: each step
// writes the position it computes, so the last writer wins.

#include "engine/math/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

// Moves by delta from wherever the node is when the action starts.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(double duration, const Vec2& delta);
    bool init(double duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    Vec2 delta_;
    Vec2 start_;
};

// Moves to an absolute position; a zero duration places the node at its
// first step. Ends exactly on the position given.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(double duration, const Vec2& position);
    bool init(double duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;
    // Not reversible (the start is known only when it runs).
    MoveTo* reverse() const override { return nullptr; }

private:
    Vec2 end_;
};

}  // namespace engine
