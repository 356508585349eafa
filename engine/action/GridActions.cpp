#include "engine/action/GridActions.h"

namespace engine {

// The node is drawn unchanged (see the header), so there is nothing to update.
void GridAction::update(float) {}

}  // namespace engine
