/*
 * Connects the attribution service and forwards selected user-flow events and purchases to it.
 * Initialize connects first and subscribes afterwards, so the handlers run only after the first
 * Connect. A purchase takes the longer path: its receipt is parsed as JSON, the payload nested in
 * it is parsed again, and the pieces found fill one transaction.
 */
#include "game/services/AttributionAnalyticsController.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "game/core/IUserFlowEventsProvider.h"
#include "game/services/PurchasedProduct.h"
#include "platform/analytics/AttributionService.h"

namespace game {

namespace {

// from_chars reads the leading number with a dot as the decimal point whatever the locale, so
// "4.99" gives 4.99. Text that does not begin with a number leaves the initial 0.
double ParsePrice(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A missing key and a value that is not a string both come back as an empty string.
std::string TextEntry(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

AttributionAnalyticsController::AttributionAnalyticsController(
    platform::AttributionService& instance, IPurchaseCompletedProvider* purchaseManager,
    IUserFlowEventsProvider& userFlowEventsProvider,
    std::vector<std::string> availableUserFlowEvents)
    : instance(instance),
      _purchaseManager(purchaseManager),
      _userFlowEventsProvider(userFlowEventsProvider),
      _availableUserFlowEvents(std::move(availableUserFlowEvents)) {}

void AttributionAnalyticsController::Initialize() {
    Connect();
    if (_purchaseManager != nullptr) {
        purchaseCompleted = _purchaseManager->PurchaseCompleted.Subscribe(
            [this](const PurchasedProduct& product) { PurchaseCompletedHandler(product); });
    }
    userFlowStep = _userFlowEventsProvider.UserFlowStep.Subscribe(
        [this](const std::string& eventName) { UserFlowStepHandler(eventName); });
}

void AttributionAnalyticsController::Pause(bool) { Connect(); }

void AttributionAnalyticsController::Connect() {
    instance.SetOptInParameters({"ip_address", "advertising_id", "developer_device_id",
                                 "limit_ad_tracking", "referrer", "iad"});
    spdlog::debug("Attribution: connecting");
    instance.Connect();
}

void AttributionAnalyticsController::UserFlowStepHandler(const std::string& eventName) {
    // Names must match exactly, and an empty list lets no milestone through.
    if (std::find(_availableUserFlowEvents.begin(), _availableUserFlowEvents.end(), eventName) !=
        _availableUserFlowEvents.end())
        instance.SendEvent(eventName);
}

// A receipt that is not a JSON object reports nothing; one whose payload lacks the purchase
// data or its signature is reported without them. The purchase itself never depends on this.
void AttributionAnalyticsController::PurchaseCompletedHandler(const PurchasedProduct& product) {
    // The false argument turns a parse error into a discarded value, for which is_object() is
    // false, so malformed text takes the warning path without an exception.
    const nlohmann::json receipt = nlohmann::json::parse(product.receipt, nullptr, false);
    if (!receipt.is_object()) {
        spdlog::warn("Attribution: the receipt of {} is not a JSON object; not reported",
                     product.id);
        return;
    }
    // The payload is itself JSON stored as a string, hence the second parse. When it is absent or
    // malformed the parse yields no object, and the receipt and signature are left unset.
    const nlohmann::json payload =
        nlohmann::json::parse(TextEntry(receipt, "Payload"), nullptr, false);
    platform::AttributionTransaction transaction;
    transaction.productId = product.id;
    transaction.currencyCode = product.isoCurrencyCode;
    transaction.quantity = 1;
    transaction.unitPrice = ParsePrice(product.localizedPrice);
    if (payload.is_object()) {
        transaction.receipt = TextEntry(payload, "json");
        transaction.signature = TextEntry(payload, "signature");
    }
    instance.ReportTransaction(transaction);
}

}  // namespace game
