/*
 * Switches a catalog cell between two groups of nodes, one with picture and name and one for an
 * unknown creature. Both methods set both groups, so a cell can be reused in any order without a
 * trace of its former state.
 */
#include "game/screens/CreatureCatalogControl.h"

#include "engine/app/App.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/ILocalizator.h"

namespace game {

void CreatureCatalogControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("nameText", nameText);
    binder.Reference("creatureIcon", creatureIcon);
    binder.Reference("creatureInfoGroup", creatureInfoGroup);
    binder.Reference("unknownCreatureGroup", unknownCreatureGroup);
}

void CreatureCatalogControl::SetCreature(const std::string& nameKey, const std::string& sprite) {
    creatureInfoGroup->SetActive(true);
    unknownCreatureGroup->SetActive(false);
    creatureIcon->SetSprite(&GetApp().GetResources().Sprites().Get(sprite));
    // Stays empty without a localizator; the raw key is not shown.
    std::string name;
    if (Localizator() != nullptr) Localizator()->LocalizeText(nameKey, name);
    nameText->SetText(std::move(name));
}

// The old picture and name stay in the hidden group until SetCreature overwrites them.
void CreatureCatalogControl::UnknownCreature() {
    creatureInfoGroup->SetActive(false);
    unknownCreatureGroup->SetActive(true);
}

}  // namespace game
