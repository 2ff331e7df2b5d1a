/*
 * Shows how many spins the offer adds to the cap, as a localized sentence and a short badge. The
 * count is kept, so a language change can rebuild the texts.
 */
#include "game/offers/SpinMasterOfferWindow.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Text.h"
#include "game/localization/ILocalizator.h"

namespace game {

void SpinMasterOfferWindow::BindProperties(engine::PropertyBinder& binder) {
    OfferWindowBase::BindProperties(binder);
    binder.Reference("maxSpinCountText", maxSpinCountText);
    binder.Reference("capText", capText);
}

void SpinMasterOfferWindow::SetLocalizator(ILocalizator* localizator) {
    OfferWindowBase::SetLocalizator(localizator);
    // Drops the subscription to the previous localizator; a null one leaves the window without
    // any.
    languageChanged.Reset();
    if (localizator != nullptr)
        languageChanged = localizator->SubscribeLanguageChanged([this] { ShowReward(); });
}

void SpinMasterOfferWindow::SetMaxSpinCountReward(int spins) {
    count = spins;
    ShowReward();
}

void SpinMasterOfferWindow::ShowReward() {
    // Zero means no reward has been set yet, so an early language change writes nothing.
    if (count == 0) return;
    SetText(maxSpinCountText,
            LocalizedFormat("SpinMasterOfferWindow_addMaxSpinsCountFormat", {count}));
    SetText(capText, "+" + std::to_string(count));
}

}  // namespace game
