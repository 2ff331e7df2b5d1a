// Reads the input as the desktop store's record ("DesktopStore") the way the store reads it at
// start, then hands over its unfinished purchases. Every input starts the store; whatever it
// owns or hands over afterwards carries a receipt the install's key signed.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/purchases/DesktopPurchaseService.h"
#include "platform/purchases/HmacReceiptSigner.h"
#include "platform/purchases/IPurchaseListener.h"
#include "platform/purchases/ProductCatalog.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace {

const platform::HmacReceiptSigner signer{"fuzz install key"};

// Checks every purchase handed over and answers Complete.
struct CheckingListener final : platform::IPurchaseListener {
    void OnInitialized() override { initialized = true; }
    void OnInitializeFailed(platform::InitializationFailureReason) override {}
    void OnPurchaseFailed(const platform::StoreProduct&, platform::PurchaseFailureReason) override {
    }
    platform::PurchaseProcessingResult ProcessPurchase(
        const platform::StoreProduct& product) override {
        if (!signer.Verify(product.receipt)) fuzz_support::Fail("an unsigned purchase was handed");
        return platform::PurchaseProcessingResult::Complete;
    }
    bool initialized = false;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::InMemoryPreferenceStore store;
    store.SetString(platform::DesktopPurchaseService::StoreKey,
                    std::string(fuzz_support::Text(data, size)));
    platform::DesktopPurchaseService service(
        platform::ProductCatalog::Load(std::string(HATCHVERSE_RESOURCES_DIR) +
                                       "/Store/Products.json"),
        store, signer, nullptr,
        {.outcome = platform::DesktopStoreOutcome::Approve, .languageCode = "en", .clock = [] {
             return std::int64_t{1'800'000'000'000};
         }});
    CheckingListener listener;
    service.Initialize(listener);
    if (!listener.initialized) fuzz_support::Fail("a damaged record stopped the store");
    for (const platform::StoreProduct* product : service.Products()) {
        if (product->HasReceipt() && !signer.Verify(product->receipt))
            fuzz_support::Fail("a product is owned through an unsigned receipt");
        service.GetSubscriptionInfo(product->Id());
    }
    service.DeliverPendingPurchases();
    return 0;
}
