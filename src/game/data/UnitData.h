#pragma once

#include <memory>
#include <string>

#include "game/data/UnitAiData.h"

namespace game {

// One creature kind: its id, the localization key of its name, its sprite and its behaviour.
class UnitData final {
public:
    UnitData(std::string id, std::string name, std::string sprite,
             std::shared_ptr<const game::UnitAiData> unitAiData)
        : id(std::move(id)),
          name(std::move(name)),
          sprite(std::move(sprite)),
          unitAiData(std::move(unitAiData)) {}

    const std::string& Id() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& Sprite() const { return sprite; }  // sprite name
    const game::UnitAiData& UnitAiData() const { return *unitAiData; }
    // The shared behaviour record itself; creatures naming the same behaviour share one object.
    const std::shared_ptr<const game::UnitAiData>& UnitAiDataPointer() const { return unitAiData; }

private:
    std::string id;
    std::string name;
    std::string sprite;
    std::shared_ptr<const game::UnitAiData> unitAiData;
};

}  // namespace game
