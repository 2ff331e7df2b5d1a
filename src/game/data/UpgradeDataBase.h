/*
 * Implements the read-only part shared by upgrades of every level kind. Code that knows the
 * concrete type reads UpgradeLevels with full level details; code holding only an IUpgradeDataBase
 * uses UpgradeLevelsCount and GetUpgradeLevel, which show a level as its UpgradeLevelBase.
 */
#pragma once

#include <string>
#include <vector>

#include "game/data/IUpgradeDataBase.h"

namespace game {

// One upgrade of a planet with its levels of kind TLevel (each a price and what it gives).
template <typename TLevel>
class UpgradeDataBase : public IUpgradeDataBase {
public:
    using Level = TLevel;

    UpgradeDataBase(std::string id, std::string name, std::string iconTemplate,
                    std::vector<TLevel> upgradeLevels, std::string description,
                    int unitLevelRequired)
        : id(std::move(id)),
          name(std::move(name)),
          iconTemplate(std::move(iconTemplate)),
          upgradeLevels(std::move(upgradeLevels)),
          description(std::move(description)),
          unitLevelRequired(unitLevelRequired) {}

    const std::string& Id() const override { return id; }
    const std::string& Name() const override { return name; }
    const std::string& IconTemplate() const override { return iconTemplate; }
    // Not in the interface, because its return type depends on TLevel.
    const std::vector<TLevel>& UpgradeLevels() const { return upgradeLevels; }
    std::size_t UpgradeLevelsCount() const override { return upgradeLevels.size(); }
    // TLevel must derive from UpgradeLevelBase, so that the reference binds to the stored level
    // itself.
    const UpgradeLevelBase& GetUpgradeLevel(std::size_t index) const override {
        // at() checks the index: with three levels, 0 to 2 are valid and 3 throws
        // std::out_of_range.
        return upgradeLevels.at(index);
    }
    const std::string& Description() const override { return description; }
    int UnitLevelRequired() const override { return unitLevelRequired; }

private:
    std::string id;
    std::string name;
    std::string iconTemplate;
    std::vector<TLevel> upgradeLevels;
    std::string description;
    int unitLevelRequired;
};

}  // namespace game
