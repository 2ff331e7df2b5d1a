#pragma once

#include "game/foundation/INotifyPropertyReadOnly.h"

namespace game {

class PlanetController;

// The planet the era panel shows (the selected one), and whether the running mission has ended
// (the missions manager's flag, which puts the badge on the map button; none: no badge).
struct EraPanelModel {
    game::PlanetController* PlanetController = nullptr;
    const INotifyPropertyReadOnly<bool>* MissionEnded = nullptr;
};

}  // namespace game
