#pragma once

#include <string>

#include "game/layout/GroupConditions.h"

namespace game {

// A named layout for screens of some proportions; a component without values of its own for it
// uses the group named by DefaultFallbackGroupName.
struct AspectAdaptationSettingsGroup {
    std::string Name;
    std::string DefaultFallbackGroupName;
    GroupConditions Conditions;
};

}  // namespace game
