#pragma once

#include <string>
#include <vector>

namespace game {

// One creature of the catalog: its id, name key, sprite and whether the player has met it.
struct UnitNode {
    std::string UnitDataId;
    bool Opened = false;
    std::string Name;
    std::string Icon;
};

// One era of the catalog and the eras that follow it. Where two branches lead into the same
// era, both point to the one node, so every era and creature appears once.
struct EraNode {
    std::string Id;
    std::string Name;
    std::vector<UnitNode> UnitNodes;
    std::vector<EraNode*> NextNodes;
};

}  // namespace game
