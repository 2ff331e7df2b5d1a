#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/purchases/DesktopPurchaseService.h"
#include "platform/purchases/PriceFormatter.h"
#include "platform/purchases/PurchaseReceipt.h"
#include "platform/storage/InMemoryPreferenceStore.h"

namespace {

using platform::DesktopPurchaseService;
using platform::DesktopStoreOutcome;
using platform::PurchaseFailureReason;
using platform::PurchaseProcessingResult;
using platform::StoreProduct;

constexpr const char* Catalogue = R"({"products": [
    {"id": "pack", "kind": "consumable", "price": 99, "currency": "USD"},
    {"id": "disable_ads", "kind": "one-time", "price": 299, "currency": "EUR"},
    {"id": "vip", "kind": "subscription", "price": 499, "currency": "USD", "periodDays": 7,
     "freeTrialDays": 3}]})";

constexpr std::int64_t Now = 1'800'000'000'000;  // Unix milliseconds
constexpr std::int64_t Day = 24LL * 60 * 60 * 1000;

// Records what the store tells the game and answers purchases as told.
struct RecordingListener : platform::IPurchaseListener {
    void OnInitialized() override { initialized = true; }
    void OnInitializeFailed(platform::InitializationFailureReason) override {
        failedToStart = true;
    }
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
        failures.push_back({product.Id(), reason});
    }
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
        // Keeps a copy, so a test can read the receipt and transaction id as they were at the
        // moment of the call.
        processed.push_back(product);
        return answer;
    }

    bool initialized = false;
    bool failedToStart = false;
    std::vector<std::pair<std::string, PurchaseFailureReason>> failures;
    std::vector<StoreProduct> processed;
    // What ProcessPurchase returns. Pending leaves the purchase open, to be handed over again by
    // DeliverPendingPurchases after the next start.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
};

// The sheet, answered by the test.
struct ScriptedConfirmation : platform::IPurchaseConfirmation {
    void Ask(const StoreProduct& product, std::function<void(bool)> reply) override {
        asked.push_back(product.Id());
        // The reply is only stored, so the purchase stays undecided until a test calls answer. A
        // further Ask replaces the stored reply.
        answer = std::move(reply);
    }
    std::vector<std::string> asked;
    std::function<void(bool)> answer;
};

class DesktopPurchaseServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<DesktopPurchaseService> Start(DesktopStoreOutcome outcome,
                                                  std::int64_t now = Now) {
        // This also puts answer back to Complete, so a test that wants Pending must set it after
        // Start.
        listener = RecordingListener{};
        // The clock is frozen at now, which lets expiry times be compared exactly. Time passes
        // only when a test calls Start with a later value.
        auto service = std::make_unique<DesktopPurchaseService>(
            platform::ProductCatalog::Parse(Catalogue, "test catalogue"), store, signer,
            &confirmation,
            DesktopPurchaseService::Options{
                .outcome = outcome, .languageCode = "en", .clock = [now] { return now; }});
        service->Initialize(listener);
        return service;
    }

    platform::InMemoryPreferenceStore store;
    platform::HmacReceiptSigner signer{"test key"};
    ScriptedConfirmation confirmation;
    RecordingListener listener;
};

TEST_F(DesktopPurchaseServiceTest, EachKindIsBoughtWithASignedReceiptAndOwnedAsItsKindSays) {
    struct Case {
        const char* id;
        bool ownedAfterwards;
    };
    const Case cases[] = {{"pack", false}, {"disable_ads", true}, {"vip", true}};
    for (const Case& c : cases) {
        auto service = Start(DesktopStoreOutcome::Approve);
        service->InitiatePurchase(c.id);
        ASSERT_EQ(listener.processed.size(), 1u) << c.id;
        // This refers into listener.processed, which the next Start empties, so it must not be
        // used after the restart below.
        const StoreProduct& handed = listener.processed.front();
        EXPECT_TRUE(signer.Verify(handed.receipt)) << c.id;
        const auto receipt = platform::PurchaseReceipt::Parse(handed.receipt);
        ASSERT_TRUE(receipt.has_value()) << c.id;
        EXPECT_EQ(receipt->productId, c.id);
        EXPECT_EQ(receipt->store, "DesktopStore");
        EXPECT_EQ(receipt->transactionId, handed.transactionId);

        // A restart reads what the store kept.
        service = Start(DesktopStoreOutcome::Approve);
        const StoreProduct* product = service->GetProduct(c.id);
        EXPECT_EQ(product->HasReceipt(), c.ownedAfterwards) << c.id;
        EXPECT_EQ(product->availableToPurchase, !c.ownedAfterwards) << c.id;
        service->DeliverPendingPurchases();
        EXPECT_TRUE(listener.processed.empty()) << c.id << ": answered Complete, not handed again";
    }
}

TEST_F(DesktopPurchaseServiceTest, ASubscriptionStartsWithItsTrialAndEndsWithItsPeriod) {
    // The temporary service is gone at the end of this statement, so everything checked below
    // rests on what the store kept.
    Start(DesktopStoreOutcome::Approve)->InitiatePurchase("vip");
    auto service = Start(DesktopStoreOutcome::Approve, Now + Day);
    const auto info = service->GetSubscriptionInfo("vip");
    ASSERT_TRUE(info.has_value());
    EXPECT_TRUE(info->subscribed);
    EXPECT_TRUE(info->freeTrial);
    // The 3-day trial comes first and sets the expiry. Seen one day after the purchase, 2 days, or
    // 172,800,000 ms, remain.
    EXPECT_EQ(info->expiryTime, Now + 3 * Day);
    EXPECT_EQ(info->remainingMilliseconds, 2 * Day);

    // Exactly at the expiry time the subscription no longer counts, so the end is exclusive.
    service = Start(DesktopStoreOutcome::Approve, Now + 3 * Day);
    EXPECT_FALSE(service->GetProduct("vip")->HasReceipt()) << "the trial is over";
    service->InitiatePurchase("vip");
    const auto renewed = service->GetSubscriptionInfo("vip");
    EXPECT_FALSE(renewed->freeTrial) << "one trial per product";
    // With the trial used up, the paid period of 7 days runs from the second purchase: 3 + 7 = 10
    // days after Now.
    EXPECT_EQ(renewed->expiryTime, Now + 10 * Day);
}

TEST_F(DesktopPurchaseServiceTest, CancelledFailedAndRefusedPurchasesGiveNothingAndKeepNothing) {
    struct Case {
        const char* name;
        DesktopStoreOutcome outcome;
        const char* id;
        PurchaseFailureReason reason;
    };
    const Case cases[] = {
        {"cancelled", DesktopStoreOutcome::Cancel, "pack", PurchaseFailureReason::UserCancelled},
        {"declined", DesktopStoreOutcome::Fail, "pack", PurchaseFailureReason::PaymentDeclined},
        {"unknown id", DesktopStoreOutcome::Approve, "nope",
         PurchaseFailureReason::ProductUnavailable},
    };
    for (const Case& c : cases) {
        auto service = Start(c.outcome);
        service->InitiatePurchase(c.id);
        // Checked straight after the call: with these outcomes the failure is reported before
        // InitiatePurchase returns.
        ASSERT_EQ(listener.failures.size(), 1u) << c.name;
        EXPECT_EQ(listener.failures.front().first, c.id) << c.name;
        EXPECT_EQ(listener.failures.front().second, c.reason) << c.name;
        EXPECT_TRUE(listener.processed.empty()) << c.name;
        EXPECT_FALSE(service->GetProduct("pack")->HasReceipt()) << c.name;
    }
    // No purchase is in the store yet, since the cases above kept none. The first one here
    // succeeds, so the single failure comes from the second.
    auto service = Start(DesktopStoreOutcome::Approve);
    service->InitiatePurchase("disable_ads");
    service->InitiatePurchase("disable_ads");
    ASSERT_EQ(listener.failures.size(), 1u) << "an owned one-time product is not sold twice";
    EXPECT_EQ(listener.failures.front().second, PurchaseFailureReason::ProductUnavailable);
}

TEST_F(DesktopPurchaseServiceTest, TheSheetDecidesAndAStoreThatIsOffFailsToStart) {
    auto service = Start(DesktopStoreOutcome::Ask);
    service->InitiatePurchase("pack");
    ASSERT_EQ(confirmation.asked, std::vector<std::string>{"pack"});
    EXPECT_TRUE(listener.processed.empty()) << "nothing until the player answers";
    confirmation.answer(false);
    ASSERT_EQ(listener.failures.size(), 1u);
    EXPECT_EQ(listener.failures.front().second, PurchaseFailureReason::UserCancelled);

    // A refusal leaves the product for sale. This request stores a fresh reply, so answer has to
    // be called after it, not before.
    service->InitiatePurchase("pack");
    confirmation.answer(true);
    EXPECT_EQ(listener.processed.size(), 1u);

    // The returned service is destroyed at once, but the listener lives in the fixture and still
    // holds what it was told.
    Start(DesktopStoreOutcome::Unavailable);
    EXPECT_TRUE(listener.failedToStart);
    EXPECT_FALSE(listener.initialized);
}

TEST_F(DesktopPurchaseServiceTest, APurchaseNotAnsweredCompleteIsHandedOverAgainAtTheNextStart) {
    auto service = Start(DesktopStoreOutcome::Approve);
    listener.answer = PurchaseProcessingResult::Pending;
    service->InitiatePurchase("pack");
    // Copied, because the next Start clears processed.
    const std::string transaction = listener.processed.at(0).transactionId;

    service = Start(DesktopStoreOutcome::Approve);
    service->DeliverPendingPurchases();
    // Start has reset the answer to Complete, so this second handover closes the purchase and the
    // third start finds nothing to deliver.
    ASSERT_EQ(listener.processed.size(), 1u);
    EXPECT_EQ(listener.processed.front().transactionId, transaction) << "the same purchase";

    service = Start(DesktopStoreOutcome::Approve);
    service->DeliverPendingPurchases();
    EXPECT_TRUE(listener.processed.empty()) << "answered Complete the second time";
}

TEST_F(DesktopPurchaseServiceTest, AKeptReceiptIsOwnedOnlyWhileItsSignatureHolds) {
    Start(DesktopStoreOutcome::Approve)->InitiatePurchase("disable_ads");
    const std::string genuine = *store.GetString(DesktopPurchaseService::StoreKey);
    nlohmann::json record = nlohmann::json::parse(genuine);
    const std::string adsReceipt = record["owned"]["disable_ads"];
    auto forged = platform::PurchaseReceipt::Parse(adsReceipt).value();
    forged.signature = "nope";
    record["owned"]["vip"] = forged.ToJson();
    record["owned"]["disable_ads"] = adsReceipt;
    record["pending"] = {{{"productId", "pack"}, {"receipt", forged.ToJson()}}};
    store.SetString(DesktopPurchaseService::StoreKey, record.dump());

    auto service = Start(DesktopStoreOutcome::Approve);
    EXPECT_FALSE(service->GetProduct("vip")->HasReceipt()) << "a forged receipt owns nothing";
    EXPECT_FALSE(service->GetSubscriptionInfo("vip").has_value());
    EXPECT_TRUE(service->GetProduct("disable_ads")->HasReceipt()) << "the genuine one stays";
    service->DeliverPendingPurchases();
    EXPECT_TRUE(listener.processed.empty()) << "a forged pending purchase is not handed over";
    EXPECT_EQ(store.GetString("DesktopStore.unreadable"), record.dump());

    platform::HmacReceiptSigner otherKey{"another install"};
    DesktopPurchaseService elsewhere(
        platform::ProductCatalog::Parse(Catalogue, "test catalogue"), store, otherKey,
        &confirmation, {.outcome = DesktopStoreOutcome::Approve, .clock = [] { return Now; }});
    elsewhere.Initialize(listener);
    EXPECT_FALSE(elsewhere.GetProduct("disable_ads")->HasReceipt())
        << "a receipt of another key is refused";
}

TEST(PriceFormatterTest, WritesMoneyAsTheLanguageDoes) {
    struct Case {
        std::int64_t minor;
        const char* currency;
        const char* language;
        const char* shown;
    };
    // Amounts are in the currency's smallest unit: 123456 becomes 1,234.56, while yen have no
    // decimals and 500 stays 500. The language decides separators and where the symbol stands,
    // with U+00A0 keeping number and currency on one line. CHF is written as its code, and the
    // unknown language "xx" gives the English form.
    const Case cases[] = {
        {99, "USD", "en", "$0.99"},          {123456, "USD", "en", "$1,234.56"},
        {299, "EUR", "de", "2,99\u00A0€"},   {9900, "RUB", "ru", "99,00\u00A0₽"},
        {500, "JPY", "ja", "¥500"},          {499, "BRL", "pt-BR", "R$4,99"},
        {100, "CHF", "en", "CHF\u00A01.00"}, {99, "USD", "xx", "$0.99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::PriceFormatter::Format(c.minor, c.currency, c.language), c.shown)
            << c.minor << " " << c.currency << " " << c.language;
}

TEST(ProductCatalogTest, ABrokenCatalogueIsReportedWithItsPointer) {
    struct Case {
        const char* text;
        const char* pointer;
    };
    // Each pointer names the exact place at fault. It can lead to a field that is absent, as with
    // periodDays, and for a repeated id it names the second entry, index 1.
    const Case cases[] = {
        {R"({"products": {}})", "/products"},
        {R"({"products": [{"id": "a", "kind": "rental", "price": 1, "currency": "USD"}]})",
         "/products/0/kind"},
        {R"({"products": [{"id": "a", "kind": "consumable", "price": -1, "currency": "USD"}]})",
         "/products/0/price"},
        {R"({"products": [{"id": "a", "kind": "subscription", "price": 1, "currency": "USD"}]})",
         "/products/0/periodDays"},
        {R"({"products": [{"id": "a", "kind": "consumable", "price": 1, "currency": "USD"},
                          {"id": "a", "kind": "consumable", "price": 1, "currency": "USD"}]})",
         "/products/1/id"},
    };
    for (const Case& c : cases) {
        // ADD_FAILURE is reached only if Parse accepts the text. An exception of another type is
        // not caught here, and GoogleTest reports it as a failure.
        try {
            platform::ProductCatalog::Parse(c.text, "Products.json");
            ADD_FAILURE() << c.text;
        } catch (const platform::ProductCatalogError& error) {
            // The name passed to Parse must stand right before the pointer, as in "Products.json:
            // /products/0/kind"; what surrounds this pair is left open.
            EXPECT_NE(std::string(error.what()).find(std::string("Products.json: ") + c.pointer),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(ProductCatalogTest, TheShippedCatalogueSellsTheProductsTheGameNames) {
    // Reads the real resource file, so removing one of these ids there, or changing the kind of
    // vip or disable_ads, breaks this test.
    const auto catalogue = platform::ProductCatalog::Load(
        std::filesystem::path(HATCHVERSE_RESOURCES_DIR) / "Store" / "Products.json");
    for (const char* id : {"disable_ads", "vip", "spinmaster", "starterkit"})
        EXPECT_NE(catalogue.Find(id), nullptr) << id;
    EXPECT_EQ(catalogue.Find("vip")->kind, platform::ProductKind::Subscription);
    EXPECT_EQ(catalogue.Find("disable_ads")->kind, platform::ProductKind::NonConsumable);
}

}  // namespace
