#pragma once

#include <string>

#include "game/localization/LocalizationControlBase.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// One creature cell of the catalog: the picture and name of a creature the player has met,
// or the unknown sign for one still to come.
class CreatureCatalogControl final : public LocalizationControlBase {
public:
    void SetCreature(const std::string& nameKey, const std::string& sprite);
    void UnknownCreature();

    // "nameText", "creatureIcon", "creatureInfoGroup", "unknownCreatureGroup".
    void BindProperties(engine::PropertyBinder& binder) override;

private:
    engine::Text* nameText = nullptr;
    engine::Image* creatureIcon = nullptr;
    engine::Node* creatureInfoGroup = nullptr;
    engine::Node* unknownCreatureGroup = nullptr;
};

}  // namespace game
