#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// One era: its creatures in merge order (index 0 hatches from eggs, two of index i merge into
// index i + 1), the eras that may follow it, its name key and its pictures (sprite names).
class EraData final {
public:
    EraData(std::string id, std::string name, std::string newEraBigIcon,
            std::vector<std::string> unitDataIds, std::string background, std::string newEraIcon,
            std::string eraIconDefault, std::string eraIconSelected,
            std::vector<std::string> nextEraIds);

    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& NewEraBigIcon() const { return newEraBigIcon; }
    const std::vector<std::string>& UnitDataIds() const { return unitDataIds; }
    const std::string& Background() const { return background; }
    const std::string& NewEraIcon() const { return newEraIcon; }
    const std::string& EraIconDefault() const { return eraIconDefault; }
    const std::string& EraIconSelected() const { return eraIconSelected; }
    // None: the era is final. One: it leads there. Several: the player chooses.
    const std::vector<std::string>& NextEraIds() const { return nextEraIds; }

    // First index of the creature in UnitDataIds, or -1.
    int GetUnitDataIndex(std::string_view unitDataId) const;
    bool ContainsUnitData(std::string_view unitDataId) const;
    // True for the last creature of the era; false for an id not in it (unless the era is empty).
    bool IsLastUnit(std::string_view unitDataId) const;

private:
    std::string id;
    std::string name;
    std::string newEraBigIcon;
    std::vector<std::string> unitDataIds;
    std::string background;
    std::string newEraIcon;
    std::string eraIconDefault;
    std::string eraIconSelected;
    std::vector<std::string> nextEraIds;
};

}  // namespace game
