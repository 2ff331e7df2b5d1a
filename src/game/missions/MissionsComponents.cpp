#include "game/missions/MissionsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/missions/MissionControl.h"
#include "game/missions/MissionInfoWindow.h"
#include "game/missions/MissionRewardControl.h"
#include "game/missions/MissionRewardWindow.h"
#include "game/missions/MissionTimerControl.h"
#include "game/missions/SelectMissionControl.h"
#include "game/missions/SelectMissionWindow.h"

namespace game {

void RegisterMissionsComponents(engine::ComponentRegistry& registry) {
    registry.Register<MissionRewardControl>("MissionRewardControl");
    registry.Register<SelectMissionControl>("SelectMissionControl");
    registry.Register<SelectMissionWindow>("SelectMissionWindow");
    registry.Register<MissionControl>("MissionControl");
    registry.Register<MissionInfoWindow>("MissionInfoWindow");
    registry.Register<MissionRewardWindow>("MissionRewardWindow");
    registry.Register<MissionTimerControl>("MissionTimerControl");
}

}  // namespace game
