#pragma once

namespace game {

enum class BoosterTypes : int;
class BoosterState;

// The saved end times of the boosters, by type.
class IBoosterStatesProvider {
public:
    virtual ~IBoosterStatesProvider() = default;
    // Adds a state (end time the minimum date-time) the first time a type is asked for.
    virtual BoosterState& GetBoosterState(BoosterTypes type) = 0;
};

}  // namespace game
