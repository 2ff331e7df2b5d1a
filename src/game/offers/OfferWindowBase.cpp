/*
 * Adds a count-down, a price and a buy button to the store dialog. The widgets are bound first,
 * Awake then forwards the button's press as BuyButtonClicked, and the controller pushes in time
 * and price.
 */
#include "game/offers/OfferWindowBase.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/TimeSpanTexts.h"

namespace game {

void OfferWindowBase::BindProperties(engine::PropertyBinder& binder) {
    StoreDialogView::BindProperties(binder);
    binder.Reference("timerText", timerText);
    binder.Reference("buyButton", buyButton);
    binder.Reference("priceText", priceText);
}

void OfferWindowBase::Awake() {
    StoreDialogView::Awake();
    if (buyButton != nullptr)
        buyClicked = buyButton->Clicked.Subscribe([this] { BuyButtonClicked.Raise(); });
}

void OfferWindowBase::SetTimer(TimeSpan time) {
    const std::int64_t seconds = time.Ticks() / TimeSpan::TicksPerSecond;
    // lastSeconds starts at INT64_MIN, which the division can't yield, so the first call writes
    // even 0 seconds.
    if (seconds == lastSeconds) return;
    lastSeconds = seconds;
    SetText(timerText, TimeSpanTexts::Duration(time, Services().localizator));
}

void OfferWindowBase::SetPriceValue(const std::string& text) { SetText(priceText, text); }

}  // namespace game
