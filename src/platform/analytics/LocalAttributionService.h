#pragma once

#include <string>

#include "platform/analytics/AttributionService.h"
#include "platform/analytics/JsonLinesFile.h"

namespace platform {

// The attribution service of this machine: every call is a JSON line in its file. The API key
// is never written, only whether one was given.
class LocalAttributionService final : public AttributionService {
public:
    LocalAttributionService(std::filesystem::path file, std::string apiKey)
        : lines(std::move(file)), apiKey(std::move(apiKey)) {}

    void SetOptInParameters(const std::vector<std::string>& parameters) override {
        optIn = parameters;
    }
    void Connect() override {
        lines.Append({{"call", "connect"}, {"optIn", optIn}, {"hasApiKey", !apiKey.empty()}});
    }
    void SendEvent(const std::string& name) override {
        lines.Append({{"call", "event"}, {"name", name}});
    }
    void ReportTransaction(const AttributionTransaction& transaction) override {
        lines.Append({{"call", "transaction"},
                      {"productId", transaction.productId},
                      {"currency", transaction.currencyCode},
                      {"quantity", transaction.quantity},
                      {"unitPrice", transaction.unitPrice},
                      {"receipt", transaction.receipt},
                      {"signature", transaction.signature}});
    }

private:
    JsonLinesFile lines;
    std::string apiKey;
    std::vector<std::string> optIn;
};

}  // namespace platform
