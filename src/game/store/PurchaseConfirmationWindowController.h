#pragma once

#include <functional>
#include <string>

#include "game/gui/DialogWindowControllerBase.h"
#include "game/store/PurchaseConfirmationWindow.h"
#include "platform/purchases/IPurchaseConfirmation.h"

namespace game {

class GuiController;

// What the confirmation sheet shows: the product's name key and its price text, and for a
// subscription how often it is paid and how many days of it are free first.
struct PurchaseConfirmationWindowModel {
    std::string nameKey;
    std::string price;
    int subscriptionPeriodDays = 0;
    int freeTrialDays = 0;
};

// Asks the player on the confirmation sheet for the desktop store: buy answers yes; cancel,
// the back key or a tap beside the sheet answer no.
class PurchaseConfirmationWindowController final
    : public DialogWindowControllerBase<PurchaseConfirmationWindowModel,
                                        PurchaseConfirmationWindow>,
      public platform::IPurchaseConfirmation {
public:
    PurchaseConfirmationWindowController(GuiController& guiController, CallbackStack& cancelStack);

    void Ask(const platform::StoreProduct& product, std::function<void(bool buy)> answer) override;
    // "Product_" followed by the id.
    static std::string ProductNameKey(const std::string& productId);

protected:
    bool CanBeCanceled() const override { return true; }
    void InternalConnectView(PurchaseConfirmationWindow& view) override;
    void InternalDisconnectView(PurchaseConfirmationWindow& view) override;

private:
    void Answer(bool buy);

    GuiController& guiController;
    std::function<void(bool)> pendingAnswer;
    engine::Subscription buyClicked;
};

}  // namespace game
