#pragma once

#include "engine/core/Subscription.h"

namespace platform {
class DesktopPurchaseService;
class HmacReceiptSigner;
}  // namespace platform

namespace game {

class AdvertisementsSwitch;
class PurchaseConfirmationWindowController;
class PurchaseGrants;
class PurchaseManager;
class StoreWindows;
class VipController;

// What the start-up made of this folder: VIP, the purchase service and manager, what grants
// products and the store's windows. Plain handles; the start-up's ownership stack owns the objects
// (see docs/StartUp.md).
struct StoreHandles {
    VipController* vipController = nullptr;
    // The purchase side: the desktop store (asking the player on its confirmation sheet), the
    // purchase manager, what grants the store's products and the advertisements rule.
    PurchaseConfirmationWindowController* purchaseConfirmation = nullptr;
    platform::HmacReceiptSigner* receiptSigner = nullptr;
    platform::DesktopPurchaseService* purchaseService = nullptr;
    PurchaseManager* purchaseManager = nullptr;
    bool waitingPurchaseService = false;
    engine::Subscription storeLanguageChanged;  // prices follow the language
    AdvertisementsSwitch* advertisementsSwitch = nullptr;
    PurchaseGrants* purchaseGrants = nullptr;
    // The market, VIP, piggy-bank, shortfall and daily VIP reward windows.
    StoreWindows* storeWindows = nullptr;
};

}  // namespace game
