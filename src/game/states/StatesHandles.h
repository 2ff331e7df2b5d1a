#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Subscription.h"

namespace platform {
class PreferenceStore;
}  // namespace platform

namespace game {

class ClosablePreferenceStore;
class PrefsGameStatesProvider;
class PrefsMissionsStatesProvider;
class PrefsPrivacyPolicyStatesProvider;
class PrefsProgressReadWriter;
class PrefsSettingsStatesProvider;
class PrefsUserFlowStatesProvider;
class PrefsVipStatesProvider;

// What the start-up made of this folder: the saves' store and the saved roots' providers.
// Plain handles; the start-up's ownership stack owns the objects (see docs/StartUp.md).
struct StatesHandles {
    // Where a damaged store file was moved when the store opened, for a notice to the player.
    std::optional<std::filesystem::path> damagedStoreMovedTo;
    // What the saved roots write through (closed by a progress reset), and the hand-over of
    // the frame's saves at its end.
    ClosablePreferenceStore* savedRootsStore = nullptr;
    platform::PreferenceStore* preferenceStore = nullptr;  // the saved roots' store
    engine::Subscription frameEnded;
    PrefsSettingsStatesProvider* settingsStatesProvider = nullptr;
    PrefsGameStatesProvider* gameStatesProvider = nullptr;
    PrefsProgressReadWriter* progressReadWriter = nullptr;
    PrefsVipStatesProvider* vipStatesProvider = nullptr;
    PrefsPrivacyPolicyStatesProvider* privacyPolicyStatesProvider = nullptr;
    PrefsUserFlowStatesProvider* userFlowStatesProvider = nullptr;
    PrefsMissionsStatesProvider* missionsStatesProvider = nullptr;
};

}  // namespace game
