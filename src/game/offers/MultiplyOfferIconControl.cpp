/*
 * Shows the multiply offer's creature picture and its count on the icon.
 */
#include "game/offers/MultiplyOfferIconControl.h"

#include <string>

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void MultiplyOfferIconControl::BindProperties(engine::PropertyBinder& binder) {
    OfferIconControl::BindProperties(binder);
    binder.Reference("icon", icon);
    binder.Reference("countText", countText);
}

void MultiplyOfferIconControl::Setup(int count, const engine::Sprite* sprite) {
    // Both references may be unbound; each is checked separately, so a template with just one of
    // them still works.
    if (countText != nullptr) countText->SetText("X" + std::to_string(count));
    if (icon != nullptr) icon->SetSprite(sprite);
}

}  // namespace game
