/*
 * Puts a reporting layer over the device's store. Reads pass through Observe before they reach the
 * device, while writes and deletions mark the key as seen without a report. The caller's set of
 * seen keys decides whether a read is still news.
 */
#include "game/replay/RecordingPreferenceStore.h"

namespace game {

RecordingPreferenceStore::RecordingPreferenceStore(platform::PreferenceStore& device,
                                                   std::set<std::string>& seen, FirstRead firstRead)
    : device(device), seen(seen), firstRead(std::move(firstRead)) {
    deviceSaveFailed =
        device.SaveFailed.Subscribe([this](const std::string& why) { SaveFailed.Raise(why); });
}

void RecordingPreferenceStore::Observe(const std::string& key) const {
    if (!seen.insert(key).second) return;
    // HasKey reports the full value too, since a later GetString of the same key is no longer
    // reported.
    firstRead(key, device.GetString(key));
}

bool RecordingPreferenceStore::HasKey(const std::string& key) const {
    Observe(key);
    return device.HasKey(key);
}

std::optional<std::string> RecordingPreferenceStore::GetString(const std::string& key) const {
    Observe(key);
    return device.GetString(key);
}

// What the game writes before it ever read the key does not depend on what was there.
void RecordingPreferenceStore::SetString(const std::string& key, const std::string& value) {
    seen.insert(key);
    device.SetString(key, value);
}

void RecordingPreferenceStore::DeleteKey(const std::string& key) {
    // Once deleted by the game, a key found missing says nothing about what the run started with.
    seen.insert(key);
    device.DeleteKey(key);
}

}  // namespace game
