#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/PossibleRewardBase.h"
#include "game/foundation/TimeSpan.h"

namespace game {

// One mission as the missions read it.
class IMissionData {
public:
    virtual ~IMissionData() = default;

    virtual const std::string& Id() const = 0;    // stored in the saved mission
    virtual const std::string& Name() const = 0;  // localization key of the title
    // What the mission pays; none (not an empty list) when nothing is authored.
    virtual const std::optional<std::vector<PossibleRewardPtr>>& PossibleRewards() const = 0;
    virtual TimeSpan Duration() const = 0;
};

}  // namespace game
