#pragma once
// The scenes a run can start at (the kitchen binary's --scene), by their
// class names as the event log writes them.

#include <string>
#include <vector>

namespace engine {
class Scene;
}

struct NamedScene {
    const char* name;
    engine::Scene* (*make)();
};

// Every scene class of the game, in the order the game meets them.
const std::vector<NamedScene>& gameScenes();
