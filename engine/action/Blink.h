#pragma once
// Blinking by visibility.

#include "engine/scene/Action.h"

namespace engine {

// `blinks` times over the duration, each blink hidden for the first half of
// its slice and shown for the second. When it ends or is stopped the node
// gets back the visibility it had when the blink started.
class Blink : public ActionInterval {
public:
    static Blink* create(double duration, unsigned blinks);
    bool init(double duration, unsigned blinks);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override;
    Blink* reverse() const override { return clone(); }

private:
    unsigned blinks_ = 1;
    bool originalVisible_ = true;
    bool restorePending_ = false;
};

}  // namespace engine
