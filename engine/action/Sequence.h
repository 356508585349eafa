#pragma once
// Actions one after another, exact in microseconds: step i starts at the
// sum of the durations before it. Each step is started (its start values
// read) when it is reached; instants fire when reached, within the same
// frame; a long frame that spans several steps finishes each in order.

#include <initializer_list>
#include <vector>

#include "engine/scene/Action.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    // Null entries are skipped.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Sequence* create(FiniteTimeAction* first, A*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) { return create(one, two); }
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void advance(Micros elapsed) override;
    // Seeks to t of the whole (used under an ease); time only goes forwards.
    void update(float t) override;
    void stop() override;
    Sequence* clone() const override;
    // The reversed steps in reverse order; null if a step has no reverse.
    Sequence* reverse() const override;

    std::size_t getActionCount() const { return steps_.size(); }

private:
    std::vector<RefPtr<FiniteTimeAction>> steps_;
    std::vector<Micros> starts_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
    bool stopped_ = false;
    Micros reached_ = 0;
};

}  // namespace engine
