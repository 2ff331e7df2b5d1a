/*
 * Runs the shared load first, because LoadedStates throws until a root is in place.
 */
#include "game/states/PrefsMissionsStatesProvider.h"

namespace game {

void PrefsMissionsStatesProvider::Load() {
    LoadInternal();
    MissionsStates& states = LoadedStates();
    if (states.CurrentMission() != nullptr && states.CurrentMission()->IsDefault())
        states.SetCurrentMission(nullptr);
}

}  // namespace game
