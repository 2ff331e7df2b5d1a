#pragma once

#include <array>

#include "game/states/PrefsGameStatesProvider.h"
#include "game/states/PrefsMissionsStatesProvider.h"
#include "game/states/PrefsPrivacyPolicyStatesProvider.h"
#include "game/states/PrefsProgressReadWriter.h"
#include "game/states/PrefsSettingsStatesProvider.h"
#include "game/states/PrefsUserFlowStatesProvider.h"
#include "game/states/PrefsVipStatesProvider.h"

namespace game {

// The keys of the seven saved roots that together are a player's progress, in a fixed order.
inline constexpr std::array<const char*, 7> SavedRootKeys{
    PrefsGameStatesProvider::Key,     PrefsSettingsStatesProvider::Key,
    PrefsVipStatesProvider::Key,      PrefsPrivacyPolicyStatesProvider::Key,
    PrefsUserFlowStatesProvider::Key, PrefsMissionsStatesProvider::Key,
    PrefsProgressReadWriter::Key,
};

}  // namespace game
