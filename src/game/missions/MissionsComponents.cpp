/*
 * Ties the mission view classes to the name strings they are registered under, windows through
 * RegisterWindow and plain controls directly on the registry.
 */
#include "game/missions/MissionsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/gui/RegisterWindow.h"
#include "game/missions/MissionControl.h"
#include "game/missions/MissionInfoWindow.h"
#include "game/missions/MissionRewardControl.h"
#include "game/missions/MissionRewardWindow.h"
#include "game/missions/SelectMissionControl.h"
#include "game/missions/SelectMissionWindow.h"

namespace game {

void RegisterMissionsComponents(engine::ComponentRegistry& registry) {
    // The string is separate from the class name: renaming the class must leave it as it is, or
    // templates using the old name no longer match.
    registry.Register<MissionRewardControl>("MissionRewardControl");
    registry.Register<SelectMissionControl>("SelectMissionControl");
    RegisterWindow<SelectMissionWindow>(registry, "SelectMissionWindow");
    registry.Register<MissionControl>("MissionControl");
    RegisterWindow<MissionInfoWindow>(registry, "MissionInfoWindow");
    RegisterWindow<MissionRewardWindow>(registry, "MissionRewardWindow");
}

}  // namespace game
