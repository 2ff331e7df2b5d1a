#pragma once

#include <cstddef>
#include <string>

#include "game/data/UpgradeLevelBase.h"

namespace game {

// What the upgrades window needs of any of a planet's four upgrades, whatever its level kind.
class IUpgradeDataBase {
public:
    virtual ~IUpgradeDataBase() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;          // localization key
    virtual const std::string& IconTemplate() const = 0;  // object template resource path
    // The levels in buying order; an upgrade without levels is listed with nothing to buy.
    virtual std::size_t UpgradeLevelsCount() const = 0;
    virtual const UpgradeLevelBase& GetUpgradeLevel(std::size_t index) const = 0;
    virtual const std::string& Description() const = 0;  // localization key
    // Listed once the planet's highest opened creature level (global index + 1) reaches this.
    virtual int UnitLevelRequired() const = 0;
};

}  // namespace game
