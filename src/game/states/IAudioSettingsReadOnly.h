#pragma once

#include "game/foundation/INotifyPropertyReadOnly.h"

namespace game {

// The player's sound-effect and music switches, as audio follows them.
class IAudioSettingsReadOnly {
public:
    virtual ~IAudioSettingsReadOnly() = default;
    virtual const INotifyPropertyReadOnly<bool>& SoundsEnabled() const = 0;
    virtual const INotifyPropertyReadOnly<bool>& MusicEnabled() const = 0;
};

}  // namespace game
