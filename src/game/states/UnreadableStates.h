#pragma once

#include <string>
#include <vector>

#include "platform/storage/PreferenceStore.h"

namespace game {

// What happens to a saved text that cannot be read: the warning every saved root logs, and a
// copy of the text under its key plus ".unreadable" (the latest one), so that a damaged save
// can still be looked at and mended instead of being lost when the default replaces it.
class UnreadableStates final {
public:
    static constexpr const char* LoadFailedWarning =
        "Has error when try load states. States was be reseted";
    static constexpr const char* Suffix = ".unreadable";

    // Logs the warning and where the copy went, and sets the copy (the caller saves the store).
    static void Keep(platform::PreferenceStore& store, const std::string& key,
                     const std::string& text, const std::string& reason);
    // For a root that was read but had entries left out: warns of each and sets the copy of
    // the original text.
    static void KeepLeftOut(platform::PreferenceStore& store, const std::string& key,
                            const std::string& text, const std::vector<std::string>& leftOut);
};

}  // namespace game
