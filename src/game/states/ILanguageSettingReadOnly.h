#pragma once

#include <string>

#include "game/foundation/INotifyPropertyReadOnly.h"

namespace game {

// The language code the player chose (or the one picked for the device at the first start).
class ILanguageSettingReadOnly {
public:
    virtual ~ILanguageSettingReadOnly() = default;
    virtual const INotifyPropertyReadOnly<std::string>& SelectedLaunguage() const = 0;
};

}  // namespace game
