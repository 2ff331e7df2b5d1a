/*
 * Ties the name strings used in templates to the advertisement components; renaming one here
 * breaks templates that still use the old name.
 */
#include "game/ads/AdsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ads/AdVideoWindow.h"
#include "game/ads/AdsButtonControl.h"
#include "game/ads/WaitingAdsWindow.h"

namespace game {

void RegisterAdsComponents(engine::ComponentRegistry& registry) {
    registry.Register<WaitingAdsWindow>("WaitingAdsWindow");
    registry.Register<AdVideoWindow>("AdVideoWindow");
    registry.Register<AdsButtonControl>("AdsButtonControl");
}

}  // namespace game
