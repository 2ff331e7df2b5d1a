#pragma once

namespace game {

class PlanetController;

// The planet the era panel shows (the selected one).
struct EraPanelModel {
    game::PlanetController* PlanetController = nullptr;
};

}  // namespace game
