#pragma once
// Opacity changes (0..255). The value written is rounded to the nearest
// step; the start opacity is read when the action starts.

#include <cstdint>

#include "engine/scene/Action.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(double duration, std::uint8_t opacity);
    bool init(double duration, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    std::uint8_t to_ = 255;
    std::uint8_t from_ = 255;
};

// To 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(double duration);
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

// To 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(double duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

}  // namespace engine
