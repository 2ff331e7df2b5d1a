#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The fields of an era, named where the era is made: EraData(EraDef{.id = ..., ...}).
struct EraDef {
    std::string id;
    std::string name;  // localization key
    std::string newEraBigIcon;
    std::vector<std::string> unitDataIds;
    std::string background;
    std::string newEraIcon;
    std::string eraIconDefault;
    std::string eraIconSelected;
    std::vector<std::string> nextEraIds;
};

// One era: its creatures in merge order (index 0 hatches from eggs, two of index i merge into
// index i + 1), the eras that may follow it, its name key and its pictures (sprite names).
class EraData final {
public:
    explicit EraData(EraDef definition) : fields(std::move(definition)) {}

    const std::string& Id() const { return fields.id; }
    const std::string& Name() const { return fields.name; }
    const std::string& NewEraBigIcon() const { return fields.newEraBigIcon; }
    const std::vector<std::string>& UnitDataIds() const { return fields.unitDataIds; }
    const std::string& Background() const { return fields.background; }
    const std::string& NewEraIcon() const { return fields.newEraIcon; }
    const std::string& EraIconDefault() const { return fields.eraIconDefault; }
    const std::string& EraIconSelected() const { return fields.eraIconSelected; }
    // None: the era is final. One: it leads there. Several: the player chooses.
    const std::vector<std::string>& NextEraIds() const { return fields.nextEraIds; }

    // First index of the creature in UnitDataIds, or -1.
    int GetUnitDataIndex(std::string_view unitDataId) const;
    bool ContainsUnitData(std::string_view unitDataId) const;
    // True for the last creature of the era; false for an id not in it (unless the era is empty).
    bool IsLastUnit(std::string_view unitDataId) const;

private:
    EraDef fields;
};

}  // namespace game
