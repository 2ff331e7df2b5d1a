/*
 * Ties the view types of the settings, privacy and rating windows to the names the component
 * registry knows them by. Windows go through RegisterWindow, the two smaller controls straight
 * through the registry.
 */
#include "game/services/ServicesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/gui/RegisterWindow.h"
#include "game/services/PrivacyPolicyWindow.h"
#include "game/services/RateUsWindow.h"
#include "game/services/SettingsToggleControl.h"
#include "game/services/SettingsWindow.h"
#include "game/services/SocialNetworkButton.h"

namespace game {

void RegisterServicesComponents(engine::ComponentRegistry& registry) {
    RegisterWindow<SettingsWindow>(registry, "SettingsWindow");
    registry.Register<SettingsToggleControl>("SettingsToggleControl");
    registry.Register<SocialNetworkButton>("SocialNetworkButton");
    // This name and the next repeat the resourceName in their window's Kind.
    RegisterWindow<PrivacyPolicyWindow>(registry, "PrivacyPolicyWindow");
    RegisterWindow<RateUsWindow>(registry, "RateUsWindow");
}

}  // namespace game
