#pragma once

#include <optional>
#include <string>

#include "game/data/AutoRecoverableData.h"

namespace game {

// One currency: its key ("Soft", "Hard", "Spin"), icon, balance cap and optional refill.
// The cap is the one value the game raises at run time (the spin-master offer).
class CurrencyData final {
public:
    CurrencyData(std::string key, std::string icon, int maxCount,
                 std::optional<game::AutoRecoverableData> autoRecoverableData)
        : key(std::move(key)),
          icon(std::move(icon)),
          maxCount(maxCount),
          autoRecoverableData(autoRecoverableData) {}

    const std::string& Key() const { return key; }
    const std::string& Icon() const { return icon; }  // sprite name
    // 0 or less: no cap.
    int MaxCount() const { return maxCount; }
    void SetMaxCount(int value) { maxCount = value; }
    const std::optional<game::AutoRecoverableData>& AutoRecoverableData() const {
        return autoRecoverableData;
    }
    bool IsLimited() const { return maxCount > 0; }
    bool IsAutoRecoverable() const { return autoRecoverableData.has_value(); }

private:
    std::string key;
    std::string icon;
    int maxCount;
    std::optional<game::AutoRecoverableData> autoRecoverableData;
};

}  // namespace game
