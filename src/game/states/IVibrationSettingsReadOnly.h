#pragma once

#include "game/foundation/INotifyPropertyReadOnly.h"

namespace game {

// The player's vibration switch.
class IVibrationSettingsReadOnly {
public:
    virtual ~IVibrationSettingsReadOnly() = default;
    virtual const INotifyPropertyReadOnly<bool>& VibrationEnabled() const = 0;
};

}  // namespace game
