#pragma once

#include "platform/analytics/AppAnalyticsService.h"
#include "platform/analytics/JsonLinesFile.h"

namespace platform {

// The app-analytics service of this machine: events are written as JSON lines in its file
// while collection is on.
class LocalAppAnalyticsService final : public AppAnalyticsService {
public:
    explicit LocalAppAnalyticsService(std::filesystem::path file) : lines(std::move(file)) {}

    void SetCollectionEnabled(bool enabled) override {
        collecting = enabled;
        lines.Append({{"call", "collection"}, {"enabled", enabled}});
    }
    void LogEvent(const std::string& name) override {
        if (collecting) lines.Append({{"call", "event"}, {"name", name}});
    }
    std::string LoginEventName() const override { return "login"; }

private:
    JsonLinesFile lines;
    bool collecting = false;
};

}  // namespace platform
