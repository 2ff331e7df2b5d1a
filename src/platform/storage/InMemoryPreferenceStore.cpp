/*
 * Keeps preferences in a map and only counts saves, since there is nothing to write out; changes
 * set the unsaved mark and Save clears it.
 */
#include "platform/storage/InMemoryPreferenceStore.h"

namespace platform {

bool InMemoryPreferenceStore::HasKey(const std::string& key) const { return values.contains(key); }

std::optional<std::string> InMemoryPreferenceStore::GetString(const std::string& key) const {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

void InMemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
    ++writeCount;
    unsaved = true;
}

void InMemoryPreferenceStore::DeleteKey(const std::string& key) {
    values.erase(key);
    // Counts as a write and needs a save even when the key was absent.
    ++writeCount;
    unsaved = true;
}

void InMemoryPreferenceStore::Save() {
    ++saveCount;
    unsaved = false;
}

}  // namespace platform
