#pragma once

#include <memory>
#include <vector>

#include "game/services/AnalyticsControllerBase.h"

namespace game {

// Fans the start-up and every pause and resume out to the analytics services, in the order
// they were added. Before Initialize a pause reaches none of them.
class AnalyticsManager final {
public:
    void AddAnalyticsController(std::unique_ptr<AnalyticsControllerBase> analyticsController);
    void Initialize();
    void Pause(bool paused);
    bool IsInitialized() const { return initialized; }

private:
    std::vector<std::unique_ptr<AnalyticsControllerBase>> _analyticsControllers;
    bool initialized = false;
};

}  // namespace game
