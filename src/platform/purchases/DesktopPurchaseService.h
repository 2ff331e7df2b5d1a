#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/purchases/DesktopStoreOutcome.h"
#include "platform/purchases/HmacReceiptSigner.h"
#include "platform/purchases/IPurchaseConfirmation.h"
#include "platform/purchases/IPurchaseService.h"
#include "platform/purchases/ProductCatalog.h"

namespace platform {

class PreferenceStore;

// The purchase service of the desktop build, behaving as a phone's store does: it sells the
// catalogue's products at prices written for the player's language, asks the player on the
// confirmation sheet, signs a receipt for every purchase and keeps what the player owns (one-time
// products, running subscriptions) and every purchase not yet answered Complete under
// "DesktopStore" in the preference store. An unanswered purchase is handed over again by
// DeliverPendingPurchases at the next start. Every receipt read back is checked against its
// signature; a record that cannot be read in full is copied to "DesktopStore.unreadable", and
// what fails (a forged receipt, a field of the wrong type) is left out with a warning.
class DesktopPurchaseService final : public IPurchaseService {
public:
    static constexpr const char* StoreKey = "DesktopStore";
    static constexpr const char* StoreName = "DesktopStore";
    static constexpr const char* UnreadableSuffix = ".unreadable";

    struct Options {
        DesktopStoreOutcome outcome = DesktopStoreOutcome::Ask;
        std::string languageCode = "en";  // how prices are written
        // Unix milliseconds now; the system clock when empty.
        std::function<std::int64_t()> clock;
    };

    // `confirmation` is asked when the outcome is Ask; it outlives the service.
    DesktopPurchaseService(ProductCatalog catalog, PreferenceStore& store,
                           const HmacReceiptSigner& signer, IPurchaseConfirmation* confirmation,
                           Options options);
    ~DesktopPurchaseService() override;

    void Initialize(IPurchaseListener& listener) override;
    void DeliverPendingPurchases() override;
    std::vector<const StoreProduct*> Products() const override;
    const StoreProduct* GetProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId) override;
    std::optional<SubscriptionInfo> GetSubscriptionInfo(
        const std::string& productId) const override;

    void SetOutcome(DesktopStoreOutcome newOutcome) { options.outcome = newOutcome; }
    // Prices are written again, for a change of the game's language.
    void SetLanguage(const std::string& languageCode);

private:
    struct PendingPurchase {
        std::string productId;
        std::string receipt;
    };

    std::int64_t Now() const;
    StoreProduct* FindProduct(const std::string& id);
    void LoadState();
    void SaveState();
    void Buy(StoreProduct& product);
    void Process(StoreProduct& product, const std::string& receipt);
    void Finish(StoreProduct& product, const std::string& receipt);
    void Fail(const std::string& productId, PurchaseFailureReason reason);

    ProductCatalog catalog;
    PreferenceStore& store;
    const HmacReceiptSigner& signer;
    IPurchaseConfirmation* confirmation;
    Options options;
    IPurchaseListener* listener = nullptr;
    bool initialized = false;
    bool askingPlayer = false;
    std::vector<std::unique_ptr<StoreProduct>> products;  // stable addresses for the game
    std::map<std::string, std::string> ownedReceipts;     // product id to receipt
    std::vector<PendingPurchase> pending;
    std::uint64_t purchaseCount = 0;
};

}  // namespace platform
