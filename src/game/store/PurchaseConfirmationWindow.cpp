/*
 * Shows a product's name and price and raises BuyClicked when the buy button is pressed.
 */
#include "game/store/PurchaseConfirmationWindow.h"

#include "engine/scene/PropertyBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void PurchaseConfirmationWindow::BindProperties(engine::PropertyBinder& binder) {
    StoreDialogView::BindProperties(binder);
    binder.Reference("productText", productText);
    binder.Reference("priceText", priceText);
    binder.Reference("buyButton", buyButton);
}

void PurchaseConfirmationWindow::Awake() {
    StoreDialogView::Awake();
    if (buyButton != nullptr) buyClick = buyButton->Clicked.Subscribe([this] { BuyClicked(); });
}

// The name is a key to be localized, while the price is already display text and is shown
// unchanged.
void PurchaseConfirmationWindow::SetProduct(std::string_view nameKey, const std::string& price) {
    SetText(productText, Localized(nameKey));
    SetText(priceText, price);
}

}  // namespace game
