#pragma once
// Actions together. All members start (read their start values) when the
// spawn starts, so instant members act at its first step; the spawn lasts
// as long as its longest member. Members step in the order given, so on a
// shared property the later member writes last.

#include <initializer_list>
#include <vector>

#include "engine/scene/Action.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    // Null entries are skipped.
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... A>
    static Spawn* create(FiniteTimeAction* first, A*... rest) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) { return create(one, two); }
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void advance(Micros elapsed) override;
    // Seeks to t of the whole (used under an ease); time only goes forwards.
    void update(float t) override;
    void stop() override;
    Spawn* clone() const override;
    // Each member reversed, padded so that all end together; null if a member
    // has no reverse.
    Spawn* reverse() const override;

    std::size_t getActionCount() const { return members_.size(); }

private:
    std::vector<RefPtr<FiniteTimeAction>> members_;
    std::vector<bool> finished_;
    bool stopped_ = false;
    Micros reached_ = 0;
};

}  // namespace engine
