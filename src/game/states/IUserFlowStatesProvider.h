#pragma once

namespace game {

class UserFlowStates;

// Loads the saved user-flow record at start and gives it.
class IUserFlowStatesProvider {
public:
    virtual ~IUserFlowStatesProvider() = default;
    virtual void Load() = 0;
    virtual UserFlowStates& States() const = 0;
};

}  // namespace game
