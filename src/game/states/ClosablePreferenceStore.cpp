/*
 * Forwards changes to the wrapped store until Close, which flushes what was asked so far and turns
 * later changes into no-ops. Failures of the wrapped store are raised again as this store's own,
 * so listeners need to know only this one.
 */
#include "game/states/ClosablePreferenceStore.h"

#include <spdlog/spdlog.h>

#include "platform/storage/PreferenceStoreError.h"

namespace game {

ClosablePreferenceStore::ClosablePreferenceStore(platform::PreferenceStore& store)
    : store(store), saveFailed(store.SaveFailed.Subscribe([this](const std::string& reason) {
          SaveFailed.Raise(reason);
      })) {}

void ClosablePreferenceStore::SetString(const std::string& key, const std::string& value) {
    if (!Refuses(key)) store.SetString(key, value);
}

void ClosablePreferenceStore::DeleteKey(const std::string& key) {
    if (!Refuses(key)) store.DeleteKey(key);
}

void ClosablePreferenceStore::Save() {
    if (!closed) store.Save();
}

// The flag is set before the flush, so a change made while the flush runs is already refused. It
// stays set when the flush fails, and a second call does nothing.
void ClosablePreferenceStore::Close() {
    if (closed) return;
    closed = true;
    try {
        store.Flush();
    } catch (const platform::PreferenceStoreError& error) {
        spdlog::error("Could not save the progress reset: {}", error.what());
    }
}

// Logs only the first refused key, so a busy last frame does not fill the log.
bool ClosablePreferenceStore::Refuses(const std::string& key) {
    if (!closed) return false;
    if (!refusalLogged) {
        refusalLogged = true;
        spdlog::info("Progress was reset: \"{}\" and later changes are not saved before the reload",
                     key);
    }
    return true;
}

}  // namespace game
