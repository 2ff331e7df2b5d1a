#pragma once

#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "game/services/AnalyticsControllerBase.h"

namespace platform {
class AttributionService;
}

namespace game {

class IPurchaseCompletedProvider;
class IUserFlowEventsProvider;
struct PurchasedProduct;

// Feeds the install-attribution service: connects at start and again on every pause and
// resume, passes on only the listed user-flow milestones, and reports each completed purchase
// with its store receipt. Without a purchase source only the milestones are sent.
class AttributionAnalyticsController final : public AnalyticsControllerBase {
public:
    AttributionAnalyticsController(platform::AttributionService& instance,
                                   IPurchaseCompletedProvider* purchaseManager,
                                   IUserFlowEventsProvider& userFlowEventsProvider,
                                   std::vector<std::string> availableUserFlowEvents);

    void Initialize() override;
    void Pause(bool paused) override;

private:
    void Connect();
    void PurchaseCompletedHandler(const PurchasedProduct& product);
    void UserFlowStepHandler(const std::string& eventName);

    platform::AttributionService& instance;
    IPurchaseCompletedProvider* _purchaseManager;
    IUserFlowEventsProvider& _userFlowEventsProvider;
    std::vector<std::string> _availableUserFlowEvents;
    engine::Subscription purchaseCompleted;
    engine::Subscription userFlowStep;
};

}  // namespace game
