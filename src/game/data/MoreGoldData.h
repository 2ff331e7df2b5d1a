#pragma once

#include "game/foundation/TimeSpan.h"

namespace game {

// The more-gold window: how long its x2 and x4 income boosters run, and from which creature
// level the era panel shows its button.
class MoreGoldData final {
public:
    MoreGoldData(TimeSpan x2Duration, TimeSpan x4Duration, int unitLevelRequired)
        : x2Duration(x2Duration), x4Duration(x4Duration), unitLevelRequired(unitLevelRequired) {}

    TimeSpan X2Duration() const { return x2Duration; }
    TimeSpan X4Duration() const { return x4Duration; }
    int UnitLevelRequired() const { return unitLevelRequired; }

private:
    TimeSpan x2Duration;
    TimeSpan x4Duration;
    int unitLevelRequired;
};

}  // namespace game
