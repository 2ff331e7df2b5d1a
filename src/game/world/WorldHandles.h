#pragma once

#include "game/world/WorldWindows.h"

namespace game {

class PossibleRewardToRewardConverter;
class UniverseController;
class UserFlowController;

// What the start-up made of this folder: the universe, the windows it talks to and the user
// flow. Plain handles; the start-up's ownership stack owns the objects (see docs/StartUp.md).
struct WorldHandles {
    // The world: the windows and the level scene it talks to are set by their own steps before
    // the universe is made (windows) or connected (level scene); each may stay empty.
    WorldWindows worldWindows;
    UniverseController* universeController = nullptr;
    UserFlowController* userFlowController = nullptr;
    PossibleRewardToRewardConverter* possibleRewardConverter = nullptr;
};

}  // namespace game
