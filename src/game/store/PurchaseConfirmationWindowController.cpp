/*
 * Turns a yes-or-no question from the desktop store into one showing of the confirmation sheet.
 * Ask stores the callback and opens the window, and the callback then leaves pendingAnswer either
 * through the buy click or through the disconnect.
 */
#include "game/store/PurchaseConfirmationWindowController.h"

#include "game/gui/GuiController.h"

namespace game {

PurchaseConfirmationWindowController::PurchaseConfirmationWindowController(
    GuiController& guiController, CallbackStack& cancelStack)
    : DialogWindowControllerBase(cancelStack), guiController(guiController) {}

std::string PurchaseConfirmationWindowController::ProductNameKey(const std::string& productId) {
    return "Product_" + productId;
}

void PurchaseConfirmationWindowController::Ask(const platform::StoreProduct& product,
                                               std::function<void(bool buy)> answer) {
    // One question at a time: a second Ask while the sheet is up gets no at once, and the first
    // callback stays pending.
    if (HasView()) {
        answer(false);
        return;
    }
    pendingAnswer = std::move(answer);
    // Other kinds of product get zero for both day counts, which makes SetTerms hide the terms
    // line.
    const bool subscription = product.definition.kind == platform::ProductKind::Subscription;
    LoadModel(
        {.nameKey = ProductNameKey(product.Id()),
         .price = product.localizedPriceString,
         .subscriptionPeriodDays = subscription ? product.definition.subscriptionPeriodDays : 0,
         .freeTrialDays = subscription ? product.definition.freeTrialDays : 0});
    guiController.Open<PurchaseConfirmationWindow>(*this);
}

void PurchaseConfirmationWindowController::InternalConnectView(PurchaseConfirmationWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    view.SetProduct(Model().nameKey, Model().price);
    view.SetTerms(Model().price, Model().subscriptionPeriodDays, Model().freeTrialDays);
    buyClicked = view.BuyClicked.Subscribe([this] {
        // The callback is taken out before Close because disconnecting the view answers no to
        // whatever is still pending, which would turn an accepted purchase into a refusal.
        std::function<void(bool)> answer = std::move(pendingAnswer);
        pendingAnswer = nullptr;
        Close();
        if (answer) answer(true);
    });
}

void PurchaseConfirmationWindowController::InternalDisconnectView(
    PurchaseConfirmationWindow& view) {
    buyClicked.Reset();
    DialogWindowControllerBase::InternalDisconnectView(view);
    Answer(false);
}

// Empties the member before calling, so a callback runs once at most and may itself store a new
// question. The explicit nullptr matters, since a moved-from std::function is not guaranteed to be
// empty.
void PurchaseConfirmationWindowController::Answer(bool buy) {
    std::function<void(bool)> answer = std::move(pendingAnswer);
    pendingAnswer = nullptr;
    if (answer) answer(buy);
}

}  // namespace game
