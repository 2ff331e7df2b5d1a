/*
 * Plays the part of a store on the desktop: it settles purchases by a configured outcome or by
 * asking the player, signs the receipts itself, and keeps owned receipts, unanswered purchases and
 * a counter as one JSON record in the preference store. Initialize comes first, since it sets the
 * listener, loads the record and builds the product list. A purchase then goes from
 * InitiatePurchase to Buy, which saves it as pending, and through Process to the listener; Finish
 * removes it once the listener answers Complete. DeliverPendingPurchases sends what is still
 * pending through Process again.
 */
#include "platform/purchases/DesktopPurchaseService.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/purchases/PriceFormatter.h"
#include "platform/purchases/PurchaseReceipt.h"
#include "platform/storage/PreferenceStore.h"

namespace platform {

namespace {
// 64 bits wide because 30 days are 2,592,000,000 ms, more than a 32-bit int holds.
constexpr std::int64_t MillisecondsPerDay = 24LL * 60 * 60 * 1000;
}

DesktopPurchaseService::DesktopPurchaseService(ProductCatalog catalog, PreferenceStore& store,
                                               const HmacReceiptSigner& signer,
                                               IPurchaseConfirmation* confirmation, Options options)
    : catalog(std::move(catalog)),
      store(store),
      signer(signer),
      confirmation(confirmation),
      options(std::move(options)) {}

DesktopPurchaseService::~DesktopPurchaseService() = default;

// Milliseconds since the Unix epoch; a clock given in the options must use the same unit, as Buy
// adds whole days in milliseconds to it.
std::int64_t DesktopPurchaseService::Now() const {
    if (options.clock) return options.clock();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// On the two early exits the product list is not built and initialized is not set, so after a
// first call that failed InitiatePurchase answers PurchasingUnavailable. A repeated successful
// call rebuilds the list, and product pointers handed out before become invalid.
void DesktopPurchaseService::Initialize(IPurchaseListener& purchaseListener) {
    listener = &purchaseListener;
    if (options.outcome == DesktopStoreOutcome::Unavailable) {
        listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    if (catalog.Products().empty()) {
        listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    LoadState();
    products.clear();
    for (const CatalogProduct& definition : catalog.Products()) {
        auto product = std::make_unique<StoreProduct>();
        product->definition = definition;
        product->localizedPriceString = PriceFormatter::Format(
            definition.priceMinorUnits, definition.currencyCode, options.languageCode);
        // A receipt whose product has left the catalogue finds no match here but stays in
        // ownedReceipts and is saved again.
        if (const auto owned = ownedReceipts.find(definition.id); owned != ownedReceipts.end()) {
            product->receipt = owned->second;
            if (const auto parsed = PurchaseReceipt::Parse(owned->second))
                product->transactionId = parsed->transactionId;
        }
        // LoadState has already left out expired subscriptions, so these have no receipt here and
        // can be bought again.
        product->availableToPurchase =
            definition.kind == ProductKind::Consumable || !product->HasReceipt();
        products.push_back(std::move(product));
    }
    initialized = true;
    listener->OnInitialized();
}

void DesktopPurchaseService::SetLanguage(const std::string& languageCode) {
    options.languageCode = languageCode;
    for (const auto& product : products)
        product->localizedPriceString =
            PriceFormatter::Format(product->definition.priceMinorUnits,
                                   product->definition.currencyCode, options.languageCode);
}

// Checks entries one by one, so a damaged one costs only itself. With no saved record the state
// stays empty and nothing is written.
void DesktopPurchaseService::LoadState() {
    ownedReceipts.clear();
    pending.clear();
    purchaseCount = 0;
    const std::optional<std::string> text = store.GetString(StoreKey);
    if (!text) return;
    std::vector<std::string> leftOut;  // what was not taken, each with its JSON pointer
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object()) {
        leftOut.push_back("the whole record: it is not a JSON object");
    } else {
        const std::int64_t now = Now();
        if (const auto owned = root.find("owned"); owned != root.end()) {
            if (!owned->is_object())
                leftOut.push_back("/owned: expected an object");
            else
                for (const auto& [productId, receipt] : owned->items()) {
                    const std::string where = "/owned/" + productId;
                    if (!receipt.is_string()) {
                        leftOut.push_back(where + ": expected a receipt text");
                        continue;
                    }
                    const std::string receiptText = receipt.get<std::string>();
                    const auto parsed = PurchaseReceipt::Parse(receiptText);
                    // The receipt must also name the product it is filed under, so a correctly
                    // signed one under another product's key is left out.
                    if (!parsed || parsed->productId != productId || !signer.Verify(receiptText)) {
                        leftOut.push_back(where + ": the receipt fails its signature check");
                        continue;
                    }
                    // A subscription whose period is over is no longer owned.
                    if (parsed->expiryTime != 0 && parsed->expiryTime <= now) continue;
                    // Expiry 0 is what Buy gives to anything but a subscription. An expired
                    // receipt was skipped above without an entry in leftOut, so on its own it does
                    // not cause a rewrite.
                    ownedReceipts[productId] = receiptText;
                }
        }
        if (const auto list = root.find("pending"); list != root.end()) {
            if (!list->is_array())
                leftOut.push_back("/pending: expected a list");
            else
                for (std::size_t index = 0; index < list->size(); ++index) {
                    const nlohmann::json& entry = (*list)[index];
                    const std::string where = "/pending/" + std::to_string(index);
                    const auto productId =
                        entry.is_object() ? entry.find("productId") : entry.end();
                    const auto receipt = entry.is_object() ? entry.find("receipt") : entry.end();
                    if (!entry.is_object() || productId == entry.end() || !productId->is_string() ||
                        receipt == entry.end() || !receipt->is_string()) {
                        leftOut.push_back(where + ": expected a productId text and a receipt text");
                        continue;
                    }
                    const auto parsed = PurchaseReceipt::Parse(receipt->get<std::string>());
                    if (!parsed || parsed->productId != productId->get<std::string>() ||
                        !signer.Verify(receipt->get<std::string>())) {
                        leftOut.push_back(where + ": the receipt fails its signature check");
                        continue;
                    }
                    pending.push_back({productId->get<std::string>(), receipt->get<std::string>()});
                }
        }
        if (const auto count = root.find("purchaseCount"); count != root.end()) {
            // The parser stores 12 as unsigned, but -1 as signed and 1.5 as a float; for those the
            // count stays 0, which transaction ids tolerate because they also hold the time and a
            // random part.
            if (count->is_number_unsigned())
                purchaseCount = count->get<std::uint64_t>();
            else
                leftOut.push_back("/purchaseCount: expected a whole number of at least 0");
        }
    }
    if (leftOut.empty()) return;
    // Like every saved root that cannot be read in full: the original is kept for a look, what
    // could be read stays, and the record is written again without the rest.
    const std::string copyKey = std::string(StoreKey) + UnreadableSuffix;
    for (const std::string& entry : leftOut) spdlog::warn("{}: left out {}", StoreKey, entry);
    // Set before SaveState replaces the record under StoreKey; the Save call in there comes after
    // both.
    store.SetString(copyKey, *text);
    spdlog::warn("The original \"{}\" text is kept under \"{}\"", StoreKey, copyKey);
    SaveState();
}

void DesktopPurchaseService::SaveState() {
    nlohmann::ordered_json root;
    root["owned"] = nlohmann::ordered_json::object();
    for (const auto& [productId, receipt] : ownedReceipts) root["owned"][productId] = receipt;
    root["pending"] = nlohmann::ordered_json::array();
    for (const PendingPurchase& purchase : pending)
        root["pending"].push_back(
            {{"productId", purchase.productId}, {"receipt", purchase.receipt}});
    root["purchaseCount"] = purchaseCount;
    store.SetString(StoreKey, root.dump());
    store.Save();
}

std::vector<const StoreProduct*> DesktopPurchaseService::Products() const {
    std::vector<const StoreProduct*> list;
    for (const auto& product : products) list.push_back(product.get());
    return list;
}

const StoreProduct* DesktopPurchaseService::GetProduct(const std::string& id) const {
    for (const auto& product : products)
        if (product->Id() == id) return product.get();
    return nullptr;
}

StoreProduct* DesktopPurchaseService::FindProduct(const std::string& id) {
    return const_cast<StoreProduct*>(GetProduct(id));
}

void DesktopPurchaseService::Fail(const std::string& productId, PurchaseFailureReason reason) {
    if (listener == nullptr) return;
    if (const StoreProduct* product = GetProduct(productId)) {
        listener->OnPurchaseFailed(*product, reason);
        return;
    }
    // The listener is given a product even for an unknown id; this one carries the id and lives
    // only during the call.
    StoreProduct unknown;
    unknown.definition.id = productId;
    unknown.availableToPurchase = false;
    listener->OnPurchaseFailed(unknown, reason);
}

// The checks run in order, so while the player is being asked, an owned non-consumable still gets
// ProductUnavailable and a buyable product gets ExistingPurchasePending.
void DesktopPurchaseService::InitiatePurchase(const std::string& productId) {
    if (!initialized) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    StoreProduct* product = FindProduct(productId);
    if (product == nullptr || !product->availableToPurchase)
        return Fail(productId, PurchaseFailureReason::ProductUnavailable);
    if (askingPlayer) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
    switch (options.outcome) {
        case DesktopStoreOutcome::Cancel:
            return Fail(productId, PurchaseFailureReason::UserCancelled);
        case DesktopStoreOutcome::Fail:
            return Fail(productId, PurchaseFailureReason::PaymentDeclined);
        case DesktopStoreOutcome::Unavailable:
            return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
        case DesktopStoreOutcome::Approve:
            return Buy(*product);
        case DesktopStoreOutcome::Ask:
            break;
    }
    if (confirmation == nullptr)
        return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    // Set before Ask in case the answer comes before it returns; set afterwards, the flag would
    // then stay true and block later purchases.
    askingPlayer = true;
    const std::string id = product->Id();
    // Captures the id rather than the product, because another Initialize before the answer would
    // destroy the product. The flag is cleared first so that the listener can start a new purchase
    // from its callback.
    confirmation->Ask(*product, [this, id](bool buy) {
        askingPlayer = false;
        StoreProduct* asked = FindProduct(id);
        if (asked == nullptr) return;
        if (!buy) return Fail(id, PurchaseFailureReason::UserCancelled);
        Buy(*asked);
    });
}

void DesktopPurchaseService::Buy(StoreProduct& product) {
    const std::int64_t now = Now();
    const CatalogProduct& definition = product.definition;
    const bool subscription = definition.kind == ProductKind::Subscription;
    // The first period of a subscription with a trial is the trial.
    const bool freeTrial = subscription && definition.freeTrialDays > 0 &&
                           !store.HasKey(std::string(StoreKey) + ".trialUsed." + definition.id);
    // With a 3-day trial and a 30-day period, the first purchase expires at now + 259,200,000 and
    // the next, with the trial mark set, at now + 2,592,000,000.
    const std::int64_t expiry =
        subscription
            ? now + (freeTrial ? definition.freeTrialDays : definition.subscriptionPeriodDays) *
                        MillisecondsPerDay
            : 0;
    ++purchaseCount;
    PurchaseReceipt receipt;
    receipt.store = StoreName;
    // Unique even if the store's records were lost: a random part besides the time and count.
    std::random_device random;
    const std::uint64_t salt = (static_cast<std::uint64_t>(random()) << 32) ^ random();
    // For example "DS.1700000000000.3.42" for the third purchase; the count tells apart two made
    // in the same millisecond.
    receipt.transactionId = "DS." + std::to_string(now) + "." + std::to_string(purchaseCount) +
                            "." + std::to_string(salt % 1'000'000'007ULL);
    receipt.payload = PurchaseReceipt::MakePayload(receipt.transactionId, definition.id, now,
                                                   expiry, subscription, freeTrial);
    receipt.signature = signer.Sign(receipt.payload);
    const std::string text = receipt.ToJson();
    // The mark has a key of its own, so it outlasts the expired receipt and a damaged record; the
    // Save in SaveState follows it.
    if (freeTrial) store.SetString(std::string(StoreKey) + ".trialUsed." + definition.id, "1");
    // Paid: the purchase is kept until the game answers Complete.
    pending.push_back({definition.id, text});
    // A consumable is kept only in pending, so once it is finished only the counter still reflects
    // it.
    if (definition.kind != ProductKind::Consumable) ownedReceipts[definition.id] = text;
    // Saved before the listener hears of it: if the game stops during ProcessPurchase, the
    // purchase is still pending at the next start.
    SaveState();
    spdlog::info("Desktop store: {} bought, transaction {}", definition.id, receipt.transactionId);
    Process(product, text);
}

// Serves both new purchases and repeated ones; an answer other than Complete leaves the purchase
// pending. The receipt must not refer into pending, since Finish erases there while comparing with
// it.
void DesktopPurchaseService::Process(StoreProduct& product, const std::string& receipt) {
    product.receipt = receipt;
    if (const auto parsed = PurchaseReceipt::Parse(receipt))
        product.transactionId = parsed->transactionId;
    if (product.definition.kind != ProductKind::Consumable) product.availableToPurchase = false;
    if (listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete)
        Finish(product, receipt);
}

void DesktopPurchaseService::Finish(StoreProduct& product, const std::string& receipt) {
    // Matched by the whole receipt, whose transaction id differs per purchase, so of two pending
    // purchases of one consumable only the answered one goes.
    std::erase_if(pending, [&](const PendingPurchase& entry) { return entry.receipt == receipt; });
    if (product.definition.kind == ProductKind::Consumable) {
        product.receipt.clear();
        product.transactionId.clear();
    }
    SaveState();
}

void DesktopPurchaseService::DeliverPendingPurchases() {
    if (!initialized) return;
    // A copy, because Finish erases from pending during the loop.
    const std::vector<PendingPurchase> unanswered = pending;
    for (const PendingPurchase& purchase : unanswered) {
        StoreProduct* product = FindProduct(purchase.productId);
        if (product == nullptr) {
            spdlog::error("Desktop store: a pending purchase of '{}' is no longer sold",
                          purchase.productId);
            // The purchase stays in pending and in the record, so it can be delivered if the
            // product returns to the catalogue.
            continue;
        }
        spdlog::info("Desktop store: delivering the unfinished purchase of {} again",
                     purchase.productId);
        Process(*product, purchase.receipt);
    }
}

std::optional<SubscriptionInfo> DesktopPurchaseService::GetSubscriptionInfo(
    const std::string& productId) const {
    const StoreProduct* product = GetProduct(productId);
    if (product == nullptr || product->definition.kind != ProductKind::Subscription ||
        !product->HasReceipt())
        return std::nullopt;
    // The product keeps its receipt after the period ends, so a subscription that runs out during
    // the session is reported as expired rather than as nothing.
    const auto receipt = PurchaseReceipt::Parse(product->receipt);
    if (!receipt) return std::nullopt;
    const std::int64_t now = Now();
    SubscriptionInfo info;
    info.productId = productId;
    info.purchaseTime = receipt->purchaseTime;
    info.expiryTime = receipt->expiryTime;
    info.expired = receipt->expiryTime <= now;
    info.subscribed = !info.expired;
    info.autoRenewing = receipt->autoRenewing;
    info.cancelled = !receipt->autoRenewing;
    info.freeTrial = receipt->freeTrial;
    // Expiry 5000 at time 5000 already counts as expired, as in LoadState, and gives 0 here; at
    // later times the result is held at 0 instead of going negative.
    info.remainingMilliseconds = std::max<std::int64_t>(0, receipt->expiryTime - now);
    // Taken from the catalogue, so a 3-day trial of a 30-day subscription reports 30.
    info.periodDays = product->definition.subscriptionPeriodDays;
    return info;
}

}  // namespace platform
