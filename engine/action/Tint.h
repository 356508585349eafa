#pragma once
// Colour changes. Channels are rounded to the nearest step; the start colour
// is read when the action starts.

#include "engine/math/Color.h"
#include "engine/scene/Action.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static TintTo* create(double duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    bool init(double duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

private:
    Color3B to_;
    Color3B from_;
};

// Adds signed amounts to each channel (clamped to 0..255 as it goes).
class TintBy : public ActionInterval {
public:
    static TintBy* create(double duration, short deltaRed, short deltaGreen, short deltaBlue);
    bool init(double duration, short deltaRed, short deltaGreen, short deltaBlue);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

private:
    short dr_ = 0, dg_ = 0, db_ = 0;
    Color3B from_;
};

}  // namespace engine
