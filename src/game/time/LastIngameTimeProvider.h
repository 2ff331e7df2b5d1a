#pragma once

#include "game/core/ITimeProvider.h"

namespace game {

class IGameStatesProviderReadOnly;

// The in-game clock: the saved LastIngameTime of the game states, which the updater advances
// by real elapsed time and start-up and resume move to the world time. Every timer reads it.
class LastIngameTimeProvider final : public ITimeProvider {
public:
    explicit LastIngameTimeProvider(const IGameStatesProviderReadOnly& gameStatesProvider)
        : gameStatesProvider(gameStatesProvider) {}

    DateTime Time() const override;
    void SetTime(DateTime time);

private:
    const IGameStatesProviderReadOnly& gameStatesProvider;
};

}  // namespace game
