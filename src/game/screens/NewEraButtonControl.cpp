/*
 * Fills a button that has two looks, of which Setup shows exactly one, and sets both pictures
 * whichever look is chosen.
 */
#include "game/screens/NewEraButtonControl.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Image.h"

namespace game {

void NewEraButtonControl::BindProperties(engine::PropertyBinder& binder) {
    binder.Reference("inactiveGroup", inactiveGroup);
    binder.Reference("activeGroup", activeGroup);
    binder.Reference("icon", icon);
    binder.Reference("unitIcon", unitIcon);
}

void NewEraButtonControl::Setup(const engine::Sprite* eraIcon, const engine::Sprite* unitPicture,
                                bool isActive) {
    activeGroup->SetActive(isActive);
    inactiveGroup->SetActive(!isActive);
    icon->SetSprite(eraIcon);
    unitIcon->SetSprite(unitPicture);
}

// The group's active flag is the only record of the state, so it can't drift from what Setup
// chose.
bool NewEraButtonControl::IsActive() const { return activeGroup->ActiveSelf(); }

}  // namespace game
