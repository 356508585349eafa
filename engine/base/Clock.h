#pragma once
// The engine's simulated clock. The director advances it once per frame;
// everything that records events stamps them with now().

#include "engine/base/Engine.h"
#include "engine/base/Time.h"

namespace engine {

class Clock : public Service {
public:
    static Clock& get() { return Engine::current().service<Clock>(); }
    Micros now() const { return now_; }
    double seconds() const { return microsToSeconds(now_); }
    void advanceTo(Micros t) { if (t > now_) now_ = t; }

private:
    Micros now_ = 0;
};

}  // namespace engine
