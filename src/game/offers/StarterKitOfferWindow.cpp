/*
 * Shows the starter kit's currency reward as one text, on top of what the base offer window binds
 * and shows.
 */
#include "game/offers/StarterKitOfferWindow.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Text.h"

namespace game {

void StarterKitOfferWindow::BindProperties(engine::PropertyBinder& binder) {
    OfferWindowBase::BindProperties(binder);
    binder.Reference("hardCurrencyReward", hardCurrencyReward);
}

void StarterKitOfferWindow::SetHardCurrencyReward(const CurrencyValue& value) {
    SetText(hardCurrencyReward, AmountText(value));
}

}  // namespace game
