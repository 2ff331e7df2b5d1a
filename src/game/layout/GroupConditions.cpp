/*
 * Joins a group's conditions with a logical and; Holds stands left of && so that short-circuiting
 * cannot skip it.
 */
#include "game/layout/GroupConditions.h"

namespace game {

bool GroupConditions::Hold(double aspect) const {
    if (!Conditions.has_value()) return true;
    bool all = true;
    for (const Condition& condition : *Conditions) all = condition.Holds(aspect) && all;
    return all;
}

}  // namespace game
