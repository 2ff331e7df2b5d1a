#pragma once

#include "engine/core/Subscription.h"
#include "platform/storage/PreferenceStore.h"

namespace game {

// The store the saved roots write through: it passes everything on to the device's store
// until it is closed. A progress reset closes it once the roots are deleted, because the game
// reloads only at the end of the frame and a save later in that frame (an income tick, a
// merge) would otherwise write the old progress back. After closing, reads still work and every
// change is dropped; the reload opens a new one.
class ClosablePreferenceStore final : public platform::PreferenceStore {
public:
    explicit ClosablePreferenceStore(platform::PreferenceStore& store);

    bool HasKey(const std::string& key) const override { return store.HasKey(key); }
    std::optional<std::string> GetString(const std::string& key) const override {
        return store.GetString(key);
    }
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void Save() override;
    void EndFrame() override { store.EndFrame(); }
    void Flush() override { store.Flush(); }

    // Writes everything asked so far and waits for it, then drops every later change. A write
    // that fails here is logged: nothing else can be done for it before the reload.
    void Close();
    bool IsClosed() const { return closed; }

private:
    bool Refuses(const std::string& key);

    platform::PreferenceStore& store;
    engine::Subscription saveFailed;  // passes the store's failures on as this one's
    bool closed = false;
    bool refusalLogged = false;
};

}  // namespace game
