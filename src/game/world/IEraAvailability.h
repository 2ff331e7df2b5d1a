#pragma once

#include <string>

namespace game {

// Which branch eras the player may still choose (the universe answers over all planets).
class IEraAvailability {
public:
    virtual ~IEraAvailability() = default;

    virtual bool IsEraAvailableForSelection(const std::string& eraId) const = 0;
};

}  // namespace game
