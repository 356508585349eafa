/*
 * Carries out the visibility and position changes: each fire() writes to the target node once.
 * Show and Hide build each other as their reverse.
 */
#include "engine/action/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() { return createAutoreleased<Show>(); }
void Show::fire() { getTarget()->setVisible(true); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return createAutoreleased<Hide>(); }
void Hide::fire() { getTarget()->setVisible(false); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return createAutoreleased<ToggleVisibility>(); }
// The state is read when the action fires, so two toggles in a row cancel out.
void ToggleVisibility::fire() { getTarget()->setVisible(!getTarget()->isVisible()); }

Place* Place::create(const Vec2& position) { return createAutoreleased<Place>(position); }
void Place::fire() { getTarget()->setPosition(position_); }

}  // namespace engine
