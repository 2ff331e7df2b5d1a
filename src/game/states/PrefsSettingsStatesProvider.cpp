/*
 * Passes the start language to the default root through a member, as CreateDefaultStates takes no
 * arguments and is called from inside LoadInternal.
 */
#include "game/states/PrefsSettingsStatesProvider.h"

namespace game {

void PrefsSettingsStatesProvider::Load(const std::string& language) {
    defaultLanguage = language;
    // When a stored root is readable, the language given here goes unused.
    LoadInternal();
    defaultLanguage.clear();
}

std::unique_ptr<SettingsStates> PrefsSettingsStatesProvider::CreateDefaultStates() {
    auto states = std::make_unique<SettingsStates>();
    states->SetSoundsEnabled(true);
    states->SetMusicEnabled(true);
    states->SetVibrationEnabled(true);
    states->SetSelectedLanguage(defaultLanguage);
    return states;
}

}  // namespace game
