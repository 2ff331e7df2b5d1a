/*
 * Ties the VIP window to the VIP controller while a view is connected: a click goes out as a
 * purchase request, and the completed purchase comes back as the signal to close.
 */
#include "game/store/VipWindowController.h"

#include "game/store/IVipController.h"

namespace game {

VipWindowController::VipWindowController(IVipController& vipController, CallbackStack& cancelStack)
    : InterstitionDialogWindowControllerBase(cancelStack), vipController(vipController) {}

void VipWindowController::InternalConnectView(VipWindow& view) {
    DialogWindowControllerBase::InternalConnectView(view);
    view.SetData(vipController.VipData());
    buyClicked = view.BuyButtonClicked.Subscribe([this] { vipController.InitiateVipPurchase(); });
    purchased = vipController.VipPurchasingCompleted.Subscribe([this] { Close(); });
}

void VipWindowController::InternalDisconnectView(VipWindow& view) {
    // Both subscriptions end before the base lets go of the view, so neither event acts on a
    // disconnected window.
    buyClicked.Reset();
    purchased.Reset();
    DialogWindowControllerBase::InternalDisconnectView(view);
}

}  // namespace game
