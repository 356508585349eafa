#pragma once
// Actions: things a node does over time.
//
// An action is advanced with the time elapsed since it started, in whole
// microseconds, so a sequence's steps fall at the exact sums of their
// durations. Start values (where a move starts from, ...) are read in
// startWithTarget, when the action or its step of a sequence starts.

#include "engine/base/Ref.h"
#include "engine/base/Time.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    // A fresh copy, not started.
    virtual Action* clone() const = 0;
    virtual void startWithTarget(Node* target);
    // Advances to `elapsed` since the start. May be called with the same
    // value twice; never with a smaller one.
    virtual void advance(Micros elapsed) = 0;
    virtual bool isDone() const { return done_; }
    // Called once when the action ends or is removed; the node stays where it is.
    virtual void stop();

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Action() = default;
    void markDone() { done_ = true; }
    void clearDone() { done_ = false; }

private:
    Node* target_ = nullptr;
    int tag_ = -1;
    bool done_ = false;
};

// An action with a known length.
class FiniteTimeAction : public Action {
public:
    Micros getDurationMicros() const { return duration_; }
    float getDuration() const { return static_cast<float>(microsToSeconds(duration_)); }
    void setDurationMicros(Micros d) { duration_ = d < 0 ? 0 : d; }
    FiniteTimeAction* clone() const override = 0;
    // A new autoreleased action that plays this one backwards, or null when
    // there is no cheap reverse.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

protected:
    Micros duration_ = 0;
};

// Acts over a duration through update(t), t from 0 to 1. Composite actions
// override advance() to stay exact.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float seconds) {
        setDurationMicros(secondsToMicros(seconds));
        return true;
    }
    void advance(Micros elapsed) override;
    // t in [0, 1]. Eases call it with a reshaped t (possibly outside [0, 1]).
    virtual void update(float t) = 0;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }
};

// Acts once, at its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void advance(Micros elapsed) override;
    virtual void fire() = 0;
    ActionInstant* clone() const override = 0;

private:
    bool fired_ = false;
};

}  // namespace engine
