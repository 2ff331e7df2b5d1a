#pragma once

#include <string>

namespace game {

class LocalizationData;
class PrefsSettingsStatesProvider;
class SocialNetworksData;

// What the settings window works on: the saved settings, the languages to cycle through, the
// social network links and the language of this start (the links shown follow it).
struct SettingsWindowModel {
    PrefsSettingsStatesProvider* SettingsStatesProvider = nullptr;
    const game::LocalizationData* LocalizationData = nullptr;
    const game::SocialNetworksData* SocialNetworksData = nullptr;
    std::string Language;
};

}  // namespace game
