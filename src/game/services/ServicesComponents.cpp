/*
 * Binds the window and control classes to the strings that the component registry knows them by.
 */
#include "game/services/ServicesComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/services/PrivacyPolicyWindow.h"
#include "game/services/RateUsWindow.h"
#include "game/services/SettingsToggleControl.h"
#include "game/services/SettingsWindow.h"
#include "game/services/SocialNetworkButton.h"

namespace game {

void RegisterServicesComponents(engine::ComponentRegistry& registry) {
    // The string is independent of the class name, so renaming a class leaves the templates
    // working, while changing a string breaks those that use it.
    registry.Register<SettingsWindow>("SettingsWindow");
    registry.Register<SettingsToggleControl>("SettingsToggleControl");
    registry.Register<SocialNetworkButton>("SocialNetworkButton");
    registry.Register<PrivacyPolicyWindow>("PrivacyPolicyWindow");
    registry.Register<RateUsWindow>("RateUsWindow");
}

}  // namespace game
