/*
 * Fills the payment sheet's texts and passes clicks on its buy button on as BuyClicked.
 * BindProperties supplies the widgets, Awake hooks up the button, and the Set methods write the
 * texts.
 */
#include "game/store/PurchaseConfirmationWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void PurchaseConfirmationWindow::BindProperties(engine::PropertyBinder& binder) {
    StoreDialogView::BindProperties(binder);
    binder.Reference("productText", productText);
    binder.Reference("priceText", priceText);
    binder.Reference("termsText", termsText);
    binder.Reference("buyButton", buyButton);
}

void PurchaseConfirmationWindow::Awake() {
    StoreDialogView::Awake();
    // The button comes from BindProperties, so the binding has to be done before Awake or no click
    // is passed on.
    if (buyButton != nullptr) buyClick = buyButton->Clicked.Subscribe([this] { BuyClicked(); });
}

void PurchaseConfirmationWindow::SetProduct(std::string_view nameKey, const std::string& price) {
    SetText(productText, Localized(nameKey));
    SetText(priceText, price);
}

void PurchaseConfirmationWindow::SetTerms(const std::string& price, int periodDays,
                                          int freeTrialDays) {
    termsText->GetNode().SetActive(periodDays > 0);
    if (periodDays <= 0) return;
    // The two formats take their arguments in different orders: 3 free days on a 7-day period pass
    // 3, price, 7, while no trial passes price, 7. The localized texts must follow the same order.
    SetText(termsText, freeTrialDays > 0
                           ? LocalizedFormat("PurchaseConfirmationWindow_trialTermsFormat",
                                             {freeTrialDays, price, periodDays})
                           : LocalizedFormat("PurchaseConfirmationWindow_subscriptionTermsFormat",
                                             {price, periodDays}));
}

}  // namespace game
