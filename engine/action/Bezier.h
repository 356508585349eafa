#pragma once
// Cubic Bezier paths.

#include "engine/math/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

// Follows the cubic curve from the node's start position with control
// points and end given relative to that start:
// B(t) = 3(1-t)^2 t c1 + 3(1-t) t^2 c2 + t^3 end.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(double duration, const BezierConfig& config);
    bool init(double duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override;
    // The same curve travelled backwards from its end.
    BezierBy* reverse() const override;

protected:
    static Vec2 point(const BezierConfig& c, float t);

    BezierConfig config_;
    BezierConfig relative_;
    Vec2 start_;
};

// Control points and end are absolute positions in the parent's space; ends
// exactly on the end position.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(double duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierTo* clone() const override;
    BezierTo* reverse() const override { return nullptr; }
};

}  // namespace engine
