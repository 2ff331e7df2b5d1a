#pragma once

#include <vector>

#include "game/data/CriticalSettings.h"

namespace game {

class Random;

// The tap critical table: rows tried in order, each with a fresh draw; the first row whose
// Chance is above its draw gives the tap's multiplier, and a tap that hits none pays once.
class UnitTapCriticalData final {
public:
    explicit UnitTapCriticalData(std::vector<CriticalSettings> settings)
        : settings(std::move(settings)) {}

    const std::vector<CriticalSettings>& Settings() const { return settings; }

    // The multiplier of one tap, drawing uniform numbers in [0, 1) from `random`.
    int DrawRate(Random& random) const;
    // The same with the draws given by `nextDraw` (called once per row tried).
    template <typename NextDraw>
    int DrawRate(NextDraw&& nextDraw) const {
        for (const CriticalSettings& setting : settings) {
            if (setting.Chance > nextDraw()) return setting.Rate;
        }
        return 1;
    }

private:
    std::vector<CriticalSettings> settings;
};

}  // namespace game
