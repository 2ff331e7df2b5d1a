#pragma once

#include <string>

namespace game {

// Loads the player's settings at start; `defaultLanguage` is used only for a first start (or a
// damaged settings text).
class ISettingsStatesProvider {
public:
    virtual ~ISettingsStatesProvider() = default;
    virtual void Load(const std::string& defaultLanguage) = 0;
};

}  // namespace game
