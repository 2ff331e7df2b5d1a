#pragma once

#include <string>

#include "game/foundation/INotifyPropertyReadOnly.h"
#include "game/foundation/TimeSpan.h"

namespace game {

// What the universe map marks: the planet on screen, and the missions (from the missions
// manager; none while there are no missions): whether they are open to the player yet, the
// running mission's time left and whether it has ended.
struct UniverseWindowModel {
    std::string SelectedPlanetId;
    bool MissionsAvailable = false;
    const INotifyPropertyReadOnly<TimeSpan>* MissionTimeLeft = nullptr;
    const INotifyPropertyReadOnly<bool>* MissionEnded = nullptr;
};

}  // namespace game
