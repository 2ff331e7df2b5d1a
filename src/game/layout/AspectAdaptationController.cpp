/*
 * Reduces the screen size to a rounded ratio and raises an event only when that ratio changes, so
 * it can be called every frame.
 */
#include "game/layout/AspectAdaptationController.h"

#include <cfenv>
#include <cmath>
#include <stdexcept>

#include "game/layout/IScreenProvider.h"

namespace game {

AspectAdaptationController::AspectAdaptationController(const IScreenProvider* screenProvider)
    : screenProvider(screenProvider) {}

void AspectAdaptationController::UpdateAspect() {
    if (screenProvider == nullptr) throw std::logic_error("ScreenProvider is null");
    const double aspect = RoundedAspect(screenProvider->Width(), screenProvider->Height());
    // Both sides are rounded alike, so exact comparison works: 1920 x 1080 and 1921 x 1080 both
    // give 1.78 and raise nothing.
    if (aspect == lastAspect) return;
    // Stored first, so listeners that call Aspect() see the new value.
    lastAspect = aspect;
    AspectUpdated.Raise(aspect);
}

double AspectAdaptationController::RoundedAspect(int width, int height) {
    // Avoids dividing by zero; 0 also equals the starting lastAspect.
    if (height <= 0) return 0;
    const double hundredths = static_cast<double>(width) / height * 100.0;
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(hundredths) / 100.0;
}

}  // namespace game
