#pragma once
// Turns, in degrees, clockwise positive.

#include "engine/scene/Action.h"

namespace engine {

// Turns to an absolute angle the shortest way round: the turn is the
// difference brought into [-180, 180], keeping the sign of the raw
// difference at exactly half a turn (0 to -180 turns anticlockwise, 0 to
// 180 clockwise). The node ends reading exactly the angle given, so a turn
// "to 360" from 0 does not move and ends at 360 (drawn the same as 0).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(double duration, float degrees);
    bool init(double duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

    // The turn taken from `from` to `to`, as described above.
    static float shortestTurn(float from, float to);

private:
    float end_ = 0;
    float start_ = 0;
    float turn_ = 0;
};

// Turns by exactly the amount given (360 is a full turn).
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(double duration, float degrees);
    bool init(double duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float turn_ = 0;
    float start_ = 0;
};

}  // namespace engine
