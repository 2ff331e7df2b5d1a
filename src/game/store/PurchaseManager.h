#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/store/IPurchaseProductsProvider.h"
#include "game/store/IVipProductProvider.h"
#include "platform/purchases/IPurchaseListener.h"

namespace platform {
class IPurchaseService;
class IReceiptVerifier;
class PreferenceStore;
}  // namespace platform

namespace game {

class IGameStatesSaver;
class IGrantedPurchases;

// The game's one contact with the device's purchase service. It starts the service, starts
// purchases and announces every purchase that went through to the listeners that grant it
// (PurchaseCompleted); it grants nothing itself. Before that it checks the receipt (a receipt
// that fails grants nothing and is logged; a product whose receipt fails is shown to the game as
// not owned, wherever it is asked for) and the transaction id against the saved progress (a
// purchase handed over again is not granted twice). Only once the grant is saved and written does
// it answer Complete; until then the store keeps the purchase and hands it over at the next start.
class PurchaseManager final : public IVipProductProvider,
                              public IPurchaseProductsProvider,
                              public platform::IPurchaseListener {
public:
    engine::Event<> Initialized;
    engine::Event<> InitializeFailed;

    PurchaseManager(platform::IPurchaseService& service, const platform::IReceiptVerifier& verifier,
                    IGrantedPurchases& grantedPurchases, IGameStatesSaver& gameStatesSaver,
                    platform::PreferenceStore& savedRoots);

    void Initialize();
    // Hands the purchases the store never heard Complete for to the listeners again; called
    // once everything that grants is listening.
    void DeliverPendingPurchases();

    bool IsInitialized() const override { return initialized; }
    void InitiatePurchase(const std::string& productId) override;
    const platform::StoreProduct* GetProduct(const std::string& id) const override;
    const platform::StoreProduct* VipProduct() const override;
    std::optional<platform::SubscriptionInfo> SubscriptionInfo() const override;

    void OnInitialized() override;
    void OnInitializeFailed(platform::InitializationFailureReason reason) override;
    void OnPurchaseFailed(const platform::StoreProduct& product,
                          platform::PurchaseFailureReason reason) override;
    platform::PurchaseProcessingResult ProcessPurchase(
        const platform::StoreProduct& product) override;

private:
    // The receipt parses, names this product and carries the store's signature.
    bool ReceiptHolds(const platform::StoreProduct& product) const;

    platform::IPurchaseService& service;
    const platform::IReceiptVerifier& verifier;
    IGrantedPurchases& grantedPurchases;
    IGameStatesSaver& gameStatesSaver;
    platform::PreferenceStore& savedRoots;
    bool initialized = false;
    mutable std::map<std::string, std::string> verifiedReceipts;            // id to receipt
    mutable std::map<std::string, platform::StoreProduct> refusedProducts;  // seen as not owned
};

}  // namespace game
