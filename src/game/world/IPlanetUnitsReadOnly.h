#pragma once

#include <optional>
#include <string>

#include "game/foundation/INotifyPropertyReadOnly.h"

namespace game {

// What a reward needs of a planet: its highest creature so far and its creatures by global
// index (the position across the planet's opened eras). The planet controller implements it.
class IPlanetUnitsReadOnly {
public:
    virtual ~IPlanetUnitsReadOnly() = default;

    virtual const INotifyPropertyReadOnly<int>& MaxOpenedUnitIndex() const = 0;
    // None when the index lies beyond the planet's opened eras.
    virtual std::optional<std::string> GetUnitId(int globalUnitIndex) const = 0;
};

}  // namespace game
