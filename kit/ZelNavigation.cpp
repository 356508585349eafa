/*
 * Forwards scene changes and run control to the engine's director. The one path with steps of its
 * own wraps the new scene in a transition and makes that the replacement.
 */
#include "kit/ZelNavigation.h"

#include "engine/scene/Director.h"
#include "engine/scene/Transitions.h"

void ZelNavigation::presentView(engine::Scene* scene) { engine::Director::getInstance()->replaceScene(scene); }

void ZelNavigation::presentView(engine::Scene* scene, int kind, float duration) {
    // Checked before anything is built: 33 passes, while -1 and 34 return with the running scene
    // untouched.
    if (kind < 0 || kind >= engine::kTransitionKindCount) return;
    engine::TransitionScene* transition = engine::createTransition(kind, duration, scene);
    if (transition == nullptr) return;
    engine::Director::getInstance()->replaceScene(transition);
}

void ZelNavigation::pushView(engine::Scene* scene) { engine::Director::getInstance()->pushScene(scene); }

void ZelNavigation::popView() { engine::Director::getInstance()->popScene(); }

void ZelNavigation::popToRootView() { engine::Director::getInstance()->popToRootScene(); }

void ZelNavigation::end() { engine::Director::getInstance()->end(); }

void ZelNavigation::pause() { engine::Director::getInstance()->pause(); }

void ZelNavigation::resume() { engine::Director::getInstance()->resume(); }
