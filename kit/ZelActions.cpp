/*
 * Puts the first action in front of the prepared list and cuts the result at its first null before
 * the engine sees it.
 */
#include "kit/ZelActions.h"

namespace {

std::vector<engine::FiniteTimeAction*> joined(engine::FiniteTimeAction* a,
                                               const std::vector<engine::FiniteTimeAction*>& list) {
    std::vector<engine::FiniteTimeAction*> all{a};
    all.insert(all.end(), list.begin(), list.end());
    // The cut covers a too: when a is null the result is empty, whatever the list holds.
    return kit_detail::actionsUpToNull(std::move(all));
}

}  // namespace

engine::Sequence* ZelSequence::applyWithVariableList(engine::FiniteTimeAction* a,
                                                     const std::vector<engine::FiniteTimeAction*>& list) {
    return engine::Sequence::create(joined(a, list));
}

engine::Spawn* ZelSpawn::applyWithVariableList(engine::FiniteTimeAction* a,
                                               const std::vector<engine::FiniteTimeAction*>& list) {
    return engine::Spawn::create(joined(a, list));
}
