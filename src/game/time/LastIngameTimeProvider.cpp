/*
 * Passes reads and writes straight to the game states and keeps no copy, so saving them saves the
 * clock.
 */
#include "game/time/LastIngameTimeProvider.h"

#include "game/states/GameStates.h"
#include "game/states/IGameStatesProviderReadOnly.h"

namespace game {

DateTime LastIngameTimeProvider::Time() const {
    return gameStatesProvider.States().LastIngameTime();
}

void LastIngameTimeProvider::SetTime(DateTime time) {
    gameStatesProvider.States().SetLastIngameTime(time);
}

}  // namespace game
