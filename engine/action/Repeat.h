#pragma once
// Repetition. Each cycle restarts the inner action (its start values are
// read again), so a leading delay is waited before every cycle. Cycle k
// starts exactly k inner durations after the start; a long frame runs the
// cycles it spans in order.

#include "engine/scene/Action.h"

namespace engine {

// n cycles (Repeat(x, 1) plays x once; 0 is taken as 1).
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void advance(Micros elapsed) override;
    // Seeks to t of the whole (used under an ease); time only goes forwards.
    void update(float t) override;
    void stop() override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    unsigned getTimes() const { return times_; }

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned cycle_ = 0;
    bool innerStarted_ = false;
    bool stopped_ = false;
    Micros reached_ = 0;
};

// Cycles until stopped; never done. An inner action of zero length runs one
// cycle per frame, so it cannot loop endlessly within a frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action);

    void startWithTarget(Node* target) override;
    void advance(Micros elapsed) override;
    void stop() override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    // Null if the inner action has no reverse.
    RepeatForever* reverse() const;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
    Micros cycleStart_ = 0;
    bool innerStarted_ = false;
    bool stopped_ = false;
};

}  // namespace engine
