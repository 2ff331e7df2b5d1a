/*
 * Turns an upgrade's saved level into what its row shows: current and next value, the last value
 * alone, or the not-bought state. Levels are zero-based indexes, with -1 for nothing bought.
 */
#include "game/screens/UpgradeLevelValuesUpdater.h"

#include <algorithm>

#include "game/data/IUpgradeDataBase.h"
#include "game/screens/UpgradeControl.h"
#include "game/states/UpgradeState.h"

namespace game {

UpgradeLevelValuesUpdater::UpgradeLevelValuesUpdater(const IUpgradeDataBase& data,
                                                     LevelValue levelValue,
                                                     std::optional<std::string> defaultValue)
    : data(data), levelValue(std::move(levelValue)), defaultValue(std::move(defaultValue)) {}

int UpgradeLevelValuesUpdater::BoughtLevel(const IUpgradeDataBase& data,
                                           const UpgradeState& state) {
    // A saved level beyond the list (levels removed from the data) counts as the last one.
    const int last = static_cast<int>(data.UpgradeLevelsCount()) - 1;
    // With three levels, a saved 5 becomes 2. An empty list gives last = -1, so the bounds stay in
    // order and the result is -1.
    return std::clamp(state.UpgradeLevel().Value(), -1, last);
}

void UpgradeLevelValuesUpdater::UpdateControl(UpgradeControl& control, const UpgradeState& state,
                                              const ILocalizator* localizator) const {
    const int count = static_cast<int>(data.UpgradeLevelsCount());
    const int level = BoughtLevel(data, state);
    const auto value = [&](int index) {
        return levelValue(data.GetUpgradeLevel(static_cast<std::size_t>(index)), localizator);
    };
    // Must be tested first: an empty list also gives level -1, and the next branch would read a
    // level 0 that does not exist.
    if (count == 0) {
        if (defaultValue)
            control.SetMaxUpgradeInfo(*defaultValue);
        else
            control.SetNotBuyedUpgradeInfo();
    } else if (level < 0) {
        if (defaultValue)
            control.SetUpgradeInfo(*defaultValue, value(0));
        else
            control.SetNotBuyedUpgradeInfo();
    } else if (level >= count - 1) {
        control.SetMaxUpgradeInfo(value(level));
    } else {
        // With values 10, 9, 8, level 0 shows 10 and 9, while level 2 took the branch above and
        // shows 8 alone.
        control.SetUpgradeInfo(value(level), value(level + 1));
    }
}

}  // namespace game
