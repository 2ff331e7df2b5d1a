#pragma once

namespace game {

class UniverseController;

// What the catalog shows: the creatures the universe has met, on the selected planet's tree.
struct CreaturesCatalogWindowModel {
    game::UniverseController* UniverseController = nullptr;
};

}  // namespace game
