/*
 * Feeds Random to the header's row loop; rows after a hit use up no draws.
 */
#include "game/data/UnitTapCriticalData.h"

#include "game/foundation/Random.h"

namespace game {

int UnitTapCriticalData::DrawRate(Random& random) const {
    return DrawRate([&random] { return random.NextFloat(); });
}

}  // namespace game
