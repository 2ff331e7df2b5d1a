#pragma once

#include "game/layout/ComparisonTypes.h"

namespace game {

// One comparison of the screen's aspect ratio with an authored ratio.
struct Condition {
    ComparisonTypes Comparison = ComparisonTypes::Equal;
    double AspectValue = 0;

    // Equal compares the doubles exactly; a comparison outside the five is not supported.
    bool Holds(double aspect) const;
};

}  // namespace game
