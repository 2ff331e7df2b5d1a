/*
 * Evaluates one authored comparison and throws when its kind is none of the five listed.
 */
#include "game/layout/Condition.h"

#include <stdexcept>
#include <string>

namespace game {

bool Condition::Holds(double aspect) const {
    // With an AspectValue of 1.5, an aspect of 1.5 meets LessOrEqual, Equal and MoreOrEqual, but
    // not Less or More.
    switch (Comparison) {
        case ComparisonTypes::Less:
            return aspect < AspectValue;
        case ComparisonTypes::LessOrEqual:
            return aspect <= AspectValue;
        case ComparisonTypes::Equal:
            return aspect == AspectValue;
        case ComparisonTypes::MoreOrEqual:
            return aspect >= AspectValue;
        case ComparisonTypes::More:
            return aspect > AspectValue;
    }
    throw std::invalid_argument("Comparison type " + std::to_string(static_cast<int>(Comparison)) +
                                " is not supported");
}

}  // namespace game
