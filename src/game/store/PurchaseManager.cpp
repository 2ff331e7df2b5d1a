/*
 * Stands between the purchase service and the listeners that grant products. Initialize passes
 * this object to the service as its listener, and until OnInitialized arrives, product queries
 * give null and purchase requests are dropped. ReceiptHolds is the check shared by GetProduct and
 * ProcessPurchase. A new purchase goes through a fixed order: receipt check, transaction lookup,
 * record, grant, save, flush.
 */
#include "game/store/PurchaseManager.h"

#include <spdlog/spdlog.h>

#include "game/states/IGameStatesSaver.h"
#include "game/states/IGrantedPurchases.h"
#include "game/store/PurchaseConstants.h"
#include "platform/purchases/IPurchaseService.h"
#include "platform/purchases/IReceiptVerifier.h"
#include "platform/purchases/PurchaseReceipt.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/PreferenceStoreError.h"

namespace game {

PurchaseManager::PurchaseManager(platform::IPurchaseService& service,
                                 const platform::IReceiptVerifier& verifier,
                                 IGrantedPurchases& grantedPurchases,
                                 IGameStatesSaver& gameStatesSaver,
                                 platform::PreferenceStore& savedRoots)
    : service(service),
      verifier(verifier),
      grantedPurchases(grantedPurchases),
      gameStatesSaver(gameStatesSaver),
      savedRoots(savedRoots) {}

void PurchaseManager::Initialize() { service.Initialize(*this); }

void PurchaseManager::DeliverPendingPurchases() {
    if (initialized) service.DeliverPendingPurchases();
}

void PurchaseManager::InitiatePurchase(const std::string& productId) {
    if (!initialized) return;
    service.InitiatePurchase(productId);
}

const platform::StoreProduct* PurchaseManager::GetProduct(const std::string& id) const {
    if (!initialized) return nullptr;
    const platform::StoreProduct* product = service.GetProduct(id);
    // Only a product that comes with a receipt is checked; one without is passed through as the
    // service gave it.
    if (product == nullptr || !product->HasReceipt() || ReceiptHolds(*product)) return product;
    // A receipt that fails the check owns nothing: the game sees the product as not bought.
    const auto [refused, first] = refusedProducts.try_emplace(id);
    // The copy is refreshed from the service on each query, so price and texts stay current while
    // ownership is blanked. Callers get a pointer into the map, which stays valid when other ids
    // are added, but the next query for the same id rewrites what it points to.
    refused->second = *product;
    refused->second.receipt.clear();
    refused->second.transactionId.clear();
    refused->second.availableToPurchase = true;
    if (first) spdlog::error("The store's receipt of {} failed the check; it is not owned", id);
    return &refused->second;
}

bool PurchaseManager::ReceiptHolds(const platform::StoreProduct& product) const {
    // A receipt that passed is remembered by its full text, so an unchanged one skips parsing and
    // verification, while a different receipt for the same product is checked afresh. Failures are
    // not remembered and are checked again on each call.
    if (const auto checked = verifiedReceipts.find(product.Id());
        checked != verifiedReceipts.end() && checked->second == product.receipt)
        return true;
    const std::optional<platform::PurchaseReceipt> receipt =
        platform::PurchaseReceipt::Parse(product.receipt);
    // The product id has to match too: a validly signed receipt for one product must not unlock
    // another.
    if (!receipt || receipt->productId != product.Id() || !verifier.Verify(product.receipt))
        return false;
    verifiedReceipts[product.Id()] = product.receipt;
    return true;
}

const platform::StoreProduct* PurchaseManager::VipProduct() const {
    return GetProduct(Constants::Purchase::VipProductId);
}

std::optional<platform::SubscriptionInfo> PurchaseManager::SubscriptionInfo() const {
    const platform::StoreProduct* vip = VipProduct();
    // VipProduct goes through GetProduct, so a VIP receipt that failed the check has been cleared
    // by now and yields no subscription.
    if (vip == nullptr || !vip->HasReceipt()) return std::nullopt;
    return service.GetSubscriptionInfo(Constants::Purchase::VipProductId);
}

void PurchaseManager::OnInitialized() {
    // Set before the event fires, so that listeners can already query products and start purchases
    // from their handlers.
    initialized = true;
    Initialized();
}

void PurchaseManager::OnInitializeFailed(platform::InitializationFailureReason reason) {
    spdlog::warn("Billing failed to initialize!");
    switch (reason) {
        case platform::InitializationFailureReason::PurchasingUnavailable:
            spdlog::warn("Billing disabled!");
            break;
        case platform::InitializationFailureReason::NoProductsAvailable:
            spdlog::warn("No products available for purchase!");
            break;
        case platform::InitializationFailureReason::AppNotKnown:
            spdlog::error("Is your App correctly uploaded on the relevant publisher console?");
            break;
    }
    // The initialized flag stays false on this path, so later purchase requests and product
    // queries are still turned away.
    InitializeFailed();
}

void PurchaseManager::OnPurchaseFailed(const platform::StoreProduct&,
                                       platform::PurchaseFailureReason reason) {
    spdlog::info("OnPurchaseFailed {}", platform::ReasonName(reason));
}

platform::PurchaseProcessingResult PurchaseManager::ProcessPurchase(
    const platform::StoreProduct& product) {
    const std::optional<platform::PurchaseReceipt> receipt =
        platform::PurchaseReceipt::Parse(product.receipt);
    // The receipt is parsed here as well because the steps below need its transaction id. A
    // refusal answers Pending, so the store is not told that the purchase is finished.
    if (!receipt || !ReceiptHolds(product)) {
        spdlog::error("Refused the purchase of {}: its receipt failed the check", product.Id());
        return platform::PurchaseProcessingResult::Pending;
    }
    // The key is the transaction id, not the product id, so buying the same pack twice grants it
    // twice, while the same transaction handed over again grants nothing more.
    if (grantedPurchases.WasPurchaseGranted(receipt->transactionId)) {
        spdlog::info("The purchase {} of {} was granted before; finishing it",
                     receipt->transactionId, product.Id());
        return platform::PurchaseProcessingResult::Complete;
    }
    // The record goes into the same save as the grant the listeners make.
    grantedPurchases.RecordGrantedPurchase(receipt->transactionId);
    // Listeners have to apply their grant during this call, because the save on the next line is
    // meant to hold both the grant and its record.
    PurchaseCompleted(product);
    gameStatesSaver.Save();
    try {
        // Saving alone does not count as written: a new grant is answered with Complete only after
        // Flush returns without throwing.
        savedRoots.Flush();
    } catch (const platform::PreferenceStoreError& error) {
        spdlog::error(
            "The purchase {} of {} is granted but not yet written ({}); the store keeps it",
            receipt->transactionId, product.Id(), error.what());
        return platform::PurchaseProcessingResult::Pending;
    }
    return platform::PurchaseProcessingResult::Complete;
}

}  // namespace game
