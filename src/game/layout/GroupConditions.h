#pragma once

#include <optional>
#include <vector>

#include "game/layout/Condition.h"

namespace game {

// When a settings group applies: all of its conditions hold; none or an empty list always holds.
struct GroupConditions {
    std::optional<std::vector<Condition>> Conditions;

    // Every condition is evaluated, so an unsupported one is reported even after a false one.
    bool Hold(double aspect) const;
};

}  // namespace game
