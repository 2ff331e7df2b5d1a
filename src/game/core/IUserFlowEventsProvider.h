#pragma once

#include <string>

#include "engine/core/Event.h"

namespace game {

// Raises each user-flow milestone of the player once, by its event name.
class IUserFlowEventsProvider {
public:
    virtual ~IUserFlowEventsProvider() = default;

    engine::Event<const std::string&> UserFlowStep;
};

}  // namespace game
