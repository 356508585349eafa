#pragma once
// Scale changes, x and y together or apart. Start scales are read when the
// action starts.

#include "engine/scene/Action.h"

namespace engine {

// Scales to absolute factors; ends exactly on them.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(double duration, float scale);
    static ScaleTo* create(double duration, float scaleX, float scaleY);
    bool init(double duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    float endX_ = 1, endY_ = 1;  // as given: factors for ScaleBy
    float startX_ = 1, startY_ = 1;
    float finalX_ = 1, finalY_ = 1;
};

// Multiplies the scales it finds at its start by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(double duration, float scale);
    static ScaleBy* create(double duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    // Scales by the inverse factors (null if a factor is 0).
    ScaleBy* reverse() const override;
};

}  // namespace engine
