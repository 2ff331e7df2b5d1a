/*
 * Logs why a saved text could not be used in full and sets a copy of it under a second key. Both
 * methods build the same key, so for one root a later call replaces the earlier copy.
 */
#include "game/states/UnreadableStates.h"

#include <spdlog/spdlog.h>

namespace game {

void UnreadableStates::Keep(platform::PreferenceStore& store, const std::string& key,
                            const std::string& text, const std::string& reason) {
    spdlog::warn(LoadFailedWarning);
    const std::string copyKey = key + Suffix;
    store.SetString(copyKey, text);
    spdlog::warn("The unreadable \"{}\" text is kept under \"{}\" ({})", key, copyKey, reason);
}

void UnreadableStates::KeepLeftOut(platform::PreferenceStore& store, const std::string& key,
                                   const std::string& text,
                                   const std::vector<std::string>& leftOut) {
    for (const std::string& entry : leftOut) {
        spdlog::warn("The saved \"{}\" holds {}, which the game cannot use; it is left out", key,
                     entry);
    }
    // Reached for an empty list too, so the copy is set even when no entry was named.
    const std::string copyKey = key + Suffix;
    store.SetString(copyKey, text);
    spdlog::warn("The original \"{}\" text is kept under \"{}\"", key, copyKey);
}

}  // namespace game
