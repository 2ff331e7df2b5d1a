/*
 * Owns the analytics controllers and forwards start-up and pauses to them. Add each one before
 * Initialize, which takes effect once: a later addition would get pauses without having been
 * initialized.
 */
#include "game/services/AnalyticsManager.h"

namespace game {

void AnalyticsManager::AddAnalyticsController(
    std::unique_ptr<AnalyticsControllerBase> analyticsController) {
    _analyticsControllers.push_back(std::move(analyticsController));
}

void AnalyticsManager::Initialize() {
    if (initialized) return;
    initialized = true;
    for (const auto& controller : _analyticsControllers) controller->Initialize();
}

void AnalyticsManager::Pause(bool paused) {
    if (!initialized) return;
    for (const auto& controller : _analyticsControllers) controller->Pause(paused);
}

}  // namespace game
