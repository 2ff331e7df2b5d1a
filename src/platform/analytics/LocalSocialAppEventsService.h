#pragma once

#include "platform/analytics/JsonLinesFile.h"
#include "platform/analytics/SocialAppEventsService.h"

namespace platform {

// The social app-events service of this machine: initializes at once (it has no screens of
// its own, so it never hides the game) and writes every call as a JSON line in its file.
class LocalSocialAppEventsService final : public SocialAppEventsService {
public:
    explicit LocalSocialAppEventsService(std::filesystem::path file) : lines(std::move(file)) {}

    bool IsInitialized() const override { return initialized; }
    void Initialize(std::function<void()> onInitialized,
                    std::function<void(bool shown)> /*gameShown*/) override {
        lines.Append({{"call", "initialize"}});
        initialized = true;
        if (onInitialized) onInitialized();
    }
    void ActivateApp() override { lines.Append({{"call", "activate_app"}}); }

private:
    JsonLinesFile lines;
    bool initialized = false;
};

}  // namespace platform
