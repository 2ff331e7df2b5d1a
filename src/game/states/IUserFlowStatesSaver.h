#pragma once

namespace game {

// Writes the user-flow record to the preference store after a change.
class IUserFlowStatesSaver {
public:
    virtual ~IUserFlowStatesSaver() = default;
    virtual void Save() = 0;
};

}  // namespace game
