#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/storage/PreferenceChanges.h"
#include "platform/storage/PreferenceStore.h"

namespace platform {

// The preference store of the web build: every text under its key in the browser's IndexedDB,
// read by the page before the game starts (web/saves.js). The saves asked during a frame hand
// over, at its end, only the texts that changed; the page writes them together at most about
// once a second, so a minute of play stores a few kilobytes. Flush (a pause, the page hidden or
// left, a progress reset) has the page write at once and keep what is not yet written where a
// reload finds it. A failed write is reported through SaveFailed and tried again.
class BrowserPreferenceStore final : public PreferenceStore {
public:
    // Takes the texts the page read. When the browser holds none yet, takes over the saves an
    // earlier build kept as an SQLite file "prefs.db" in `earlierSavesFolder` (the page puts
    // that file there), so a player who played before keeps the progress.
    explicit BrowserPreferenceStore(const std::filesystem::path& earlierSavesFolder);

    bool HasKey(const std::string& key) const override;
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void Save() override;
    void EndFrame() override;
    void Flush() override;

private:
    void HandOver();
    void TakeOverEarlierSaves(const std::filesystem::path& file);

    std::map<std::string, std::string> values;
    PreferenceChanges pending;  // changed since the last hand-over
    bool saveAsked = false;
};

}  // namespace platform
