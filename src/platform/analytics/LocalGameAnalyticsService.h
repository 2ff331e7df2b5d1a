#pragma once

#include "platform/analytics/GameAnalyticsService.h"
#include "platform/analytics/JsonLinesFile.h"

namespace platform {

// The game-analytics service of this machine: every call is a JSON line in its file.
class LocalGameAnalyticsService final : public GameAnalyticsService {
public:
    explicit LocalGameAnalyticsService(std::filesystem::path file) : lines(std::move(file)) {}

    void Initialize() override { lines.Append({{"call", "initialize"}}); }
    void NewDesignEvent(const std::string& eventId) override {
        lines.Append({{"call", "design_event"}, {"id", eventId}});
    }

private:
    JsonLinesFile lines;
};

}  // namespace platform
