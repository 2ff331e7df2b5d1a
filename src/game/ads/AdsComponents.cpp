/*
 * Ties each advertisement view class to its name in the registry, the two windows through
 * RegisterWindow and the button, a plain control, through Register.
 */
#include "game/ads/AdsComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ads/AdVideoWindow.h"
#include "game/ads/AdsButtonControl.h"
#include "game/ads/WaitingAdsWindow.h"
#include "game/gui/RegisterWindow.h"

namespace game {

void RegisterAdsComponents(engine::ComponentRegistry& registry) {
    RegisterWindow<WaitingAdsWindow>(registry, "WaitingAdsWindow");
    RegisterWindow<AdVideoWindow>(registry, "AdVideoWindow");
    registry.Register<AdsButtonControl>("AdsButtonControl");
}

}  // namespace game
